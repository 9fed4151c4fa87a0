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

// Words of software's texts read both ways, each in a sentence of everyday
// life and in one of a program: a stack of plates and a thread's stack, a
// door's handle and a function that handles errors, shoes that match a dress
// and the lines a pattern matches, a song composed and a text composed of
// sections, a tree in a garden and a directory tree, a class at nine and a
// module's classes, a reply by mail and a server's response, time that
// passes and tests that pass, a hand raised and an exception raised, a
// letter's address and a packet's, a gift wrapped and a library wrapped, a
// man who works and a script that works, a solution found and one sold, a
// view from a hill and a file viewed, a tree's branch and a repository's,
// the sun that sets and a value set, a shop's manager and a package manager,
// a deadline extended and an editor extended, a road that splits and a file
// split.
TEST(E2jDomains, WordsOfProgramsAndTheirEverydayReadings) {
    StyledTranslation const cases[] = {
        {"There is a stack of plates on the table.", "テーブルの上に皿の山がある。", "テーブルの上に皿の山があります。"},
        {"Each thread has its own stack.", "各スレッドがそれ自身のスタックを持っている。",
         "各スレッドがそれ自身のスタックを持っています。"},
        {"Turn the handle to open the door.", "ドアを開けるために取っ手を回せ。", "ドアを開けるために取っ手を回してください。"},
        {"She handles the children well.", "彼女は上手に子供を扱う。", "彼女は上手に子供を扱います。"},
        {"The compiler handles each case.", "コンパイラは各場合を処理する。", "コンパイラは各場合を処理します。"},
        {"Her shoes match her dress.", "彼女の靴は彼女のドレスに合う。", "彼女の靴は彼女のドレスに合います。"},
        {"The program prints the matching lines.", "プログラムは一致する行を表示する。", "プログラムは一致する行を表示します。"},
        {"The song was composed by her father.", "歌は彼女の父によって作曲された。", "歌は彼女の父によって作曲されました。"},
        {"The document is composed of several sections.", "文書はいくつかの節から構成される。",
         "文書はいくつかの節から構成されます。"},
        {"The modules are composed of small functions.", "モジュールは小さい関数から構成される。",
         "モジュールは小さい関数から構成されます。"},
        {"There is a tall tree in the garden.", "庭に高い木がある。", "庭に高い木があります。"},
        {"The parser builds a tree of nodes.", "パーサはノードのツリーをビルドする。", "パーサはノードのツリーをビルドします。"},
        {"The command prints the directory tree.", "コマンドはディレクトリツリーを表示する。",
         "コマンドはディレクトリツリーを表示します。"},
        {"The module defines two classes and a function.", "モジュールは二つのクラスと関数を定義する。",
         "モジュールは二つのクラスと関数を定義します。"},
        {"Thank you for your quick response.", "あなたの迅速な返事をありがとう。", "あなたの迅速な返事をありがとうございます。"},
        {"The server sends a response to each request.", "サーバは各リクエストに応答を送る。",
         "サーバは各リクエストに応答を送ります。"},
        {"Time passed quickly.", "時間は速く過ぎた。", "時間は速く過ぎました。"},
        {"All tests passed.", "全てのテストは通った。", "全てのテストは通りました。"},
        {"She raised her hand.", "彼女は彼女の手を挙げた。", "彼女は彼女の手を挙げました。"},
        {"The parser raises an exception.", "パーサは例外を発生させる。", "パーサは例外を発生させます。"},
        {"Write your address on the envelope.", "封筒にあなたの住所を書け。", "封筒にあなたの住所を書いてください。"},
        {"The program sends the packet to this address.", "プログラムはこのアドレスにパケットを送る。",
         "プログラムはこのアドレスにパケットを送ります。"},
        {"She wrapped the gift.", "彼女は贈り物を包んだ。", "彼女は贈り物を包みました。"},
        {"This library wraps the C API.", "このライブラリは C API をラップする。", "このライブラリは C API をラップします。"},
        {"He works at a bank.", "彼は銀行で働く。", "彼は銀行で働きます。"},
        {"The script works with Python 3.", "スクリプトは Python ３で動作する。", "スクリプトは Python ３で動作します。"},
        {"We found a good solution.", "私達は良い解決策を見つけた。", "私達は良い解決策を見つけました。"},
        {"The package is a complete solution for backups.", "パッケージはバックアップのための完全なソリューションだ。",
         "パッケージはバックアップのための完全なソリューションです。"},
        {"We enjoyed the view from the hill.", "私達は丘から眺めを楽しんだ。", "私達は丘から眺めを楽しみました。"},
        {"Use the arrow keys to view the file.", "ファイルを表示するために矢キーを使え。",
         "ファイルを表示するために矢キーを使ってください。"},
        {"The branch of the tree broke.", "木の枝は壊した。", "木の枝は壊しました。"},
        {"Delete the old branch from the repository.", "リポジトリから古いブランチを消せ。",
         "リポジトリから古いブランチを消してください。"},
        {"The sun sets at six.", "太陽は六時に沈む。", "太陽は六時に沈みます。"},
        {"The variable is set to the default.", "変数はデフォルトに設定される。", "変数はデフォルトに設定されます。"},
        {"The manager of the shop is kind.", "店の管理者は親切だ。", "店の管理者は親切です。"},
        {"The package manager installs the packages.", "パッケージマネージャはパッケージをインストールする。",
         "パッケージマネージャはパッケージをインストールします。"},
        {"We extended the deadline.", "私達は締切を延長した。", "私達は締切を延長しました。"},
        {"The plugin extends the editor.", "プラグインはエディタを拡張する。", "プラグインはエディタを拡張します。"},
        {"The road splits here.", "道はここで分かれる。", "道はここで分かれます。"},
        {"The tool splits the file.", "ツールはファイルを分割する。", "ツールはファイルを分割します。"},
        {"The daemon shapes the network traffic on the server.",
         "デーモンはサーバ上のネットワークトラフィックをシェイプする。",
         "デーモンはサーバ上のネットワークトラフィックをシェイプします。"},
        {"The traffic was heavy this morning.", "交通は今朝重かった。", "交通は今朝重かったです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words whose first sense in EDICT is not the one a learner's dictionary
// gives first (偉い for greater, 鍵盤 for keyboard, イド for ID, 切り替える
// for convert, 蓄える for develop, 充実 for enhancements, 広々 for extensive,
// 回収 for collection, 異質 for different, 簡素 for simple, 成績 for results,
// 組む for link, 州 for state, どうやら for possibly, 注する
// for annotate, トランク for boot, 運び for progress, 絶頂 for top, 束の間
// for moment, 空疎 for empty, はめる for insert): the learner's reading, in
// either kind of text.
TEST(E2jDomains, ALearnersFirstReadingWhereEdictRanksARarerOneFirst) {
    StyledTranslation const cases[] = {
        {"The number must be greater than ten.", "数は十より大きくなければならない。",
         "数は十より大きくなければなりません。"},
        {"That is a great tool.", "それは素晴らしい道具だ。", "それは素晴らしい道具です。"},
        {"The laptop has a small keyboard.", "ノートは小さいキーボードを持っている。",
         "ノートは小さいキーボードを持っています。"},
        {"Each process has a unique ID.", "各プロセスが一意な ID を持っている。", "各プロセスが一意な ID を持っています。"},
        {"The script converts the file.", "スクリプトはファイルを変換する。", "スクリプトはファイルを変換します。"},
        {"They developed a new product.", "彼らは新しい製品を開発した。", "彼らは新しい製品を開発しました。"},
        {"The new version has several enhancements.", "新しいバージョンはいくつかの機能拡張を持っている。",
         "新しいバージョンはいくつかの機能拡張を持っています。"},
        {"The project has extensive documentation.", "プロジェクトは広範なドキュメントを持っている。",
         "プロジェクトは広範なドキュメントを持っています。"},
        {"The museum has a large collection of paintings.", "博物館は絵画の大きいコレクションを持っている。",
         "博物館は絵画の大きいコレクションを持っています。"},
        {"The two answers are different.", "二つの答えは異なっている。", "二つの答えは異なっています。"},
        {"This is a simple question.", "これは簡単な質問だ。", "これは簡単な質問です。"},
        {"The results of the exam were good.", "試験の結果は良かった。", "試験の結果は良かったです。"},
        {"Click the link.", "リンクをクリックしろ。", "リンクをクリックしてください。"},
        {"The linker links the object files.", "リンカはオブジェクトファイルをリンクする。",
         "リンカはオブジェクトファイルをリンクします。"},
        {"The state of the room was terrible.", "部屋の状態はひどかった。", "部屋の状態はひどかったです。"},
        {"The server is possibly slow.", "サーバは場合によっては遅い。", "サーバは場合によっては遅いです。"},
        {"Annotate each function.", "各関数に注釈を付けろ。", "各関数に注釈を付けてください。"},
        {"There is not enough disk space.", "十分なディスク容量がない。", "十分なディスク容量がありません。"},
        {"Type a sequence of key strokes.", "キーストロークの連続を入力しろ。", "キーストロークの連続を入力してください。"},
        {"Each event has a name.", "各イベントが名前を持っている。", "各イベントが名前を持っています。"},
        {"The content is loaded from the server.", "コンテンツはサーバから読み込まれる。",
         "コンテンツはサーバから読み込まれます。"},
        {"The user agent sends a request.", "ユーザエージェントはリクエストを送る。", "ユーザエージェントはリクエストを送ります。"},
        {"The system boots from the disk.", "システムはディスクから起動する。", "システムはディスクから起動します。"},
        {"It shows the progress of the download.", "それはダウンロードの進捗を表示する。",
         "それはダウンロードの進捗を表示します。"},
        {"The box is on top of the shelf.", "箱は棚の上にある。", "箱は棚の上にあります。"},
        {"At the moment, we are busy.", "現在、私達は忙しい。", "現在、私達は忙しいです。"},
        {"The file is empty.", "ファイルは空だ。", "ファイルは空です。"},
        {"Insert the disk.", "ディスクを挿入しろ。", "ディスクを挿入してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// What one manages to do, one can do: "manage to" is a modal as "can" is,
// not managing in order to do it.
TEST(E2jDomains, ManagingToDoIsBeingAbleToDo) {
    StyledTranslation const cases[] = {
        {"The daemon manages to restart the service.", "デーモンはサービスを再起動することができる。",
         "デーモンはサービスを再起動することができます。"},
        {"She managed to finish the work.", "彼女は仕事を終えることができた。", "彼女は仕事を終えることができました。"},
        {"The daemon manages the service.", "デーモンはサービスを管理する。", "デーモンはサービスを管理します。"},
    };
    ExpectPlainAndPolite(cases);
}

// A compound the dictionary holds whole keeps its own Japanese after a verb
// and beside a place phrase, where its words' semantics used to make the
// words read one by one win, and in software's texts, where each word's
// domain counted once and the compound's once; a compound of no domain
// still gives way there to its words ("current value" 時価 in EDICT).
TEST(E2jDomains, ACompoundTheDictionaryHoldsIsReadWhole) {
    StyledTranslation const cases[] = {
        {"She bought the black tea in the town.", "彼女は町で紅茶を買った。", "彼女は町で紅茶を買いました。"},
        {"He drank cold water in the kitchen.", "彼は台所で冷水を飲んだ。", "彼は台所で冷水を飲みました。"},
        {"My father drinks black coffee every morning.", "私の父は毎朝ブラックコーヒーを飲む。",
         "私の父は毎朝ブラックコーヒーを飲みます。"},
        {"The editor shows the active window on the desktop.",
         "エディタはデスクトップ上のアクティブウィンドウを表示する。",
         "エディタはデスクトップ上のアクティブウィンドウを表示します。"},
        {"The function returns the current value.", "関数は現在の値を返す。", "関数は現在の値を返します。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words of documentation that were left in English: an adverb in -ly of an
// adjective no dictionary derives it from, and a verb whose particle or
// preposition no reading took ("speeds up", "based upon").
TEST(E2jDomains, DocumentationsAdverbsAndVerbsWithAParticle) {
    StyledTranslation const cases[] = {
        {"The tool compares files visually.", "ツールは視覚的にファイルを比べる。", "ツールは視覚的にファイルを比べます。"},
        {"This is a music tracker program based upon the AHX.", "これは AHX に基づく音楽トラッカープログラムだ。",
         "これは AHX に基づく音楽トラッカープログラムです。"},
        {"The cache speeds up the build.", "キャッシュはビルドを高速化する。", "キャッシュはビルドを高速化します。"},
        {"The libraries that make up the framework are separate modules.",
         "フレームワークを構成するライブラリは別々なモジュールだ。",
         "フレームワークを構成するライブラリは別々なモジュールです。"},
        {"The filter filters out files that match the pattern.", "フィルターはパターンに一致するファイルを除外する。",
         "フィルターはパターンに一致するファイルを除外します。"},
        {"It is kept for backward compatibility.", "それは後方互換性のために保たれる。",
         "それは後方互換性のために保たれます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words EDICT ranks a rare or an everyday translation first for: the
// everyday one stays where the sentence is no software's, software's own
// takes over beside its words.
TEST(E2jDomains, SoftwaresWordsWhereEdictRanksARareOrEverydayOneFirst) {
    StyledTranslation const cases[] = {
        {"She has two siblings.", "彼女は兄弟が二人いる。", "彼女は兄弟が二人います。"},
        {"The node lists its siblings.", "ノードはその兄弟を列挙する。", "ノードはその兄弟を列挙します。"},
        {"The book is a compilation of his letters.", "本は彼の手紙の編集だ。", "本は彼の手紙の編集です。"},
        {"The compilation of the kernel failed.", "カーネルのコンパイルは失敗した。",
         "カーネルのコンパイルは失敗しました。"},
        {"Pay at the counter.", "カウンターで払え。", "カウンターで払ってください。"},
        {"The tool resets the packet counters.", "ツールはパケットカウンターをリセットする。",
         "ツールはパケットカウンターをリセットします。"},
        {"The package includes a tutorial for new users.", "パッケージは新しいユーザーのためのチュートリアルを含む。",
         "パッケージは新しいユーザーのためのチュートリアルを含みます。"},
        {"The plugin provides audio sources and sinks.", "プラグインはオーディオソースとシンクを提供する。",
         "プラグインはオーディオソースとシンクを提供します。"},
        {"The cough was persistent.", "咳は持続的だった。", "咳は持続的でした。"},
        {"The kernel keeps a persistent cache of the files.", "カーネルはファイルの永続的なキャッシュを保つ。",
         "カーネルはファイルの永続的なキャッシュを保ちます。"},
        {"She is a sophisticated woman.", "彼女は洗練された女だ。", "彼女は洗練された女です。"},
        {"The program uses a sophisticated algorithm.", "プログラムは高度なアルゴリズムを使う。",
         "プログラムは高度なアルゴリズムを使います。"},
        {"The debugger needs no intrusive changes to the code.", "デバッガはコードの侵入的な変更を必要としない。",
         "デバッガはコードの侵入的な変更を必要としません。"},
        {"The solver finds the root cause of each failure.", "ソルバーは各失敗の根本原因を見つける。",
         "ソルバーは各失敗の根本原因を見つけます。"},
        {"She analyzed the problem.", "彼女は問題を分析した。", "彼女は問題を分析しました。"},
        {"The tool analyzes the log files.", "ツールはログファイルを解析する。", "ツールはログファイルを解析します。"},
        {"We descended the stairs.", "私達は階段を降りた。", "私達は階段を降りました。"},
        {"The command descends into each directory.", "コマンドは各ディレクトリの中へ降りる。",
         "コマンドは各ディレクトリの中へ降ります。"},
        {"Make a symbolic link to the file.", "ファイルのシンボリックリンクを作れ。",
         "ファイルのシンボリックリンクを作ってください。"},
        {"The index of the book is long.", "本の索引は長い。", "本の索引は長いです。"},
        {"The tool indexes the files.", "ツールはファイルをインデックス化する。", "ツールはファイルをインデックス化します。"},
        {"This method is fast.", "この方法は速い。", "この方法は速いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A name of a programming language, a maintainer's keeping and the words of
// software alone make a sentence software's, so that a library in it is
// ライブラリ with no other word of software beside it; the words near a
// cloud tell the sky's from the servers'.
TEST(E2jDomains, NamesOfLanguagesAndWordsOfSoftwareAloneCountForSoftware) {
    StyledTranslation const cases[] = {
        {"I borrowed a book from the library.", "私は図書館から本を借りた。", "私は図書館から本を借りました。"},
        {"The library is written in Haskell.", "ライブラリは Haskell で書かれている。",
         "ライブラリは Haskell で書かれています。"},
        {"This is a C library for reading images.", "これは画像を読むための C ライブラリだ。",
         "これは画像を読むための C ライブラリです。"},
        {"We read books in the library.", "私達は図書館で本を読んだ。", "私達は図書館で本を読みました。"},
        {"A dark cloud covered the sky.", "暗い雲が空を覆った。", "暗い雲が空を覆いました。"},
        {"The data is stored in the cloud.", "データはクラウドで保存される。", "データはクラウドで保存されます。"},
        {"Nobody maintains this library now.", "誰も今このライブラリを保守しない。",
         "誰も今このライブラリを保守しません。"},
        {"The headers of the library are installed.", "ライブラリのヘッダはインストールされる。",
         "ライブラリのヘッダはインストールされます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Verbs of nouns and adverbs of adjectives that were left in English
// ("maskedされる", "graphicallyに").
TEST(E2jDomains, VerbsOfNounsAndAdverbsOfAdjectivesLeftInEnglish) {
    StyledTranslation const cases[] = {
        {"The value is masked by the kernel.", "値はカーネルによってマスクされる。", "値はカーネルによってマスクされます。"},
        {"The text is quoted by the shell.", "テキストはシェルによって引用される。", "テキストはシェルによって引用されます。"},
        {"The program is forming a list of files.", "プログラムはファイルのリストを形成している。",
         "プログラムはファイルのリストを形成しています。"},
        {"The module is interfacing with the kernel.", "モジュールはカーネルと連携している。",
         "モジュールはカーネルと連携しています。"},
        {"Interfaces for reading logs.", "ログを読むためのインターフェース。", "ログを読むためのインターフェース。"},
        {"The card has an interface with two ports.", "カードは二つのポートとのインターフェースを持っている。",
         "カードは二つのポートとのインターフェースを持っています。"},
        {"The tool shows the data graphically.", "ツールはグラフィカルにデータを表示する。",
         "ツールはグラフィカルにデータを表示します。"},
        {"The server can be managed remotely.", "サーバはリモートで管理することができる。",
         "サーバはリモートで管理することができます。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
