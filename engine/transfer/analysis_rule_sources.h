#pragma once
// The name of each compiled analysis rule and where it is written, for the
// tools that show a person which rules acted on a sentence.  Generated with
// the rule tables (analysis_tables.cpp), row for row with kAnalysisRules
// (kAnalysisRuleCount rows; a rule of several styles has a row per style,
// each with the rule's name).  The name is the rule's key; the place is for
// display only.
struct AnalysisRuleSource {
    char const* name;   // "will-guess"
    char const* where;  // "analysis.gram:1234"
};

extern AnalysisRuleSource const kAnalysisRuleSources[];
