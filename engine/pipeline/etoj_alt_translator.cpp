/*
 * Gives the alternate-translation stage its selection tracking and its output of one sentence.
 * Selection start and end tokens are paired into regions while the sentence is read, and the first
 * region goes to the installed EtoJAltSentenceWork. Each call that finds the queue empty tries the
 * next choice until one gives a Japanese text not queued before. When the choices run out, the
 * sentence goes out untranslated once if nothing was queued, and every later call queues EOF.
 */
#include "engine/pipeline/etoj_alt_translator.h"

#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"

namespace {

// Each constructor reads this only once, when it runs, so a maker installed later leaves the
// stages already built without work.
EtoJAltTranslator::WorkMaker sInstalledMaker = nullptr;

}  // namespace

void EtoJAltTranslator::InstallAltSentenceWorkMaker(WorkMaker maker) { sInstalledMaker = maker; }

EtoJAltTranslator::WorkMaker EtoJAltTranslator::InstalledAltSentenceWorkMaker() { return sInstalledMaker; }

EtoJAltTranslator::EtoJAltTranslator() {
    if (sInstalledMaker != nullptr) fAltWork = sInstalledMaker();
}

EtoJAltTranslator::~EtoJAltTranslator() = default;

bool EtoJAltTranslator::HandleSpecialToken(Token token, unsigned long position) {
    fLastPosition = position;
    switch (TokenTypeOf(token)) {
        case EnglishTokens::kStartSelectionRegion:
            // Starts nest: an end pairs with the most recent unclosed start, so regions are listed
            // in the order their ends arrive.
            fStarts.push(position);
            return true;
        case EnglishTokens::kEndSelectionRegion:
            // An end without its start (a reversed selection, or one opened
            // in an earlier sentence) closes nothing.
            if (!fStarts.empty()) {
                fRegions.push_back({static_cast<uint32_t>(fStarts.top()), static_cast<uint32_t>(position)});
                fStarts.pop();
            }
            return true;
        default:
            return false;
    }
}

void EtoJAltTranslator::PrepareToGenerateAlternates() {
    bool translate = false;
    bool quick = false;
    fMissingWordList.clear();
    ConsumeSentenceTokens(&fTokens, &translate, &quick);
    // A region still open at the sentence's end ends there.
    for (; !fStarts.empty(); fStarts.pop())
        fRegions.push_back({static_cast<uint32_t>(fStarts.top()), static_cast<uint32_t>(fLastPosition)});
    fChoiceCount = 0;
    if (!translate || fAltWork == nullptr) return;
    uint32_t start = 0, end = kWholeSentenceEnd;
    // Only the first closed region is offered: e.g. a start at 4 and an end at 11 give start 4 and
    // end 11, and any later regions go unused.
    if (!fRegions.empty()) {
        start = fRegions.front().start;
        end = fRegions.front().end;
    }
    fChoiceCount = fAltWork->Prepare(*this, fTokens, quick, start, end);
    SetMissingWords(fTokens);
}

void EtoJAltTranslator::EnsureQueueNotEmpty() {
    if (!fOutputQueue.empty()) return;
    // kNotPrepared makes the sentence be read only on the first call; later calls reuse fTokens
    // and the count.
    if (fChoiceCount == kNotPrepared) PrepareToGenerateAlternates();
    for (;;) {
        if (fNextChoice >= fChoiceCount) {
            if (fDone || fTokens.empty()) {
                fOutputQueue.push_back(NewToken(fTokenCreator, kEOFTokenType));
                return;
            }
            // Nothing was translated: the sentence passes once as it stands.
            if (fDictSources != nullptr) fDictSources->Append(TokenSerialOf(fTokens.back()), {});
            QueueUntranslated(fTokens);
            fDone = true;
            return;
        }
        auto const choice = static_cast<uint16_t>(fNextChoice++);
        std::wstring japanese;
        std::vector<DICT_SOURCE> pieces;
        if (!fAltWork->TranslateChoice(*this, choice, fChoiceCount > 1, &japanese, &pieces)) continue;
        // Choices that read alike are one alternative.
        if (!fEmitted.insert(japanese).second) continue;
        std::vector<Token> out;
        std::vector<TokenDictSource> sources;
        TranslationToTokens(&out, &sources, japanese, pieces, fTokens);
        SetDictionarySources(fTokens.back(), sources);
        QueueTranslation(fTokens, out);
        fDone = true;
        return;
    }
}
