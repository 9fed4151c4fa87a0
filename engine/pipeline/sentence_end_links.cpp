/*
 * Wires a sentence ender to its upstream stage, the chain's token creator and string store, and
 * the markup tags.
 */
#include "engine/pipeline/sentence_end_links.h"

#include "engine/pipeline/english_sentence_end_finder.h"

void LinkSentenceEnder(EnglishSentenceEnder* ender, Producer* upstream, TokenCreator* creator,
                       TokenStringDatabase* strings, MarkupTags* markup) {
    ender->SetUpstreamProducer(upstream);
    ender->SetTokenCreator(creator);
    ender->SetTokenStringDatabase(strings);
    ender->SetMarkupTags(markup);
}
