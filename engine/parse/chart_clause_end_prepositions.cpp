// Prepositions left at the end of a clause: "the printer you asked about.",
// "the file it points to must exist", "figures to play with,".  The grammar
// lets a relative clause or an infinitive after a noun end in its
// preposition only where the preposition's reading says that no object of its
// own can follow it; otherwise such a reading would take "the file it
// points to | the new location" apart in the middle of its phrase.
#include <string>
#include <vector>

#include "engine/compiled/missing_word_entries.h"
#include "engine/foundation/shallow_clone.h"
#include "engine/foundation/sjis_chars.h"
#include "engine/foundation/word_classes.h"
#include "engine/parse/grammar_ids.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"

namespace {

// Position of the mark in a preposition's second feature set (the set of
// uses; grammar feature "clauseend").
constexpr std::size_t kClauseEndPosition = 5;

// What may follow a clause that lacks its preposition's object: the end of
// the sentence, punctuation or a preparser's mark for it, or the verb of a
// clause whose subject the relative clause ends ("the file it points to is
// gone", "... it points to must exist", "... it points to contains").
bool EndsTheClauseBefore(std::vector<PreparsedWord> const& words, std::size_t next,
                         bool thirdPersonPredicate) {
    if (next >= words.size()) return true;
    std::string const& text = words[next].fText;
    if (text.empty() || !IsASCIILetterOrDigit(text[0])) return true;
    if (ParseChartCreator::Iszxj(text)) return true;
    return word_classes::kVerbsAfterASubject.Has(text) || thirdPersonPredicate;
}

}  // namespace

void ParseChartCreator::MarkPrepositionsEndingAClause(std::vector<PreparsedWord> const& words) {
    ParseChart& chart = Chart();
    std::size_t const n = std::min(words.size(), chart.WordCount());
    for (std::size_t w = 0; w < n; ++w) {
        if (!EndsTheClauseBefore(words, w + 1, IsAThirdPersonPredicate(words, w + 1))) continue;
        PCHART_CELL& cell = chart.Cell(0, w);
        for (ParseChartEntry& entry : cell.entries) {
            if (entry.kind != ParseChartEntry::kDictionaryReading) continue;
            FinePOS_EX const fp = chart.FinePOSOf(entry);
            if (fp.GetFinePOS() != grammar::kPREP) continue;
            FeatureSets_E_Source sets = fp.GetFeatureSets();
            std::string uses = sets.GetSet(1);
            if (uses.size() <= kClauseEndPosition) uses.resize(kClauseEndPosition + 1, '_');
            uses[kClauseEndPosition] = '1';
            sets.SetSet(1, uses.c_str());
            Dictionary_EX const aliasing =
                fSentence->AliasingDictionaries().GetTempDict(fp.GetEntry().GetDictionary().GetID());
            FinePOS_EX clone = ShallowCloneFinePOS(fp, MakeOrCreateEntry(aliasing, fp.GetEntry().GetSrcText()));
            clone.SetFeatureSets(sets);
            for (auto paraphrases = fp.GetParaphraseIterator(); !paraphrases.IsAtEnd(); ++paraphrases)
                ShallowCloneParaphrase(fp, *paraphrases, clone);
            chart.AssignFinePOSToEntry(entry, clone);
        }
    }
}
