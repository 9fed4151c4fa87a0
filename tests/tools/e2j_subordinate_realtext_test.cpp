// e2j on the subordinate clauses and sentence openers of README prose: the
// adverbs and answers that open a sentence, the conjunctions of time that
// take the dictionary form, and comparisons of adverbs.  Each sentence must
// parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A sentence adverb of several words opens the clause with its comma, as a
// one-word one does; "Yes" answers on its own or opens a clause.
TEST(E2jSubordinateRealText, SentenceAdverbsAndAnswersOpenTheClause) {
    StyledTranslation const cases[] = {
        {"Yes.", "はい。", "はい。"},
        {"Yes, you can use this program.", "はい、あなたはこのプログラムを使うことができる。",
         "はい、あなたはこのプログラムを使うことができます。"},
        {"For now, the program is free.", "今のところ、プログラムは自由だ。", "今のところ、プログラムは自由です。"},
        {"Either way, read the manual.", "いずれにしても、マニュアルを読め。",
         "いずれにしても、マニュアルを読んでください。"},
        {"OTOH, the file is old.", "一方、ファイルは古い。", "一方、ファイルは古いです。"},
        {"At the very least, read the manual.", "少なくとも、マニュアルを読め。",
         "少なくとも、マニュアルを読んでください。"},
        {"More specifically, the program uses the file.", "より具体的には、プログラムはファイルを使う。",
         "より具体的には、プログラムはファイルを使います。"},
        {"Besides, the file is old.", "その上、ファイルは古い。", "その上、ファイルは古いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "more" before an adverb is より before its Japanese; "more" before an
// adjective still leaves the comparison to より after what is compared with.
TEST(E2jSubordinateRealText, MoreBeforeAnAdverb) {
    StyledTranslation const cases[] = {
        {"The program stops more slowly in this mode.", "プログラムはこのモードでよりゆっくり止まる。",
         "プログラムはこのモードでよりゆっくり止まります。"},
        {"You can use the program more effectively.", "あなたはより効果的にプログラムを使うことができる。",
         "あなたはより効果的にプログラムを使うことができます。"},
        {"He is more interesting than John.", "彼はジョンより面白い。", "彼はジョンより面白いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "until", "whenever" and "as soon as" put the clause in its dictionary
// form whatever the main clause's tense, with まで, たびに or とすぐに; a
// noun or a な adjective before まで takes である.  "as soon as possible"
// is one adverb.
TEST(E2jSubordinateRealText, ClausesOfTimeTakeTheDictionaryForm) {
    StyledTranslation const cases[] = {
        {"Wait until the build is finished.", "ビルドが終えられるまで、待て。",
         "ビルドが終えられるまで、待ってください。"},
        {"Do not delete the file until the program is available.",
         "プログラムが利用可能であるまで、ファイルを消すな。",
         "プログラムが利用可能であるまで、ファイルを消さないでください。"},
        {"Whenever you run the program, it shows a message.",
         "あなたがプログラムを実行するたびに、それはメッセージを表示する。",
         "あなたがプログラムを実行するたびに、それはメッセージを表示します。"},
        {"Whenever it ran, it failed.", "それが走るたびに、それは失敗した。",
         "それが走るたびに、それは失敗しました。"},
        {"As soon as you decide it, start the process.", "あなたがそれを決めるとすぐに、プロセスを始めろ。",
         "あなたがそれを決めるとすぐに、プロセスを始めてください。"},
        {"The files should be converted as soon as possible.",
         "ファイルはできるだけ早く変換されるべきだ。",
         "ファイルはできるだけ早く変換されるべきです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "at your own risk" and "on its own" are adverbs over the possessive with
// "own"; "the above" names what was said above (上記の, 上記).
TEST(E2jSubordinateRealText, OwnAndAboveBeforeANoun) {
    StyledTranslation const cases[] = {
        {"If you want to use your own locale, install the package.",
         "あなたがあなた自身のロケールを使いたかったら、パッケージをインストールしろ。",
         "あなたがあなた自身のロケールを使いたかったら、パッケージをインストールしてください。"},
        {"Use the program at your own risk.", "自己責任でプログラムを使え。", "自己責任でプログラムを使ってください。"},
        {"On its own, the program reads the file.", "単独で、プログラムはファイルを読む。",
         "単独で、プログラムはファイルを読みます。"},
        {"The above example is old.", "上記の例は古い。", "上記の例は古いです。"},
        {"The above is not a complete list.", "上記は完全なリストではない。", "上記は完全なリストではありません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A note on an option or a function in the present of the third person
// leaves the thing it describes unsaid, with its subordinate clause before
// it in either order; a subject, when there is one, is still taken.
TEST(E2jSubordinateRealText, NotesWithoutTheirSubject) {
    StyledTranslation const cases[] = {
        {"Has no effect unless the option is used.", "オプションが使われる場合を除いて、効果を持っていない。",
         "オプションが使われる場合を除いて、効果を持っていません。"},
        {"Shows a message when the program stops.", "プログラムが止まるとき、メッセージを表示する。",
         "プログラムが止まるとき、メッセージを表示します。"},
        {"If the program stops, shows a message.", "プログラムが止まったら、メッセージを表示する。",
         "プログラムが止まったら、メッセージを表示します。"},
        {"Prints the version and exits.", "バージョンを表示して、終了する。", "バージョンを表示して、終了します。"},
        {"The dog eats meat.", "犬は肉を食べる。", "犬は肉を食べます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Openers of README prose that are no adverb: thanks to the people named
// after "to" (に), a place at the start of something (の初めに), a place in
// the text before "is" (以下にある), what was said earlier (以前に), and a
// quoted piece of a phrase that opens with its conjunction, kept in English.
TEST(E2jSubordinateRealText, ThanksPlacesAndQuotedPieces) {
    StyledTranslation const cases[] = {
        {"Many thanks to all the people.", "全ての人にどうもありがとう。", "全ての人にどうもありがとうございます。"},
        {"At the beginning of the file, there is a header.", "ファイルの初めに、ヘッダがある。",
         "ファイルの初めに、ヘッダがあります。"},
        {"Below is a list of options:", "オプションのリストが以下にある：", "オプションのリストが以下にあります："},
        {"Following is an example.", "例が以下にある。", "例が以下にあります。"},
        {"As described earlier, the file is old.", "以前に記述されたように、ファイルは古い。",
         "以前に記述されたように、ファイルは古いです。"},
        {"The \"and coordination\" part is important.", "「and coordination」部分は重要だ。",
         "「and coordination」部分は重要です。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
