// The subject domains a sentence activates carry into the sentences after
// it, over the core lexicon: "compiler" counts enough for "technical" that
// "bug" in a later sentence takes バグ instead of 虫.  Only in document mode,
// never while gbSuppressDomains is set; the alternate road carries them too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp932.h"
#include "engine/compiled/core_lexicon.h"
#include "engine/parse/analysis_settings.h"
#include "engine/pipeline/corvan_if.h"
#include "engine/pipeline/etoj_translator.h"
#include "engine/transfer/alternate_sentence_work.h"
#include "engine/transfer/sentence_translation.h"

namespace {

struct Case {
    char const* what;
    bool document;
    bool suppress;
    bool alternate;  // the first text takes the alternate road
    char const* first;
    char const* second;
    char const* japanese;  // the second text's, plain
};

TEST(DomainCarry, ADomainOneSentenceActivatesDecidesAnAmbiguousWordInTheNext) {
    Case const cases[] = {
        {"alone", true, false, false, "", "I found a bug.", "私は虫を見つけた。"},
        {"carried", true, false, false, "The compiler failed.", "I found a bug.", "私はバグを見つけた。"},
        {"carried past a sentence", true, false, false, "The compiler failed. It stopped.", "I found a bug.",
         "私はバグを見つけた。"},
        {"carried from the alternate road", true, false, true, "The compiler failed.", "I found a bug.",
         "私はバグを見つけた。"},
        {"not a document", false, false, false, "The compiler failed.", "I found a bug.", "私は虫を見つけた。"},
        {"suppressed", true, true, false, "The compiler failed.", "I found a bug.", "私は虫を見つけた。"},
    };
    InstallSentenceTranslation();
    InstallAlternateTranslation();
    for (Case const& c : cases) {
        EtoJTranslator::fDomainsActivatedInPreviousSentences = DomainIDSet();
        gbSuppressDomains = c.suppress;
        {
            CorvanIF facade;
            ASSERT_GT(facade.AddSysDict(CoreLexiconPath()), 0);
            int const style = facade.GetTranslationStyle();
            facade.SetTranslationStyle(1);
            facade.SetTranslationDocument(c.document ? 1 : 2);
            std::string first = c.first;
            if (!first.empty()) {
                if (c.alternate)
                    EXPECT_TRUE(facade.AlternateTranslate(&first, -1, -1, 20)) << c.what;
                else
                    EXPECT_TRUE(facade.Translation(&first)) << c.what;
            }
            std::string second = c.second;
            EXPECT_TRUE(facade.Translation(&second)) << c.what;
            std::string japanese;
            facade.GetSink(japanese, nullptr);
            EXPECT_EQ(japanese, CP932(c.japanese)) << c.what;
            facade.SetTranslationDocument(1);
            facade.SetTranslationStyle(style);
        }
        gbSuppressDomains = false;
    }
    EtoJTranslator::fDomainsActivatedInPreviousSentences = DomainIDSet();
    EtoJTranslator::InstallSentenceWork(nullptr);
    EtoJAltTranslator::InstallAltSentenceWorkMaker(nullptr);
}

}  // namespace
