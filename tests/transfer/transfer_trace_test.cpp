// What an observer of the transfer is told: which analysis rules acted and
// how often (a rule that is walked but matches nowhere is not told), and
// every diagnostic, each as gErrBuf held it, even when a later one
// overwrites gErrBuf.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis_rule_builder.h"
#include "engine/foundation/feature_bits.h"
#include "engine/transfer/transfer_trace.h"

namespace {

using namespace analysis_test;

constexpr uint8_t kCat = 1;
constexpr uint8_t kJ = 13;
constexpr uint8_t kJapaneseStart = 19;

struct Recorder : TransferObserver {
    std::vector<std::pair<unsigned, unsigned>> acted;  // (rule index, times)
    std::vector<std::string> diagnostics;

    void AnalysisChosen(Sentence const&, PARSED_NODE const*) override {}
    void AnalysisRuleActed(AnalysisRuleSet const&, unsigned index, unsigned times) override {
        acted.emplace_back(index, times);
    }
    void Diagnostic(char const* message) override { diagnostics.emplace_back(message); }
};

// Installed for one test; a test that fails half way leaves none behind.
struct Watch {
    Recorder recorder;
    Watch() { SetTransferObserver(&recorder); }
    ~Watch() { SetTransferObserver(nullptr); }
};

TEST(TransferTrace, TheObserverHearsEachRuleThatActedWithItsCountAndEveryDiagnostic) {
    RuleSetBuilder rules;
    rules.Rule().Constit().Test(kCat, "ADJ").Act(kJ, "never");        // 0: matches nowhere
    rules.Rule().Constit().Test(kCat, "VI01").Act(kJ, "tabe");        // 1: two verbs
    rules.Rule().Constit().Test(kCat, "PAST").Act(kJ, "ta");          // 2: one tense
    rules.Rule().Constit().Test(kCat, "VI01").Act(kJapaneseStart, "ka", "x");  // 3: tabe does not start with ka
    Watch watch;
    gErrBuf[0] = '\0';
    ParsedTree const tree = Tree("S(VI01 VI01 PAST)");
    EXPECT_EQ(RunRules(tree.get(), rules.Set()), 4u);
    EXPECT_EQ(watch.recorder.acted, (std::vector<std::pair<unsigned, unsigned>>{{1, 2}, {2, 1}, {3, 2}}));
    std::string const message = "In synthesis, word tabe should start with ka but does not";
    EXPECT_EQ(watch.recorder.diagnostics, (std::vector<std::string>{message, message}));
    EXPECT_EQ(gErrBuf, message);
}

TEST(TransferTrace, WithoutAnObserverTheDiagnosticStillGoesToTheBuffer) {
    SetTransferObserver(nullptr);
    ReportTransferDiagnostic("nothing to fill %s (grammar line %d)", "<t2>", 77);
    EXPECT_STREQ(gErrBuf, "nothing to fill <t2> (grammar line 77)");
}

}  // namespace
