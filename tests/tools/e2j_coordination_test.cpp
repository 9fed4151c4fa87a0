// e2j on words, phrases and clauses joined by "and", "or" and "but": each
// sentence must parse whole (a sentence over all of it, not glue) and give
// its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A predicate with an auxiliary of its own joined without a comma is a
// clause of the same subject, which Japanese leaves unsaid: after "and" the
// first ends in its i-form (古く、, 自由で、), after "but" in its own form and
// が; the last keeps its auxiliary, negation and the sentence's style.
TEST(E2jCoordination, PredicateWithItsOwnAuxiliaryJoinsAsAClause) {
    StyledTranslation const cases[] = {
        {"The manual is old and has not been updated.", "マニュアルは古く、更新されていない。",
         "マニュアルは古く、更新されていません。"},
        {"The program is free and does not need a license.", "プログラムは自由で、ライセンスを必要としない。",
         "プログラムは自由で、ライセンスを必要としません。"},
        {"The program is old but can still run.", "プログラムは古いが、まだ動作することができる。",
         "プログラムは古いですが、まだ動作することができます。"},
        {"The file may be old and must be updated.", "ファイルは古いかもしれず、更新されなければならない。",
         "ファイルは古いかもしれず、更新されなければなりません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "may", "must" and "must not" ending the first of clauses joined by "and"
// take their i-form and a comma, as a verb does there; "and" is no と.
TEST(E2jCoordination, ModalEndsTheFirstOfClausesJoinedByAnd) {
    StyledTranslation const cases[] = {
        {"You must read the manual and you must keep it.",
         "あなたはマニュアルを読まなければならず、あなたはそれを保たなければならない。",
         "あなたはマニュアルを読まなければならず、あなたはそれを保たなければなりません。"},
        {"The file may be old and the program may be slow.", "ファイルは古いかもしれず、プログラムは遅いかもしれない。",
         "ファイルは古いかもしれず、プログラムは遅いかもしれません。"},
        {"You must not copy the file and you must not sell it.",
         "あなたはファイルをコピーしてはならず、あなたはそれを売ってはいけない。",
         "あなたはファイルをコピーしてはならず、あなたはそれを売ってはいけません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A negated adjective or copula ending the first of clauses joined by "and"
// takes the i-form of ない and a comma (大きくなく、, ではなく、), not と.
TEST(E2jCoordination, NegatedAdjectiveOrCopulaEndsTheFirstOfClausesJoinedByAnd) {
    StyledTranslation const cases[] = {
        {"The dog is not big and the cat is small.", "犬は大きくなく、猫は小さい。", "犬は大きくなく、猫は小さいです。"},
        {"John is not a teacher and Mary is a student.", "ジョンは先生ではなく、メアリーは学生だ。",
         "ジョンは先生ではなく、メアリーは学生です。"},
        {"The room is not quiet and the dog is big.", "部屋は静かではなく、犬は大きい。", "部屋は静かではなく、犬は大きいです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Passive participles joined by "and", "or" or commas are each passive: all
// but the last in the passive's i-form and a comma, or before "or" in its
// dictionary form and か、; be and the tense go with the last.
TEST(E2jCoordination, PassiveParticiplesJoinedAreEachPassive) {
    StyledTranslation const cases[] = {
        {"The program was written and tested by John.", "プログラムは書かれ、ジョンによってテストされた。",
         "プログラムは書かれ、ジョンによってテストされました。"},
        {"The file is written and read by the program.", "ファイルは書かれ、プログラムによって読まれる。",
         "ファイルは書かれ、プログラムによって読まれます。"},
        {"The file is copied, modified, or deleted.", "ファイルはコピーされるか、変更されるか、消される。",
         "ファイルはコピーされるか、変更されるか、消されます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "or later", "and newer", "or higher" after a version: the versions from it
// on, 以降 or 以上 right after it, wherever the noun phrase stands; no だけ
// as "only" would give.
TEST(E2jCoordination, VersionsFromOneOn) {
    StyledTranslation const cases[] = {
        {"You need version 2 or later.", "あなたはバージョン２以降を必要とする。", "あなたはバージョン２以降を必要とします。"},
        {"It requires GCC 4.3 or newer.", "それは GCC ４.３以降を求める。", "それは GCC ４.３以降を求めます。"},
        {"This package needs Perl 5.8 or higher.", "このパッケージは Perl ５.８以上を必要とする。",
         "このパッケージは Perl ５.８以上を必要とします。"},
        {"Solaris 10 and later", "Solaris １０以降", "Solaris １０以降"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// What "and not" sets aside goes first with ではなく and leaves the clause
// affirmative; adverbs joined by "or" keep または; "either" before a choice
// has no word of its own; "with or without" and "one or more" are set words.
TEST(E2jCoordination, SetAsideChoicesAndSetWords) {
    StyledTranslation const cases[] = {
        {"Copy the file and not the directory.", "ディレクトリではなくファイルをコピーしろ。",
         "ディレクトリではなくファイルをコピーしてください。"},
        {"Copy the file manually or automatically.", "手動でまたは自動的にファイルをコピーしろ。",
         "手動でまたは自動的にファイルをコピーしてください。"},
        {"Use either the file or the directory.", "ファイルまたはディレクトリを使え。",
         "ファイルまたはディレクトリを使ってください。"},
        {"It is distributed with or without modification.", "それは変更の有無にかかわらず配布される。",
         "それは変更の有無にかかわらず配布されます。"},
        {"Use one or more options.", "一つ以上のオプションを使え。", "一つ以上のオプションを使ってください。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "then" after a comma joins the next step as "and then" does: the step
// before ends in its て or i-form and a comma, それから opens the next, and
// the last keeps the tense and the sentence's style.
TEST(E2jCoordination, ThenAfterACommaJoinsTheNextStep) {
    StyledTranslation const cases[] = {
        {"It prints a prompt, then reads a line, then returns an object.",
         "それはプロンプトを表示して、それから行を読んで、それからオブジェクトを返す。",
         "それはプロンプトを表示して、それから行を読んで、それからオブジェクトを返します。"},
        {"The program reads the file, then writes the result to the disk.",
         "プログラムはファイルを読み、それからディスクに結果を書く。",
         "プログラムはファイルを読み、それからディスクに結果を書きます。"},
        {"We visited the museum in the morning, then had lunch near the river.",
         "私達は朝に博物館を訪問し、それから川の近くで昼ご飯を食べた。",
         "私達は朝に博物館を訪問し、それから川の近くで昼ご飯を食べました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Gerunds joined without an object of their own name doings: a する verb is
// its noun, another verb its dictionary form and こと, parted by 、 and と
// (or または); an Oxford comma has no word. Gerunds sharing an object stay
// verbs (ファイルを並べ替え、…すること).
TEST(E2jCoordination, GerundsJoinedWithoutAnObjectAreAListOfDoings) {
    StyledTranslation const cases[] = {
        {"The tool handles logging, parsing and formatting.", "ツールはログ記録、解析とフォーマットを処理する。",
         "ツールはログ記録、解析とフォーマットを処理します。"},
        {"The program supports copying, formatting, and printing.", "プログラムはコピー、フォーマットと表示をサポートする。",
         "プログラムはコピー、フォーマットと表示をサポートします。"},
        {"Formatting and printing are supported.", "フォーマットと印刷はサポートされる。",
         "フォーマットと印刷はサポートされます。"},
        {"The format allows reading and writing.", "形式は読むことと書くことを許可する。",
         "形式は読むことと書くことを許可します。"},
        {"It supports sorting and filtering files.", "それはファイルを並べ替え、フィルタリングすることをサポートする。",
         "それはファイルを並べ替え、フィルタリングすることをサポートします。"},
        {"I like swimming and reading books.", "私は泳ぐことと本を読むことが好きだ。", "私は泳ぐことと本を読むことが好きです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "both" goes with a plural or with all the nouns joined by "and", counted
// after the last (ログとキャッシュの両方); before adjectives so joined it says
// nothing the "and" does not.
TEST(E2jCoordination, BothHoldsAllThatAndJoins) {
    StyledTranslation const cases[] = {
        {"You can copy both the library and the program.", "あなたはライブラリとプログラムの両方をコピーすることができる。",
         "あなたはライブラリとプログラムの両方をコピーすることができます。"},
        {"The script deletes both the logs and the cache.", "スクリプトはログとキャッシュの両方を消す。",
         "スクリプトはログとキャッシュの両方を消します。"},
        {"It supports both reading and writing.", "それは読むことと書くことの両方をサポートする。",
         "それは読むことと書くことの両方をサポートします。"},
        {"It is both fast and small.", "それは速くて小さい。", "それは速くて小さいです。"},
        {"Both files are old.", "両方のファイルは古い。", "両方のファイルは古いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// ", whichever is greater" (less, longer, comes first) after things joined
// by "or" chooses among them: after the last, のいずれか大きい方 and so on.
TEST(E2jCoordination, WhicheverChoosesAmongTheThingsNamed) {
    StyledTranslation const cases[] = {
        {"The limit is 10 files or 5 percent of the disk, whichever is greater.",
         "制限は１０個のファイルまたはディスクの５パーセントのいずれか大きい方だ。",
         "制限は１０個のファイルまたはディスクの５パーセントのいずれか大きい方です。"},
        {"The default is 64 or the number of processors, whichever is less.",
         "デフォルトは６４またはプロセッサーの数のいずれか小さい方だ。",
         "デフォルトは６４またはプロセッサーの数のいずれか小さい方です。"},
        {"The buffer holds 4 kilobytes or one line, whichever is longer.",
         "バッファは４キロバイトまたは一行のいずれか長い方を持つ。",
         "バッファは４キロバイトまたは一行のいずれか長い方を持ちます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Gerunds joined by "and" after a preposition: the first ends in its て form
// and a comma, the last takes the form the preposition asks for, as one
// gerund does (するための, する前に, した後で), also after a phrase of its own.
TEST(E2jCoordination, GerundsJoinedAfterAPrepositionEndInTheFormItAsksFor) {
    StyledTranslation const cases[] = {
        {"This is a toolkit for building pages and testing them in a browser.",
         "これはページをビルドして、ブラウザで彼らをテストするためのツールキットだ。",
         "これはページをビルドして、ブラウザで彼らをテストするためのツールキットです。"},
        {"Read the manual before installing the program and running it.",
         "プログラムをインストールして、それを実行する前にマニュアルを読め。",
         "プログラムをインストールして、それを実行する前にマニュアルを読んでください。"},
        {"After reading the file and checking it, the program exits.",
         "ファイルを読んで、それを調べた後で、プログラムは終了する。",
         "ファイルを読んで、それを調べた後で、プログラムは終了します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Verb phrases joined by "but": the first keeps its plain form and the
// sentence's tense, then が、 (読むが、, 読んだが、), as clauses so joined do.
TEST(E2jCoordination, ButBetweenVerbPhrasesKeepsTheFirstsForm) {
    StyledTranslation const cases[] = {
        {"The server reads the file but ignores the passwords.", "サーバはファイルを読むが、パスワードを無視する。",
         "サーバはファイルを読むが、パスワードを無視します。"},
        {"The server read the file but ignored the passwords.", "サーバはファイルを読んだが、パスワードを無視した。",
         "サーバはファイルを読んだが、パスワードを無視しました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An -ing phrase after the comma that ends a verb phrase is the next step of
// the doing, joined as "and" joins it (更新して、…削除する), its verb ending
// the clause with the tense and the style, not a remark on the noun before
// the comma; a passive participle there stays the noun's.
TEST(E2jCoordination, AParticiplePhraseAfterACommaIsTheNextStep) {
    StyledTranslation const cases[] = {
        {"The command updates the database, removing all old records.",
         "コマンドはデータベースを更新して、全ての古いレコードを削除する。",
         "コマンドはデータベースを更新して、全ての古いレコードを削除します。"},
        {"The tool copied the files to the server, creating a backup of each file.",
         "ツールはサーバにファイルをコピーして、各ファイルのバックアップを作成した。",
         "ツールはサーバにファイルをコピーして、各ファイルのバックアップを作成しました。"},
        {"The script reads the list, sending a message to each user.",
         "スクリプトはリストを読んで、各ユーザーにメッセージを送る。",
         "スクリプトはリストを読んで、各ユーザーにメッセージを送ります。"},
        {"The program stops the service, writing its state to a file.",
         "プログラムはサービスを止めて、ファイルにその状態を書く。",
         "プログラムはサービスを止めて、ファイルにその状態を書きます。"},
        {"The program uses the library, written in C.", "プログラムは C で書かれたライブラリを使う。",
         "プログラムは C で書かれたライブラリを使います。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The same of an -ing phrase saying what the doing makes its object: the
// object and what it becomes (それを小さくする), not an item of a list of the
// verb's objects.
TEST(E2jCoordination, MakingSomethingAfterACommaIsTheNextStep) {
    StyledTranslation const cases[] = {
        {"The option removes the cache, making it smaller.", "オプションはキャッシュを削除して、それを小さくする。",
         "オプションはキャッシュを削除して、それを小さくします。"},
        {"It compresses the data, making the file much smaller.", "それはデータを圧縮して、ファイルをずっと小さくする。",
         "それはデータを圧縮して、ファイルをずっと小さくします。"},
        {"He opened the window, making the room cold.", "彼は窓を開けて、部屋を寒くした。",
         "彼は窓を開けて、部屋を寒くしました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "not only X but also Y" is Y as well as X (XだけでなくY), whatever X and Y
// are; an adjective stays whole before it (速いだけでなく).  "but also"
// without "not only" is "but" and "also" (が、また).
TEST(E2jCoordination, NotOnlyButAlsoIsAsWellAs) {
    StyledTranslation const cases[] = {
        {"It is not only fast but also small.", "それは速いだけでなく小さい。", "それは速いだけでなく小さいです。"},
        {"She speaks not only English but also French.", "彼女は英語だけでなくフランス語を話す。",
         "彼女は英語だけでなくフランス語を話します。"},
        {"The program not only reads the file but also checks it.", "プログラムはファイルを読むだけでなくそれを調べる。",
         "プログラムはファイルを読むだけでなくそれを調べます。"},
        {"The tool works not only with text files but also with images.",
         "ツールはテキストファイルとだけでなく画像と動作する。", "ツールはテキストファイルとだけでなく画像と動作します。"},
        {"The program reads the file but also checks it.", "プログラムはファイルを読むが、またそれを調べる。",
         "プログラムはファイルを読むが、またそれを調べます。"},
        {"It is useful but also slow.", "それは有用だが、また遅い。", "それは有用だが、また遅いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Three clauses, each after a comma and "but", "so" or "and": the first
// joins the other two as it joins one, each ending in the form its
// conjunction asks for (安かったが、悪かったから、閉め、) and only the last
// in the sentence's style.
TEST(E2jCoordination, ThreeClausesJoinedOneAfterAnother) {
    StyledTranslation const cases[] = {
        {"The tickets were cheap, but the seats were bad, so we left early.",
         "切符は安かったが、席は悪かったから、私達は早く出発した。",
         "切符は安かったですが、席は悪かったですから、私達は早く出発しました。"},
        {"The test failed, but the cause was clear, so the fix was easy.",
         "テストは失敗したが、原因は明らかだったから、修正は易しかった。",
         "テストは失敗しましたが、原因は明らかでしたから、修正は易しかったです。"},
        {"The room was cold, so she closed the window, and he made some tea.",
         "部屋は寒かったから、彼女は窓を閉め、彼はお茶を作った。",
         "部屋は寒かったですから、彼女は窓を閉め、彼はお茶を作りました。"},
        {"The disk is full, so the backup stopped, and the log shows an error.",
         "ディスクはフルだから、バックアップは止まり、ログはエラーを表示する。",
         "ディスクはフルですから、バックアップは止まり、ログはエラーを表示します。"},
        {"My phone was broken, so I could not call you, but I sent you a letter.",
         "私の電話は壊れていたから、私はあなたに電話することができなかったが、私は手紙をあなたに送った。",
         "私の電話は壊れていましたから、私はあなたに電話することができませんでしたが、私は手紙をあなたに送りました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A question after a clause and "so", "but" or "and" is asked after the
// clause that gives its reason, sets it against it or comes before it: the
// clause ends in から, が or そして and the question keeps its か.
TEST(E2jCoordination, AQuestionAfterAClauseAndItsConjunction) {
    StyledTranslation const cases[] = {
        {"The file is too large, so can you send it again?",
         "ファイルは大きすぎるから、再びそれを送ることができるか？",
         "ファイルは大きすぎますから、再びそれを送ることができますか？"},
        {"The printer is broken, but could you print the report for me?",
         "プリンタは壊れているが、私のための報告を印刷してくれないか？",
         "プリンタは壊れていますが、私のための報告を印刷していただけますか？"},
        {"The file is attached, and can you check it by Friday?",
         "ファイルは添付され、そして、金曜日までにそれを調べることができるか？",
         "ファイルは添付され、そして、金曜日までにそれを調べることができますか？"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
