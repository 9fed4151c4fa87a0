// The scores analyses carry: the scoring experts' judgement of a rule piece
// and of a dictionary reading.
#include "engine/parse/grammar_tables.h"
#include "engine/parse/parser.h"

// The rule's probability counts at pieces of named categories only, so a
// rule split into pieces over temporary categories counts it once, at its
// top piece; so does the penalty of a cell that cuts a hyphenated unit, or
// of a piece joining the unit's parts in the unit's own cell.
float Parser::RuleScore(unsigned rule, bool joinsParts) {
    if (rule >= kRuleListCount) return 0.0f;
    ParseChartEntry entry;
    entry.category = kRuleList[rule].category;
    entry.rule = static_cast<uint16_t>(rule);
    bool const cuts = fCell != nullptr && (fCell->Has(PCHART_CELL::kForcedUnitCrossing) ||
                                           (joinsParts && fCell->Has(PCHART_CELL::kForcedUnitWhole)));
    return fScoring.RunRuleExpert(entry, cuts);
}

float Parser::DictScore(FinePOS_EX const& finePOS, unsigned d, unsigned e) {
    return fScoring.RunDictExperts(finePOS, d, e);
}
