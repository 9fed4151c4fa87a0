// Registers the sentence work of parsing and transfer with the translation
// facade.  engine_transfer makes every program that links it keep this
// source (see its CMakeLists.txt), so a host that uses nothing but CorvanIF
// gets a facade that translates.
#include "engine/pipeline/translation_engine_registry.h"
#include "engine/transfer/alternate_sentence_work.h"
#include "engine/transfer/sentence_translation.h"

namespace {

void InstallParseAndTransfer() {
    InstallSentenceTranslation();
    InstallAlternateTranslation();
}

bool Register() {
    RegisterTranslationEngine(InstallParseAndTransfer);
    return true;
}

}  // namespace

// Named in the link options of engine_transfer; its initialisation is the
// registration.
extern "C" {
extern bool const gCorvanTranslationEngineRegistered;
bool const gCorvanTranslationEngineRegistered = Register();
}
