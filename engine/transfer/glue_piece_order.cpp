#include "engine/transfer/glue_piece_order.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/foundation/string_utils.h"
#include "engine/parse/grammar_ids.h"
#include "engine/parse/graph_tables.h"
#include "engine/parse/parsed_node.h"
#include "engine/parse/sentence.h"
#include "engine/transfer/tree_edit.h"

namespace {

constexpr char kJapaneseComma[] = "\x81\x41";  // 、

// What a conjunction standing alone between two pieces says.
struct Connective {
    char const* english;
    char const* japanese;
};
constexpr Connective kConnectives[] = {
    {"and", "\x82\xBB\x82\xB5\x82\xC4"},  // そして
    {"or", "\x82\xDC\x82\xBD\x82\xCD"},   // または
    {"but", "\x82\xB5\x82\xA9\x82\xB5"},  // しかし
    {"nor", "\x82\xDC\x82\xBD"},          // また
};

enum class PieceKind {
    kStop,         // punctuation that ends a stretch: nothing moves across it
    kComma,        // a comma: where pieces separate
    kArticle,      // an article alone: no Japanese of its own
    kDeterminer,   // another determiner alone: leads into the piece after it
    kPreposition,  // a preposition alone: follows the piece after it
    kConjunction,  // a coordinating conjunction alone: joins its neighbours in place
    kPhrase,       // an adverbial phrase: goes before the piece it follows
    kSubordinate,  // a subordinate clause: goes before the clause it follows
    kMain,         // a clause or a phrase of its own
};

// Pieces that move together: a lone preposition with the piece after it.
struct Unit {
    std::vector<PARSED_NODE*> pieces;
    PieceKind kind;
    bool clause = false;  // a clause of its own, which a subordinate clause may go before
    // Within its stretch: the unit's place in the English, and whether a
    // comma stood before it there.
    std::size_t place = 0;
    bool commaBefore = false;
};

std::string Lower(std::string text) {
    ToLower(&text, 0);
    return text;
}

bool OneOf(std::string const& word, std::initializer_list<char const*> list) {
    return std::any_of(list.begin(), list.end(), [&](char const* item) { return word == item; });
}

char const* ConnectiveOf(std::string const& word) {
    for (Connective const& connective : kConnectives) {
        if (word == connective.english) return connective.japanese;
    }
    return nullptr;
}

bool IsPunctuation(std::string const& word) {
    return word.empty() || word.rfind("zxj", 0) == 0 || !std::isalnum(static_cast<unsigned char>(word[0]));
}

bool IsSubordinator(std::string const& word) {
    return OneOf(word, {"if", "when", "whenever", "while", "because", "although", "though", "unless", "once", "until",
                        "whereas", "even though", "even if"});
}

bool IsPrepositionWord(std::string const& word) {
    return OneOf(word, {"of",     "in",      "on",      "at",     "to",    "for",    "from",
                        "with",   "by",      "into",    "about",  "under", "over",   "through",
                        "within", "without", "between", "during", "after", "before", "except"});
}

bool IsPhraseCategory(uint32_t category) {
    return category == grammar::kPP || category == grammar::kPARTADV || category == grammar::kPREPADV;
}

bool IsSubordinateCategory(uint32_t category) { return category == grammar::kSUBCL || category == grammar::kSUBAFTER; }

bool IsClauseCategory(uint32_t category) {
    return category == grammar::kS || category == grammar::kSDECL || category == grammar::kSQ ||
           category == grammar::kSIMP || category == grammar::kQWH || category == grammar::kSJOIN ||
           category == grammar::kSCOORD || category == grammar::kTHEREBE;
}

bool IsPrepositionCategory(uint32_t category) { return category == grammar::kPREP || category == grammar::kPREPADV; }

// The category under the code-token wrapping of a word's reading.
uint32_t ContentCategory(PARSED_NODE const* piece) {
    PARSED_NODE const* content = piece->firstChild;
    if (content == nullptr) return piece->category;
    while (content->category == grammar::kCODETOKEN && content->firstChild != nullptr &&
           content->firstChild->rightSibling == nullptr)
        content = content->firstChild;
    return content->category;
}

bool HasVerb(PARSED_NODE const* node) {
    for (; node != nullptr; node = node->rightSibling) {
        if (IsVerbishType(node) || HasVerb(node->firstChild)) return true;
    }
    return false;
}

// A clause by its category and a verb in it: a noun phrase alone may
// stand for a sentence ("every night").
bool IsClause(PARSED_NODE const* piece) {
    return IsClauseCategory(ContentCategory(piece)) && HasVerb(piece->firstChild);
}

// A verb phrase or a clause, where a noun phrase may hold a verb only in
// a clause of its own.
bool HasPredicate(PARSED_NODE const* piece) {
    uint32_t const category = ContentCategory(piece);
    return category != grammar::kNP && category != grammar::kNBAR && HasVerb(piece->firstChild);
}

std::string FirstWord(PARSED_NODE const* piece, Sentence const& sentence) {
    std::vector<PreparsedWord> const& words = sentence.Words();
    std::size_t const first = piece->endWord - piece->span;
    return first < words.size() ? Lower(words[first].fText) : std::string();
}

bool HoldsBracket(PARSED_NODE const* piece, Sentence const& sentence) {
    std::vector<PreparsedWord> const& words = sentence.Words();
    for (std::size_t w = piece->endWord - piece->span; w <= piece->endWord && w < words.size(); ++w) {
        if (OneOf(words[w].fText, {"(", ")", "[", "]", "{", "}", "zxjOPENQ", "zxjCLOSEQ"})) return true;
    }
    return false;
}

PieceKind KindOf(PARSED_NODE const* piece, Sentence const& sentence) {
    uint32_t const category = ContentCategory(piece);
    std::string const word = FirstWord(piece, sentence);
    if (piece->span == 0) {
        if (word == ",") return PieceKind::kComma;
        if (IsPunctuation(word)) return PieceKind::kStop;
        if (OneOf(word, {"a", "an", "the"})) return PieceKind::kArticle;
        if (OneOf(word, {"all", "each", "every", "both", "any", "some", "no", "such", "these", "those", "its", "their",
                         "my", "your", "our"}))
            return PieceKind::kDeterminer;
        if (ConnectiveOf(word) != nullptr) return PieceKind::kConjunction;
        return IsPrepositionCategory(category) ? PieceKind::kPreposition : PieceKind::kMain;
    }
    if (IsPrepositionCategory(category)) return PieceKind::kPreposition;  // "up to", "because of"
    // A bracket or quote inside a piece may pair with one outside it: the
    // piece stays where it is, and nothing moves across it.
    if (HoldsBracket(piece, sentence)) return PieceKind::kStop;
    if (IsSubordinateCategory(category) || IsSubordinator(word)) return PieceKind::kSubordinate;
    return IsPhraseCategory(category) ? PieceKind::kPhrase : PieceKind::kMain;
}

bool IsContent(PieceKind kind) {
    return kind == PieceKind::kPhrase || kind == PieceKind::kSubordinate || kind == PieceKind::kMain;
}

bool SpansOneWord(PARSED_NODE const* node, uint16_t word) { return node->span == 0 && node->endWord == word; }

// The Japanese the unit ends in, as synthesis left it.
bool HasJapanese(PARSED_NODE const* node) { return node->japanese != nullptr && node->japanese[0] != '\0'; }

// The last node of the chain and the subtrees below it that holds
// Japanese, in the order the Japanese is read (a node, its children, its
// right siblings); null when none does.
PARSED_NODE* LastJapaneseNode(PARSED_NODE* node) {
    PARSED_NODE* last = nullptr;
    for (; node != nullptr; node = node->rightSibling) {
        if (HasJapanese(node)) last = node;
        if (PARSED_NODE* below = LastJapaneseNode(node->firstChild)) last = below;
    }
    return last;
}

PARSED_NODE* FirstJapaneseNode(PARSED_NODE* node) {
    for (; node != nullptr; node = node->rightSibling) {
        if (HasJapanese(node)) return node;
        if (PARSED_NODE* below = FirstJapaneseNode(node->firstChild)) return below;
    }
    return nullptr;
}

// The same within one subtree: the node and what is below it.
PARSED_NODE* LastJapaneseOf(PARSED_NODE* subtree) {
    PARSED_NODE* below = LastJapaneseNode(subtree->firstChild);
    return below != nullptr ? below : HasJapanese(subtree) ? subtree : nullptr;
}

PARSED_NODE* FirstJapaneseOf(PARSED_NODE* subtree) {
    return HasJapanese(subtree) ? subtree : FirstJapaneseNode(subtree->firstChild);
}

std::string LastJapanese(PARSED_NODE* subtree) {
    PARSED_NODE const* last = LastJapaneseOf(subtree);
    return last != nullptr ? last->japanese : std::string();
}

// Where a 、 ends the text, the braces that close kanji aside; npos if none.
std::size_t TrailingCommaAt(std::string const& japanese) {
    std::size_t end = japanese.size();
    while (end > 0 && japanese[end - 1] == '}') --end;
    if (end < 2 || japanese.compare(end - 2, 2, kJapaneseComma) != 0) return std::string::npos;
    return end - 2;
}

bool StartsWithComma(std::string const& japanese) {
    std::size_t start = 0;
    while (start < japanese.size() && japanese[start] == '{') ++start;
    return japanese.compare(start, 2, kJapaneseComma) == 0;
}

// A piece that begins or ends in a comma gives the comma up, so that it
// separates the pieces wherever they go: the highest node over the comma alone
// on the piece's edge leaves it.
PARSED_NODE* TakeEdgeComma(PARSED_NODE* piece, Sentence const& sentence, bool atEnd) {
    std::vector<PreparsedWord> const& words = sentence.Words();
    uint16_t const word = atEnd ? piece->endWord : static_cast<uint16_t>(piece->endWord - piece->span);
    if (piece->span == 0 || word >= words.size() || words[word].fText != ",") return nullptr;
    for (PARSED_NODE* node = piece->firstChild; node != nullptr; node = node->firstChild) {
        if (atEnd) node = GetLastSibling(node);
        if (!SpansOneWord(node, word)) continue;
        if (node->back == GetParent(node) && node->rightSibling == nullptr) return nullptr;  // an only child
        // Synthesis may have hung a word's ending on the comma: it stays.
        std::string const japanese = LastJapanese(node);
        if (japanese != "{" + std::string(kJapaneseComma) + "}" && japanese != kJapaneseComma) return nullptr;
        node->DetachThisFromSiblings();
        return node;
    }
    return nullptr;
}

// A conjunction alone says what joins the pieces it stands between.
void SayConnective(PARSED_NODE* piece, Sentence const& sentence) {
    char const* japanese = ConnectiveOf(FirstWord(piece, sentence));
    PARSED_NODE* leaf = piece;
    while (leaf->firstChild != nullptr) leaf = leaf->firstChild;
    if (japanese != nullptr) leaf->SetJapanese(japanese);
}

// The pieces as units: articles gone, each lone preposition after the
// piece it leads into, the two an adverbial phrase.
std::vector<Unit> MakeUnits(std::vector<PARSED_NODE*> const& all, Sentence const& sentence,
                            std::vector<PARSED_NODE*>* dropped) {
    std::vector<PARSED_NODE*> kept;
    for (PARSED_NODE* piece : all) {
        if (KindOf(piece, sentence) == PieceKind::kArticle)
            dropped->push_back(piece);
        else
            kept.push_back(piece);
    }
    std::vector<PARSED_NODE*> const& pieces = kept;
    // The content that starts at piece j: a clause or phrase, or a lone
    // determiner with the one it leads into; its pieces (0 when none).
    auto const contentAt = [&](std::size_t j) -> std::size_t {
        if (j >= pieces.size()) return 0;
        PieceKind const kind = KindOf(pieces[j], sentence);
        if (IsContent(kind)) return 1;
        if (kind == PieceKind::kDeterminer && j + 1 < pieces.size() && IsContent(KindOf(pieces[j + 1], sentence)))
            return 2;
        return 0;
    };
    std::vector<Unit> units;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        PieceKind const kind = KindOf(pieces[i], sentence);
        std::size_t const own = kind == PieceKind::kPreposition ? 0 : contentAt(i);
        std::size_t const next = kind == PieceKind::kPreposition ? contentAt(i + 1) : 0;
        PARSED_NODE* content = pieces[i];
        if (kind == PieceKind::kPreposition) {
            // One left behind by its clause ("the report that he asked
            // for", then a clause, a phrase or the end) leads into nothing:
            // Japanese has no place for it.
            content = next == 0 ? nullptr : pieces[i + next];
            bool const stranded = content == nullptr || KindOf(content, sentence) == PieceKind::kPhrase ||
                                  HasPredicate(content) || IsPrepositionWord(FirstWord(pieces[i + 1], sentence));
            if (stranded) {
                // What it stood between is separated as by a comma.
                dropped->push_back(pieces[i]);
                if (next != 0 && !units.empty() && IsContent(units.back().kind))
                    units.push_back({{}, PieceKind::kComma});
                continue;
            }
            Unit unit{{}, PieceKind::kPhrase};
            for (std::size_t k = 1; k <= next; ++k) unit.pieces.push_back(pieces[i + k]);
            unit.pieces.push_back(pieces[i]);
            units.push_back(unit);
            i += next;
        } else if (own == 2) {
            content = pieces[i + 1];
            units.push_back({{pieces[i], content}, KindOf(content, sentence), IsClause(content)});
            ++i;
        } else {
            units.push_back({{pieces[i]}, kind == PieceKind::kDeterminer ? PieceKind::kMain : kind, IsClause(content)});
        }
        if (units.back().kind == PieceKind::kConjunction) SayConnective(content, sentence);
        if (PARSED_NODE* comma = TakeEdgeComma(units.back().pieces.front(), sentence, false))
            units.insert(units.end() - 1, {{comma}, PieceKind::kComma});
        if (PARSED_NODE* comma = TakeEdgeComma(content, sentence, true)) units.push_back({{comma}, PieceKind::kComma});
    }
    return units;
}

bool EndsInComma(Unit const& unit) {
    return !unit.pieces.empty() && TrailingCommaAt(LastJapanese(unit.pieces.back())) != std::string::npos;
}

bool BeginsWithComma(Unit const& unit) {
    if (unit.pieces.empty()) return false;
    PARSED_NODE const* first = FirstJapaneseOf(unit.pieces.front());
    return first != nullptr && StartsWithComma(first->japanese);
}

// The Japanese of a unit that ends the sentence keeps no 、 of its own (a
// subordinate clause's, made to stand before its clause).
void DropTrailingComma(Unit const& unit) {
    if (unit.pieces.empty()) return;
    PARSED_NODE* last = LastJapaneseOf(unit.pieces.back());
    if (last == nullptr) return;
    std::string japanese = last->japanese;
    std::size_t const at = TrailingCommaAt(japanese);
    if (at == std::string::npos) return;
    japanese.erase(at, 2);
    last->SetJapanese(japanese.c_str());
}

// Orders one stretch: a clause or phrase opens a group; an adverbial
// phrase goes before the unit it follows, a subordinate clause before the
// whole group it follows, and either then belongs to that group.  The
// commas go; 、 separates the units anew.
void OrderStretch(std::vector<Unit> const& stretch, std::vector<Unit>* out) {
    if (stretch.empty()) return;
    // A comma at a stretch's edge separates it from the stop beside it.
    bool const commaFirst = stretch.front().kind == PieceKind::kComma;
    bool const commaLast = stretch.size() > 1 && stretch.back().kind == PieceKind::kComma;
    if (commaFirst) out->push_back({{}, PieceKind::kComma});
    std::vector<std::vector<Unit>> groups;
    std::size_t anchor = 0;  // in the last group, where adverbial phrases go
    std::size_t place = 0;
    bool comma = false;
    for (Unit unit : stretch) {
        if (!IsContent(unit.kind)) {
            comma = comma || unit.kind == PieceKind::kComma;
            continue;
        }
        unit.place = ++place;
        unit.commaBefore = comma;
        comma = false;
        if (groups.empty() || unit.kind == PieceKind::kMain) {
            groups.push_back({unit});
            anchor = 0;
        } else if (unit.kind == PieceKind::kPhrase) {
            std::vector<Unit>& group = groups.back();
            group.insert(group.begin() + static_cast<std::ptrdiff_t>(anchor), unit);
            ++anchor;
        } else {
            // Before the last clause and whatever followed it, which now
            // make one group.
            std::size_t g = groups.size() - 1;
            while (g > 0 && !groups[g].front().clause) --g;
            if (!groups[g].front().clause) g = groups.size() - 1;
            std::vector<Unit> merged{unit};
            for (std::size_t k = g; k < groups.size(); ++k)
                merged.insert(merged.end(), groups[k].begin(), groups[k].end());
            groups.resize(g);
            groups.push_back(merged);
            anchor = 0;
        }
    }
    Unit const* previous = nullptr;
    for (std::vector<Unit> const& group : groups) {
        for (Unit const& unit : group) {
            // Pieces the English ran together without a comma stay so; a
            // subordinate clause's Japanese may end in its own 、.
            bool const ranTogether = previous != nullptr && unit.place == previous->place + 1 && !unit.commaBefore;
            if (previous != nullptr && !ranTogether && !EndsInComma(*previous) && !BeginsWithComma(unit))
                out->push_back({{}, PieceKind::kComma});
            out->push_back(unit);
            previous = &unit;
        }
    }
    if (commaLast && previous != nullptr && !EndsInComma(*previous)) out->push_back({{}, PieceKind::kComma});
}

PARSED_NODE* NewComma() {
    PARSED_NODE* comma = NewVirtualNode(grammar::kCOMMA);
    comma->SetJapanese(kJapaneseComma);
    return comma;
}

}  // namespace

void OrderGluePieces(PARSED_NODE* tree, Sentence const& sentence) {
    if (tree == nullptr || tree->category != kGlueTopCategory || tree->firstChild == nullptr) return;
    std::vector<PARSED_NODE*> pieces;
    for (PARSED_NODE* piece = tree->firstChild; piece != nullptr; piece = piece->rightSibling) pieces.push_back(piece);
    std::vector<PARSED_NODE*> dropped;
    std::vector<Unit> const units = MakeUnits(pieces, sentence, &dropped);

    std::vector<Unit> ordered;
    std::vector<Unit> stretch;
    std::vector<PARSED_NODE*> commas;
    auto const flush = [&] {
        OrderStretch(stretch, &ordered);
        stretch.clear();
    };
    for (Unit const& unit : units) {
        if (unit.kind == PieceKind::kStop || unit.kind == PieceKind::kConjunction) {
            flush();
            ordered.push_back(unit);
        } else {
            if (unit.kind == PieceKind::kComma) commas.insert(commas.end(), unit.pieces.begin(), unit.pieces.end());
            stretch.push_back(unit);
        }
    }
    flush();
    // A comma never stands before the full stop.
    if (ordered.size() >= 2 && ordered[ordered.size() - 2].kind == PieceKind::kComma &&
        ordered.back().kind == PieceKind::kStop) {
        Unit const& comma = ordered[ordered.size() - 2];
        dropped.insert(dropped.end(), comma.pieces.begin(), comma.pieces.end());
        ordered.erase(ordered.end() - 2);
    }
    if (ordered.size() >= 2 && ordered.back().kind == PieceKind::kStop && IsContent(ordered[ordered.size() - 2].kind))
        DropTrailingComma(ordered[ordered.size() - 2]);

    // Relink the pieces in their new order; a comma between two units
    // reuses an English comma's piece while one is left.
    for (PARSED_NODE* piece : pieces) {
        piece->back = nullptr;
        piece->rightSibling = nullptr;
    }
    tree->firstChild = nullptr;
    std::size_t commaUsed = 0;
    for (Unit const& unit : ordered) {
        if (unit.kind == PieceKind::kComma && unit.pieces.empty()) {
            AppendChild(tree, commaUsed < commas.size() ? commas[commaUsed++] : NewComma());
            continue;
        }
        for (PARSED_NODE* piece : unit.pieces) AppendChild(tree, piece);
    }
    for (; commaUsed < commas.size(); ++commaUsed) dropped.push_back(commas[commaUsed]);
    for (PARSED_NODE* piece : dropped) FreeSubtree(piece);
}

bool IsGluePieceBeforeAClause(PARSED_NODE const* piece) {
    if (piece->category != kGluePieceCategory) return false;
    // An order keeps its polite form: in plain style it reads as a curt command.
    auto const isOrder = [](PARSED_NODE const* node) { return node->category == grammar::kSIMP; };
    if (AnyNodeOfTree(piece->firstChild, isOrder)) return false;
    // A clause in brackets or quotes is an aside, not where the sentence ends.
    auto const isBracket = [](PARSED_NODE const* node) {
        return node->category == grammar::kLPAREN || node->category == grammar::kRPAREN ||
               node->category == grammar::kOPENQ || node->category == grammar::kCLOSEQ;
    };
    for (PARSED_NODE const* after = piece->rightSibling; after != nullptr; after = after->rightSibling) {
        if (after->category == kGluePieceCategory && IsClause(after) && !AnyNodeOfTree(after->firstChild, isBracket))
            return true;
    }
    return false;
}
