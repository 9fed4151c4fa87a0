#pragma once
// The rules behind a translation, for a person who wants to change it: the
// grammar rule of each node of an analysis, and for each sentence of a
// translate run the grammar rules of its chosen analysis, the analysis rules
// that acted on it and the transfer's diagnostics.
#include <ostream>
#include <string>
#include <vector>

#include "engine/transfer/transfer_trace.h"

// "rule ID HEAD (FILE:LINE)" for a node a grammar rule built; "" for a leaf
// or a node no rule of the grammar built.
std::string GrammarRuleOf(PARSED_NODE const* node);

// Watches the transfer while it lives and keeps what it sees, a record a
// sentence.
class RuleListing : public TransferObserver {
public:
    RuleListing() { SetTransferObserver(this); }
    ~RuleListing() override { SetTransferObserver(nullptr); }
    RuleListing(RuleListing const&) = delete;
    RuleListing& operator=(RuleListing const&) = delete;

    void AnalysisChosen(Sentence const& sentence, PARSED_NODE const* tree) override;
    void AnalysisRuleActed(AnalysisRuleSet const& rules, unsigned index, unsigned times) override;
    void Diagnostic(char const* message) override;

    // Per sentence, "# " and its words, then with rules "grammar rules" and
    // a line per rule of its analysis, top down, each once, and "analysis
    // rules" and a line per rule that acted, in the order they ran, "NAME
    // (FILE:LINE)" and " xN" when it acted N times; with diagnostics
    // "diagnostics" and a line per message.
    void Print(std::ostream& out, bool rules, bool diagnostics, bool sjis) const;

private:
    struct ActedRule {
        std::string name;  // and where
        unsigned times;
    };
    struct SentenceRecord {
        std::wstring text;
        std::vector<std::string> grammarRules;
        std::vector<ActedRule> analysisRules;
        std::vector<std::wstring> diagnostics;
    };

    SentenceRecord& Current();

    std::vector<SentenceRecord> fSentences;
};
