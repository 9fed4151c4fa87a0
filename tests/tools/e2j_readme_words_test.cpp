// e2j on the words of README prose: nouns of software read in their sense
// there, words the lexicon had only as another part of speech, compound
// nouns, degree adverbs and the word shapes around them.  Each sentence must
// parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A word known only as a verb ("configure", "report", "hash") also names a
// thing; a noun of software takes its sense there (コード, not 暗号), and a
// compound of two nouns is one noun (バグ修正リリース).
TEST(E2jReadmeWords, NounsOfSoftware) {
    StyledTranslation const cases[] = {
        {"This is done by configure.", "これは configure によってされる。", "これは configure によってされます。"},
        {"This is a bug fix release.", "これはバグ修正リリースだ。", "これはバグ修正リリースです。"},
        {"All the code is thread safe.", "全てのコードはスレッドセーフだ。", "全てのコードはスレッドセーフです。"},
        {"Bash hashes the location of recently executed commands.",
         "bash は最近実行されたコマンドの場所をハッシュする。",
         "bash は最近実行されたコマンドの場所をハッシュします。"},
        {"It does not use much memory.", "それは多くのメモリを使わない。", "それは多くのメモリを使いません。"},
        {"A::D is suitable for many uses.", "A::D は多くの用途に適切だ。", "A::D は多くの用途に適切です。"},
        {"This lists the currency codes and names.", "これは通貨コードと名前を列挙する。",
         "これは通貨コードと名前を列挙します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Verbs of README prose: "feature", "target", "make use of", and "mail"
// whose person written to takes に.
TEST(E2jReadmeWords, VerbsOfReadmeProse) {
    StyledTranslation const cases[] = {
        {"It features two main topics.", "それは主な話題を二つ備える。", "それは主な話題を二つ備えます。"},
        {"The tests make use of the French locale.", "テストはフランスのロケールを利用する。",
         "テストはフランスのロケールを利用します。"},
        {"Email me instead.", "代わりに私にメールしろ。", "代わりに私にメールしてください。"},
        {"Please try it.", "それを試してください。", "それを試してください。"},
        {"The program is built with make.", "プログラムは make でビルドされる。", "プログラムは make でビルドされます。"},
        {"They built a house.", "彼らは家を建てた。", "彼らは家を建てました。"},
        {"Have fun!", "楽しめ！", "楽しんでください！"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Degree and manner adverbs: "quite" before an adjective, "much" before a
// comparison only (ずっと), "very much" after a verb, an adverb before a
// passive participle that says more of a noun.
TEST(E2jReadmeWords, AdverbsOfDegreeAndManner) {
    StyledTranslation const cases[] = {
        {"The defaults are quite reasonable.", "デフォルトはかなり合理的だ。", "デフォルトはかなり合理的です。"},
        {"Local group allocation is much easier.", "ローカルなグループ割り当てがずっと易しい。",
         "ローカルなグループ割り当てがずっと易しいです。"},
        {"It is much better.", "それはずっと良い。", "それはずっと良いです。"},
        {"Most commonly, people build it.", "最も一般的には、人はそれをビルドする。",
         "最も一般的には、人はそれをビルドします。"},
        {"I like it very much.", "私はとてもそれを好む。", "私はとてもそれを好みます。"},
        {"This will not work perfectly, however.", "しかし、これは完璧に働かない。",
         "しかし、これは完璧に働きません。"},
        {"It was designed for C but it works OK with perl.",
         "それは C 向けに設計されたが、それは perl で問題なく動作する。",
         "それは C 向けに設計されましたが、それは perl で問題なく動作します。"},
        {"It remembers newly installed systems.", "それは新たにインストールされたシステムを覚えている。",
         "それは新たにインストールされたシステムを覚えています。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Adverbs EDICT reads as adjectives or nouns, "enough" after an adjective
// (十分速い), and adverbs of several words: "pretty much", "more or less",
// "at compile time".
TEST(E2jReadmeWords, AdverbsOfSeveralShapes) {
    StyledTranslation const cases[] = {
        {"It is fast enough.", "それは十分速い。", "それは十分速いです。"},
        {"It has enough memory.", "それは十分なメモリを持っている。", "それは十分なメモリを持っています。"},
        {"The file format is fairly straightforward.", "ファイルフォーマットはかなり簡単だ。", "ファイルフォーマットはかなり簡単です。"},
        {"It is pretty much the same.", "それはほぼ同じだ。", "それはほぼ同じです。"},
        {"It works fine.", "それは問題なく働く。", "それは問題なく働きます。"},
        {"The language and the runtime are almost compatible with Turbo Pascal 7.0.",
         "言語とランタイムは Turbo Pascal ７.０とほとんど互換だ。", "言語とランタイムは Turbo Pascal ７.０とほとんど互換です。"},
        {"There are other platforms which are more or less working.", "多かれ少なかれ働いている他のプラットフォームがある。",
         "多かれ少なかれ働いている他のプラットフォームがあります。"},
        {"Your application can check for the existence of these extensions at compile time.",
         "あなたのアプリケーションはコンパイル時にこれらの拡張の存在を確認することができる。",
         "あなたのアプリケーションはコンパイル時にこれらの拡張の存在を確認することができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Phrasal verbs of README prose are one verb of Japanese.
TEST(E2jReadmeWords, PhrasalVerbs) {
    StyledTranslation const cases[] = {
        {"Otherwise, gdk-pixbuf falls back to its built-in implementation.",
         "そうでなければ、 gdk-pixbuf はその組み込みの実装にフォールバックする。",
         "そうでなければ、 gdk-pixbuf はその組み込みの実装にフォールバックします。"},
        {"The message goes away when you click it.", "あなたがそれをクリックするとき、メッセージは消える。",
         "あなたがそれをクリックするとき、メッセージは消えます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "a few" is a determiner as "some" is.
TEST(E2jReadmeWords, DeterminersOfQuantity) {
    StyledTranslation const cases[] = {
        {"This package contains a few parts.", "このパッケージはいくつかの部分を含む。",
         "このパッケージはいくつかの部分を含みます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
