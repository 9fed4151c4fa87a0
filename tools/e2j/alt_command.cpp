// e2j alt: the alternative translations of the first sentence of the text
// over a selected stretch (--select START:END, character offsets in the
// text; the whole sentence when not given), through the translation
// facade's alternate road: one line per alternative, best first, at most
// --max N (20 unless given).  A sentence with one analysis gives its one
// translation.
//
// With --pin N, --unpin START:END, --drop-all or --show-extent alt walks the
// road a host program takes instead (alt_walk.h): the first sentence's
// translation, then each step in the order given (--select then selects
// the stretch the next --pin builds its choices over; offsets are
// Shift-JIS bytes of the sentence).
#include <iostream>
#include <string>
#include <vector>

#include "engine/pipeline/corvan_if.h"
#include "engine/transfer/alternate_sentence_work.h"
#include "engine/transfer/sentence_translation.h"
#include "tools/e2j/alt_walk.h"
#include "tools/e2j/analysis_arguments.h"
#include "tools/e2j/dictionaries.h"
#include "tools/e2j/subcommands.h"
#include "tools/e2j/text_io.h"

namespace {

constexpr unsigned kMostOffset = 32767;  // the facade takes 16-bit signed offsets
constexpr unsigned kMostAlternatives = 20;

struct Selection {
    short start = -1;  // -1: the whole text
    short end = -1;
};

Selection ParseSelection(std::string const& text, std::string const& option) {
    std::size_t const colon = text.find(':');
    if (colon == std::string::npos) throw UsageError("alt: " + option + " takes START:END, not '" + text + "'");
    Selection selection;
    selection.start = static_cast<short>(NumberArgument(text.substr(0, colon), 0, kMostOffset, "alt", option));
    selection.end = static_cast<short>(NumberArgument(text.substr(colon + 1), 0, kMostOffset, "alt", option));
    return selection;
}

AltWalkStep ExtentStep(AltWalkStep::Kind kind, Selection const& selection) {
    AltWalkStep step{kind};
    step.start = static_cast<uint16_t>(selection.start);
    step.end = static_cast<uint16_t>(selection.end);
    return step;
}

}  // namespace

int RunAlt(Invocation& invocation) {
    Selection selection;
    unsigned most = kMostAlternatives;
    std::vector<std::string> words;
    std::vector<AltWalkStep> steps;
    bool walking = false;
    std::vector<std::string> const& arguments = invocation.arguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--select" || arguments[i] == "--unpin") {
            if (i + 1 == arguments.size()) throw UsageError("alt: " + arguments[i] + " needs START:END");
            bool const unpin = arguments[i] == "--unpin";
            selection = ParseSelection(arguments[i + 1], arguments[i]);
            ++i;
            steps.push_back(ExtentStep(unpin ? AltWalkStep::kUnpin : AltWalkStep::kSelect, selection));
            walking = walking || unpin;
        } else if (arguments[i] == "--pin") {
            if (i + 1 == arguments.size()) throw UsageError("alt: --pin needs a choice");
            AltWalkStep step{AltWalkStep::kPin};
            step.choice =
                static_cast<uint16_t>(NumberArgument(arguments[++i], 0, kMostAlternatives - 1, "alt", "--pin"));
            steps.push_back(step);
            walking = true;
        } else if (arguments[i] == "--drop-all" || arguments[i] == "--show-extent") {
            steps.push_back(
                AltWalkStep{arguments[i] == "--drop-all" ? AltWalkStep::kDropAll : AltWalkStep::kShowExtent});
            walking = true;
        } else if (arguments[i] == "--max") {
            if (i + 1 == arguments.size()) throw UsageError("alt: --max needs a value");
            most = NumberArgument(arguments[++i], 0, kMostAlternatives, "alt", "--max");
        } else if (arguments[i].rfind("--", 0) == 0) {
            RefuseArgument("alt", arguments[i]);
        } else {
            words.push_back(arguments[i]);
        }
    }

    if (walking) return RunAltWalk(invocation, words, steps);

    InstallSentenceTranslation();
    InstallAlternateTranslation();
    CorvanIF facade;
    facade.SetTranslationStyle(invocation.options.style + 1);
    AddDictionaries(facade, DictionaryPaths(invocation.options));
    std::string text = EngineTextFromUser(ReadUserText(words, invocation), invocation.options.sjis);
    // Without a selection the facade selects the whole text.
    if (!facade.AlternateTranslate(&text, selection.start, selection.end, static_cast<unsigned short>(most))) {
        invocation.err << "e2j: alternate translation failed\n";
        return kExitFailure;
    }
    for (unsigned long i = 0; i < facade.GetNumberAlternate(); ++i) {
        std::string translation;
        facade.GetSinkAlternate(translation, i);
        invocation.out << UserTextFromEngine(translation, invocation.options.sjis) << "\n";
    }
    return kExitOk;
}
