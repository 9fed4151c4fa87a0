// e2j on participles and adjectives with what follows them: a participle
// phrase or an adjective with its phrase after a noun, which Japanese puts
// before it; the passive of naming; "based on", which Japanese says with a
// verb of its own; the phrases adjectives take.  Each sentence must parse
// whole (a sentence over all of it, not glue) and give its exact Japanese in
// plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// "called X", "named X": the name, known word or not, takes と.
TEST(E2jParticiples, NamingParticiples) {
    StyledTranslation const cases[] = {
        {"The program uses a file called pcretest.", "プログラムは pcretest と呼ばれたファイルを使う。",
         "プログラムは pcretest と呼ばれたファイルを使います。"},
        {"The file called pcretest is small.", "pcretest と呼ばれたファイルは小さい。",
         "pcretest と呼ばれたファイルは小さいです。"},
        {"Create a directory named foo.", "foo と名付けられたディレクトリを作成しろ。",
         "foo と名付けられたディレクトリを作成してください。"},
        {"It is called a modified version.", "それは変更されたバージョンと呼ばれる。",
         "それは変更されたバージョンと呼ばれます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "based on X" is Xに基づく before a noun and Xに基づいている after be, in
// every tense, negation and question; never a passive of its own.
TEST(E2jParticiples, BasedOn) {
    StyledTranslation const cases[] = {
        {"Read the manual based on the program.", "プログラムに基づくマニュアルを読め。",
         "プログラムに基づくマニュアルを読んでください。"},
        {"The program is based on the package.", "プログラムはパッケージに基づいている。",
         "プログラムはパッケージに基づいています。"},
        {"The program was not based on the package.", "プログラムはパッケージに基づいていなかった。",
         "プログラムはパッケージに基づいていませんでした。"},
        {"Is the program based on the package?", "プログラムはパッケージに基づいているか？",
         "プログラムはパッケージに基づいていますか？"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An adjective with its phrase after a noun goes before it with な or の;
// what is on a web site is available で it.  "made available" is 利用可能に
// される, after be or after a noun.
TEST(E2jParticiples, AdjectivesWithTheirPhrasesAfterANoun) {
    StyledTranslation const cases[] = {
        {"Read the manual available on the web site.", "ウェブサイトで利用可能なマニュアルを読め。",
         "ウェブサイトで利用可能なマニュアルを読んでください。"},
        {"The package available from the web site is old.", "ウェブサイトから利用可能なパッケージは古い。",
         "ウェブサイトから利用可能なパッケージは古いです。"},
        {"The program is made available under the GPL.", "プログラムは GPL の下で利用可能にされる。",
         "プログラムは GPL の下で利用可能にされます。"},
        {"Read the manual made available by the authors.", "作者によって利用可能にされたマニュアルを読め。",
         "作者によって利用可能にされたマニュアルを読んでください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// What a thing is needed or required for is the dictionary form and のに
// before 必要: 必要な after a noun, 必要だ after be; never a need of the
// thing's own (必要がある), which a subject that needs to do keeps.
TEST(E2jParticiples, NeededToSaysWhatAThingIsNeededFor) {
    StyledTranslation const cases[] = {
        {"The package contains the files needed to build programs which use this library.",
         "パッケージはこのライブラリを使うプログラムをビルドするのに必要なファイルを含む。",
         "パッケージはこのライブラリを使うプログラムをビルドするのに必要なファイルを含みます。"},
        {"Install the libraries required to run the server.", "サーバを実行するのに必要なライブラリをインストールしろ。",
         "サーバを実行するのに必要なライブラリをインストールしてください。"},
        {"This information is needed to build plugins.", "この情報はプラグインをビルドするのに必要だ。",
         "この情報はプラグインをビルドするのに必要です。"},
        {"These tools are not needed to run the program.", "これらのツールはプログラムを実行するのに必要ではない。",
         "これらのツールはプログラムを実行するのに必要ではありません。"},
        {"You need to restart the server.", "あなたはサーバを再起動する必要がある。",
         "あなたはサーバを再起動する必要があります。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The particle each adjective asks of its phrase: compatible with と,
// similar to と, suitable for に; and the adjectives and nouns of technical
// text before a noun.
TEST(E2jParticiples, AdjectivesAndTheirParticles) {
    StyledTranslation const cases[] = {
        {"This program is compatible with the package.", "このプログラムはパッケージと互換だ。",
         "このプログラムはパッケージと互換です。"},
        {"This function is similar to the old function.", "この関数は古い関数と同様だ。",
         "この関数は古い関数と同様です。"},
        {"The manual is suitable for beginners.", "マニュアルは初心者に適切だ。", "マニュアルは初心者に適切です。"},
        {"Remove the existing files.", "既存のファイルを削除しろ。", "既存のファイルを削除してください。"},
        {"The compiled executable is small.", "コンパイルされた実行ファイルは小さい。",
         "コンパイルされた実行ファイルは小さいです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A passive being done to a noun now goes on (されている), after the noun as
// any participle phrase does, never a gerund of the verb before it.
TEST(E2jParticiples, BeingDoneToANounGoesOn) {
    StyledTranslation const cases[] = {
        {"It lists the files being edited.", "それは編集されているファイルを列挙する。",
         "それは編集されているファイルを列挙します。"},
        {"The list shows the jobs being processed by the server.", "リストはサーバによって処理されているジョブを表示する。",
         "リストはサーバによって処理されているジョブを表示します。"},
        {"He watched the cars being repaired.", "彼は修理されている車を見た。", "彼は修理されている車を見ました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Being a thing, before the clause, says why, as "because" does (なので、).
TEST(E2jParticiples, BeingAThingBeforeTheClauseSaysWhy) {
    StyledTranslation const cases[] = {
        {"Being a small program, it starts quickly.", "小さいプログラムなので、それは速く始まる。",
         "小さいプログラムなので、それは速く始まります。"},
        {"Being a pure Python module, it runs on every platform.",
         "純粋な Python モジュールなので、それは全てのプラットフォーム上で動作する。",
         "純粋な Python モジュールなので、それは全てのプラットフォーム上で動作します。"},
        {"Being a beginner, she asked many questions.", "初心者なので、彼女は多くの質問を尋ねた。",
         "初心者なので、彼女は多くの質問を尋ねました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A passive participle after a noun with the infinitive of what the thing is
// done to it for: the infinitive goes before the participle, and a thing used
// for a doing is のに使われる, never a habit of the past; a subject pronoun's
// "used to" still is one.
TEST(E2jParticiples, ParticipleWithWhatItIsDoneForAfterANoun) {
    StyledTranslation const cases[] = {
        {"This package contains a tool used to convert images.", "このパッケージは画像を変換するのに使われるツールを含む。",
         "このパッケージは画像を変換するのに使われるツールを含みます。"},
        {"Flags used to build the package are listed here.", "パッケージをビルドするのに使われるフラグはここで列挙される。",
         "パッケージをビルドするのに使われるフラグはここで列挙されます。"},
        {"It implements a protocol designed to replace the old one.",
         "それは古いものを換えるために設計されたプロトコルを実装する。",
         "それは古いものを換えるために設計されたプロトコルを実装します。"},
        {"When I was a child, I used to walk to school with my friend.",
         "私が子供だったとき、私は私の友達と学校に以前歩いていた。",
         "私が子供だったとき、私は私の友達と学校に以前歩いていました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "known" said of a thing is its being known, never one's knowing: after its
// noun the passive (として知られる), before it 既知の.
TEST(E2jParticiples, KnownOfAThingIsItsBeingKnown) {
    StyledTranslation const cases[] = {
        {"It reads data from a format known as JSON.", "それは JSON として知られる形式からデータを読む。",
         "それは JSON として知られる形式からデータを読みます。"},
        {"The program lists the known hosts.", "プログラムは既知のホストを列挙する。", "プログラムは既知のホストを列挙します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
