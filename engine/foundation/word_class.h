#pragma once
// A class of English words that a pass of the engine acts on by the word
// itself ("the tool Massif": "tool" says what kind of thing names it).  The
// words are language data: each class is a "class" line of the core
// lexicon's source, which the build emits as a table (word_classes.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct WordClass {
    char const* const* words;
    std::size_t size;

    char const* const* begin() const { return words; }
    char const* const* end() const { return words + size; }

    // Whether the word is one of the class, spelt exactly as the class
    // spells it (a caller that ignores case compares over the words).
    bool Has(std::string_view word) const;
    // The same of a word of wide characters ("for" as L"for").
    bool Has(std::wstring_view word) const;

    // The words as wide text, for the passes that read wide tokens.
    std::vector<std::wstring> WideWords() const;
};
