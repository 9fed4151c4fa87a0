// Readings of hyphenated compounds whose second half the lexicon holds as a
// combining form ("-based", "-minute"): the compound is an adjective whose
// Japanese is the first half's and the form's.  A form of category N is the
// counter a number takes ("five-minute" ５分の, "64-bit" ６４ビットの); a
// form of category ADJ makes an adjective of a noun or a name ("web-based"
// ウェブベースの, "user-defined" ユーザー定義の, "platform-independent"
// プラットフォームに依存しない).  Compounds the dictionaries hold whole keep
// their own readings, and words of no such form stay the hyphen sequence's
// name.
#include <cctype>
#include <cstring>
#include <cwchar>
#include <string>

#include "engine/compiled/missing_word_entries.h"
#include "engine/foundation/english_pos_classes.h"
#include "engine/foundation/pos_class_tests.h"
#include "engine/foundation/pos_codes.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/dictionary_priorities.h"

namespace {

constexpr char kCompoundHeadword[] = "(hyphenseq)";
constexpr char kCompoundRow[] = "ADJ_HYPHEN";

// The Japanese inside the braces of a cooked translation, and what follows
// them (the romaji tail, "-" for an adjective).
struct Cooked {
    std::wstring inside;
    std::wstring tail;
};

bool SplitCooked(std::string const& sjis, Cooked* cooked) {
    std::wstring const text = DecodeSJISLenient(sjis);
    std::size_t const open = text.find(L'{');
    std::size_t const close = text.find(L'}');
    if (open != 0 || close == std::wstring::npos) return false;
    cooked->inside = text.substr(1, close - 1);
    cooked->tail = text.substr(close + 1);
    return !cooked->inside.empty();
}

// The value of a numeral in kanji below a hundred (五 5, 二十 20, 九十九 99),
// or -1.
int KanjiNumeralValue(std::wstring const& text) {
    static wchar_t const kDigits[] = L"一二三四五六七八九";
    auto const digit = [](wchar_t c) {
        wchar_t const* at = std::wcschr(kDigits, c);
        return c != 0 && at != nullptr ? static_cast<int>(at - kDigits) + 1 : 0;
    };
    std::size_t const ten = text.find(L'十');
    if (ten == std::wstring::npos) return text.size() == 1 && digit(text[0]) != 0 ? digit(text[0]) : -1;
    if (ten > 1 || text.size() > ten + 2) return -1;
    int const tens = ten == 0 ? 1 : digit(text[0]);
    int const units = text.size() == ten + 2 ? digit(text[ten + 1]) : 0;
    if (tens == 0 || (text.size() == ten + 2 && units == 0)) return -1;
    return tens * 10 + units;
}

bool AllASCIIDigits(std::string const& text) {
    if (text.empty()) return false;
    for (char const c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits in full width, as the chart's readings of numbers have them.
std::wstring FullWidthDigits(std::string const& digits) {
    std::wstring wide;
    for (char const c : digits) wide += static_cast<wchar_t>(L'０' + (c - '0'));
    return wide;
}

bool FromMissingWords(FinePOS_EX const& fp) { return GetDictType(fp.GetEntry().GetDictionary()) == kMissingWordDictType; }

// The first paraphrase's cooked translation of a reading, split.
bool FirstCooked(FinePOS_EX const& fp, Cooked* cooked) {
    ForwardIterator<Paraphrase_EX> paraphrase = fp.GetParaphraseIterator();
    return !paraphrase.IsAtEnd() && SplitCooked((*paraphrase).GetCookedTranslation(), cooked);
}

}  // namespace

void ParseChartCreator::MakeCompoundReadings(Dictionary_EX const& lookup, Dictionary_EX special) {
    std::vector<PreparsedWord> const& words = fSentence->Words();
    for (PreparseSense const& sense : fSentence->Senses()) {
        if (sense.fKind != PreparseSense::kHyphenSequence && sense.fKind != PreparseSense::kNumericHyphenSequence)
            continue;
        std::size_t const first = sense.fFirstWord;
        std::size_t const last = sense.fLastWord;
        if (last >= words.size() || last >= Chart().WordCount() || last < first + 2 || words[first + 1].fText != "-")
            continue;
        if (Chart().Cell(last - first, last).Count() != 0) continue;
        std::string form;
        for (std::size_t w = first + 1; w <= last; ++w) form += words[w].fText;
        for (char& c : form) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        MakeCompoundReading(lookup, special, first, last, form);
    }
}

void ParseChartCreator::MakeCompoundReading(Dictionary_EX const& lookup, Dictionary_EX special, std::size_t first,
                                            std::size_t last, std::string const& form) {
    for (ForwardIterator<Entry_EX> found = lookup.Lookup(form, nullptr); !found.IsAtEnd(); ++found) {
        for (ForwardIterator<FinePOS_EX> fp = (*found).GetFinePOSIterator(); !fp.IsAtEnd(); ++fp) {
            FinePOS_EX const reading = *fp;
            POS_E_Source const category = reading.GetFinePOS();
            bool const counter = std::strcmp(EnglishPOSName(category), "N") == 0;
            if (!counter && !IsAdjLike(category)) continue;
            Cooked formJapanese;
            if (!FirstCooked(reading, &formJapanese)) continue;
            std::wstring firstJapanese;
            if (!FirstHalfJapanese(first, counter, &firstJapanese)) continue;
            ForwardIterator<Paraphrase_EX> paraphrase = reading.GetParaphraseIterator();
            POS_J_Target const jpos = counter ? kJPOS_NAno : (*paraphrase).GetTransPOS();
            std::wstring const tail = counter ? L"-" : formJapanese.tail;
            std::wstring const cooked = L"{" + firstJapanese + formJapanese.inside + L"}" + tail;
            Paraphrase_EX made = CreateParaphraseInTempDict(special, kCompoundHeadword,
                                                            EncodeSJISLenient(cooked.data(), cooked.size()), kCompoundRow);
            made.SetCookedTranslation(EncodeSJISLenient(cooked.data(), cooked.size()));
            made.SetTransPOS(jpos);
            FinePOS_EX const madeReading = made.GetFinePOS();
            int const d = static_cast<int>(last - first);
            DoctorPValueForSynthesizedMultiWordEntries(madeReading, d + 1);
            FillChartEntry(madeReading, static_cast<int>(first), d, false);
            return;
        }
    }
}

// Before a counter, a number: its digits, also for a number word ("five"
// 五 -> ５, which a counter after it does not let read as 五分 "half").
// Before any other form, a noun's Japanese or, for a word no dictionary
// knows (a name), the word as written.
bool ParseChartCreator::FirstHalfJapanese(std::size_t word, bool counter, std::wstring* japanese) {
    std::string const& text = fSentence->Words()[word].fText;
    if (counter && AllASCIIDigits(text)) {
        *japanese = FullWidthDigits(text);
        return true;
    }
    bool known = false;
    for (ParseChartEntry const& entry : Chart().Cell(0, word).entries) {
        if (entry.kind != ParseChartEntry::kDictionaryReading) continue;
        FinePOS_EX const& fp = Chart().FinePOSOf(entry);
        if (FromMissingWords(fp)) continue;
        known = true;
        Cooked cooked;
        if (!FirstCooked(fp, &cooked)) continue;
        char const* const name = EnglishPOSName(fp.GetFinePOS());
        if (counter && std::strcmp(name, "NUMBER") == 0) {
            int const value = KanjiNumeralValue(cooked.inside);
            if (value < 0) continue;
            *japanese = FullWidthDigits(std::to_string(value));
            return true;
        }
        if (!counter && std::strcmp(name, "N") == 0) {
            *japanese = cooked.inside;
            return true;
        }
    }
    if (counter || known || text.empty()) return false;
    *japanese = DecodeSJISLenient(text) + L" ";
    return true;
}
