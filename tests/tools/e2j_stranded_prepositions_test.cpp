// e2j translate on clauses that end in their preposition, whose object is
// the noun the clause says more of: "the printer you asked about", "a chair
// to sit on".  Such sentences fell apart into pieces in English order
// ("椅子あなたは座っています、壊れてい"); each now parses whole, the clause
// goes before its noun and the preposition says nothing in Japanese.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A relative clause without its pronoun, before the sentence's verb or its
// end, whatever the verb's form: plain, progressive or passive.
TEST(E2jStrandedPrepositions, ARelativeClauseEndingInItsPrepositionGoesBeforeItsNoun) {
    StyledTranslation const cases[] = {
        {"The printer you asked about is in the office.", "あなたが尋ねたプリンタは事務所の中にある。",
         "あなたが尋ねたプリンタは事務所の中にあります。"},
        {"The server the data comes from is slow.", "データが来るサーバは遅い。", "データが来るサーバは遅いです。"},
        {"The page the link points to was deleted.", "リンクが指すページは消された。", "リンクが指すページは消されました。"},
        {"I know the house he lives in.", "私は彼が住んでいる家を知っている。", "私は彼が住んでいる家を知っています。"},
        {"The chair you are sitting on is broken.", "あなたが座っている椅子は壊れている。",
         "あなたが座っている椅子は壊れています。"},
        {"The directory the files are stored in is full.", "ファイルが保存されるディレクトリはフルだ。",
         "ファイルが保存されるディレクトリはフルです。"},
        {"Remove the label from the disk it is attached to.", "それがアタッチされるディスクからのラベルを削除しろ。",
         "それがアタッチされるディスクからのラベルを削除してください。"},
        {"Find the room the meeting was moved to.", "会議が移動された部屋を見つけろ。", "会議が移動された部屋を見つけてください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Be left with its preposition says where its subject is: いる for a
// person, ある for a thing.
TEST(E2jStrandedPrepositions, BeLeftWithItsPrepositionSaysWhereTheSubjectIs) {
    StyledTranslation const cases[] = {
        {"Find the directory the file is in.", "ファイルがあるディレクトリを見つけろ。",
         "ファイルがあるディレクトリを見つけてください。"},
        {"This is the room she was in.", "これは彼女がいた部屋だ。", "これは彼女がいた部屋です。"},
        {"The log names the module the old function was in.", "ログは古い関数があったモジュールを名付ける。",
         "ログは古い関数があったモジュールを名付けます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An infinitive after a noun, ending in the preposition whose object is that
// noun, says what the thing is for: its verb in the dictionary form before
// the noun, with no purpose (ために) of its own.
TEST(E2jStrandedPrepositions, AnInfinitiveAfterANounEndingInItsPrepositionSaysWhatTheThingIsFor) {
    StyledTranslation const cases[] = {
        {"The children need a friend to play with.", "子供は遊ぶ友達を必要とする。", "子供は遊ぶ友達を必要とします。"},
        {"He looked for a chair to sit on.", "彼は座る椅子を探した。", "彼は座る椅子を探しました。"},
        {"We need a bigger box to put the books in.", "私達は本を置く大きい箱を必要とする。",
         "私達は本を置く大きい箱を必要とします。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A preposition with its own object after it is not left behind, though
// the words before it would make a relative clause ending in it: it opens
// its phrase of the sentence's verb.
TEST(E2jStrandedPrepositions, APrepositionBeforeItsOwnObjectOpensItsPhrase) {
    StyledTranslation const cases[] = {
        {"The script copies the files the user points to the backup directory.",
         "スクリプトはバックアップディレクトリにユーザーが指すファイルをコピーする。",
         "スクリプトはバックアップディレクトリにユーザーが指すファイルをコピーします。"},
        {"The tool converts every file the user can open to plain text.",
         "ツールはプレーンテキストにユーザーが開けることができる全てのファイルを変換する。",
         "ツールはプレーンテキストにユーザーが開けることができる全てのファイルを変換します。"},
        {"He sends the letters she writes to her mother.", "彼は彼女の母に彼女が書く手紙を送る。",
         "彼は彼女の母に彼女が書く手紙を送ります。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
