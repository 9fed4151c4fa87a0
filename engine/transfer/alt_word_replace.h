#pragma once
// Whether another occurrence of a word in the text can take the replacement
// the user picked for one occurrence: the same word (or one of its
// conjugated forms) translated with the same kind of Japanese, inflected
// from the same dictionary form.  A match adds its inflection to the set,
// so that the alternative can be inflected the same way there.
#include <cstdint>
#include <string>

#include "engine/pipeline/dict_source.h"
#include "engine/transfer/aw_set.h"

// True when forced, else when the occurrence's Japanese part of speech is
// of the same gross class as the set's source.
bool CAltWordReplaceQuickMatch(DICT_SOURCE const& source, bool force, AW_SET const* set);

// Whether the occurrence `word`, translated as `japanese` from `source`, can
// take the set's replacement.  With `originalWord` given (and not the set's
// own source word) the occurrence must be that word; otherwise one of the
// set's source forms, and, case-sensitive, begin in the same case as the
// source word.  Unless `skipBaseCheck`, its Japanese must inflect from the
// set's dictionary form.
bool CAltWordReplaceMatch(std::string word, std::string const& japanese, DICT_SOURCE const& source, bool skipBaseCheck,
                          bool caseSensitive, char const* originalWord, AW_SET* set);

// Prints the set's inflection pattern and tail on standard output.
void PeekAWSet(AW_SET const* set);
// Sets the set's inflection pattern and tail (null: empty).
void PokeAWSet(AW_SET* set, int16_t pattern, char const* tail);
