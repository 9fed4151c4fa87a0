#pragma once
// A class of English words that a pass of the engine acts on by the word
// itself ("the tool Massif": "tool" says what kind of thing names it).  The
// words are language data: each class is a "class" line of the core
// lexicon's source, which the build emits as a table (word_classes.h).
#include <cstddef>
#include <string_view>

struct WordClass {
    char const* const* words;
    std::size_t size;

    char const* const* begin() const { return words; }
    char const* const* end() const { return words + size; }

    // Whether the word is one of the class, spelt exactly as the class
    // spells it.
    bool Has(std::string_view word) const;
};
