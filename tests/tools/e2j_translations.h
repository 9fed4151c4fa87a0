#pragma once
// Drives e2j translate from the sentence tables: each English sentence with
// the exact Japanese it must give in plain and in polite style, e2j started
// once a stage for a whole table.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "e2j_each.h"
#include "run_command.h"

// e2j with these arguments (shell words), its standard output alone.
inline CommandOutcome E2jStdout(std::string const& arguments) { return RunTool("e2j", arguments); }

// e2j's standard output alone for each text, run once over all of them.
inline EachOutcome E2jStdoutEach(std::string const& arguments, std::vector<std::string> const& texts) {
    return RunE2jEach(arguments, texts, "2>/dev/null");
}

struct StyledTranslation {
    char const* english;
    char const* plain;
    char const* polite;
};

template <std::size_t N>
std::vector<std::string> EnglishOf(StyledTranslation const (&cases)[N]) {
    std::vector<std::string> english;
    for (StyledTranslation const& c : cases) english.push_back(c.english);
    return english;
}

template <std::size_t N>
void ExpectPlainAndPolite(StyledTranslation const (&cases)[N]) {
    std::vector<std::string> const plain = E2jStdoutEach("translate --style 0", EnglishOf(cases)).outputs;
    std::vector<std::string> const polite = E2jStdoutEach("translate", EnglishOf(cases)).outputs;
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(plain[i], cases[i].plain) << cases[i].english;
        EXPECT_EQ(polite[i], cases[i].polite) << cases[i].english;
    }
}

// Each sentence parses whole (a sentence over all of it, not glue) and gives
// its exact Japanese in plain and in polite style.
template <std::size_t N>
void ExpectWholeParsesInPlainAndPolite(StyledTranslation const (&cases)[N]) {
    std::vector<std::string> const parsed = E2jStdoutEach("parse", EnglishOf(cases)).outputs;
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_NE(parsed[i].find("\nsentence yes\n"), std::string::npos) << cases[i].english << "\n" << parsed[i];
    ExpectPlainAndPolite(cases);
}
