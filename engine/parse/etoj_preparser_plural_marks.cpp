// "file(s)", "directory(ies)": a plural ending in parentheses written against
// its noun says "one or more" of it.  Japanese marks no plural, so the noun
// alone stands for all of it; the parentheses and the ending become part of
// the noun's word instead of a remark read as a word of its own.
#include <string>

#include "engine/foundation/token_types.h"
#include "engine/parse/etoj_preparser.h"

namespace {

using T = EnglishTokens;

bool IsPluralEnding(std::string const& text) { return text == "s" || text == "es" || text == "ies"; }

// "(", the ending and ")" follow the word with no blank anywhere.
bool PluralMarkFollows(std::vector<PreparsedWord> const& words, std::size_t i) {
    if (i + 3 >= words.size()) return false;
    PreparsedWord const& word = words[i];
    PreparsedWord const& open = words[i + 1];
    PreparsedWord const& ending = words[i + 2];
    PreparsedWord const& close = words[i + 3];
    return word.Type() == T::kWord && !word.WhiteFollows() && open.fText == "(" && !open.WhiteFollows() &&
           IsPluralEnding(ending.fText) && !ending.WhiteFollows() && close.fText == ")";
}

}  // namespace

void EtoJPreparser::AbsorbPluralMarks(std::vector<PreparsedWord>* words) {
    for (std::size_t i = 0; i < words->size(); ++i) {
        if (!PluralMarkFollows(*words, i)) continue;
        PreparsedWord& word = (*words)[i];
        PreparsedWord const& close = (*words)[i + 3];
        word.fEnd = close.fEnd;
        word.fFlags2 = static_cast<uint16_t>((word.fFlags2 & ~PreparsedWord::kWhiteFollows) |
                                             (close.fFlags2 & PreparsedWord::kWhiteFollows));
        auto const first = words->begin() + static_cast<std::ptrdiff_t>(i) + 1;
        words->erase(first, first + 3);
    }
}
