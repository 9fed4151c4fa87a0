/*
 * Finds where a stretch of the English landed in the Japanese by searching the translated tree for
 * a node with that English extent. The match is then stored on the choice platform together with a
 * flag saying whether both of its ends are known.
 */
#include "engine/transfer/japanese_extent.h"

#include <vector>

#include "engine/parse/choice_platform.h"
#include "engine/parse/extent_finder.h"
#include "engine/parse/sentence.h"

EXTENT SeekJForE(PARSED_NODE const* tree, EXTENT const& extent, Sentence const& sentence) {
    // Without recursion: a long sentence makes a deep tree.
    std::vector<PARSED_NODE const*> pending;
    if (tree != nullptr) pending.push_back(tree);
    while (!pending.empty()) {
        PARSED_NODE const* const node = pending.back();
        pending.pop_back();
        EXTENT english;
        // A node whose span cannot be mapped to an English extent is not a match, but its children
        // and right siblings are still searched.
        if (SpanToExtent(node->span, node->endWord, sentence, &english) && SameExtent(english, extent))
            return node->firstExtent;
        if (node->rightSibling != nullptr) pending.push_back(node->rightSibling);
        // The child is pushed last so it pops first, which is what makes children searched before
        // right siblings.
        if (node->firstChild != nullptr) pending.push_back(node->firstChild);
    }
    // A default EXTENT is returned when no node matches; GetJExtentBounds relies on KnownExtent
    // reporting it as unknown.
    return EXTENT{};
}

void GetJExtentBounds(Sentence const& sentence, CHOICE_PLATFORM* platform) {
    platform->japaneseExtent = SeekJForE(platform->currentTree, platform->systemExtent, sentence);
    platform->japaneseExtentKnown = KnownExtent(platform->japaneseExtent) ? 1 : 0;
}
