/*
 * Records, sentence by sentence, what the transfer reports and prints it on request.
 * AnalysisChosen starts a new record with the sentence's text and the grammar rules of its tree.
 * AnalysisRuleActed and Diagnostic add to the newest record. If either arrives before any
 * analysis, Current makes an empty record for it, and that record keeps an empty text.
 */
#include "tools/e2j/rule_listing.h"

#include <algorithm>

#include "engine/foundation/sjis_wide_text.h"
#include "engine/parse/grammar_rule_sources.h"
#include "engine/parse/grammar_tables.h"
#include "engine/parse/sentence.h"
#include "tools/e2j/preparsed_sentences.h"

std::string GrammarRuleOf(PARSED_NODE const* node) {
    unsigned const pure = node->pureRule;
    // A leaf, a pureRule of 0, or a pureRule past the tables gives "". The range check keeps the
    // index inside both kPureRuleSources and kPureRules.
    if (node->firstChild == nullptr || pure == 0 || pure >= kPureRuleCount) return "";
    PureRuleSource const& source = kPureRuleSources[pure];
    // For example, id 7 with head "S" and where "g.txt:40" gives "rule 7 S (g.txt:40)".
    return "rule " + std::to_string(kPureRules[pure].id) + " " + source.head + " (" + source.where + ")";
}

RuleListing::SentenceRecord& RuleListing::Current() {
    // A diagnostic before any analysis still belongs somewhere.
    if (fSentences.empty()) fSentences.emplace_back();
    // The reference is only good until fSentences grows again, so callers use it at once.
    return fSentences.back();
}

void RuleListing::AnalysisChosen(Sentence const& sentence, PARSED_NODE const* tree) {
    SentenceRecord record;
    if (sentence.WordCount() > 0) {
        // The source text of its words, as written, in braces.
        std::wstring const text = sentence.MakeETrans(0, sentence.WordCount() - 1u);
        // MakeETrans wraps the words in braces, and the first and last characters are cut: "{Hi
        // there}" gives "Hi there". A text shorter than two characters is kept whole. With no
        // words, WordCount() - 1u would wrap around, which is why that case is skipped.
        record.text = text.size() >= 2 ? text.substr(1, text.size() - 2) : text;
    }
    // Top down, each rule where it is first used.
    AnyNodeOfTree(tree, [&record](PARSED_NODE const* node) {
        std::string rule = GrammarRuleOf(node);
        std::vector<std::string>& rules = record.grammarRules;
        // A linear search drops repeats, so each rule is kept only at the position of its first
        // use.
        if (!rule.empty() && std::find(rules.begin(), rules.end(), rule) == rules.end()) rules.push_back(rule);
        return false;  // every node
    });
    fSentences.push_back(std::move(record));
}

void RuleListing::AnalysisRuleActed(AnalysisRuleSet const& rules, unsigned index, unsigned times) {
    // Without sources, or with an index past ruleCount, index 5 is listed as "analysis rule #5".
    std::string name = "analysis rule #" + std::to_string(index);
    if (rules.sources != nullptr && index < rules.ruleCount)
        name = std::string(rules.sources[index].name) + " (" + rules.sources[index].where + ")";
    std::vector<ActedRule>& acted = Current().analysisRules;
    // A rule of several styles runs once per style, under one name.
    auto const same = std::find_if(acted.begin(), acted.end(), [&name](ActedRule const& r) { return r.name == name; });
    // Acts under one name add up: 3 times and then 2 times print as " x5".
    if (same != acted.end())
        same->times += times;
    else
        acted.push_back({name, times});
}

void RuleListing::Diagnostic(char const* message) {
    std::string const text(message);
    Current().diagnostics.push_back(DecodeSJISLenient(text));
}

// A section's heading is printed whenever its flag is set, even when its list is empty.
void RuleListing::Print(std::ostream& out, bool rules, bool diagnostics, bool sjis) const {
    for (SentenceRecord const& sentence : fSentences) {
        out << "# " << ShownText(sentence.text, sjis) << "\n";
        if (rules) {
            out << "grammar rules\n";
            for (std::string const& rule : sentence.grammarRules) out << "  " << rule << "\n";
            out << "analysis rules\n";
            for (ActedRule const& rule : sentence.analysisRules)
                out << "  " << rule.name << (rule.times > 1 ? " x" + std::to_string(rule.times) : "") << "\n";
        }
        if (diagnostics) {
            out << "diagnostics\n";
            for (std::wstring const& message : sentence.diagnostics) out << "  " << ShownText(message, sjis) << "\n";
        }
    }
}
