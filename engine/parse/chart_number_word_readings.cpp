// Readings of numbers spelt out in several words: "six hundred", "two
// thousand five hundred", "one hundred and twenty", "a million",
// "twenty-five".  The lexicon gives each number word its kanji (six 六,
// hundred 百, thousand 千); the words of one number become one number word
// over their span, whose Japanese is the number's value in kanji (六百,
// 二千五百, 百二十, 百万, 二十五), so that the grammar counts with it as it
// does with "six" (六百年前, 二千人).
#include <cstring>
#include <string>
#include <vector>

#include "engine/compiled/missing_word_entries.h"
#include "engine/foundation/english_pos_classes.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/string_utils.h"
#include "engine/parse/chart_cooked.h"
#include "engine/parse/grammar_ids.h"
#include "engine/parse/kanji_numerals.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"

namespace {

constexpr char kNumberHeadword[] = "(numberwords)";
constexpr char kNumberRow[] = "N_NUMBER";
constexpr long long kHundred = 100;
constexpr long long kThousand = 1000;

// What a word is to a number spelt out: a number below a hundred, a scale
// (hundred, thousand, million), the hyphen of "twenty-five", the "and" of
// "one hundred and twenty", or the article of "a hundred".
struct NumberWord {
    enum Kind { kOther, kSmall, kScale, kHyphen, kAnd, kArticle } kind = kOther;
    long long value = 0;
};

bool IsPowerOfTen(long long value) {
    while (value > 1 && value % 10 == 0) value /= 10;
    return value == 1;
}

// Reads the words of a sentence as the parts of a number, one past the
// last word reading no part.
class NumberReader {
public:
    explicit NumberReader(std::vector<NumberWord> const& words) : fWords(words) {}

    // The number that starts at word `at` and the word after it; 0 when
    // none starts there.
    long long Number(std::size_t* at) const {
        std::size_t w = *at;
        long long total = 0;
        long long lastScale = 0;
        for (bool first = true;; first = false) {
            std::size_t const chunkStart = w;
            long long const chunk = BelowAThousand(&w, first);
            if (chunk == 0) {
                w = chunkStart;
                break;
            }
            long long const scale = ScaleAt(w);
            if (scale >= kThousand && (lastScale == 0 || scale < lastScale)) {
                total += chunk * scale;
                lastScale = scale;
                ++w;
                // "one thousand and fifty": the last part after "and".
                std::size_t rest = w + 1;
                if (KindAt(w) == NumberWord::kAnd)
                    if (long long const tail = BelowAHundred(&rest); tail != 0 && ScaleAt(rest) == 0) {
                        total += tail;
                        w = rest;
                        break;
                    }
                continue;
            }
            total += chunk;
            break;
        }
        *at = w;
        return total;
    }

private:
    NumberWord::Kind KindAt(std::size_t w) const { return w < fWords.size() ? fWords[w].kind : NumberWord::kOther; }
    long long ValueAt(std::size_t w) const { return w < fWords.size() ? fWords[w].value : 0; }
    long long ScaleAt(std::size_t w) const { return KindAt(w) == NumberWord::kScale ? ValueAt(w) : 0; }
    long long UnitAt(std::size_t w) const {
        return KindAt(w) == NumberWord::kSmall && ValueAt(w) < 10 ? ValueAt(w) : 0;
    }

    // "five", "seventeen", "twenty-five", "forty two"; 0 for none.
    long long BelowAHundred(std::size_t* at) const {
        std::size_t w = *at;
        if (KindAt(w) != NumberWord::kSmall) return 0;
        long long value = ValueAt(w++);
        if (value >= 20 && value % 10 == 0) {
            if (KindAt(w) == NumberWord::kHyphen && UnitAt(w + 1) != 0) {
                value += UnitAt(w + 1);
                w += 2;
            } else if (UnitAt(w) != 0) {
                value += UnitAt(w++);
            }
        }
        *at = w;
        return value;
    }

    // "six", "six hundred", "a hundred and twenty"; "a" opens the number
    // alone, before its scale.  0 for none.
    long long BelowAThousand(std::size_t* at, bool first) const {
        std::size_t w = *at;
        long long value = 0;
        if (first && KindAt(w) == NumberWord::kArticle && ScaleAt(w + 1) != 0) {
            value = 1;
            ++w;
        } else {
            value = BelowAHundred(&w);
            if (value == 0) return 0;
        }
        if (ScaleAt(w) == kHundred) {
            value *= kHundred;
            ++w;
            // "one hundred and twenty", "two hundred five"; not the "and" of
            // "between one hundred and two hundred".
            std::size_t rest = KindAt(w) == NumberWord::kAnd ? w + 1 : w;
            if (long long const tail = BelowAHundred(&rest); tail != 0 && ScaleAt(rest) != kHundred) {
                value += tail;
                w = rest;
            }
        }
        *at = w;
        return value;
    }

    std::vector<NumberWord> const& fWords;
};

// What word w, of text `text`, is to a number: its own words, or a reading
// of the lexicon's numbers (NUMBER, NUMBER1000, ...) whose kanji is a number
// below a hundred or a power of ten from a hundred up.
NumberWord NumberWordAt(ParseChart& chart, std::string const& text, std::size_t w) {
    std::string const word = LowerCased(text);
    if (word == "-") return {NumberWord::kHyphen, 0};
    if (word == "and") return {NumberWord::kAnd, 0};
    if (word == "a" || word == "an") return {NumberWord::kArticle, 1};
    for (ParseChartEntry const& entry : chart.Cell(0, w).entries) {
        if (entry.kind != ParseChartEntry::kDictionaryReading) continue;
        FinePOS_EX const& fp = chart.FinePOSOf(entry);
        if (std::strncmp(EnglishPOSName(fp.GetFinePOS()), "NUMBER", 6) != 0) continue;
        Cooked cooked;
        if (!FirstCooked(fp, &cooked)) continue;
        long long const value = KanjiNumeralValue(cooked.inside);
        if (value > 0 && value < kHundred) return {NumberWord::kSmall, value};
        if (value >= kHundred && IsPowerOfTen(value)) return {NumberWord::kScale, value};
    }
    return {};
}

}  // namespace

void ParseChartCreator::MakeNumberWordReadings(Dictionary_EX special) {
    std::size_t const n = Chart().WordCount();
    std::vector<NumberWord> words;
    for (std::size_t w = 0; w < n; ++w) words.push_back(NumberWordAt(Chart(), fSentence->Words()[w].fText, w));
    NumberReader const reader(words);
    for (std::size_t first = 0; first < n;) {
        std::size_t end = first;
        long long const value = reader.Number(&end);
        if (value == 0 || end < first + 2) {
            ++first;
            continue;
        }
        std::wstring const cooked = L"{" + KanjiNumeral(value) + L"}";
        Paraphrase_EX made =
            CreateParaphraseInTempDict(special, kNumberHeadword, EncodeSJISLenient(cooked.data(), cooked.size()),
                                       kNumberRow);
        FinePOS_EX reading = made.GetFinePOS();
        reading.SetFinePOS(POS_E_Source{grammar::kNUMBER});
        reading.SetPValue(0);
        int const d = static_cast<int>(end - 1 - first);
        // The words of one number are read as it alone: "hundred years" is
        // no phrase of "six hundred years".
        ZapInterferingDEsFromChart(d, static_cast<int>(end - 1), false, false, true, false);
        FillChartEntry(reading, static_cast<int>(first), d, false);
        first = end;
    }
}
