/*
 * Sets up each sentence's option flags and active domains from the dictionary, plus, when
 * carrying, those saved from earlier sentences; after translation, stores its active domains in
 * the translator's static field, so StartSentenceDomains must run before translating and
 * CarryDomainsForward after.
 */
#include "engine/transfer/domain_carry.h"

#include "engine/parse/analysis_settings.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/etoj_translator.h"

namespace {

// Both the sentence and the global switch must allow it.
bool Carrying(Sentence const& sentence) { return sentence.CarriesDomains() && !gbSuppressDomains; }

}  // namespace

void StartSentenceDomains(EtoJTranslator const& stage, Sentence* sentence, Dictionary_EX const& dictionary) {
    sentence->SetStageFlags(stage.GetUserDictPreferred(), stage.GetPOSPreferred(), stage.GetDocumentMode());
    ActiveDomains& domains = sentence->Domains();
    domains.ActivateDomainsExplicitly(dictionary.GetDomainIDSet());
    if (Carrying(*sentence)) domains.ActivateDomainsExplicitly(EtoJTranslator::fDomainsActivatedInPreviousSentences);
    sentence->SetSWAN(EtoJTranslator::fSWAN);
}

void CarryDomainsForward(Sentence const& sentence) {
    // Overwrites, rather than merges, what the next sentence will start with.
    if (Carrying(sentence))
        EtoJTranslator::fDomainsActivatedInPreviousSentences = sentence.Domains().GetActiveDomains();
}
