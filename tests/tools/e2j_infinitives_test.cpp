// e2j on infinitives after verbs and adjectives and on requests to the
// reader: what a thing lets a person do, a question put to the reader with
// a modal.  Each sentence must parse whole and give its exact Japanese in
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
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
