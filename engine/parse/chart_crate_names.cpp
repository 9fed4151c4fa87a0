// The name of a Rust crate, which stands between the language and the word
// crate: "the Rust parking crate", "the Rust tokio-util crate".  Crate names
// are often common words (parking, caps, rand) or words no dictionary knows
// (widestring), and either would be read as a word of the sentence (駐車,
// a verb); as a literal noun the name is kept as written.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/foundation/sjis_chars.h"
#include "engine/foundation/word_classes.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"

namespace {

// How many words a crate's name may span: "tokio - util" is three.
constexpr std::size_t kLongestCrateName = 5;

bool IsWordOfAName(std::string const& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!IsASCIILetterOrDigit(c) && c != '-' && c != '_')
            return false;
    return true;
}

}  // namespace

void ParseChartCreator::MarkCrateNames(std::vector<PreparsedWord> const& words, Dictionary_EX special) {
    std::size_t const n = std::min(words.size(), Chart().WordCount());
    for (std::size_t language = 0; language + 2 < n; ++language) {
        if (!word_classes::kCrateLanguages.Has(words[language].fText)) continue;
        std::size_t const first = language + 1;
        for (std::size_t last = first; last < n && last < first + kLongestCrateName; ++last) {
            if (!IsWordOfAName(words[last].fText)) break;
            if (last + 1 < n && word_classes::kCrateNouns.Has(words[last + 1].fText)) {
                MarkChartForOneSetPOS(special, static_cast<int>(first), static_cast<int>(last), kLiteralNounSetting);
                break;
            }
        }
    }
}
