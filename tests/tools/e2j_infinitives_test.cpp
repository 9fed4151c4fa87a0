// e2j on infinitives after verbs and adjectives and on requests to the
// reader: what a thing lets a person do, what a subject seems to do, what a
// thing is used or designed for, which thing a passive infinitive after a
// noun names, a question put to the reader with a modal.  Each sentence must parse whole and give its exact Japanese in
// plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A question that puts "can", "could", "will" or "would" before "you" speaks
// to the reader, who goes unsaid; "could" and "would" ask a favour, politely
// one the writer would receive (いただけますか).  A question about someone
// else keeps its subject.
TEST(E2jInfinitives, AQuestionToTheReaderLeavesTheReaderUnsaid) {
    StyledTranslation const cases[] = {
        {"Could you close the door?", "ドアを閉めてくれないか？", "ドアを閉めていただけますか？"},
        {"Would you send me the report?", "報告を私に送ってくれないか？", "報告を私に送っていただけますか？"},
        {"Can you read this letter?", "この手紙を読むことができるか？", "この手紙を読むことができますか？"},
        {"Will you wait here?", "ここで待つか？", "ここで待ちますか？"},
        {"Would you like to drink some tea?", "お茶を飲みたいか？", "お茶を飲みたいですか？"},
        {"Can he swim?", "彼は泳ぐことができるか？", "彼は泳ぐことができますか？"},
        {"Can I help you?", "私はあなたを助けることができるか？", "私はあなたを助けることができますか？"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "lets you", "allows users to", "enables developers to": what a thing lets
// a person do, the person can do by it (により…ことができる), the reader
// unsaid, also denied and in a relative clause; a person who lets someone do
// a thing gives leave (許す); a thing let or allowed keeps ことを可能にする.
TEST(E2jInfinitives, WhatAThingLetsAPersonDoThePersonCanDoByIt) {
    StyledTranslation const cases[] = {
        {"This tool lets you edit the file.", "このツールによりファイルを編集することができる。",
         "このツールによりファイルを編集することができます。"},
        {"The library enables users to write plugins.", "ライブラリによりユーザーがプラグインを書くことができる。",
         "ライブラリによりユーザーがプラグインを書くことができます。"},
        {"The new version allows developers to test their code.",
         "新しいバージョンにより開発者が彼らのコードをテストすることができる。",
         "新しいバージョンにより開発者が彼らのコードをテストすることができます。"},
        {"The option does not allow you to change the size.", "オプションにより大きさを変えることができない。",
         "オプションにより大きさを変えることができません。"},
        {"It is a program that lets you write letters.", "それは手紙を書くことができるプログラムだ。",
         "それは手紙を書くことができるプログラムです。"},
        {"She lets her daughter use the computer.", "彼女は彼女の娘がコンピュータを使うことを許す。",
         "彼女は彼女の娘がコンピュータを使うことを許します。"},
        {"The license allows the file to be copied.", "ライセンスはファイルがコピーされることを可能にする。",
         "ライセンスはファイルがコピーされることを可能にします。"},
        // The generic "one" is the reader too; an -ing form after a noun or
        // after a clause's comma says the same of the doer.
        {"The module allows one to compare two versions of a file.",
         "モジュールによりファイルの二つのバージョンを比べることができる。",
         "モジュールによりファイルの二つのバージョンを比べることができます。"},
        {"It is a small tool allowing users to rename files.", "それはユーザーがファイルを改名することができる小さいツールだ。",
         "それはユーザーがファイルを改名することができる小さいツールです。"},
        {"The parser reads the configuration file, allowing users to change its defaults.",
         "パーサは設定ファイルを読んで、ユーザーがそのデフォルトを変えることができる。",
         "パーサは設定ファイルを読んで、ユーザーがそのデフォルトを変えることができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A verb of seeming takes an infinitive, what its subject seems to do or be,
// and ようだ follows it, never a purpose (ために): a verb, a passive, a state,
// an adjective of either kind and a noun (のようだ).
TEST(E2jInfinitives, WhatASubjectSeemsToDoOrBe) {
    StyledTranslation const cases[] = {
        {"The program seems to work.", "プログラムは動作するようだ。", "プログラムは動作するようです。"},
        {"She seemed to know the answer.", "彼女は答えを知っているようだった。", "彼女は答えを知っているようでした。"},
        {"The files seem to be deleted.", "ファイルは消されるようだ。", "ファイルは消されるようです。"},
        {"He seems to be tired.", "彼は疲れているようだ。", "彼は疲れているようです。"},
        {"The file appears to be broken.", "ファイルは壊れているようだ。", "ファイルは壊れているようです。"},
        {"The file seems to be large.", "ファイルは大きいようだ。", "ファイルは大きいようです。"},
        {"The children seem to be happy.", "子供は幸せなようだ。", "子供は幸せなようです。"},
        {"He seems to be a teacher.", "彼は先生のようだ。", "彼は先生のようです。"},
        {"He appeared at the door.", "彼はドアで現れた。", "彼はドアで現れました。"},
        // Denied, the seeming denies what is seen; a denial in the next
        // clause is that clause's own.
        {"The test does not seem to fail.", "テストは失敗しないようだ。", "テストは失敗しないようです。"},
        {"Nothing seems to happen.", "何も起こらないようだ。", "何も起こらないようです。"},
        {"The program seems to work, but it does not run.", "プログラムは動作するようだが、それは動作しない。",
         "プログラムは動作するようですが、それは動作しません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// What a thing is used for, with an infinitive or a gerund, is the doing and
// のに (並べ替えるのに使われる); a thing designed for someone is meant for
// them (向けに); serving as a thing is working in that role (として機能する);
// "it is easy to" with an object says the doing is easy (読むことは易しい).
TEST(E2jInfinitives, WhatAThingIsUsedDesignedOrServesFor) {
    StyledTranslation const cases[] = {
        {"This method is used to sort the list.", "この方法はリストを並べ替えるのに使われる。",
         "この方法はリストを並べ替えるのに使われます。"},
        {"The box is used for storing old toys.", "箱は古いおもちゃを保存するのに使われる。",
         "箱は古いおもちゃを保存するのに使われます。"},
        {"I used the tool to create a file.", "私はファイルを作成するためにツールを使った。",
         "私はファイルを作成するためにツールを使いました。"},
        {"The game is designed for young children.", "ゲームは若い子供向けに設計されている。",
         "ゲームは若い子供向けに設計されています。"},
        {"The old station now serves as a museum.", "古い駅は今博物館として機能する。", "古い駅は今博物館として機能します。"},
        {"This page serves as an introduction.", "このページは概論として機能する。", "このページは概論として機能します。"},
        {"It is easy to read this book.", "この本を読むことは易しい。", "この本を読むことは易しいです。"},
        {"It is easy to use the program.", "プログラムを使うことは易しい。", "プログラムを使うことは易しいです。"},
        {"The program is easy to use.", "プログラムは使いやすい。", "プログラムは使いやすいです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A passive infinitive after a noun says which thing (使われる方法), not a
// purpose of the verb before the noun (使われるために); where no noun reads it,
// it is still a purpose.
TEST(E2jInfinitives, APassiveInfinitiveAfterANounSaysWhichThing) {
    StyledTranslation const cases[] = {
        {"Choose the method to be used.", "使われる方法を選べ。", "使われる方法を選んでください。"},
        {"Select the files to be copied.", "コピーされるファイルを選べ。", "コピーされるファイルを選んでください。"},
        {"It depends on the method to be used.", "それは使われる方法に依存する。", "それは使われる方法に依存します。"},
        {"She studied hard to be accepted by the school.",
         "彼女は学校によって受け入れられるために一生懸命勉強した。",
         "彼女は学校によって受け入れられるために一生懸命勉強しました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An infinitive after "be" and a noun says what the thing is for, before it
// in its dictionary form (画像を変換するツール), never a purpose of being it
// (変換するためにツールです).
TEST(E2jInfinitives, AnInfinitiveAfterBeAndANounSaysWhatTheThingIsFor) {
    StyledTranslation const cases[] = {
        {"pdfcrop is a small script to remove the margins of a PDF page.",
         "pdfcrop は PDF ページの欄外を削除する小さいスクリプトだ。",
         "pdfcrop は PDF ページの欄外を削除する小さいスクリプトです。"},
        {"This is a library to parse configuration files.", "これは設定ファイルを解析するライブラリだ。",
         "これは設定ファイルを解析するライブラリです。"},
        {"dnstop is a program to display DNS traffic statistics.",
         "dnstop は DNS トラフィック統計を表示するプログラムだ。",
         "dnstop は DNS トラフィック統計を表示するプログラムです。"},
        {"It is a good way to learn the language.", "それは言語を学ぶ良い方法だ。", "それは言語を学ぶ良い方法です。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
