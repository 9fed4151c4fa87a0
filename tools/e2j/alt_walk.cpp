/*
 * Runs the first preparsed sentence through the host program's alternate-translation road and
 * prints each step. RunAltWalk parses that sentence and builds its choice platform, then hands it
 * to a Walk. The Walk translates the sentence and applies each AltWalkStep in the order given. A
 * select step sets the stretch that later pins build their choices over. Every pin, unpin or
 * drop-all step ends by printing the sentence's translation again.
 */
#include "tools/e2j/alt_walk.h"

#include <iostream>
#include <string>

#include "engine/parse/hit_limit_exception.h"
#include "engine/parse/parser.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/basic_translation_options.h"
#include "engine/pipeline/sentence_options_mapping.h"
#include "engine/transfer/alternate_translation.h"
#include "engine/transfer/transfer_steps.h"
#include "tools/e2j/preparsed_sentences.h"

namespace {

// Prints "none" when either end is unknown, so the starting selection {0, kUnknown} shows as
// "none" rather than a number.
std::string Extent(EXTENT const& extent) {
    if (extent.start == EXTENT::kUnknown || extent.end == EXTENT::kUnknown) return "none";
    return std::to_string(extent.start) + ":" + std::to_string(extent.end);
}

// Holds the parsed sentence, the AlternateTranslate built over it, the current selection and the
// latest Japanese text. The selection is read by Pin, and Piece cuts from the latest Japanese
// text.
class Walk {
public:
    Walk(Invocation& invocation, Sentence& sentence)
        : fInvocation(invocation), fSentence(sentence), fAlternates(&sentence) {}

    // The sentence's Japanese as it now stands; false when it has none.
    bool Translate(char const* label) {
        std::vector<DICT_SOURCE> sources;
        // Overwrites fJapanese, so later Japanese-unit offsets in ShowExtents are cut from
        // whatever this call produced last.
        if (!CTranslate(&fJapanese, &sources, &fSentence)) {
            fInvocation.out << label << ": no translation\n";
            return false;
        }
        fInvocation.out << label << ": " << ShownText(fJapanese, fInvocation.options.sjis) << "\n";
        return true;
    }

    void Step(AltWalkStep const& step) {
        switch (step.kind) {
            case AltWalkStep::kSelect:
                // Only a later --pin uses the stored selection. The status printed here shows
                // whether the stretch maps now; it does not block the pin.
                fSelection = EXTENT{step.start, step.end};
                fInvocation.out << "select " << Extent(fSelection) << ": "
                                << Status(fAlternates.CUserToSysExtent(step.start, step.end, 0)) << "\n";
                break;
            case AltWalkStep::kPin:
                Pin(step.choice);
                break;
            case AltWalkStep::kUnpin:
                fInvocation.out << "unpin " << Extent(EXTENT{step.start, step.end}) << ": "
                                << Status(fAlternates.CUnpin(step.start, step.end, 0)) << "\n";
                Translate("translation");
                break;
            case AltWalkStep::kDropAll: {
                // Uses the same pin list as ShowExtents with false, and unpins each stretch by its
                // bounds.
                Array<EXTENT> const pins = fAlternates.ShowPinningExtent(false);
                for (EXTENT const& pin : pins) fAlternates.CUnpin(pin.start, pin.end, 0);
                fInvocation.out << "drop-all: " << pins.Length() << " pins\n";
                Translate("translation");
                break;
            }
            case AltWalkStep::kShowExtent:
                ShowExtents();
                break;
        }
    }

private:
    // Any status other than kOK is printed as its number.
    static std::string Status(uint16_t status) {
        return status == AlternateTranslate::kOK ? "ok" : std::to_string(status);
    }

    // As a host does: the choices over the selection are built and each
    // translated for the user to see; the one taken is pinned, or, when it
    // is not there, the choices are abandoned.
    void Pin(uint16_t choice) {
        uint16_t count = 0;
        // If the selection does not map, CConsiderPin is skipped, count stays 0, and any choice
        // falls through to the abandon branch with the mapping failure's code.
        uint16_t status = fAlternates.CUserToSysExtent(fSelection.start, fSelection.end, 0);
        if (status == AlternateTranslate::kOK) status = fAlternates.CConsiderPin(&count);
        fInvocation.out << "choices " << count << "\n";
        for (uint16_t i = 0; i < count; ++i) {
            fAlternates.CSetCurrChoice(i);
            Translate(("choice " + std::to_string(i)).c_str());
        }
        // Example: with 2 choices and --pin 3, this prints "pin 3: no such choice (ok)" and the
        // choices are abandoned.
        if (choice < count) {
            fInvocation.out << "pin " << choice << ": " << Status(fAlternates.CPin(choice)) << "\n";
        } else {
            fAlternates.CUnconsiderPin();
            fInvocation.out << "pin " << choice << ": no such choice (" << Status(status) << ")\n";
        }
        Translate("translation");
    }

    // The current stretch in both units and the pins in both.
    void ShowExtents() {
        uint16_t start = 0, end = 0;
        uint16_t const source = fAlternates.CGetExtentBounds(&start, &end, 0);
        fInvocation.out << "extent "
                        << (source == AlternateTranslate::kOK ? Extent(EXTENT{start, end}) : Status(source));
        // The same bounds read in Japanese units, which Piece can cut from the current
        // translation.
        uint16_t const japanese = fAlternates.CGetExtentBounds(&start, &end, AlternateTranslate::kJapaneseUnits);
        fInvocation.out << " japanese "
                        << (japanese == AlternateTranslate::kOK ? Extent(EXTENT{start, end}) + " " + Piece(start, end)
                                                                : Status(japanese))
                        << "\n";
        Array<EXTENT> const pins = fAlternates.ShowPinningExtent(false);
        Array<EXTENT> const japanesePins = fAlternates.ShowPinningExtent(true);
        fInvocation.out << "pins " << pins.Length() << "\n";
        for (uint32_t i = 0; i < pins.Length(); ++i) {
            // Pairs the two pin lists by index, so the Japanese form of pins[i] is taken to be
            // japanesePins[i].
            EXTENT const& j = japanesePins[i];
            fInvocation.out << "pin " << Extent(pins[i]) << " japanese " << Extent(j);
            if (j.start != EXTENT::kUnknown && j.end != EXTENT::kUnknown)
                fInvocation.out << " " << Piece(j.start, j.end);
            fInvocation.out << "\n";
        }
    }

    // Returns empty for a reversed stretch or one past the end of the current translation, so
    // stale offsets print nothing.
    std::string Piece(uint16_t start, uint16_t end) const {
        if (start > end || end > fJapanese.size()) return "";
        return ShownText(fJapanese.substr(start, end - start), fInvocation.options.sjis);
    }

    Invocation& fInvocation;
    Sentence& fSentence;
    AlternateTranslate fAlternates;
    EXTENT fSelection{0, EXTENT::kUnknown};
    std::string fJapanese;
};

}  // namespace

int RunAltWalk(Invocation& invocation, std::vector<std::string> const& words, std::vector<AltWalkStep> const& steps) {
    // The options the facade's translations take, keeping every analysis.
    BasicTranslationOptions translation;
    translation.fStyle = static_cast<uint32_t>(invocation.options.style);
    // The sentence options come from the mapped style. The saved-parse limit is raised so the
    // alternatives have every analysis to draw on.
    SentenceUserOptions options = MapSentenceUserOptions(translation);
    options.fMaxSavedParses = kMostSavedParses;
    int status = kExitOk;
    bool first = true;
    int const preparsed = ForEachPreparsedSentence(
        invocation, words, "alt",
        [&](Sentence& sentence, Dictionary_EX const& lookup) {
            // The alternate road takes the first sentence only.
            if (!first) return;
            first = false;
            try {
                // The alternate work needs the parse and the choice platform in place before the
                // Walk's AlternateTranslate is built.
                CBeforeParse(&sentence, nullptr, nullptr, false, lookup);
                Parser(&sentence).CParse();
                sentence.Choices().CMakeChoicePlatform();
                Walk walk(invocation, sentence);
                // When the first translation fails, no step runs and the run fails.
                if (!walk.Translate("translation")) {
                    status = kExitFailure;
                    return;
                }
                for (AltWalkStep const& step : steps) walk.Step(step);
            } catch (HitLimitException const&) {
                // A hit limit anywhere in parsing or in the steps ends the walk after the lines
                // already printed.
                invocation.out << "limit hit\n";
                status = kExitFailure;
            }
        },
        options);
    // A failure to read or preparse the sentences takes precedence over the walk's own status.
    return preparsed != kExitOk ? preparsed : status;
}
