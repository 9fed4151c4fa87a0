// The rules behind a translation: e2j translate --rules lists, per sentence,
// the grammar rules of its analysis and the analysis rules that acted,
// --trace the transfer's diagnostics, and e2j tree the rule of each node.
// Each rule is named with the place it is written, and that place must hold
// it: a listing that pointed elsewhere would send a person to the wrong rule.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/e2j_golden.h"

namespace {

std::string const kGrammarDir = TEST_DATA_DIR "/../../tools/grammar/";

// One listed rule: "NAME (FILE:LINE)", or for a grammar rule
// "rule ID HEAD (FILE:LINE)".
struct ListedRule {
    std::string name;
    std::string file;
    unsigned line = 0;
};

ListedRule ParseListed(std::string const& text) {
    ListedRule rule;
    std::size_t const open = text.rfind(" (");
    std::size_t const colon = text.rfind(':');
    if (open == std::string::npos || colon == std::string::npos || colon < open) return rule;
    rule.name = text.substr(0, open);
    rule.file = text.substr(open + 2, colon - open - 2);
    rule.line = static_cast<unsigned>(std::stoul(text.substr(colon + 1)));
    return rule;
}

// The lines of a source file from `line` (from 1) up to the next statement
// at the start of a line: the rule written there.
std::string RuleText(ListedRule const& rule) {
    std::ifstream in(kGrammarDir + rule.file);
    std::string text, line;
    for (unsigned n = 1; std::getline(in, line); ++n) {
        if (n < rule.line) continue;
        if (n > rule.line && !line.empty() && line[0] != ' ' && line[0] != '#') break;
        text += line + "\n";
    }
    return text;
}

// Whether the text starts with the words given, whole.
bool StartsWithWords(std::string const& text, std::string const& words) {
    return text.rfind(words, 0) == 0 && text.size() > words.size() && (text[words.size()] == ' ' || text[words.size()] == '\n');
}

// One sentence of a --rules or --trace listing.
struct Listing {
    std::string sentence;
    std::vector<ListedRule> grammar, analysis;
    std::vector<std::string> diagnostics;
};

std::vector<Listing> Listings(std::string const& output) {
    std::vector<Listing> listings;
    std::istringstream lines(output);
    std::string section;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# ", 0) == 0) {
            listings.push_back({line.substr(2), {}, {}, {}});
        } else if (listings.empty()) {
            continue;  // the translation
        } else if (line.rfind("  ", 0) != 0) {
            section = line;
        } else if (section == "grammar rules") {
            listings.back().grammar.push_back(ParseListed(line.substr(2)));
        } else if (section == "analysis rules") {
            std::string text = line.substr(2);
            if (text.find(" x") != std::string::npos && text.back() != ')') text.erase(text.rfind(" x"));
            listings.back().analysis.push_back(ParseListed(text));
        } else if (section == "diagnostics") {
            listings.back().diagnostics.push_back(line.substr(2));
        }
    }
    return listings;
}

// A grammar rule is written "rule ID HEAD ..." at its line.
void ExpectGrammarRuleAtItsLine(ListedRule const& rule, std::string const& context) {
    ASSERT_EQ(rule.name.rfind("rule ", 0), 0u) << context;
    EXPECT_TRUE(StartsWithWords(RuleText(rule), rule.name))
        << context << ": " << rule.file << ":" << rule.line << " does not hold " << rule.name;
}

// The auxiliaries that guess, in each style: some rule listed for the
// sentence writes the ending it ends with.
TEST(E2jRules, TranslateNamesTheAnalysisRulesThatWriteTheEnding) {
    struct Case {
        char const* style;
        char const* english;
        char const* japanese;  // in the translation
        char const* written;   // in the source of one of the analysis rules listed
    } const cases[] = {
        {"0", "It would work.", "働くだろう", "j:=\"darou\""},
        {"1", "It would work.", "働くでしょう", "j:=\"desyou\""},
        {"2", "It would work.", "働くであろう", "j:=\"dearou\""},
        {"0", "He would not come.", "来ないだろう", "j:=\"darou\""},
        {"0", "It will be cold.", "寒いだろう", "j:=\"darou\""},
        {"1", "It will be cold.", "寒いでしょう", "j:=\"desyou\""},
    };
    for (Case const& c : cases) {
        std::string const arguments = std::string("--style ") + c.style + " translate --rules '" + c.english + "'";
        CommandOutcome const outcome = E2j(arguments);
        ASSERT_EQ(outcome.exitCode, 0) << arguments << ":\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.japanese), std::string::npos) << arguments << ":\n" << outcome.output;
        std::vector<Listing> const listings = Listings(outcome.output);
        ASSERT_EQ(listings.size(), 1u) << arguments << ":\n" << outcome.output;
        EXPECT_EQ(listings[0].sentence, c.english);
        EXPECT_FALSE(listings[0].grammar.empty()) << arguments;
        for (ListedRule const& rule : listings[0].grammar) ExpectGrammarRuleAtItsLine(rule, arguments);
        bool writes = false;
        for (ListedRule const& rule : listings[0].analysis) {
            std::string const text = RuleText(rule);
            EXPECT_TRUE(StartsWithWords(text, "arule " + rule.name))
                << arguments << ": " << rule.file << ":" << rule.line << " does not hold " << rule.name;
            writes = writes || text.find(c.written) != std::string::npos;
        }
        EXPECT_TRUE(writes) << arguments << ": no rule listed writes " << c.written << "\n" << outcome.output;
    }
}

// Each sentence of a text gets its listing, in order; --trace alone lists
// the diagnostics and no rules, --rules alone no diagnostics.
TEST(E2jRules, EachSentenceGetsItsListingOfWhatWasAsked) {
    struct Case {
        char const* options;
        bool rules, diagnostics;
    } const cases[] = {
        {"translate --rules", true, false},
        {"translate --trace", false, true},
        {"--trace translate --rules", true, true},
    };
    for (Case const& c : cases) {
        CommandOutcome const outcome = E2j(std::string(c.options) + " 'I ate an apple. Is the book red?'");
        ASSERT_EQ(outcome.exitCode, 0) << c.options << ":\n" << outcome.output;
        std::vector<Listing> const listings = Listings(outcome.output);
        ASSERT_EQ(listings.size(), 2u) << c.options << ":\n" << outcome.output;
        EXPECT_EQ(listings[0].sentence, "I ate an apple.");
        EXPECT_EQ(listings[1].sentence, "Is the book red?");
        EXPECT_EQ(outcome.output.find("grammar rules\n") != std::string::npos, c.rules) << c.options;
        EXPECT_EQ(outcome.output.find("analysis rules\n") != std::string::npos, c.rules) << c.options;
        EXPECT_EQ(outcome.output.find("diagnostics\n") != std::string::npos, c.diagnostics) << c.options;
        // The translation comes first, whole.
        EXPECT_EQ(outcome.output.rfind("私はりんごを食べました。", 0), 0u) << c.options << ":\n" << outcome.output;
    }
}

// In a tree every node a grammar rule built names it, the rule's result is
// the node's category, and the rule is written where it says.
TEST(E2jRules, TreeNamesTheRuleOfEachNode) {
    for (char const* english : {"It would work.", "The man who lives here is a teacher.", "Does the dog eat meat?",
                                "If it rains, I will stay home."}) {
        CommandOutcome const outcome = E2j(std::string("tree '") + english + "'");
        ASSERT_EQ(outcome.exitCode, 0) << english << ":\n" << outcome.output;
        std::istringstream lines(outcome.output.substr(outcome.output.find("\nparse ") + 1));
        std::string line;
        std::getline(lines, line);  // "parse 0 score S"
        std::vector<std::size_t> depths;
        std::vector<std::string> texts;
        for (; std::getline(lines, line);) {
            std::size_t const depth = line.find_first_not_of(' ');
            depths.push_back(depth);
            texts.push_back(line.substr(depth));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            bool const parent = i + 1 < texts.size() && depths[i + 1] > depths[i];
            std::size_t const at = texts[i].find(" rule ");
            EXPECT_EQ(at != std::string::npos, parent) << english << ": " << texts[i];
            if (at == std::string::npos) continue;
            ListedRule const rule = ParseListed(texts[i].substr(at + 1));
            ExpectGrammarRuleAtItsLine(rule, english);
            // "rule ID LHS -> ...": the node is what the rule makes.
            std::istringstream words(rule.name);
            std::string word, id, lhs;
            words >> word >> id >> lhs;
            std::string category = texts[i].substr(0, texts[i].find(' '));
            if (category.back() == '\'') category.pop_back();
            if (lhs.back() == '\'') lhs.pop_back();
            EXPECT_EQ(lhs, category) << english << ": " << texts[i];
        }
    }
}

}  // namespace
