#pragma once
// The English headword of a reading, as its dictionary entry spells it.
#include <string>

#include "engine/foundation/entry.h"

inline std::string HeadwordOf(FinePOS_EX const& finePOS) {
    Entry_EX const& entry = finePOS.GetEntry();
    if (char const* text = entry.PeekSrcText()) return text;
    return entry.GetSrcText();
}
