/*
 * Builds and holds the parsed sentence behind one alternate-translation request. MakeWork is
 * registered with EtoJAltTranslator as the way to create an AlternateSentenceWork. Prepare parses
 * the tokens and counts the choices over a selected range, and TranslateChoice then renders one
 * choice into Japanese. Prepare retries the parse at raised speed settings when a limit is hit,
 * and puts the user's speed back before returning or rethrowing a cancel. The work owns both the
 * Sentence and the AlternateTranslate built over it, so it releases the alternates before the
 * sentence.
 */
#include "engine/transfer/alternate_sentence_work.h"

#include <algorithm>
#include <new>

#include "engine/foundation/engine_exceptions.h"
#include "engine/parse/hit_limit_exception.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/user_canceled.h"
#include "engine/transfer/alternate_translation.h"
#include "engine/transfer/domain_carry.h"

namespace {

// Each call yields a fresh, empty work object; EtoJAltTranslator receives this function as its
// maker.
std::unique_ptr<EtoJAltSentenceWork> MakeWork() { return std::make_unique<AlternateSentenceWork>(); }

}  // namespace

// Registers MakeWork, so that EtoJAltTranslator creates AlternateSentenceWork objects for its
// alternate sentences.
void InstallAlternateTranslation() { EtoJAltTranslator::InstallAltSentenceWorkMaker(MakeWork); }

AlternateSentenceWork::AlternateSentenceWork() = default;

AlternateSentenceWork::~AlternateSentenceWork() {
    // Domains are carried forward only from a sentence that survived preparation, because any
    // failed or zero-count Prepare resets fSentence.
    if (fSentence) CarryDomainsForward(*fSentence);
    // The choices refer to the sentence.
    fAlternates.reset();
    fSentence.reset();
}

// Returns the number of choices to offer for the selection, or 0 when the sentence gets no
// alternates; with 0, both the sentence and the alternates are dropped.
uint16_t AlternateSentenceWork::Prepare(EtoJTranslator& stage, std::vector<Token> const& source, bool quick,
                                        uint32_t start, uint32_t end) {
    SentenceUserOptions& options = stage.MutableSentenceUserOptions();
    uint16_t const saved = options.fSpeed;
    // As for a sentence of the normal road: a limit climbs the speed ladder,
    // and a sentence that cannot be analysed passes through.
    uint16_t count = 0;
    // Each HitLimitException discards the partial parse and steps the speed up through
    // RaisedSpeed. When RaisedSpeed returns the same speed, the top of the ladder has been
    // reached, and the loop stops with count still 0. At most three attempts are made.
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            count = PrepareAtSpeed(stage, source, quick, start, end);
            break;
        } catch (HitLimitException const&) {
            fAlternates.reset();
            fSentence.reset();
            uint16_t const raised = RaisedSpeed(options.fSpeed);
            if (raised == options.fSpeed) break;
            options.fSpeed = raised;
        } catch (xalloc_dead_core const&) {
            break;
        } catch (std::bad_alloc const&) {
            break;
        } catch (UserCanceledException const&) {
            // The speed is restored before the cancel is rethrown, so the raised value is not left
            // in the user's options.
            options.fSpeed = saved;
            throw;
        }
    }
    options.fSpeed = saved;
    // Dropping the partial state here makes a later TranslateChoice return false.
    if (count == 0) {
        fAlternates.reset();
        fSentence.reset();
    }
    return count;
}

// Returns 0 when the text is too long, the tokens cannot be turned into a sentence, or the parse
// fails. It throws UserCanceledException when the parse was stopped. It returns 1 when the
// selection maps onto no extent, and otherwise the CConsiderPin count, raised to at least 1.
uint16_t AlternateSentenceWork::PrepareAtSpeed(EtoJTranslator& stage, std::vector<Token> const& source, bool quick,
                                               uint32_t start, uint32_t end) {
    fAlternates.reset();
    fSentence.reset();
    fText = SentenceText(stage, source);
    if (TooLong(fText)) return 0;
    Dictionary_EX const dictionary = LookupDictionary(stage);
    fDictionary = dictionary;
    fSentence = std::make_unique<Sentence>(stage.GetSentenceUserOptions());
    // Bounds how many parses the sentence keeps, and therefore how many choices can later be
    // built.
    fSentence->SetMaxSavedParses(kSavedParses);
    StartSentenceDomains(stage, fSentence.get(), dictionary);
    if (!TokensToSentence(stage, fSentence.get(), source, fText, quick, dictionary)) return 0;
    bool stopped = false;
    if (!ParseSentence(fSentence.get(), &stopped)) {
        if (stopped) throw UserCanceledException();
        return 0;
    }
    // The choice platform is built before AlternateTranslate is constructed, because the
    // alternates read the sentence's choice records.
    fSentence->Choices().CMakeChoicePlatform();
    fAlternates = std::make_unique<AlternateTranslate>(fSentence.get());
    // The selection counts characters; the analysis counts Shift-JIS bytes.
    uint16_t const from = ByteOffset(fText, start);
    // An end at or past kWholeSentenceEnd means "to the end of the sentence", so it is passed as
    // EXTENT::kUnknown rather than converted to bytes.
    uint16_t const to = end >= EtoJAltTranslator::kWholeSentenceEnd ? EXTENT::kUnknown : ByteOffset(fText, end);
    // With no extent to choose over, the sentence still has its one normal translation.
    if (fAlternates->CUserToSysExtent(from, to, 0) != AlternateTranslate::kOK) return 1;
    uint16_t count = 0;
    fAlternates->CConsiderPin(&count);
    // A parsed sentence is translated at least once.
    return std::max<uint16_t>(count, 1);
}

// Fails without a prepared sentence. With selectChoice set, it first switches to the choice, which
// CSetCurrChoice rejects at or past the built count. Limits and out-of-memory become false, while
// a cancel passes through to the caller.
bool AlternateSentenceWork::TranslateChoice(EtoJTranslator&, uint16_t choice, bool selectChoice, std::wstring* japanese,
                                            std::vector<DICT_SOURCE>* pieces) {
    if (!fSentence || !fAlternates) return false;
    try {
        if (selectChoice && fAlternates->CSetCurrChoice(choice) != AlternateTranslate::kOK) return false;
        return TranslatedText(fSentence.get(), fText, japanese, pieces);
    } catch (HitLimitException const&) {
        return false;
    } catch (xalloc_dead_core const&) {
        return false;
    } catch (std::bad_alloc const&) {
        return false;
    }
}
