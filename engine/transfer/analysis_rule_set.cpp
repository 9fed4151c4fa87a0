/*
 * Supplies the analysis rule set wired to the generated tables.
 */
#include "engine/transfer/analysis_rule_set.h"

// The set is a function-local static, built on the first call in a thread-safe way; every call
// returns the same object.
AnalysisRuleSet const& AnalysisRuleSet::Generated() {
    static AnalysisRuleSet const generated = [] {
        AnalysisRuleSet set;
        set.rules = kAnalysisRules;
        set.ruleCount = kAnalysisRuleCount;
        set.constits = kAnalConstits;
        set.constitCount = kAnalConstitCount;
        set.terms = kAnalTerms;
        set.termCount = kAnalTermCount;
        set.firstNumberRule = kFirstNumberRule;
        set.jstr = &kAOJStr;
        set.jpos = &kAOJPOS;
        set.ebase = &kAOEBase;
        set.esurface = &kAOESurface;
        set.constit = &kAOConstit;
        set.semant = &kAOSemant;
        set.sources = kAnalysisRuleSources;
        return set;
    }();
    return generated;
}
