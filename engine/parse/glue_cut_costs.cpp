#include "engine/parse/glue_cut_costs.h"

#include <algorithm>
#include <string>

#include "engine/foundation/string_utils.h"
#include "engine/parse/preparsed_word.h"

namespace {

constexpr unsigned kPlainCut = 10;
// A cut after punctuation that ends a stretch of the sentence.
constexpr unsigned kAfterPunctuation = kCheapestGlueCut;
// A cut before a word that opens a clause or an adverbial phrase.
constexpr unsigned kBeforeOpener = 7;
// A cut that leaves a leading word at a piece's end.
constexpr unsigned kAfterLeadingWord = 30;

std::string Lower(std::string text) {
    ToLower(&text, 0);
    return text;
}

bool OneOf(std::string const& word, std::initializer_list<char const*> list) {
    return std::any_of(list.begin(), list.end(), [&](char const* item) { return word == item; });
}

bool EndsAStretch(std::string const& word) { return OneOf(word, {",", ";", ":", "zxjDASH", "zxjCOLON_NOSPACE"}); }

bool IsSubordinator(std::string const& word) {
    return OneOf(word, {"if", "when", "whenever", "while", "because", "although", "though", "unless", "since", "once",
                        "until", "whereas", "so", "where", "as"});
}

bool IsCoordinator(std::string const& word) { return OneOf(word, {"and", "or", "but", "nor", "yet"}); }

bool IsRelativeWord(std::string const& word) { return OneOf(word, {"which", "who", "whom", "whose", "that"}); }

bool IsPreposition(std::string const& word) {
    return OneOf(word, {"of",      "in",      "on",     "at",        "to",     "for",    "from",      "with",
                        "by",      "into",    "onto",   "about",     "under",  "over",   "through",   "within",
                        "without", "between", "among",  "against",   "during", "after",  "before",    "via",
                        "per",     "across",  "along",  "around",    "behind", "beyond", "toward",    "towards",
                        "upon",    "despite", "except", "including", "like",   "than",   "throughout"});
}

bool IsDeterminer(std::string const& word) {
    return OneOf(word, {"a", "an", "the", "its", "their", "his", "my", "your", "our", "every", "no", "such"});
}

bool IsAuxiliary(std::string const& word) {
    return OneOf(word, {"can", "could", "will", "would", "shall", "should", "may", "might", "must", "not"});
}

// A word that only leads into the words after it.
bool LeadsIn(std::string const& word) {
    return IsDeterminer(word) || IsPreposition(word) || IsCoordinator(word) || IsSubordinator(word) ||
           IsAuxiliary(word) || OneOf(word, {"which", "who", "whom", "whose", "whether", "even", "zxjOPENQ", "("});
}

bool OpensAPiece(std::string const& word) {
    return IsSubordinator(word) || IsCoordinator(word) || IsRelativeWord(word) || IsPreposition(word) ||
           OneOf(word, {"whether", "even", "depending", "using", "including", "compared", "according"});
}

}  // namespace

unsigned GlueCutCost(std::vector<PreparsedWord> const& words, unsigned at, unsigned pieceWords) {
    if (at == 0 || at >= words.size()) return kPlainCut;
    std::string const before = Lower(words[at - 1].fText);
    std::string const after = Lower(words[at].fText);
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
