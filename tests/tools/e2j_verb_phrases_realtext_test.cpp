// e2j on the verb phrases of README prose: adverbs between be and what it
// says, or between a verb and its object; "own" after an owner; "only"
// before a noun phrase.  Each sentence must parse whole (a sentence over
// all of it, not glue) and give its exact Japanese in plain and in polite
// style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// An adverb after be goes before the noun phrase or the phrase be takes,
// which keeps its copula or its ある; "just" and "only" before a noun are
// 単に and ただの, never a だけ before the noun.
TEST(E2jVerbPhrasesRealText, AdverbsBetweenBeAndItsComplement) {
    StyledTranslation const cases[] = {
        {"This is probably the best way.", "これはおそらく一番良い方法だ。", "これはおそらく一番良い方法です。"},
        {"It is only a program.", "それはただのプログラムだ。", "それはただのプログラムです。"},
        {"It is just a program.", "それは単にプログラムだ。", "それは単にプログラムです。"},
        {"The file is currently in the archive.", "ファイルは現在アーカイブの中にある。",
         "ファイルは現在アーカイブの中にあります。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An adverb between a verb and its object goes before the object, which
// keeps its particle (を, or に before 注意する).
TEST(E2jVerbPhrasesRealText, AdverbsBetweenAVerbAndItsObject) {
    StyledTranslation const cases[] = {
        {"See also the manual.", "またマニュアルを見ろ。", "またマニュアルを見てください。"},
        {"Note especially the following:", "特に以下に注意しろ：", "特に以下に注意してください："},
        {"You should ideally include a test.", "あなたは理想的にはテストを含むべきだ。",
         "あなたは理想的にはテストを含むべきです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "own" after a possessive or a noun's "'s" is 自身の after the owner,
// whose の goes ("its" is それ); alone, the thing owned is もの and takes
// the object's particle.
TEST(E2jVerbPhrasesRealText, OwnAfterItsOwner) {
    StyledTranslation const cases[] = {
        {"It has its own API.", "それはそれ自身の API を持っている。", "それはそれ自身の API を持っています。"},
        {"The developers can provide their own files.", "開発者は彼ら自身のファイルを提供することができる。",
         "開発者は彼ら自身のファイルを提供することができます。"},
        {"The tests use the program's own engine.", "テストはプログラム自身のエンジンを使う。",
         "テストはプログラム自身のエンジンを使います。"},
        {"Create your own.", "あなた自身のものを作成しろ。", "あなた自身のものを作成してください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "only" or "just" before a noun phrase is のみ after it, and the phrase
// keeps its particle: を as an object, が as a subject (not は), ではなく
// after "not".
TEST(E2jVerbPhrasesRealText, OnlyBeforeANounPhrase) {
    StyledTranslation const cases[] = {
        {"Highlight only the changed lines.", "変えられた行のみを強調表示しろ。", "変えられた行のみを強調表示してください。"},
        {"Only the files are installed.", "ファイルのみがインストールされる。", "ファイルのみがインストールされます。"},
        {"It handles any method, not just GET.", "それは GET のみではなく方法を扱う。",
         "それは GET のみではなく方法を扱います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An intransitive verb's -ing form after a noun, and "not" with a participle
// phrase after one, say more of the noun in plain form before it, the -ing
// form in its dictionary form (住んでいる, not 住んでい).
TEST(E2jVerbPhrasesRealText, ParticiplePhrasesAfterANoun) {
    StyledTranslation const cases[] = {
        {"The notes are for people living in Japan.", "注記は日本に住んでいる人のためにある。",
         "注記は日本に住んでいる人のためにあります。"},
        {"It stops the processes running in the background.", "それはバックグランドで動作するプロセスを止める。",
         "それはバックグランドで動作するプロセスを止めます。"},
        {"The files not used by the program are old.", "プログラムによって使われないファイルは古い。",
         "プログラムによって使われないファイルは古いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "one" after an adjective, a noun or a quoted name is もの, with the
// adjective's attributive ending or の before it.
TEST(E2jVerbPhrasesRealText, OneStandingForANoun) {
    StyledTranslation const cases[] = {
        {"It is a new one.", "それは新しいものだ。", "それは新しいものです。"},
        {"Integrate an existing one.", "既存のものをまとめろ。", "既存のものをまとめてください。"},
        {"It uses the default one.", "それはデフォルトのものを使う。", "それはデフォルトのものを使います。"},
        {"The version is the \"posix\" one.", "バージョンは「posix」のものだ。", "バージョンは「posix」のものです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Be and a preposition ending the line point at the lines after it: 以下に
// and ある; be ending a line that a list follows is 次のとおりだ.
TEST(E2jVerbPhrasesRealText, BeBeforeTheLinesAfterIt) {
    StyledTranslation const cases[] = {
        {"The list archive is at:", "リストアーカイブは以下にある：", "リストアーカイブは以下にあります："},
        {"The snapshots are in:", "スナップショットは以下にある：", "スナップショットは以下にあります："},
        {"The main components are", "主な部品は次のとおりだ", "主な部品は次のとおりです"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The perfect of "there is" says what there was: が and あった, negated
// なかった; "have" has no word of its own.
TEST(E2jVerbPhrasesRealText, ThereHaveBeen) {
    StyledTranslation const cases[] = {
        {"There has been a change.", "変更があった。", "変更がありました。"},
        {"There have been many books.", "多くの本があった。", "多くの本がありました。"},
        {"There have not been many changes.", "多くの変更がなかった。", "多くの変更がありませんでした。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
