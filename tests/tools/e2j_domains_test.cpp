// e2j translate over the core lexicon: the subject domain that one sentence's
// words activate ("compiler" makes the text technical) decides an ambiguous
// word in that sentence and in the sentences after it ("bug" is then バグ,
// not 虫); each text of a run is a document of its own.  Words of software's
// texts whose everyday reading is another take either by the sentence's
// other words, and a word no dictionary holds that is written as a command,
// a file or an option counts for software too.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jDomains, ADomainSetByOneSentenceDecidesAnAmbiguousWordInTheNext) {
    StyledTranslation const cases[] = {
        {"I found a bug.", "私は虫を見つけた。", "私は虫を見つけました。"},
        {"The compiler found a bug.", "コンパイラはバグを見つけた。", "コンパイラはバグを見つけました。"},
        {"The compiler failed. I found a bug.", "コンパイラは失敗した。 私はバグを見つけた。",
         "コンパイラは失敗しました。 私はバグを見つけました。"},
        // Only forward.
        {"I found a bug. The compiler failed.", "私は虫を見つけた。 コンパイラは失敗した。",
         "私は虫を見つけました。 コンパイラは失敗しました。"},
        // The text before this one activated the domain; this one is a
        // document of its own.
        {"There is a bug on the flower.", "花の上に虫がいる。", "花の上に虫がいます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Each word read both ways: in an everyday sentence, and beside the words
// of software that make the sentence technical.
TEST(E2jDomains, AnAmbiguousWordTakesItsSoftwareReadingOnlyInSoftwaresTexts) {
    StyledTranslation const cases[] = {
        {"The flag on the roof is red.", "屋根の上の旗は赤い。", "屋根の上の旗は赤いです。"},
        {"The compiler ignores this flag.", "コンパイラはこのフラグを無視する。",
         "コンパイラはこのフラグを無視します。"},
        {"Our clients are very happy.", "私達の顧客はとても幸せだ。", "私達の顧客はとても幸せです。"},
        {"The client connects to the server.", "クライアントはサーバに接続する。",
         "クライアントはサーバに接続します。"},
        {"They live in a remote village.", "彼らは遠い村に住んでいる。", "彼らは遠い村に住んでいます。"},
        {"The script copies the file to a remote host.", "スクリプトはリモートホストにファイルをコピーする。",
         "スクリプトはリモートホストにファイルをコピーします。"},
        {"The police control the traffic.", "警察は交通を管理する。", "警察は交通を管理します。"},
        {"The kernel controls every device.", "カーネルは全てのデバイスを制御する。",
         "カーネルは全てのデバイスを制御します。"},
        {"Her argument was clear.", "彼女の議論は明らかだった。", "彼女の議論は明らかでした。"},
        {"Give the list of arguments to the function.", "関数に引数のリストを与えろ。",
         "関数に引数のリストを与えてください。"},
        {"The architecture of the old church is beautiful.", "古い教会の建築は美しい。",
         "古い教会の建築は美しいです。"},
        {"This package supports the arm64 architecture.", "このパッケージは arm64 アーキテクチャをサポートする。",
         "このパッケージは arm64 アーキテクチャをサポートします。"},
    };
    ExpectPlainAndPolite(cases);
}

// "tool" and "value" alone are everyday words; a command's name or a path
// beside them makes the sentence one of software.
TEST(E2jDomains, AnUnknownWordWrittenAsCodeCountsForSoftware) {
    StyledTranslation const cases[] = {
        {"We use this tool in the garden.", "私達は庭でこの道具を使う。", "私達は庭でこの道具を使います。"},
        {"The usermod tool changes the value.", "usermod ツールは値を変える。", "usermod ツールは値を変えます。"},
        {"The tool reads /etc/hosts and changes the value.", "ツールは /etc/hosts を読んで、値を変える。",
         "ツールは /etc/hosts を読んで、値を変えます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words whose first sense in EDICT is one a reader of software's texts
// never means (呪咀 for hex, 運行 for service, 隔て for partition, 自由 for
// free memory, 手動のページ for a manual page, 叩く for invoke, 最速化 for
// optimize, ライト級 for lightweight, 妥当 for valid), and adverbs in -ly
// made from the adjectives the dictionaries know (一意に, 美しく, 別々に).
TEST(E2jDomains, SoftwaresWordsAndAdverbsOfKnownAdjectives) {
    StyledTranslation const cases[] = {
        {"The daemon writes its output in hex.", "デーモンは十六進数でその出力を書く。",
         "デーモンは十六進数でその出力を書きます。"},
        {"The service starts at boot.", "サービスは起動時に始まる。", "サービスは起動時に始まります。"},
        {"The disk has three partitions.", "ディスクはパーティションを三つ持っている。",
         "ディスクはパーティションを三つ持っています。"},
        {"The command shows the free memory.", "コマンドは空きメモリを表示する。",
         "コマンドは空きメモリを表示します。"},
        {"Each user is uniquely identified by the server.", "各ユーザーが一意にサーバによって識別される。",
         "各ユーザーが一意にサーバによって識別されます。"},
        {"Read the manual page for details.", "詳細についてはマニュアルページを読め。",
         "詳細についてはマニュアルページを読んでください。"},
        {"The shell invokes the script.", "シェルはスクリプトを呼び出す。", "シェルはスクリプトを呼び出します。"},
        {"The library provides bindings for Python.", "ライブラリは Python のためのバインディングを提供する。",
         "ライブラリは Python のためのバインディングを提供します。"},
        {"The compiler optimizes the code.", "コンパイラはコードを最適化する。", "コンパイラはコードを最適化します。"},
        {"The kernel module is a lightweight driver.", "カーネルモジュールは軽量のドライバだ。",
         "カーネルモジュールは軽量のドライバです。"},
        {"This ticket is valid for one year.", "この切符は一年有効だ。", "この切符は一年有効です。"},
        {"She sings beautifully.", "彼女は美しく歌う。", "彼女は美しく歌います。"},
        {"The server stores each value separately.", "サーバは別々に各値を保存する。",
         "サーバは別々に各値を保存します。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
