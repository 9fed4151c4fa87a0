// e2j on verbs and adjectives that take an infinitive or a clause: an
// object and the infinitive after it ("allows you to include"), an
// infinitive as a verb's object ("choose to copy"), a clause after "it is"
// and an adjective or a participle, a clause without "that", and what a
// comparative compares with.  Each sentence must
// parse whole (a sentence over all of it, not glue) and give its exact
// Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// The object is the doer of its infinitive, with "to" or without: が and
// ことを, a person a thing lets do something can do it by the thing
// (により…ことができる), に after the verbs of asking and requiring, ように after asking,
// のを after "help", and the verb of a cause naming it (原因となる).
TEST(E2jComplements, ObjectAndInfinitive) {
    StyledTranslation const cases[] = {
        {"It allows you to include patches.", "それによりパッチを含むことができる。",
         "それによりパッチを含むことができます。"},
        {"This option lets the user select the file.", "このオプションによりユーザーがファイルを選ぶことができる。",
         "このオプションによりユーザーがファイルを選ぶことができます。"},
        {"You should ask him to help you.", "あなたは彼にあなたを助けるように頼むべきだ。",
         "あなたは彼にあなたを助けるように頼むべきです。"},
        {"The license requires you to include the file.", "ライセンスはあなたにファイルを含むことを求める。",
         "ライセンスはあなたにファイルを含むことを求めます。"},
        {"This helps you find the file.", "これはあなたがファイルを見つけるのを助ける。",
         "これはあなたがファイルを見つけるのを助けます。"},
        {"This causes the build to fail.", "これはビルドが失敗する原因となる。", "これはビルドが失敗する原因となります。"},
        {"Let us know.", "私達に知らせろ。", "私達に知らせてください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An infinitive as the object of a verb of choosing, deciding or forgetting
// is the dictionary form and ことを; after "agree" and "fail" ことに.
TEST(E2jComplements, InfinitiveAsAVerbsObject) {
    StyledTranslation const cases[] = {
        {"You may choose to copy the file.", "あなたはファイルをコピーすることを選んでもいい。",
         "あなたはファイルをコピーすることを選んでもいいです。"},
        {"I decided to use the program.", "私はプログラムを使うことを決めた。", "私はプログラムを使うことを決めました。"},
        {"Do not forget to send a message.", "メッセージを送ることを忘れるな。", "メッセージを送ることを忘れないでください。"},
        {"You agree to keep the file.", "あなたはファイルを保つことに同意する。", "あなたはファイルを保つことに同意します。"},
        {"The program fails to open the file.", "プログラムはファイルを開けることに失敗する。",
         "プログラムはファイルを開けることに失敗します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "not" before "to" denies the infinitive, never the verb that takes it:
// the infinitive's verb takes ない before its ように, ことを or ことに, and the
// sentence's own verb stays affirmative (the meaning was lost before).
TEST(E2jComplements, NotBeforeToDeniesTheInfinitive) {
    StyledTranslation const cases[] = {
        {"The doctor told her not to eat sweets.", "医師は彼女にお菓子を食べないように言った。",
         "医師は彼女にお菓子を食べないように言いました。"},
        {"My mother asked me not to open the window.", "私の母は私に窓を開けないように頼んだ。",
         "私の母は私に窓を開けないように頼みました。"},
        {"The guide advises users not to edit the file.", "ガイドはユーザーにファイルを編集しないように勧める。",
         "ガイドはユーザーにファイルを編集しないように勧めます。"},
        {"He decided not to go.", "彼は行かないことを決めた。", "彼は行かないことを決めました。"},
        {"He agreed not to sell the house.", "彼は家を売らないことに同意した。", "彼は家を売らないことに同意しました。"},
        {"It is important not to forget the key.", "鍵を忘れないことは重要だ。", "鍵を忘れないことは重要です。"},
        // The main verb's own "not" still denies it.
        {"He did not decide to go.", "彼は行くことを決めなかった。", "彼は行くことを決めませんでした。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An adjective or a passive before an infinitive: "be able to" is ことが
// できる under a modal too, "likely to" 可能性が高い, "designed to" ように,
// "intended to" ためのもの, "recommended to" the infinitive as the subject,
// "welcome to" てもいい.
TEST(E2jComplements, AdjectivesAndPassivesBeforeAnInfinitive) {
    StyledTranslation const cases[] = {
        {"You must be able to run the program.", "あなたはプログラムを実行することができなければならない。",
         "あなたはプログラムを実行することができなければなりません。"},
        {"It is likely to fail.", "それは失敗する可能性が高い。", "それは失敗する可能性が高いです。"},
        {"The program is designed to be small.", "プログラムは小さくなるように設計されている。",
         "プログラムは小さくなるように設計されています。"},
        {"This is intended to be a sample.", "これは見本になるためのものだ。", "これは見本になるためのものです。"},
        {"It is recommended to use the program.", "プログラムを使うことが推奨される。", "プログラムを使うことが推奨されます。"},
        {"You are welcome to send patches.", "あなたはパッチを送ってもいい。", "あなたはパッチを送ってもいいです。"},
        {"Please feel free to send patches.", "遠慮なくパッチを送ってください。", "遠慮なくパッチを送ってください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "It is ADJ that ...", "It is PASSIVE that ...": the clause is the subject
// and "it" has no Japanese; "possible" and "likely" say how likely it is, and
// what is said takes と.
TEST(E2jComplements, ItIsWhatAClauseSays) {
    StyledTranslation const cases[] = {
        {"It is important that the file is small.", "ファイルが小さいことが重要だ。", "ファイルが小さいことが重要です。"},
        {"It is possible that the file is old.", "ファイルが古い可能性がある。", "ファイルが古い可能性があります。"},
        {"It is likely that the file is old.", "ファイルが古い可能性が高い。", "ファイルが古い可能性が高いです。"},
        {"It is expected that the file is old.", "ファイルが古いことが予期される。", "ファイルが古いことが予期されます。"},
        {"It is said that the program is free.", "プログラムが自由だと言われる。", "プログラムが自由だと言われます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A clause without "that" after a verb of making sure, meaning or thinking
// is spelt in plain style in a polite sentence too.
TEST(E2jComplements, ClauseWithoutThat) {
    StyledTranslation const cases[] = {
        {"Make sure you have the latest version.", "あなたが最新のバージョンを持っていることを確認しろ。",
         "あなたが最新のバージョンを持っていることを確認してください。"},
        {"This means the file is old.", "これはファイルが古いことを意味する。", "これはファイルが古いことを意味します。"},
        {"I think the program is free.", "私はプログラムが自由だと思う。", "私はプログラムが自由だと思います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A question adverb and a clause name the way, the reason or the place the
// clause speaks of (方法, 理由); a clause after "whether" is what an
// adjective says of, with は when it is the subject.
TEST(E2jComplements, ClausesOfHowWhyAndWhether) {
    StyledTranslation const cases[] = {
        {"See how it works.", "それが働く方法を見ろ。", "それが働く方法を見てください。"},
        {"This explains why it fails.", "これはそれが失敗する理由を説明する。", "これはそれが失敗する理由を説明します。"},
        {"It is unclear whether the file is old.", "ファイルが古いかどうかは不明だ。", "ファイルが古いかどうかは不明です。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// What a noun with a comparative is compared with takes より before it;
// "other than" sets aside what follows it (以外の), and "as ... as possible"
// goes as far as it can (可能な限り).
TEST(E2jComplements, ComparedWithAndSetAside) {
    StyledTranslation const cases[] = {
        {"The program is designed to be as small as possible.", "プログラムは可能な限り小さくなるように設計されている。",
         "プログラムは可能な限り小さくなるように設計されています。"},
        {"It creates smaller files than gzip.", "それは gzip より小さいファイルを作成する。",
         "それは gzip より小さいファイルを作成します。"},
        {"It has more files than the release.", "それはリリースより多くのファイルを持っている。",
         "それはリリースより多くのファイルを持っています。"},
        {"Use a directory other than the default.", "デフォルト以外のディレクトリを使え。",
         "デフォルト以外のディレクトリを使ってください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
