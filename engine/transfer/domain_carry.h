#pragma once
// The subject domains of a document: the domains one sentence activates
// (its dictionaries' own, or those its words counted up) carry into the
// sentences after it, so that an ambiguous word later in a text about
// computers still takes its computing reading.  Only in document mode, and
// never while gbSuppressDomains is set.
#include "engine/foundation/dictionary.h"

class EtoJTranslator;
class Sentence;

// A new sentence of the stage: its three option flags, the dictionary's
// domains, the domains carried from earlier sentences and the stage's
// word-sense state.
void StartSentenceDomains(EtoJTranslator const& stage, Sentence* sentence, Dictionary_EX const& dictionary);

// After the sentence is translated: its active domains are those the next
// sentence starts with.
void CarryDomainsForward(Sentence const& sentence);
