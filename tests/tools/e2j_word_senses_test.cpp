// e2j on words whose sense depends on the subject of the text: a word of
// software takes its software reading where the sentence's other words make
// the technical domain active, and its everyday reading elsewhere; words
// only the whole of EDICT has; and plurals of words known as another part
// of speech.  Exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// Where the sentence speaks of software (library, load, startup, version,
// program, input, file, driver), the ambiguous word takes its technical
// reading: ライブラリ, バグ, 実行する, ストリーム, エディタ, 保存する,
// ウィンドウ, 読み込む.
TEST(E2jWordSenses, WordsOfSoftwareTakeTheirTechnicalReading) {
    StyledTranslation const cases[] = {
        {"The library is loaded at startup.", "ライブラリは起動で読み込まれる。", "ライブラリは起動で読み込まれます。"},
        {"The bug was fixed in version 2.", "バグはバージョン２で直された。", "バグはバージョン２で直されました。"},
        {"Run the program.", "プログラムを実行しろ。", "プログラムを実行してください。"},
        {"The stream editor reads the input.", "ストリームエディタは入力を読む。", "ストリームエディタは入力を読みます。"},
        {"Save the file.", "ファイルを保存しろ。", "ファイルを保存してください。"},
        {"The kernel loads the driver.", "カーネルはドライバを読み込む。", "カーネルはドライバを読み込みます。"},
    };
    ExpectPlainAndPolite(cases);
}

// The same words where nothing speaks of software keep the reading a
// learner's dictionary gives first.
TEST(E2jWordSenses, EverydayWordsKeepTheirEverydayReading) {
    StyledTranslation const cases[] = {
        {"I went to the library.", "私は図書館に行った。", "私は図書館に行きました。"},
        {"There is a bug on the leaf.", "葉の上に虫がいる。", "葉の上に虫がいます。"},
        {"I run every morning.", "私は毎朝走る。", "私は毎朝走ります。"},
        {"The carpenter has a new tool.", "大工は新しい道具を持っている。", "大工は新しい道具を持っています。"},
        {"He saved the child.", "彼は子供を救った。", "彼は子供を救いました。"},
        {"The editor of the newspaper is busy.", "新聞の編集者は忙しい。", "新聞の編集者は忙しいです。"},
        {"Open the window.", "窓を開けろ。", "窓を開けてください。"},
        {"I lost my key.", "私は私の鍵を失った。", "私は私の鍵を失いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words of documentation that only EDICT's entries not marked common give.
TEST(E2jWordSenses, WordsOnlyTheWholeOfEdictHas) {
    StyledTranslation const cases[] = {
        {"The spreadsheet is large.", "スプレッドシートは大きい。", "スプレッドシートは大きいです。"},
        {"Update the firmware.", "ファームウェアを更新しろ。", "ファームウェアを更新してください。"},
        {"The plumber fixed the sink.", "水道屋は流しを直した。", "水道屋は流しを直しました。"},
        {"The thumbnails of the files are small.", "ファイルのサムネールは小さい。",
         "ファイルのサムネールは小さいです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Plurals of words the lexicon knows as another part of speech: weekdays
// (日曜日に), and a noun EDICT has that is spelt as a verb's -ing form
// ("meetings" of "meet").
TEST(E2jWordSenses, PluralsOfWordsKnownAsAnotherPartOfSpeech) {
    StyledTranslation const cases[] = {
        {"I play tennis on Sundays.", "私は日曜日にテニスをする。", "私は日曜日にテニスをします。"},
        {"We have meetings on Fridays.", "私達は金曜日に会を持っている。", "私達は金曜日に会を持っています。"},
        {"The meetings are long.", "会は長い。", "会は長いです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
