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
#include <string>

#include "engine/compiled/missing_word_entries.h"
#include "engine/foundation/english_pos_classes.h"
#include "engine/foundation/pos_class_tests.h"
#include "engine/foundation/pos_codes.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/parse/chart_cooked.h"
#include "engine/parse/kanji_numerals.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/dictionary_priorities.h"

namespace {

constexpr char kCompoundHeadword[] = "(hyphenseq)";
constexpr char kCompoundRow[] = "ADJ_HYPHEN";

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
            long long const value = KanjiNumeralValue(cooked.inside);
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
