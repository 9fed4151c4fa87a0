#pragma once
// Where each grammar rule is written, for the tools that show a person which
// rules made an analysis.  Generated with the rule tables (grammar_tables.cpp)
// and parallel to kPureRules: a node's pureRule indexes both.  The rule's
// name is its number (PureRuleRecord::id), which edits elsewhere in the
// source leave alone; the place is for display only.
#include "engine/parse/grammar_ids.h"

struct PureRuleSource {
    char const* where;  // "sentences.gram:204"; "" for record 0
    char const* head;   // the rule's categories, "SDECL -> NP PRED"
};

extern PureRuleSource const kPureRuleSources[kPureRuleCount];
