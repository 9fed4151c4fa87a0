#pragma once
// The cooked Japanese of a chart reading, split into what its braces hold
// and what follows them (the romaji tail, "-" for an adjective).
#include <string>

#include "engine/foundation/entry.h"

struct Cooked {
    std::wstring inside;
    std::wstring tail;
};

// The first paraphrase's cooked translation of a reading, split; false when
// it opens with no brace group or the group is empty.
bool FirstCooked(FinePOS_EX const& fp, Cooked* cooked);
