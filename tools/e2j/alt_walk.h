#pragma once
// e2j alt's walk of the alternate road, as a host program takes it: the
// first sentence is parsed keeping its 20 best analyses and translated; then
// each step, in the order given, selects a stretch and pins a choice over
// it, unpins, drops every pin or shows the pinned extents, and the sentence
// is translated again under the pins.  Offsets are Shift-JIS bytes of the
// sentence (English) or of its translation (Japanese), the analysis's unit.
#include <cstdint>
#include <vector>

#include "tools/e2j/subcommands.h"

struct AltWalkStep {
    enum Kind { kSelect, kPin, kUnpin, kDropAll, kShowExtent };
    Kind kind;
    uint16_t start = 0;  // kSelect, kUnpin
    uint16_t end = 0;
    uint16_t choice = 0;  // kPin
};

// Prints the first sentence's translation, then each step and what it gave.
int RunAltWalk(Invocation& invocation, std::vector<std::string> const& words, std::vector<AltWalkStep> const& steps);
