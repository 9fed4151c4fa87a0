// e2j translate on what software runs on, is kept on or is shown on: a
// system, a disk, the web, an operating system's name.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "on" before a system is where a thing runs or is kept (Linux上で,
// ディスク上に), while on a table or a desk a thing lies on top of it (の上に).
TEST(E2jPlatforms, OnASystemIsWhereSoftwareRunsNotOnTopOfIt) {
    StyledTranslation const cases[] = {
        {"The program runs on Linux.", "プログラムは Linux 上で動作する。", "プログラムは Linux 上で動作します。"},
        {"It runs on Windows and macOS.", "それは Windows と macOS 上で動作する。",
         "それは Windows と macOS 上で動作します。"},
        {"The files are on the disk.", "ファイルはディスク上にある。", "ファイルはディスク上にあります。"},
        {"The source code is hosted on GitHub.", "ソースコードは GitHub 上でホストされている。",
         "ソースコードは GitHub 上でホストされています。"},
        {"I saw it on the Internet.", "私はインターネット上でそれを見た。", "私はインターネット上でそれを見ました。"},
        {"The book is on the table.", "本はテーブルの上にある。", "本はテーブルの上にあります。"},
    };
    ExpectPlainAndPolite(cases);
}

// A host is a machine first, and hosting software is ホストする; hosting an
// event is organising it (主催).  The compounds of host stay whole.
TEST(E2jPlatforms, HostingSoftwareAndHostingAnEvent) {
    StyledTranslation const cases[] = {
        {"This ID uniquely identifies the host.", "この ID は一意にホストを識別する。", "この ID は一意にホストを識別します。"},
        {"The script copies the file to a remote host.", "スクリプトはリモートホストにファイルをコピーする。",
         "スクリプトはリモートホストにファイルをコピーします。"},
        {"Set the host name.", "ホスト名を設定しろ。", "ホスト名を設定してください。"},
        {"The project is hosted on a server.", "プロジェクトはサーバ上でホストされている。",
         "プロジェクトはサーバ上でホストされています。"},
        {"Our team will host the event.", "私達のチームはイベントを主催する。", "私達のチームはイベントを主催します。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
