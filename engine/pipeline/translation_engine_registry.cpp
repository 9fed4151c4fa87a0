#include "engine/pipeline/translation_engine_registry.h"

namespace {
// Constant-initialised, so a registration made while other sources are
// still being initialised is never overwritten.
TranslationEngineInstaller sInstaller = nullptr;
}  // namespace

void RegisterTranslationEngine(TranslationEngineInstaller installer) { sInstaller = installer; }

bool InstallTranslationEngine() {
    if (sInstaller == nullptr) return false;
    sInstaller();
    return true;
}
