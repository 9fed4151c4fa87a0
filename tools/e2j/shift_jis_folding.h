#pragma once
// Characters people type that Shift-JIS (code page 932) lacks, given the
// nearest form it has before the engine sees the text: accented Latin
// letters their base letters ("José" is "Jose"), typographic symbols their
// ASCII or Japanese spelling.  Without this they would reach the engine as a
// mark of their own, and a '?' there ends a sentence.
#include <string>

// `utf8` with each such character folded; everything else, invalid bytes
// included, is kept as it is.
std::string FoldForShiftJIS(std::string const& utf8);
