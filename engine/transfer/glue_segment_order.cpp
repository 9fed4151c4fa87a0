#include "engine/transfer/glue_segment_order.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/foundation/string_utils.h"
#include "engine/foundation/word_classes.h"
#include "engine/parse/grammar_ids.h"
#include "engine/parse/graph_tables.h"
#include "engine/parse/parsed_node.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/sentence_user_options.h"
#include "engine/transfer/analysis_node_tests.h"
#include "engine/transfer/tree_edit.h"

namespace {

constexpr char kJapaneseComma[] = "\x81\x41";  // 、

// What a conjunction standing alone between two segments says.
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

enum class SegmentKind {
    kStop,         // punctuation that ends a stretch: nothing moves across it
    kComma,        // a comma: where segments separate
    kArticle,      // an article alone: no Japanese of its own
    kDeterminer,   // another determiner alone: leads into the segment after it
    kPreposition,  // a preposition alone: follows the segment after it
    kConjunction,  // a coordinating conjunction alone: joins its neighbours in place
    kPhrase,       // an adverbial phrase: goes before the segment it follows
    kSubordinate,  // a subordinate clause: goes before the clause it follows
    kMain,         // a clause or a phrase of its own
};

// Segments that move together: a lone preposition with the segment after it.
struct Unit {
    std::vector<PARSED_NODE*> segments;
    SegmentKind kind;
    bool clause = false;  // a clause of its own, which a subordinate clause may go before
    // A noun phrase or an adverb standing alone; once ordered, whether it was
    // cut off after a clause.  There it says when or how the clause holds
    // ("every evening", "next month") or is an object the clause's verb could
    // not take; either way it goes before the clause, as an adverbial phrase
    // does, and the clause's verb ends the sentence.
    bool trailing = false;
    // Within its stretch: the unit's place in the English, and whether a
    // comma stood before it there.
    std::size_t place = 0;
    bool commaBefore = false;
};

// What a lone "to" says after the verb phrase it leads into: what the
// clause is done for.
constexpr char kPurpose[] = "\x82\xBD\x82\xDF\x82\xC9";  // ために

char const* ConnectiveOf(std::string const& word) {
    for (Connective const& connective : kConnectives) {
        if (word == connective.english) return connective.japanese;
    }
    return nullptr;
}

bool IsPunctuation(std::string const& word) {
    return word.empty() || word.rfind("zxj", 0) == 0 || !std::isalnum(static_cast<unsigned char>(word[0]));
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

bool IsNounOrAdverbCategory(uint32_t category) {
    return category == grammar::kNP || category == grammar::kNBAR || category == grammar::kTIMENP ||
           category == grammar::kADVP || category == grammar::kADV;
}

// The leaf over the English word, or null.
PARSED_NODE const* LeafOfWord(PARSED_NODE const* node, std::size_t word) {
    if (node->firstChild == nullptr) return node->span == 0 && node->endWord == word ? node : nullptr;
    for (PARSED_NODE const* child = node->firstChild; child != nullptr; child = child->rightSibling) {
        if (PARSED_NODE const* leaf = LeafOfWord(child, word)) return leaf;
    }
    return nullptr;
}

// A segment that opens with a bare noun, no article or determiner before it,
// is the head the clause's last words lead into ("the first" | "Friday of
// next month", "on Sunday" | "mornings"): moved, it would leave them.
bool OpensWithNoun(PARSED_NODE const* segment) {
    PARSED_NODE const* leaf = LeafOfWord(segment, segment->endWord - segment->span);
    return leaf != nullptr && (leaf->category == grammar::kN || leaf->category == grammar::kWEEKDAY);
}

bool IsPrepositionCategory(uint32_t category) { return category == grammar::kPREP || category == grammar::kPREPADV; }

// The category under the code-token wrapping of a word's reading.
uint32_t ContentCategory(PARSED_NODE const* segment) {
    PARSED_NODE const* content = segment->firstChild;
    if (content == nullptr) return segment->category;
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
bool IsClause(PARSED_NODE const* segment) {
    return IsClauseCategory(ContentCategory(segment)) && HasVerb(segment->firstChild);
}

// A verb phrase or a clause, where a noun phrase may hold a verb only in
// a clause of its own.
bool HasPredicate(PARSED_NODE const* segment) {
    uint32_t const category = ContentCategory(segment);
    return category != grammar::kNP && category != grammar::kNBAR && HasVerb(segment->firstChild);
}

std::string FirstWord(PARSED_NODE const* segment, Sentence const& sentence) {
    std::vector<PreparsedWord> const& words = sentence.Words();
    std::size_t const first = segment->endWord - segment->span;
    return first < words.size() ? LowerCased(words[first].fText) : std::string();
}

// Whether one of the segment's words is one of the list.
bool HoldsAnyOf(PARSED_NODE const* segment, Sentence const& sentence, std::initializer_list<char const*> list) {
    std::vector<PreparsedWord> const& words = sentence.Words();
    for (std::size_t w = segment->endWord - segment->span; w <= segment->endWord && w < words.size(); ++w) {
        if (IsOneOf(words[w].fText, list)) return true;
    }
    return false;
}

bool HoldsBracket(PARSED_NODE const* segment, Sentence const& sentence) {
    return HoldsAnyOf(segment, sentence, {"(", ")", "[", "]", "{", "}", "zxjOPENQ", "zxjCLOSEQ"});
}

SegmentKind KindOf(PARSED_NODE const* segment, Sentence const& sentence) {
    uint32_t const category = ContentCategory(segment);
    std::string const word = FirstWord(segment, sentence);
    if (segment->span == 0) {
        if (word == ",") return SegmentKind::kComma;
        if (IsPunctuation(word)) return SegmentKind::kStop;
        if (word_classes::kReorderArticles.Has(word)) return SegmentKind::kArticle;
        if (word_classes::kReorderDeterminers.Has(word)) return SegmentKind::kDeterminer;
        if (ConnectiveOf(word) != nullptr) return SegmentKind::kConjunction;
        return IsPrepositionCategory(category) ? SegmentKind::kPreposition : SegmentKind::kMain;
    }
    if (IsPrepositionCategory(category)) return SegmentKind::kPreposition;  // "up to", "because of"
    // A bracket or quote inside a segment may pair with one outside it: the
    // segment stays where it is, and nothing moves across it.
    if (HoldsBracket(segment, sentence)) return SegmentKind::kStop;
    if (IsSubordinateCategory(category) || word_classes::kReorderSubordinators.Has(word))
        return SegmentKind::kSubordinate;
    return IsPhraseCategory(category) ? SegmentKind::kPhrase : SegmentKind::kMain;
}

bool IsContent(SegmentKind kind) {
    return kind == SegmentKind::kPhrase || kind == SegmentKind::kSubordinate || kind == SegmentKind::kMain;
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

// A segment that begins or ends in a comma gives the comma up, so that it
// separates the segments wherever they go: the highest node over the comma alone
// on the segment's edge leaves it.
PARSED_NODE* TakeEdgeComma(PARSED_NODE* segment, Sentence const& sentence, bool atEnd) {
    std::vector<PreparsedWord> const& words = sentence.Words();
    uint16_t const word = atEnd ? segment->endWord : static_cast<uint16_t>(segment->endWord - segment->span);
    if (segment->span == 0 || word >= words.size() || words[word].fText != ",") return nullptr;
    for (PARSED_NODE* node = segment->firstChild; node != nullptr; node = node->firstChild) {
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

// A verb in its base form opens the segment ("perform", not "logged").
bool OpensWithBaseVerb(PARSED_NODE const* segment) {
    PARSED_NODE const* leaf = LeafOfWord(segment, segment->endWord - segment->span);
    if (leaf == nullptr || !IsVerbishType(leaf) || leaf->reading.IsNull()) return false;
    FinePOS_EX const& reading = leaf->reading.Get().GetFinePOS();
    return LowerCased(reading.GetEntry().GetSrcText()) == LowerCased(reading.GetBaseForm().GetEntry().GetSrcText());
}

// A lone "to" between a segment with a verb and a verb phrase of its own:
// the infinitive of purpose the parse could not hang on its clause ("can be
// used in a network or to perform tests").  After an adjective it is the
// adjective's ("simpler to configure"), after "not" the verb's.
bool IsPurposeMark(PARSED_NODE const* before, PARSED_NODE const* segment, PARSED_NODE const* next) {
    return segment->span == 0 && ContentCategory(segment) == grammar::kTO && before != nullptr && next != nullptr &&
           HasPredicate(before) && ContentCategory(before) != grammar::kADJP &&
           ContentCategory(next) == grammar::kVP && OpensWithBaseVerb(next);
}

void SayLast(PARSED_NODE* segment, char const* japanese) {
    PARSED_NODE* leaf = segment;
    while (leaf->firstChild != nullptr) leaf = leaf->firstChild;
    leaf->SetJapanese(japanese);
}

// A verb or adjective phrase cut off from any tense keeps the stem its word
// was given: an ichidan verb's stem ("{調}be-") or an i-adjective's
// ("{小さ}-") would read as cut short (彼らを調べ。, 小さ、), so it takes its
// dictionary form, as other stems do when the Japanese is read.
void EndCutShortStem(PARSED_NODE* segment) {
    uint32_t const category = ContentCategory(segment);
    if (category != grammar::kVP && category != grammar::kADJP) return;
    PARSED_NODE* last = LastJapaneseOf(segment);
    if (last == nullptr) return;
    char const* const pos = JapanesePOSName(last->japanesePOS);
    char const* const ending = category == grammar::kVP ? (IsVerbishType(last) && std::strcmp(pos, "VV") == 0 ? "ru" : nullptr)
                                                        : (std::strcmp(pos, "ADJ") == 0 ? "i" : nullptr);
    if (ending == nullptr) return;
    std::string japanese = last->japanese;
    if (japanese.size() < 2 || japanese.compare(japanese.size() - 2, 2, "}-") != 0) return;
    japanese.pop_back();
    last->SetJapanese((japanese + ending).c_str());
}

// A conjunction alone says what joins the segments it stands between.
void SayConnective(PARSED_NODE* segment, Sentence const& sentence) {
    char const* japanese = ConnectiveOf(FirstWord(segment, sentence));
    PARSED_NODE* leaf = segment;
    while (leaf->firstChild != nullptr) leaf = leaf->firstChild;
    if (japanese != nullptr) leaf->SetJapanese(japanese);
}

// The segments as units: articles gone, each lone preposition after the
// segment it leads into, the two an adverbial phrase.
std::vector<Unit> MakeUnits(std::vector<PARSED_NODE*> const& all, Sentence const& sentence,
                            std::vector<PARSED_NODE*>* dropped) {
    std::vector<PARSED_NODE*> kept;
    std::vector<PARSED_NODE const*> afterArticle;  // segments an article led into
    std::vector<PARSED_NODE const*> purposeMarks;
    for (std::size_t k = 1; k + 1 < all.size(); ++k) {
        // Past a lone conjunction or preposition ("or to perform").
        std::size_t b = k - 1;
        while (b > 0 && all[b]->span == 0 && (ConnectiveOf(FirstWord(all[b], sentence)) != nullptr ||
                                              IsPrepositionCategory(ContentCategory(all[b]))))
            --b;
        if (IsPurposeMark(all[b], all[k], all[k + 1])) purposeMarks.push_back(all[k]);
    }
    for (PARSED_NODE* segment : all) {
        if (KindOf(segment, sentence) == SegmentKind::kArticle) {
            dropped->push_back(segment);
            afterArticle.push_back(nullptr);
        } else {
            if (!afterArticle.empty() && afterArticle.back() == nullptr) afterArticle.back() = segment;
            kept.push_back(segment);
        }
    }
    // A noun phrase, an adverb or a verb phrase of its own, which may trail
    // a clause.  A verb phrase is what the clause's verb could not take (its
    // complement or the rest of its object: "are done" | "based on a key");
    // a verb alone is more often a noun misread, and one after a semicolon
    // belongs to the second sentence, which moving would cross.
    auto const standsAlone = [&](PARSED_NODE const* first, PARSED_NODE const* content) {
        if (ContentCategory(content) == grammar::kVP) {
            auto const at = std::find(kept.begin(), kept.end(), first);
            return content->span > 0 && at != kept.begin() && at != kept.end() &&
                   !HoldsAnyOf(*(at - 1), sentence, {";"});
        }
        bool const led = first != content ||
                         std::find(afterArticle.begin(), afterArticle.end(), first) != afterArticle.end();
        return IsNounOrAdverbCategory(ContentCategory(content)) && (led || !OpensWithNoun(first));
    };
    std::vector<PARSED_NODE*> const& segments = kept;
    // The content that starts at segment j: a clause or phrase, or a lone
    // determiner with the one it leads into; its segments (0 when none).
    auto const contentAt = [&](std::size_t j) -> std::size_t {
        if (j >= segments.size()) return 0;
        SegmentKind const kind = KindOf(segments[j], sentence);
        if (IsContent(kind)) return 1;
        if (kind == SegmentKind::kDeterminer && j + 1 < segments.size() && IsContent(KindOf(segments[j + 1], sentence)))
            return 2;
        return 0;
    };
    std::vector<Unit> units;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (std::find(purposeMarks.begin(), purposeMarks.end(), segments[i]) != purposeMarks.end()) {
            // The verb phrase, then ために: a phrase that goes before its clause.
            SayLast(segments[i], kPurpose);
            units.push_back({{segments[i + 1], segments[i]}, SegmentKind::kPhrase});
            ++i;
            continue;
        }
        SegmentKind const kind = KindOf(segments[i], sentence);
        std::size_t const own = kind == SegmentKind::kPreposition ? 0 : contentAt(i);
        std::size_t const next = kind == SegmentKind::kPreposition ? contentAt(i + 1) : 0;
        PARSED_NODE* content = segments[i];
        if (kind == SegmentKind::kPreposition) {
            // One left behind by its clause ("the report that he asked
            // for", then a clause, a phrase or the end) leads into nothing:
            // Japanese has no place for it.
            content = next == 0 ? nullptr : segments[i + next];
            bool const stranded = content == nullptr || KindOf(content, sentence) == SegmentKind::kPhrase ||
                                  HasPredicate(content) ||
                                  word_classes::kReorderPrepositions.Has(FirstWord(segments[i + 1], sentence));
            if (stranded) {
                // What it stood between is separated as by a comma.
                dropped->push_back(segments[i]);
                if (next != 0 && !units.empty() && IsContent(units.back().kind))
                    units.push_back({{}, SegmentKind::kComma});
                continue;
            }
            Unit unit{{}, SegmentKind::kPhrase};
            for (std::size_t k = 1; k <= next; ++k) unit.segments.push_back(segments[i + k]);
            unit.segments.push_back(segments[i]);
            units.push_back(unit);
            i += next;
        } else if (own == 2) {
            content = segments[i + 1];
            units.push_back({{segments[i], content}, KindOf(content, sentence), IsClause(content),
                             standsAlone(segments[i], content)});
            ++i;
        } else {
            units.push_back({{segments[i]}, kind == SegmentKind::kDeterminer ? SegmentKind::kMain : kind, IsClause(content),
                             standsAlone(content, content)});
        }
        if (units.back().kind == SegmentKind::kConjunction) SayConnective(content, sentence);
        if (PARSED_NODE* comma = TakeEdgeComma(units.back().segments.front(), sentence, false))
            units.insert(units.end() - 1, {{comma}, SegmentKind::kComma});
        if (PARSED_NODE* comma = TakeEdgeComma(content, sentence, true)) units.push_back({{comma}, SegmentKind::kComma});
    }
    return units;
}

// Whether a word from first to last (lower-cased) is one of the class.
bool AnyWordOf(Sentence const& sentence, std::size_t first, std::size_t last, WordClass const& wordClass) {
    std::vector<PreparsedWord> const& words = sentence.Words();
    for (std::size_t w = first; w <= last && w < words.size(); ++w)
        if (wordClass.Has(LowerCased(words[w].fText))) return true;
    return false;
}

// "X is" with no colon after it, a piece of its own (S -> BELEAD): a
// subject and be that say what the subject is as follows (次のとおりだ).
PARSED_NODE* BeLeadOf(Unit const& unit) {
    if (unit.segments.size() != 1) return nullptr;
    PARSED_NODE* content = unit.segments.front()->firstChild;
    while (content != nullptr && content->category == grammar::kCODETOKEN && content->firstChild != nullptr)
        content = content->firstChild;
    if (content == nullptr || content->category != grammar::kS || content->firstChild == nullptr ||
        content->firstChild->category != grammar::kBELEAD || content->firstChild->rightSibling != nullptr)
        return nullptr;
    return content;
}

// The same, its be not denied: BELEAD under its S.
PARSED_NODE* SubjectAndBe(Unit const& unit, Sentence const& sentence) {
    if (unit.kind != SegmentKind::kMain) return nullptr;
    PARSED_NODE* content = BeLeadOf(unit);
    if (content == nullptr) return nullptr;
    // A negated be would lose its negation with its words, in the piece or
    // right after it.
    PARSED_NODE const* segment = unit.segments.front();
    if (AnyWordOf(sentence, segment->endWord - segment->span, segment->endWord + 1u, word_classes::kNegations))
        return nullptr;
    return content->firstChild;
}

// Be and its tense say nothing; an adverb beside be ("is actually") stays.
void SayNothing(PARSED_NODE* node) {
    if (node->category == grammar::kADVP) return;
    node->SetJapanese("");
    for (PARSED_NODE* child = node->firstChild; child != nullptr; child = child->rightSibling) SayNothing(child);
}

// Be said after what the subject is, in the sentence's style and tense.
char const* CopulaOf(PARSED_NODE const& segment, Sentence const& sentence) {
    bool const past = AnyWordOf(sentence, segment.endWord - segment.span, segment.endWord, word_classes::kPastOfBe);
    switch (sentence.Politeness()) {
        case PolitenessLevelUserOption::kPlainStyle:
            return past ? "\x82\xBE\x82\xC1\x82\xBD" : "\x82\xBE";  // だった, だ
        case PolitenessLevelUserOption::kPoliteStyle:
            return past ? "\x82\xC5\x82\xB5\x82\xBD" : "\x82\xC5\x82\xB7";  // でした, です
        default:
            return past ? "\x82\xC5\x82\xA0\x82\xC1\x82\xBD" : "\x82\xC5\x82\xA0\x82\xE9";  // であった, である
    }
}

bool IsNounPhraseUnit(Unit const& unit) {
    if (unit.kind != SegmentKind::kMain || unit.segments.empty()) return false;
    PARSED_NODE const* last = unit.segments.back();
    return IsNounOrAdverbCategory(ContentCategory(last)) && !HasPredicate(last);
}

// "NGS is" | "a new API for ...": what follows the subject and its be, up
// to the end of the stretch, is what the subject is, so the be says nothing
// is as follows; the subject keeps は, and be (だ, です, だった) goes after the
// noun phrase that ends the stretch, or away when a clause or a phrase ends
// it.  The subject is no clause then: nothing moves before it.
void SayWhatTheSubjectIs(std::vector<Unit>* units, Sentence const& sentence) {
    for (std::size_t i = 0; i < units->size(); ++i) {
        PARSED_NODE* lead = SubjectAndBe((*units)[i], sentence);
        if (lead == nullptr) continue;
        std::size_t last = i;
        for (std::size_t k = i + 1; k < units->size(); ++k) {
            SegmentKind const kind = (*units)[k].kind;
            if (kind == SegmentKind::kStop || kind == SegmentKind::kConjunction) break;
            if (IsContent(kind)) last = k;
        }
        if (last == i) continue;
        for (PARSED_NODE* part = lead->firstChild; part != nullptr; part = part->rightSibling)
            if (part->category != grammar::kNP) SayNothing(part);
        (*units)[i].clause = false;
        if (!IsNounPhraseUnit((*units)[last])) continue;
        PARSED_NODE* be = NewVirtualNode(grammar::kBE);
        be->SetJapanese(CopulaOf(*(*units)[i].segments.front(), sentence));
        AppendChild((*units)[last].segments.back(), be);
    }
}

// "If" cut off from its clause ("If the [language] argument is missing,
// the language ... is used"): the clause after it is the condition, said
// with なら (もし…欠けているなら、), where a comma and another clause follow
// it; もし alone would leave it a statement of its own.
constexpr char kCondition[] = "\x82\xC8\x82\xE7";  // なら
constexpr char kPlainCopula[] = "\x82\xBE";           // だ

void SayTheConditionOfALoneIf(std::vector<Unit>* units) {
    std::vector<Unit>& all = *units;
    for (std::size_t k = 0; k + 3 < all.size(); ++k) {
        Unit const& lead = all[k];
        if (lead.segments.size() != 1 || lead.segments.front()->span != 0 ||
            ContentCategory(lead.segments.front()) != grammar::kIF)
            continue;
        Unit const& condition = all[k + 1];
        // A clause holding a bracket stands where it is, but says its
        // condition all the same.
        bool const clause = condition.kind == SegmentKind::kMain || condition.kind == SegmentKind::kStop;
        if (!clause || !condition.clause || BeLeadOf(condition) != nullptr) continue;
        if (all[k + 2].kind != SegmentKind::kComma || !all[k + 3].clause) continue;
        // The copula of a plain clause goes, spelt as kana or still as its
        // romaji ending: 空なら, not 空だなら.
        if (PARSED_NODE* last = LastJapaneseOf(condition.segments.back())) {
            std::string japanese = last->japanese;
            japanese.erase(std::remove(japanese.begin(), japanese.end(), '{'), japanese.end());
            japanese.erase(std::remove(japanese.begin(), japanese.end(), '}'), japanese.end());
            if (japanese == kPlainCopula || japanese == "da") last->SetJapanese("");
        }
        PARSED_NODE* then = NewVirtualNode(grammar::kCONJ);
        then->SetJapanese(kCondition);
        AppendChild(condition.segments.back(), then);
    }
}

bool EndsInComma(Unit const& unit) {
    return !unit.segments.empty() && TrailingCommaAt(LastJapanese(unit.segments.back())) != std::string::npos;
}

bool BeginsWithComma(Unit const& unit) {
    if (unit.segments.empty()) return false;
    PARSED_NODE const* first = FirstJapaneseOf(unit.segments.front());
    return first != nullptr && StartsWithComma(first->japanese);
}

// The Japanese of a unit that ends the sentence keeps no 、 of its own (a
// subordinate clause's, made to stand before its clause).
void DropTrailingComma(Unit const& unit) {
    if (unit.segments.empty()) return;
    PARSED_NODE* last = LastJapaneseOf(unit.segments.back());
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
    bool const commaFirst = stretch.front().kind == SegmentKind::kComma;
    bool const commaLast = stretch.size() > 1 && stretch.back().kind == SegmentKind::kComma;
    if (commaFirst) out->push_back({{}, SegmentKind::kComma});
    std::vector<std::vector<Unit>> groups;
    std::size_t anchor = 0;  // in the last group, where adverbial phrases go
    std::size_t place = 0;
    bool comma = false;
    for (Unit unit : stretch) {
        if (!IsContent(unit.kind)) {
            comma = comma || unit.kind == SegmentKind::kComma;
            continue;
        }
        unit.place = ++place;
        unit.commaBefore = comma;
        comma = false;
        bool const afterClause = !groups.empty() && groups.back()[anchor].clause;
        if (unit.kind == SegmentKind::kMain && unit.trailing && !unit.commaBefore && afterClause)
            unit.kind = SegmentKind::kPhrase;
        else
            unit.trailing = false;
        if (groups.empty() || unit.kind == SegmentKind::kMain) {
            groups.push_back({unit});
            anchor = 0;
        } else if (unit.kind == SegmentKind::kPhrase) {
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
            // Segments the English ran together without a comma stay so, but
            // for noun phrases cut off from their clause, which would read as
            // one; a subordinate clause's Japanese may end in its own 、.
            bool const ranTogether = previous != nullptr && unit.place == previous->place + 1 && !unit.commaBefore &&
                                     !(unit.trailing && previous->trailing);
            if (previous != nullptr && !ranTogether && !EndsInComma(*previous) && !BeginsWithComma(unit))
                out->push_back({{}, SegmentKind::kComma});
            out->push_back(unit);
            previous = &unit;
        }
    }
    if (commaLast && previous != nullptr && !EndsInComma(*previous)) out->push_back({{}, SegmentKind::kComma});
}

PARSED_NODE* NewComma() {
    PARSED_NODE* comma = NewVirtualNode(grammar::kCOMMA);
    comma->SetJapanese(kJapaneseComma);
    return comma;
}

}  // namespace

void OrderGlueSegments(PARSED_NODE* tree, Sentence const& sentence) {
    if (tree == nullptr || tree->category != kGlueTopCategory || tree->firstChild == nullptr) return;
    std::vector<PARSED_NODE*> segments;
    for (PARSED_NODE* segment = tree->firstChild; segment != nullptr; segment = segment->rightSibling) segments.push_back(segment);
    for (PARSED_NODE* segment : segments) EndCutShortStem(segment);
    std::vector<PARSED_NODE*> dropped;
    std::vector<Unit> units = MakeUnits(segments, sentence, &dropped);
    SayWhatTheSubjectIs(&units, sentence);
    SayTheConditionOfALoneIf(&units);

    std::vector<Unit> ordered;
    std::vector<Unit> stretch;
    std::vector<PARSED_NODE*> commas;
    auto const flush = [&] {
        OrderStretch(stretch, &ordered);
        stretch.clear();
    };
    for (Unit const& unit : units) {
        if (unit.kind == SegmentKind::kStop || unit.kind == SegmentKind::kConjunction) {
            flush();
            ordered.push_back(unit);
        } else {
            if (unit.kind == SegmentKind::kComma) commas.insert(commas.end(), unit.segments.begin(), unit.segments.end());
            stretch.push_back(unit);
        }
    }
    flush();
    // A comma never stands before the full stop.
    if (ordered.size() >= 2 && ordered[ordered.size() - 2].kind == SegmentKind::kComma &&
        ordered.back().kind == SegmentKind::kStop) {
        Unit const& comma = ordered[ordered.size() - 2];
        dropped.insert(dropped.end(), comma.segments.begin(), comma.segments.end());
        ordered.erase(ordered.end() - 2);
    }
    if (ordered.size() >= 2 && ordered.back().kind == SegmentKind::kStop && IsContent(ordered[ordered.size() - 2].kind))
        DropTrailingComma(ordered[ordered.size() - 2]);

    // Relink the segments in their new order; a comma between two units
    // reuses an English comma's segment while one is left.
    for (PARSED_NODE* segment : segments) {
        segment->back = nullptr;
        segment->rightSibling = nullptr;
    }
    tree->firstChild = nullptr;
    std::size_t commaUsed = 0;
    for (Unit const& unit : ordered) {
        if (unit.kind == SegmentKind::kComma && unit.segments.empty()) {
            AppendChild(tree, commaUsed < commas.size() ? commas[commaUsed++] : NewComma());
            continue;
        }
        for (PARSED_NODE* segment : unit.segments) AppendChild(tree, segment);
    }
    for (; commaUsed < commas.size(); ++commaUsed) dropped.push_back(commas[commaUsed]);
    for (PARSED_NODE* segment : dropped) FreeSubtree(segment);
}

bool IsGlueSegmentBeforeAClause(PARSED_NODE const* segment) {
    if (segment->category != kGlueSegmentCategory) return false;
    // An order keeps its polite form: in plain style it reads as a curt command.
    auto const isOrder = [](PARSED_NODE const* node) { return node->category == grammar::kSIMP; };
    if (AnyNodeOfTree(segment->firstChild, isOrder)) return false;
    // A clause in brackets or quotes is an aside, not where the sentence ends.
    auto const isBracket = [](PARSED_NODE const* node) {
        return node->category == grammar::kLPAREN || node->category == grammar::kRPAREN ||
               node->category == grammar::kOPENQ || node->category == grammar::kCLOSEQ;
    };
    for (PARSED_NODE const* after = segment->rightSibling; after != nullptr; after = after->rightSibling) {
        if (after->category == kGlueSegmentCategory && IsClause(after) && !AnyNodeOfTree(after->firstChild, isBracket))
            return true;
    }
    return false;
}
