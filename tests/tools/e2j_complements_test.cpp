// e2j on verbs and adjectives that take an infinitive or a clause: an
// object and the infinitive after it ("allows you to include"), an
// infinitive as a verb's object ("choose to copy").  Each sentence must
// parse whole (a sentence over all of it, not glue) and give its exact
// Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

template <std::size_t N>
void ExpectWholeSentencesAndTheirJapanese(StyledTranslation const (&cases)[N]) {
    for (StyledTranslation const& c : cases) {
        std::string const parsed = E2jStdout("parse " + ShellQuoted(c.english)).output;
        EXPECT_NE(parsed.find("\nsentence yes\n"), std::string::npos) << c.english << "\n" << parsed;
    }
    ExpectPlainAndPolite(cases);
}

// The object is the doer of its infinitive, with "to" or without: が and
// ことを, に after the verbs of asking and requiring, ように after asking,
// のを after "help", and the verb of a cause naming it (原因となる).
TEST(E2jComplements, ObjectAndInfinitive) {
    StyledTranslation const cases[] = {
        {"It allows you to include patches.", "それはあなたがパッチを含むことを可能にする。",
         "それはあなたがパッチを含むことを可能にします。"},
        {"This option lets the user select the file.", "このオプションはユーザーがファイルを選ぶことを可能にする。",
         "このオプションはユーザーがファイルを選ぶことを可能にします。"},
        {"You should ask him to help you.", "あなたは彼にあなたを助けるように頼むべきだ。",
         "あなたは彼にあなたを助けるように頼むべきです。"},
        {"The license requires you to include the file.", "ライセンスはあなたにファイルを含むことを求める。",
         "ライセンスはあなたにファイルを含むことを求めます。"},
        {"This helps you find the file.", "これはあなたがファイルを見つけるのを助ける。",
         "これはあなたがファイルを見つけるのを助けます。"},
        {"This causes the build to fail.", "これはビルドが失敗する原因となる。", "これはビルドが失敗する原因となります。"},
    };
    ExpectWholeSentencesAndTheirJapanese(cases);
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
    ExpectWholeSentencesAndTheirJapanese(cases);
}

}  // namespace
