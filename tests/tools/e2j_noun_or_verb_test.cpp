// e2j on words that are a noun and a verb alike ("limit", "cost",
// "conflict"): a description names things far more often than it gives
// orders, so after a noun or a determiner the word is the noun the phrase
// ends in, and the verb only where a clause needs one.  Each sentence must
// parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// The noun reading ends a compound or heads a phrase (リソース制限, ファン速度,
// 競合があります), never a verb of the noun before it or an order.
TEST(E2jNounOrVerb, AWordOfBothReadsAsTheNounAPhraseNeeds) {
    StyledTranslation const cases[] = {
        {"Resource limits are set in the configuration file.", "リソース制限は設定ファイルで設定される。",
         "リソース制限は設定ファイルで設定されます。"},
        {"Rate limiting protects the server.", "レート制限はサーバを守る。", "レート制限はサーバを守ります。"},
        {"The daemon reads the fan speeds.", "デーモンはファン速度を読む。", "デーモンはファン速度を読みます。"},
        {"There is a conflict between the two options.", "二つのオプションの間に競合がある。",
         "二つのオプションの間に競合があります。"},
        {"The cost of the repair was high.", "修理の費用は高かった。", "修理の費用は高かったです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Where the clause needs its verb, the same words stay verbs.
TEST(E2jNounOrVerb, AClauseKeepsItsVerb) {
    StyledTranslation const cases[] = {
        {"Disk quotas limit the space of each user.", "ディスククォータは各ユーザーのスペースを制限する。",
         "ディスククォータは各ユーザーのスペースを制限します。"},
        {"The ticket costs ten dollars.", "切符は十ドルかかる。", "切符は十ドルかかります。"},
        {"Changes in both branches conflict.", "両方のブランチの変更は競合する。", "両方のブランチの変更は競合します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
