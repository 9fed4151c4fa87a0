#pragma once
// What the transfer tells a watching tool: the analysis it takes for each
// sentence, the analysis rules that acted on it and its diagnostics.  A tool
// such as e2j installs an observer to show a person which rules made a
// translation; without one the transfer only keeps its last diagnostic in
// gErrBuf.  Process-wide and unguarded, as gErrBuf is: one request at a time.
#include "engine/parse/parsed_node.h"
#include "engine/transfer/analysis_rule_set.h"

class Sentence;

class TransferObserver {
public:
    virtual ~TransferObserver() = default;
    // The sentence's chosen analysis as extracted, before the transfer
    // rewrites it: each node's pureRule is the grammar rule that built it.
    virtual void AnalysisChosen(Sentence const& sentence, PARSED_NODE const* tree) = 0;
    // Rule `index` of the set acted `times` times on the tree.
    virtual void AnalysisRuleActed(AnalysisRuleSet const& rules, unsigned index, unsigned times) = 0;
    // A diagnostic, as it was written to gErrBuf.
    virtual void Diagnostic(char const* message) = 0;
};

// The observer told from now on; null for none (the default).  The caller
// keeps it alive while it is installed.
void SetTransferObserver(TransferObserver* observer);
TransferObserver* InstalledTransferObserver();

// Writes a diagnostic into gErrBuf, where the engine keeps the last one, and
// tells the observer.  gErrDataBuf is the caller's.
void ReportTransferDiagnostic(char const* format, ...) __attribute__((format(printf, 1, 2)));
