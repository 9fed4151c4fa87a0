#pragma once
// Where a stretch of the English landed in the Japanese: the translated tree
// is searched for the node whose words are exactly the stretch, and that
// node's Japanese start and end (set when the Japanese was read off the
// tree) are the answer.
#include "engine/parse/parsed_node.h"

class CHOICE_PLATFORM;
class Sentence;

// The Japanese extent of the first node (depth first, children before right
// siblings) whose words are exactly `extent`; unknown when no node has them.
EXTENT SeekJForE(PARSED_NODE const* tree, EXTENT const& extent, Sentence const& sentence);

// The Japanese extent of the platform's system extent in its current tree:
// stored with the known flag set when found, the flag cleared otherwise.
void GetJExtentBounds(Sentence const& sentence, CHOICE_PLATFORM* platform);

inline bool KnownExtent(EXTENT const& extent) {
    return extent.start != EXTENT::kUnknown && extent.end != EXTENT::kUnknown;
}
