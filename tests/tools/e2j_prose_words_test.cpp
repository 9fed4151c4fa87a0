// e2j on the words of README prose that the grammar reads by their own
// kind: verbs that take an adjective after their object or their subject,
// particles of phrasal verbs, prepositions and adverbs.  Each sentence must
// parse whole (a sentence over all of it, not glue) and give its exact
// Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// An adjective after the object of "make", "keep", "render" or "find" says
// what the object is or becomes: the object keeps を, the adjective is
// adverbial before the verb (易しく, 簡素に), and "find" thinks it so (有用だと
// 思う).  Without an adjective "make" and "render" keep their own readings.
TEST(E2jProseWords, AdjectivesAfterTheObject) {
    StyledTranslation const cases[] = {
        {"This makes migration easier.", "これは移行を易しくする。", "これは移行を易しくします。"},
        {"Section 10 makes it unnecessary.", "節１０はそれを不要にする。", "節１０はそれを不要にします。"},
        {"We keep it simple.", "私達はそれを簡素に保つ。", "私達はそれを簡素に保ちます。"},
        {"If you find this difficult, read the wrappers.", "あなたがこれを難しいと思ったら、ラッパーを読め。",
         "あなたがこれを難しいと思ったら、ラッパーを読んでください。"},
        {"It renders the button insensitive.", "それはボタンを無効にする。", "それはボタンを無効にします。"},
        {"Make a file.", "ファイルを作れ。", "ファイルを作ってください。"},
        {"It renders the page.", "それはページを描画する。", "それはページを描画します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "looks" and "seems" with an adjective say how the subject seems: the
// adjective is adverbial before 見える, after any adverb before it.
TEST(E2jProseWords, AdjectivesAfterVerbsOfSeeming) {
    StyledTranslation const cases[] = {
        {"It looks nice.", "それは良く見える。", "それは良く見えます。"},
        {"The code looks even vaguely suspicious.", "コードはさらに漠然と怪しく見える。",
         "コードはさらに漠然と怪しく見えます。"},
        {"It seems immature.", "それは未熟に見える。", "それは未熟に見えます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
