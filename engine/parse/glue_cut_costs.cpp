#include "engine/parse/glue_cut_costs.h"

#include <algorithm>
#include <string>

#include "engine/foundation/string_utils.h"
#include "engine/foundation/word_classes.h"
#include "engine/parse/preparsed_word.h"

namespace {

constexpr unsigned kPlainCut = 10;
// A cut after punctuation that ends a stretch of the sentence.
constexpr unsigned kAfterPunctuation = kCheapestGlueCut;
// A cut before a word that opens a clause or an adverbial phrase.
constexpr unsigned kBeforeOpener = 7;
// A cut that leaves a leading word at a piece's end.
constexpr unsigned kAfterLeadingWord = 30;

bool EndsAStretch(std::string const& word) { return IsOneOf(word, {",", ";", ":", "zxjDASH", "zxjCOLON_NOSPACE"}); }

bool IsSubordinator(std::string const& word) { return word_classes::kCutSubordinators.Has(word); }

bool IsCoordinator(std::string const& word) { return word_classes::kCutCoordinators.Has(word); }

bool IsPreposition(std::string const& word) { return word_classes::kCutPrepositions.Has(word); }

// A word that only leads into the words after it.
bool LeadsIn(std::string const& word) {
    return word_classes::kCutDeterminers.Has(word) || IsPreposition(word) || IsCoordinator(word) ||
           IsSubordinator(word) || word_classes::kCutAuxiliaries.Has(word) || word_classes::kCutLeadIns.Has(word) ||
           word == "zxjOPENQ" || word == "(";
}

bool OpensAPiece(std::string const& word) {
    return IsSubordinator(word) || IsCoordinator(word) || word_classes::kCutRelativeWords.Has(word) ||
           IsPreposition(word) || word_classes::kCutOpeners.Has(word);
}

}  // namespace

unsigned GlueCutCost(std::vector<PreparsedWord> const& words, unsigned at, unsigned pieceWords) {
    if (at == 0 || at >= words.size()) return kPlainCut;
    std::string const before = LowerCased(words[at - 1].fText);
    std::string const after = LowerCased(words[at].fText);
    // A leading word alone is a piece the translation can place.
    if (pieceWords > 1 && LeadsIn(before)) return kAfterLeadingWord;
    if (EndsAStretch(before) || EndsAStretch(after)) return kAfterPunctuation;
    if (OpensAPiece(after)) return kBeforeOpener;
    return kPlainCut;
}

GlueCutCosts::GlueCutCosts(std::vector<PreparsedWord> const& words) {
    for (unsigned at = 0; at < words.size(); ++at) {
        fOneWord.push_back(GlueCutCost(words, at, 1));
        fLonger.push_back(GlueCutCost(words, at, 2));
    }
}
