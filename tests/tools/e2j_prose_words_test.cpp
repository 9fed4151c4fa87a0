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
        {"We keep it simple.", "私達はそれを簡単に保つ。", "私達はそれを簡単に保ちます。"},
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

// A verb and its particle read as one word, kept alone over its words
// (動き回る, 異常終了する, 調べる); where a thing ends up is に.
TEST(E2jProseWords, PhrasalVerbs) {
    StyledTranslation const cases[] = {
        {"These files may move around between versions.", "これらのファイルはバージョンの間で動き回るかもしれない。",
         "これらのファイルはバージョンの間で動き回るかもしれません。"},
        {"It bombs out with a complaint.", "それは苦情で異常終了する。", "それは苦情で異常終了します。"},
        {"These end up in the library.", "これらは図書館に行き着く。", "これらは図書館に行き着きます。"},
        {"Look up the word.", "言葉を調べろ。", "言葉を調べてください。"},
        {"Back up your files.", "あなたのファイルをバックアップしろ。", "あなたのファイルをバックアップしてください。"},
        {"It needs to figure out the cause.", "それは原因を理解する必要がある。", "それは原因を理解する必要があります。"},
        {"A network interface came up.", "ネットワークインターフェースが立ち上がった。",
         "ネットワークインターフェースが立ち上がりました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "better" after a verb is より良く, and just 良く after what it is compared
// with (LZMA2より良く).
TEST(E2jProseWords, BetterAsAnAdverb) {
    StyledTranslation const cases[] = {
        {"The errors stand out better.", "エラーはより良く目立つ。", "エラーはより良く目立ちます。"},
        {"A filter will compress better than LZMA2.", "フィルターが LZMA2 より良く圧縮する。",
         "フィルターが LZMA2 より良く圧縮します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A name and its parentheses before a noun name what the noun is, in their
// place (gettext（）関数), as a name with a remark in parentheses does.
TEST(E2jProseWords, NamesWithParenthesesBeforeANoun) {
    StyledTranslation const cases[] = {
        {"It calls the gettext() function.", "それは gettext （）関数を呼ぶ。", "それは gettext （）関数を呼びます。"},
        {"Use g_iconv() to do streaming conversion.", "ストリーミング変換をするために g_iconv （）を使え。",
         "ストリーミング変換をするために g_iconv （）を使ってください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Nouns that EDICT gives only other parts of speech; what a name begins
// with is で; "on" ending a line points to what follows (以下で).
TEST(E2jProseWords, NounsAndPrepositionsOfReadmeProse) {
    StyledTranslation const cases[] = {
        {"The new widget emphasizes simplicity.", "新しいウィジェットは簡潔さを強める。",
         "新しいウィジェットは簡潔さを強めます。"},
        {"Names beginning with a prefix are exported.", "接頭辞で始まる名前はエクスポートされる。",
         "接頭辞で始まる名前はエクスポートされます。"},
        {"This testing can be suppressed.", "このテストは静めることができる。",
         "このテストは静めることができます。"},
        {"You can meet the developers on", "以下であなたは開発者に会うことができる",
         "以下であなたは開発者に会うことができます"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An adverb before a subordinate clause after a comma goes before it, and
// the clause before the main one.
TEST(E2jProseWords, AnAdverbBeforeASubordinateClause) {
    StyledTranslation const cases[] = {
        {"It is slow, especially when the file is large.", "特にファイルが大きいとき、それは遅い。",
         "特にファイルが大きいとき、それは遅いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
