// e2j translate on nouns and loanwords English puts before a noun: Japanese
// makes them a compound or joins them with の, not a な adjective.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jNounModifiers, NounsBeforeANounAreNotNaAdjectives) {
    StyledTranslation const cases[] = {
        {"Reads from standard input.", "標準入力から読む。", "標準入力から読みます。"},
        {"It writes to standard output.", "それは標準出力に書く。", "それは標準出力に書きます。"},
        {"Send your public key.", "あなたの公開鍵を送れ。", "あなたの公開鍵を送ってください。"},
        {"It uses the standard format.", "それは標準の形式を使う。", "それは標準の形式を使います。"},
        {"This is a basic example.", "これは基本的な例だ。", "これは基本的な例です。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
