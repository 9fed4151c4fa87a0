// Runs of capitalised common words that spell one name: "Pure Data", "in
// Open Document format", "GnuPG Made Easy", "the Jenkins Job Builder".  Read
// word by word they become a phrase of their own (純粋なデータ, 開いている
// 文書, a verb in the middle of the name).  Each word of the run keeps its
// name reading, as a word beside a naming noun does (chart_name_cues.cpp),
// and the run is a unit the parse does not cut, as a hyphen sequence is.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/compiled/core_lexicon.h"
#include "engine/foundation/common_words.h"
#include "engine/parse/etoj_preparser.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/reading_headword.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/dictionary_priorities.h"

namespace {

// Known words a run must hold: one common word beside a name ("Christopher
// John Fynn", "Dear Mr") is the name's neighbour, not a word of it.
constexpr std::size_t kKnownWordsOfARun = 2;

}  // namespace

bool ParseChartCreator::CompoundInside(std::size_t first, std::size_t end) {
    ParseChart const& chart = Chart();
    for (std::size_t last = first + 1; last < end; ++last)
        for (std::size_t d = 1; d <= last - first; ++d)
            for (ParseChartEntry const& entry : chart.Cell(d, last).entries) {
                if (entry.kind != ParseChartEntry::kDictionaryReading) continue;
                Dictionary_EX const dictionary = chart.FinePOSOf(entry).GetEntry().GetDictionary();
                int const type = GetDictType(dictionary);
                if (type == kMissingWordDictType || type == kSpecialDictType) continue;
                bool const whole = last + 1 == end && d == last - first;
                if (whole || dictionary.GetID() == kCoreLexiconDictionaryID) return true;
            }
    return false;
}

void ParseChartCreator::FindCapitalisedNameRuns() {
    std::vector<PreparsedWord> const& words = fSentence->Words();
    std::size_t const n = std::min({words.size(), Chart().WordCount(), fForcedUnits.size()});
    fInNameRun.assign(Chart().WordCount(), false);
    std::vector<WordReadings> readings(n);
    for (std::size_t w = 0; w < n; ++w) readings[w] = ReadingsOfWord(w);
    auto const capitalised = [&](std::size_t w) {
        return StartsWithCapital(words[w].fText) && !words[w].Has(PreparsedWord::kAllCapitals) &&
               !CommonGrammaticalWord(words[w].fText.c_str());
    };
    // A common word the dictionaries know, with the name reading made for
    // it; a word the core lexicon also knows as a name ("Go") is its own.
    auto const commonWord = [&](std::size_t w) {
        return capitalised(w) && readings[w].known && readings[w].name && !readings[w].coreName;
    };
    auto const unknownName = [&](std::size_t w) { return capitalised(w) && !readings[w].known; };

    for (std::size_t first = 0; first < n; ++first) {
        std::size_t end = first;
        std::size_t known = 0;
        bool inRunningText = false;  // a common word capitalised inside running text
        for (; end < n && (commonWord(end) || unknownName(end)); ++end) {
            if (!commonWord(end)) continue;
            ++known;
            if (words[end].Has(PreparsedWord::kTrulyCapitalised)) inRunningText = true;
        }
        // A run a dictionary reads whole as a compound keeps it ("Free
        // Software Foundation", "New York Times"), as does one holding a
        // term of the core lexicon ("Lesser General Public License"); a
        // compound of EDICT's inside the run is the name's ("Rich Text
        // Format").
        if (known >= kKnownWordsOfARun && inRunningText && !CompoundInside(first, end)) {
            ++fForcedUnits[first].starts;
            ++fForcedUnits[end - 1].ends;
            for (std::size_t w = first; w < end; ++w) fInNameRun[w] = true;
        }
        if (end > first) first = end - 1;
    }
}
