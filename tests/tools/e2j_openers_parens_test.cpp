// e2j on README prose that opens with a phrase or a subordinate clause, or
// sets a remark aside in parentheses: where each goes in the Japanese and
// how its verb ends.  Each sentence must parse whole (a sentence over all of
// it, not glue) and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A prepositional phrase before an order keeps its place without a comma.
TEST(E2jOpenersParens, PhraseBeforeAnOrder) {
    StyledTranslation const cases[] = {
        {"In the bug report please include the version.", "バグレポートでバージョンを含んでください。",
         "バグレポートでバージョンを含んでください。"},
        {"For larger changes please send a patch.", "大きい変更のためにパッチを送ってください。",
         "大きい変更のためにパッチを送ってください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "more" alone is the details, an object with を; "for more" says where to
// read them.  "more than" still compares.
TEST(E2jOpenersParens, MoreAsTheDetails) {
    StyledTranslation const cases[] = {
        {"You can read more about the list.", "あなたはリストについて詳細を読むことができる。",
         "あなたはリストについて詳細を読むことができます。"},
        {"Run the script to find out more.", "詳細を調べるためにスクリプトを実行しろ。",
         "詳細を調べるためにスクリプトを実行してください。"},
        {"See the manual for more about the options.", "オプションについての詳細はマニュアルを見ろ。",
         "オプションについての詳細はマニュアルを見てください。"},
        {"See the manual for more.", "詳しくはマニュアルを見ろ。", "詳しくはマニュアルを見てください。"},
        {"It has more than ten files.", "それは十以上のファイルを持っている。",
         "それは十以上のファイルを持っています。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An -ing form after "when" or "if", its subject unsaid, takes the
// dictionary form before とき or なら, with or without an object.
TEST(E2jOpenersParens, ReducedClausesOfAnIngForm) {
    StyledTranslation const cases[] = {
        {"It stops when building it.", "それをビルドするとき、それは止まる。",
         "それをビルドするとき、それは止まります。"},
        {"It stops when running the tests.", "テストを実行するとき、それは止まる。",
         "テストを実行するとき、それは止まります。"},
        {"It works if using a tarball.", "tarボールを使うなら、それは働く。", "tarボールを使うなら、それは働きます。"},
        {"It works (if building from SVN rather than a tarball).",
         "それは働く（tarボールではなく SVN からビルドするなら）。",
         "それは働きます（tarボールではなく SVN からビルドするなら）。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "as per" is に従って.
TEST(E2jOpenersParens, AsPer) {
    StyledTranslation const cases[] = {
        {"It is built as per the instructions.", "それは説明書に従ってビルドされる。",
         "それは説明書に従ってビルドされます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A phrase and its comma open a label as they open a clause.
TEST(E2jOpenersParens, PhraseBeforeALabel) {
    StyledTranslation const cases[] = {
        {"For example, stable versions: 1.0, 1.2", "例えば、安定的なバージョン：１.０、１.２",
         "例えば、安定的なバージョン：１.０、１.２"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A remark of several sentences opens with the first and closes with the
// last; one the writer never closed before the full stop is closed.
TEST(E2jOpenersParens, RemarksAcrossSentences) {
    StyledTranslation const cases[] = {
        {"(This will fail if you built it there.", "（あなたがそこでそれをビルドしたら、これは失敗する。",
         "（あなたがそこでそれをビルドしたら、これは失敗します。"},
        {"You should clean it first.)", "あなたはまずそれを掃除するべきだ。）",
         "あなたはまずそれを掃除するべきです。）"},
        {"Debian does not use it).", "Debian はそれを使わない）。", "Debian はそれを使いません）。"},
        {"It is released under the MIT Licence (see the Copyright file.",
         "それは MIT ライセンスの下でリリースされる（著作権ファイルを見ろ）。",
         "それは MIT ライセンスの下でリリースされます（著作権ファイルを見てください）。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "so" before an order gives the reason for it, as before a statement.
TEST(E2jOpenersParens, SoBeforeAnOrder) {
    StyledTranslation const cases[] = {
        {"It is an installer, so follow the instructions.", "それはインストーラーだから、説明書に従え。",
         "それはインストーラーですから、説明書に従ってください。"},
        {"It rained, so I stayed home.", "雨が降ったから、私は家にいた。", "雨が降りましたから、私は家にいました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
