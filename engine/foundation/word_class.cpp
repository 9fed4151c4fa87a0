/*
 * Answers exact membership with a linear scan over the class's words.
 */
#include "engine/foundation/word_class.h"

#include <algorithm>

bool WordClass::Has(std::string_view word) const {
    return std::any_of(begin(), end(), [&](char const* member) { return word == member; });
}
