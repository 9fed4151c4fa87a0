#pragma once
// Runs e2j of this build once over many texts (--each) from a test, as a
// start under the sanitizers costs several times what a sentence does, and
// cuts what it printed back into one output a text.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "run_command.h"
#include "support/scratch_folder.h"

// The text as one shell word, apostrophes and all.
inline std::string ShellQuoted(std::string const& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What e2j printed for each text of a run over many, in order, and the
// run's exit status: the highest a text gave.
struct EachOutcome {
    std::vector<std::string> outputs;
    int exitCode = -1;
};

// e2j with these arguments (shell words) run once over all the texts
// (--each), its output cut back into one output a text; `errors` says where
// its standard error goes.  The error of a text lands among its own output,
// as e2j flushes what each text printed before the next.  A run that ends
// early leaves the texts it did not reach a note with its exit status, which
// no expected output equals; the text it was on keeps what it had printed,
// as a run of its own would.
inline EachOutcome RunE2jEach(std::string const& arguments, std::vector<std::string> const& texts, char const* errors) {
    if (texts.empty()) return {{}, 0};
    // Through a file, as a table's texts can outgrow a shell command.
    ScratchFolder folder("e2j_each");
    std::string input;
    for (std::string const& text : texts) input += text + '\0';
    WriteWholeFile(folder / "texts", input);
    CommandOutcome const outcome =
        RunCommand(TOOLS_DIR "/e2j --each " + arguments + " < " + ShellQuoted(folder / "texts") + " " + errors);

    EachOutcome each{{}, outcome.exitCode};
    std::size_t start = 0;
    while (each.outputs.size() < texts.size()) {
        std::size_t const end = outcome.output.find('\0', start);
        if (end == std::string::npos) break;
        each.outputs.push_back(outcome.output.substr(start, end - start));
        start = end + 1;
    }
    if (start < outcome.output.size() && each.outputs.size() == texts.size())
        ADD_FAILURE() << "e2j " << arguments << " printed more than one output a text:\n" << outcome.output;
    if (each.outputs.size() < texts.size()) each.outputs.push_back(outcome.output.substr(start));
    while (each.outputs.size() < texts.size())
        each.outputs.push_back("(no output: e2j " + arguments + " ended with status " +
                               std::to_string(outcome.exitCode) + " before this text)");
    return each;
}
