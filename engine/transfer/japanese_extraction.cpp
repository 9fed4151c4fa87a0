/*
 * Builds the Japanese sentence text from a translated tree by walking it depth first and appending
 * each node's Japanese to a kana converter. For every node it records the byte offsets where its
 * Japanese starts and ends in the output. Capital-letter sequences and some noun readings may also
 * get their English words written after them, parenthesised when the translation is kept. That
 * English is attached to the tree as extra raw nodes. A second walk turns each dictionary leaf
 * with usable English and Japanese extents into a dictionary-source record carrying its offsets,
 * dictionary and parts of speech; those records read the Japanese extents that ExtractJSubtree
 * writes.
 */
#include "engine/transfer/japanese_extraction.h"

#include <algorithm>
#include <cstring>
#include <cwctype>

#include "engine/foundation/cooked_text.h"
#include "engine/foundation/english_pos_classes.h"
#include "engine/foundation/pos_class_tests.h"
#include "engine/foundation/sjis_convert.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/dictionary_priorities.h"
#include "engine/transfer/dictionary_length.h"
#include "engine/transfer/unended_stems.h"

namespace {

// The English text a raw-capitals reading carries.
constexpr char kCapSeqSource[] = "(capseq)";
// A node's secondWord is merged into the record's Japanese part of speech only when every one of
// its set bits lies inside this mask.
constexpr uint16_t kJapaneseMarkBits = 0xFC00;

// Gives an empty string for a node with no reading; otherwise the source text of the reading's
// dictionary entry.
std::string EnglishOf(PARSED_NODE const* node) {
    if (node->reading.IsNull()) return std::string();
    return node->reading.Get().GetFinePOS().GetEntry().GetSrcText();
}

// A reading counts only on a node flagged as a dictionary leaf; a non-leaf node is treated as
// having none.
bool HasReading(PARSED_NODE const* node) {
    return (node->flags & PARSED_NODE::kDictionaryLeaf) != 0 && !node->reading.IsNull();
}

bool IsCapSequence(PARSED_NODE const* node) { return (node->flags & PARSED_NODE::kViewBit5) != 0; }

// A raw-capitals node is a reading leaf whose entry's English is exactly the placeholder text
// above.
bool IsRawCapitals(PARSED_NODE const* node) { return HasReading(node) && EnglishOf(node) == kCapSeqSource; }

// span counts the words before endWord, so span 0 covers one word and the first word is endWord -
// span.
bool SameSpan(PARSED_NODE const* a, PARSED_NODE const* b) { return a->span == b->span && a->endWord == b->endWord; }

// Whether a node below `top` (in the chain from `node` down) of top's span
// passes the test.
template <class Test>
bool AnyBelowOfSpan(PARSED_NODE const* top, PARSED_NODE const* node, Test test) {
    // Walks the sibling chain and recurses into each child chain, so matches are found at any
    // depth. Only nodes whose span equals top's are tested. top itself is never tested, because
    // callers pass its first child.
    for (; node != nullptr; node = node->rightSibling) {
        if (SameSpan(top, node) && test(node)) return true;
        if (AnyBelowOfSpan(top, node->firstChild, test)) return true;
    }
    return false;
}

// Holds a character other than the full-width letters and digits.
bool HasNonFullWidthAlnum(char const* japanese) {
    // Steps two bytes at a time over characters with lead byte 0x82 and a trail in the tested
    // range. Any other byte returns true at once, including a single-byte character or a
    // terminator right after a lead. An empty string returns false.
    auto const* text = reinterpret_cast<unsigned char const*>(japanese);
    while (*text != 0) {
        if (text[0] == 0x82 && text[1] >= 0x40 && text[1] <= 0x9E && text[1] != 0x7F) {
            text += 2;
            continue;
        }
        return true;
    }
    return false;
}

bool IsSJISSpace(unsigned char lead, unsigned char trail) { return lead == 0x81 && trail == 0x40; }

bool IsASCIIWhite(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// Any cap-sequence value other than the two named ones sets both flags, so both the English and
// the translation are written.
JTranslationExtractor::JTranslationExtractor(bool showArticles, CapSequenceUserOption const& capSequence,
                                             AuxiliaryVerbsUserOption_J const& auxiliaryVerbs)
    : fConverter(true),
      fShowArticles(showArticles),
      fRawCapitalsShown(capSequence.value != CapSequenceUserOption::kTranslationOnly),
      fTranslationKept(capSequence.value != CapSequenceUserOption::kEnglishOnly),
      fNoRomajiSpacing(auxiliaryVerbs.fFlags[kNoRomajiSpacingFlag] != 0) {}

void JTranslationExtractor::Refresh() {
    // fLength mirrors the output's byte length, clamped to 16 bits as the extents are. Every
    // append must be followed by this call so that the extents read the current length.
    fLength = static_cast<uint16_t>(std::min<std::size_t>(fConverter.Output().size(), UINT16_MAX));
}

void JTranslationExtractor::AddPlain(char const* text) {
    fConverter.AddKanaString(text);
    Refresh();
}

char const* JTranslationExtractor::FilterW(char const* text) const {
    // Leading ASCII and full-width blanks are stripped only while the output is still empty, so
    // the translation never begins with a blank. Later text passes unchanged.
    if (fLength != 0) return text;
    auto const* bytes = reinterpret_cast<unsigned char const*>(text);
    for (;;) {
        if (IsASCIIWhite(bytes[0])) {
            ++bytes;
        } else if (bytes[0] != 0 && IsSJISSpace(bytes[0], bytes[1])) {
            bytes += 2;
        } else {
            break;
        }
    }
    return reinterpret_cast<char const*>(bytes);
}

void JTranslationExtractor::AddKSCheck(char const* text) {
    fConverter.ConvertToKana(FilterW(text));
    Refresh();
}

bool JTranslationExtractor::KanaStringEndsWithWhitespace() const {
    std::string const& out = fConverter.Output();
    if (out.empty()) return false;
    // If the last character is one byte long it is tested as ASCII whitespace, otherwise as the
    // two-byte full-width space.
    char const* last = PrevCharStart(out.data(), out.size());
    auto const* bytes = reinterpret_cast<unsigned char const*>(last);
    if (last + 1 == out.data() + out.size()) return IsASCIIWhite(bytes[0]);
    return IsSJISSpace(bytes[0], bytes[1]);
}

bool JTranslationExtractor::KanaStringEndsWithASCII() const {
    std::string const& out = fConverter.Output();
    if (out.empty()) return false;
    char const* last = PrevCharStart(out.data(), out.size());
    // Only a single-byte last character below 0x80 counts, so a single-byte character at 0x80 or
    // above does not.
    return last + 1 == out.data() + out.size() && static_cast<unsigned char>(*last) < 0x80;
}

bool JTranslationExtractor::ShownWithEnglish(PARSED_NODE const* node) const {
    // English can be shown only when raw capitals are shown, and only for a one-word dictionary
    // leaf that has Japanese.
    if (!fRawCapitalsShown || node->span != 0 || !HasReading(node) || node->japanese == nullptr) return false;
    std::string const english = EnglishOf(node);
    // The English must begin with an ASCII capital letter.
    if (english.empty() || english[0] < 'A' || english[0] > 'Z') return false;
    FinePOS_EX const& finePOS = node->reading.Get().GetFinePOS();
    // Readings from dictionaries in the dynamic ID range never have their English shown.
    if (IsTemporaryDict(finePOS.GetEntry().GetDictionary())) return false;
    // A noun-like reading whose Japanese is made entirely of full-width letters and digits is not
    // shown with its English.
    return IsNounLike(finePOS.GetFinePOS()) && HasNonFullWidthAlnum(node->japanese);
}

bool JTranslationExtractor::Output(PARSED_NODE const* node, bool shownWithEnglish) const {
    // Outside cap sequences, a node's Japanese is dropped only when it is shown with English and
    // the translation is not kept.
    bool output = fTranslationKept || !shownWithEnglish;
    if (!IsCapSequence(node)) return output;
    // With the English-only setting, a cap sequence's Japanese is never written.
    if (!fTranslationKept) return false;
    // A cap-sequence node keeps its Japanese when some node of its own span below it is a
    // dictionary leaf other than a raw-capitals one. Otherwise, a raw-capitals reading on the node
    // itself or below it drops its Japanese.
    bool const dominatesReading = AnyBelowOfSpan(node, node->firstChild, [](PARSED_NODE const* below) {
        return (below->flags & PARSED_NODE::kDictionaryLeaf) != 0 && !IsRawCapitals(below);
    });
    if (!dominatesReading && (IsRawCapitals(node) || AnyBelowOfSpan(node, node->firstChild, IsRawCapitals)))
        output = false;
    return output;
}

void JTranslationExtractor::ExtractJSubtree(PARSED_NODE* node, bool mayAddRaw, bool skip,
                                            std::vector<PreparsedWord> const& words) {
    for (; node != nullptr; node = node->rightSibling) {
        // The Japanese extent starts at the output length before anything of this node is
        // appended.
        node->firstExtent.start = fLength;
        bool const shown = !skip && ShownWithEnglish(node);
        bool const output = Output(node, shown);
        char const* japanese = node->japanese;
        if (output && japanese != nullptr && *japanese != 0) {
            // With articles hidden, the "sono" that translates "the" is left out, but the node's
            // children are still walked.
            bool const droppedArticle =
                !fShowArticles && std::strcmp(japanese, "sono") == 0 && EnglishOf(node) == "the";
            if (!droppedArticle) {
                // A blank goes before Japanese that starts with romaji unless the output already
                // ends in whitespace. With the no-romaji-spacing option, the blank is added only
                // after ASCII text.
                if (StartsWithSingleByteRomaji(japanese) && !KanaStringEndsWithWhitespace() &&
                    !(fNoRomajiSpacing && !KanaStringEndsWithASCII())) {
                    // If nothing of this node has been written yet, its extent is moved past the
                    // blank so the blank stays outside this node's Japanese.
                    bool const atStart = fLength == node->firstExtent.start;
                    AddPlain(" ");
                    if (atStart) node->firstExtent.start = fLength;
                }
                AddKSCheck(japanese);
                // A blank follows Japanese that ends with romaji unless the no-romaji-spacing
                // option is set.
                if (EndsWithSingleByteRomaji(japanese) && !fNoRomajiSpacing) AddPlain(" ");
            }
        }
        if (node->firstChild != nullptr) {
            node->firstChild->firstExtent.start = node->firstExtent.start;
            // No raw English is added anywhere below a cap sequence. Below a node whose Japanese
            // was dropped, skip is passed on, so no descendant is shown with English or gets raw
            // English. The descendants' own Japanese is still written.
            ExtractJSubtree(node->firstChild, mayAddRaw && !IsCapSequence(node), skip || !output, words);
        }
        // English is added after the node's children: for a node shown with English, or for a cap
        // sequence when raw capitals are shown or its Japanese was dropped. It is parenthesised
        // exactly when the node's Japanese was output. So with English-only, a cap sequence's
        // English stands bare in place of its Japanese.
        if (!skip && mayAddRaw && (shown || (IsCapSequence(node) && (fRawCapitalsShown || !output))))
            AddRawString(node, output, words);
        // The end is set after the children and any raw English, so a node's extent covers its
        // whole subtree's output.
        node->firstExtent.end = fLength;
    }
}

void JTranslationExtractor::AddRawString(PARSED_NODE* node, bool parenthesised,
                                         std::vector<PreparsedWord> const& words) {
    // A node whose word range falls outside the preparsed words gets nothing.
    if (node->endWord >= words.size() || node->span > node->endWord) return;
    // For example, span 2 with endWord 5 gives words 3, 4 and 5.
    std::size_t const first = node->endWord - node->span;
    // The words as written: a blank only where the source has one, so that
    // "D-Bus" and "GNOME-Colors" stay one name.
    std::vector<std::string> english;
    std::vector<bool> blankAfter;
    for (std::size_t i = first; i <= node->endWord; ++i) {
        english.push_back(words[i].fText);
        blankAfter.push_back(words[i].WhiteFollows());
    }
    // Before adding parenthesised English, it is compared with the subtree's Japanese, ignoring
    // blanks and character width. When they are equal nothing is added, since the Japanese already
    // reads the same.
    if (parenthesised) {
        std::string joined;
        for (std::string const& word : english) joined += word;
        KanaConverter own(true);
        // A separate converter is used, so the comparison text never touches the extraction output
        // or fLength.
        SimpleGetTranslationStringHelper(node, &own);
        std::wstring englishWide = RemoveSpaces(DecodeSJISLenient(joined));
        std::wstring japaneseWide = RemoveSpaces(DecodeSJISLenient(own.Output()));
        ConvertToHalfWidthChars(&englishWide);
        ConvertToHalfWidthChars(&japaneseWide);
        if (englishWide == japaneseWide) return;
    }

    // The raw node becomes the last child of a node whose children have already been walked, so
    // this walk never visits it. Its back points to the parent when it is the first child,
    // otherwise to its left sibling.
    auto* raw = new PARSED_NODE;
    raw->category = kRawCapSeqCategory;
    raw->span = node->span;
    raw->endWord = node->endWord;
    if (node->firstChild == nullptr) {
        node->firstChild = raw;
        raw->back = node;
    } else {
        PARSED_NODE* last = node->firstChild;
        while (last->rightSibling != nullptr) last = last->rightSibling;
        last->rightSibling = raw;
        raw->back = last;
    }
    // The raw node's extent starts before the leading blank and ends after the trailing one, so it
    // covers everything added here.
    raw->firstExtent.start = fLength;

    // Only all-ASCII English, with no byte of 0x80 or above in any word, is surrounded by blanks.
    bool const ascii = std::none_of(english.begin(), english.end(), [](std::string const& word) {
        return std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    });
    if (ascii && !KanaStringEndsWithWhitespace()) AddPlain(" ");
    if (parenthesised) AddPlain("(");
    for (std::size_t i = 0; i < english.size(); ++i) {
        // Words are separated by a blank only where the source word before it was followed by
        // whitespace.
        if (i != 0 && blankAfter[i - 1]) AddPlain(" ");
        AddPlain(english[i].c_str());
    }
    if (parenthesised) AddPlain(")");
    if (ascii) AddPlain(" ");
    raw->firstExtent.end = fLength;
}

std::string ExtractTranslation(PARSED_NODE* tree, CapSequenceUserOption const& capSequence,
                               std::vector<PreparsedWord> const& words, ShowArticlesUserOption const& showArticles,
                               AuxiliaryVerbsUserOption_J const& auxiliaryVerbs) {
    // FinishUnendedStems runs on the tree before any node's Japanese is read.
    FinishUnendedStems(tree);
    JTranslationExtractor extractor(showArticles.show, capSequence, auxiliaryVerbs);
    extractor.ExtractJSubtree(tree, true, false, words);
    // The root's extent is stretched to the full output length, so it also covers any right
    // siblings of the root.
    if (tree != nullptr) tree->firstExtent.end = extractor.OutputLength();
    return extractor.RetrieveKanaString();
}

// Concatenates every node's Japanese in pre-order, with none of the extraction's blanks, article
// dropping or filtering; AddRawString uses it for its comparison.
void SimpleGetTranslationStringHelper(PARSED_NODE const* node, KanaConverter* converter) {
    if (node == nullptr) return;
    if (node->japanese != nullptr) converter->ConvertToKana(node->japanese);
    for (PARSED_NODE const* child = node->firstChild; child != nullptr; child = child->rightSibling)
        SimpleGetTranslationStringHelper(child, converter);
}

std::wstring RemoveSpaces(std::wstring const& text) {
    std::wstring kept;
    for (wchar_t const c : text)
        if (!iswspace(static_cast<wint_t>(c)) && c != L'\x3000') kept += c;
    return kept;
}

bool IsTemporaryDict(Dictionary_EX const& dictionary) {
    unsigned short const id = dictionary.GetID();
    // Both bounds of the dynamic ID range are inclusive.
    return id >= kMinDynamicDictionaryID && id <= kMaxDynamicDictionaryID;
}

uint16_t DictSourceDictionaryID(Dictionary_EX const& dictionary) {
    // Missing-word and special dictionaries report fixed IDs; every other dictionary type reports
    // its own ID.
    switch (GetDictType(dictionary)) {
        case kMissingWordDictType:
            return kMissingWordDictionaryID;
        case kSpecialDictType:
            return kDefaultDictionaryID;
        default:
            return dictionary.GetID();
    }
}

namespace {

// The dictionary a node's reading came from: for a node whose Japanese an
// always-use reading chose, the dictionary of the first paraphrase of its
// chart cell's always-use reading (when the cell has one), else its own.
Dictionary_EX ChosenDictionary(PARSED_NODE const* node, Paraphrase_EX const& paraphrase, Sentence const& sentence) {
    // Either always-use flag sends the lookup to the chart cell.
    constexpr uint16_t kChosenByCell = PARSED_NODE::kAlwaysUseJapanese | PARSED_NODE::kOtherAlwaysUseJapanese;
    ParseChart const& chart = sentence.Chart();
    // The cell is read only when a chart exists and the node's word range lies inside it;
    // otherwise the paraphrase's own dictionary is used.
    if ((node->flags & kChosenByCell) != 0 && chart.Exists() && node->endWord < chart.WordCount() &&
        node->span <= node->endWord) {
        CanBeNull<FinePOS_EX> const& alwaysUse = chart.Cell(node->span, node->endWord).alwaysUseReading;
        if (!alwaysUse.IsNull()) {
            ForwardIterator<Paraphrase_EX> const first = alwaysUse.Get().GetParaphraseIterator();
            if (!first.IsAtEnd()) return (*first).GetEntry().GetDictionary();
        }
    }
    return paraphrase.GetEntry().GetDictionary();
}

void WalkForSource(std::vector<DICT_SOURCE>* list, PARSED_NODE const* node, Sentence const& sentence) {
    for (; node != nullptr; node = node->rightSibling) {
        EXTENT const& japanese = node->firstExtent;
        EXTENT const& english = node->extent;
        // A record is made only when both extents are non-empty and neither end is unknown.
        bool const spans = japanese.start < japanese.end && english.start < english.end &&
                           english.end != EXTENT::kUnknown && japanese.end != EXTENT::kUnknown;
        if (HasReading(node) && spans) {
            Paraphrase_EX const& paraphrase = node->reading.Get().GetParaphrase();
            DICT_SOURCE source;
            source.japaneseStart = japanese.start;
            source.japaneseLength = static_cast<uint16_t>(japanese.end - japanese.start);
            source.englishStart = english.start;
            source.englishLength = static_cast<uint16_t>(english.end - english.start);
            source.dictionaryID = DictSourceDictionaryID(ChosenDictionary(node, paraphrase, sentence));
            JPOSN const jpos = JPOSStrToN(static_cast<POS_J_Target>(node->japanesePOS));
            // A Japanese part-of-speech number above 0xFF is recorded as 0.
            source.japanesePOS = jpos <= 0xFF ? static_cast<uint16_t>(jpos) : 0;
            if ((node->secondWord & ~kJapaneseMarkBits) == 0) source.japanesePOS |= node->secondWord;
            source.translationLength = FindJDictLen(node, paraphrase, sentence);
            source.englishPOS = static_cast<uint32_t>(POS_E_SourceToEPOSN(static_cast<POS_E_Source>(node->category)));
            // When both always-use flags are set, kAlwaysUseJapanese decides the kind.
            if (node->flags & PARSED_NODE::kAlwaysUseJapanese)
                source.kind = DICT_SOURCE::kAlwaysUseReading;
            else if (node->flags & PARSED_NODE::kOtherAlwaysUseJapanese)
                source.kind = DICT_SOURCE::kOtherAlwaysUseReading;
            // The analysis-top bit is added on top of whichever kind was set.
            if (node->flags & PARSED_NODE::kViewBit0) source.kind |= DICT_SOURCE::kFromAnalysisTop;
            list->push_back(source);
        }
        // Children are walked after the node's own record, so the records come out in pre-order.
        WalkForSource(list, node->firstChild, sentence);
    }
}

}  // namespace

std::vector<DICT_SOURCE> CreateDictSourceList(PARSED_NODE* tree, Sentence* sentence) {
    std::vector<DICT_SOURCE> list;
    WalkForSource(&list, tree, *sentence);
    return list;
}
