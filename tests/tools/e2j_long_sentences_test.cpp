// e2j translate on long sentences that do not parse whole: the glue pieces
// they are cut into come out in Japanese order, each piece a clause or a
// phrase, with no word left standing where Japanese has no place for it.
// Every sentence here must fail to parse whole, so that the table shows
// the fallback, and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2j_translations.h"

namespace {

template <std::size_t N>
void ExpectGluedInPlainAndPolite(StyledTranslation const (&cases)[N]) {
    std::vector<std::string> const parsed = E2jStdoutEach("parse", EnglishOf(cases)).outputs;
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_NE(parsed[i].find("\nsentence no\n"), std::string::npos) << cases[i].english << "\n" << parsed[i];
    ExpectPlainAndPolite(cases);
}

// A subordinate clause after the clause it belongs to goes before it, as
// in Japanese, instead of trailing it or splitting it from its conjunction.
TEST(E2jLongSentences, ASubordinateClauseGoesBeforeItsClause) {
    StyledTranslation const cases[] = {
        {"You need not follow the terms of the GNU General Public License when using or distributing such scripts, "
         "even though portions of the text of the Macro appear in them.",
         "マクロのテキストの部分が彼らで現れるけれども、そのようなスクリプトを使うか配布するとき、あなたは "
         "GNU一般公衆ライセンスの条項に従わなくてもいい。",
         "マクロのテキストの部分が彼らで現れるけれども、そのようなスクリプトを使うか配布するとき、あなたは "
         "GNU一般公衆ライセンスの条項に従わなくてもいいです。"},
        {"The new version cannot be installed on older machines until the firmware is updated, although the old "
         "version keeps working as before.",
         "古いバージョンが動作し続けるけれども、ファームウェアが更新されるまで、新しいバージョンは古い機械の上でイン"
         "ストールすることができない。",
         "古いバージョンが動作し続けるけれども、ファームウェアが更新されるまで、新しいバージョンは古い機械の上でイン"
         "ストールすることができません。"},
        {"External forwarding rules are accessible from the internet, while internal forwarding rules are only "
         "accessible from within their VPC networks.",
         "彼らの VPC ネットワーク内で、内部の転送する規則がだけアクセス可能な間に、外部の転送する規則がインター"
         "ネットからアクセス可能だ。",
         "彼らの VPC ネットワーク内で、内部の転送する規則がだけアクセス可能な間に、外部の転送する規則がインター"
         "ネットからアクセス可能です。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// A prepositional phrase or a participle with its object that trails the
// clause it says something of goes before it; a preposition cut off from
// its noun phrase follows it, as a particle does, and a determiner cut off
// from its phrase ("all under a simple interface") goes with the phrase.
TEST(E2jLongSentences, ATrailingAdverbialPhraseGoesBeforeItsClause) {
    StyledTranslation const cases[] = {
        {"The team finished the report on time, despite the many changes that the customer asked for during the last "
         "two weeks.",
         "過去二週の間、チームは客が尋ねた多くの変更にもかかわらず、時間通りに報告を終えた。",
         "過去二週の間、チームは客が尋ねた多くの変更にもかかわらず、時間通りに報告を終えました。"},
        {"She works in the office from Monday to Friday, except on national holidays.",
         "祭日の上で、彼女は月曜日から金曜日まで事務所で働く。",
         "祭日の上で、彼女は月曜日から金曜日まで事務所で働きます。"},
        {"A channel can be specified as JSON/YAML passed in as a string through the --channel-content flag or as a "
         "file through the --channel-content-from-file flag.",
         "--channel-content フラグを通って、または --channel-content-from-file "
         "フラグを通ってのファイルとして文字列として、チャンネルが渡された JSON/YAML として指定されることができる。",
         "--channel-content フラグを通って、または --channel-content-from-file "
         "フラグを通ってのファイルとして文字列として、チャンネルが渡された JSON/YAML として指定されることができます。"},
        {"These libraries read and write the files of many common formats, all under a simple interface.",
         "全ての簡単なインターフェースの下で、これらのライブラリは多くの共通の形式のファイルを読み、書く。",
         "全ての簡単なインターフェースの下で、これらのライブラリは多くの共通の形式のファイルを読み、書きます。"},
        {"This module presents string and data transformations from third-party modules like templating libraries or "
         "compilers, all under a consistent interface.",
         "全ての一貫的なインターフェースの下で、このモジュールはテンプレート"
         "ライブラリまたはコンパイラのようなサードパーティのモジュールから文字列とデータ変形を提示する。",
         "全ての一貫的なインターフェースの下で、このモジュールはテンプレート"
         "ライブラリまたはコンパイラのようなサードパーティのモジュールから文字列とデータ変形を提示します。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// A noun phrase or an adverb cut off after its clause ("every morning", an
// object the verb could not take) goes before the clause, as a trailing
// prepositional phrase does, so that the clause's verb ends the sentence;
// noun phrases so moved are parted by 、.
TEST(E2jLongSentences, ATrailingNounPhraseGoesBeforeItsClause) {
    StyledTranslation const cases[] = {
        {"My aunt walks her two dogs around the lake every morning before breakfast.",
         "湖の周りの彼女の二匹の犬、毎朝朝食の前に、私の叔母は歩く。",
         "湖の周りの彼女の二匹の犬、毎朝朝食の前に、私の叔母は歩きます。"},
        {"The young couple walks their small dog around the park every night after work.",
         "公園の周りの彼らの小型犬、毎晩仕事の後で、若いカップルは歩く。",
         "公園の周りの彼らの小型犬、毎晩仕事の後で、若いカップルは歩きます。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// A preposition left behind by its clause ("the report that the manager
// asked for", then a clause, a phrase or a comma) leads into nothing in
// Japanese: no stray particle stands in the sentence or at its start; what
// it stood between is parted by 、.
TEST(E2jLongSentences, AStrandedPrepositionLeavesNoStrayWord) {
    StyledTranslation const cases[] = {
        {"The report that the manager asked for in the meeting was finished on Friday.",
         "管理者が尋ねた報告、会議は金曜日に終えられた。",
         "管理者が尋ねた報告、会議は金曜日に終えられました。"},
        {"The tool that the users asked for last year is now part of the package.",
         "ユーザーが尋ねたツール、去年今パッケージの一部である。", "ユーザーが尋ねたツール、去年今パッケージの一部である。"},
        {"You may choose to offer, and to charge a fee for, warranty, support, indemnity or liability obligations to "
         "one or more recipients of Covered Software.",
         "あなたは提供し、料金を請求するために選んでもいい、保証、サポート、償いまたは Covered Software "
         "の一つ以上の受取人のライアビリティー任。",
         "あなたは提供し、料金を請求するために選んでもいいです、保証、サポート、償いまたは Covered Software "
         "の一つ以上の受取人のライアビリティー任。"},
        {"This License shall be governed by California law provisions (except to the extent applicable law, if any, "
         "provides otherwise), excluding its conflict-of-law provisions.",
         "このライセンスは California "
         "法兵糧によって治められるものとする（広さにもしあれば、適用可能な法がそうでなければ提供する）、その "
         "conflict-of-law 兵糧を除いて。",
         "このライセンスは California "
         "法兵糧によって治められるものとします（広さにもしあれば、適用可能な法がそうでなければ提供します）、その "
         "conflict-of-law 兵糧を除いて。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// The English comma before a piece that opens with its own connective
// ("and indeed", "and also") parts the pieces once: one 、, not two.
TEST(E2jLongSentences, OneCommaPartsThePieces) {
    StyledTranslation const cases[] = {
        {"It is possible to run different versions of PostgreSQL simultaneously, and indeed to run the same version on "
         "separate database clusters simultaneously.",
         "同時に PostgreSQL "
         "の異なるバージョンを実行することは可能だ、そして実際同時に別々なデータベースクラスタの上の同じバージョンを実行する"
         "。",
         "同時に PostgreSQL "
         "の異なるバージョンを実行することは可能です、そして実際同時に別々なデータベースクラスタの上の同じバージョンを実行す"
         "る。"},
        {"The tool can compress the files in a directory, and also to check them against the originals later.",
         "ツールはディレクトリのファイルを圧縮することができる、そしてまた後でオリジナルに対して彼らを調べる。",
         "ツールはディレクトリのファイルを圧縮することができます、そしてまた後でオリジナルに対して彼らを調べる。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// A verb phrase cut off from its clause ends in a whole verb, never in a
// stem that reads as cut short (調べ, 集め); after a lone "to" that follows a
// clause it says what the clause is done for (…ために) and goes before the
// clause when nothing parts them, after the conjunction when one does.
TEST(E2jLongSentences, AVerbPhraseCutOffFromItsClauseEndsInAWholeVerb) {
    StyledTranslation const cases[] = {
        {"The module can be used in scripts, and also to collect the logs of the network later.",
         "モジュールはスクリプトで使うことができる、そしてまた後でネットワークのログを集める。",
         "モジュールはスクリプトで使うことができます、そしてまた後でネットワークのログを集める。"},
        {"The service keeps a list of the users which allows on to check the rights of a client.",
         "顧客の利権を調べるために、サービスは許可するユーザーのリストを保つ。",
         "顧客の利権を調べるために、サービスは許可するユーザーのリストを保ちます。"},
        {"The archive can be used to seed a new mirror or exported to a shared disk.",
         "新しいミラーを seedするか、共有されたディスクにエクスポートするために、アーカイブは使うことができる。",
         "新しいミラーを seedするか、共有されたディスクにエクスポートするために、アーカイブは使うことができます。"},
        {"The tool can also be run from cron or to compare the files of two directories.",
         "ツールはまた cron から実行することができるまたは二つのディレクトリのファイルを比べるために。",
         "ツールはまた cron から実行することができますまたは二つのディレクトリのファイルを比べるために。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// A subject and "is" cut off from what the subject is ("packer is" | "a
// small, ... program") say no "as follows" (次のとおりだ), which only a colon
// after them asks: the subject keeps は, be comes after the noun phrase that
// ends the stretch (だ, です) or says nothing before a clause, an adverb
// beside it stays, and an adjective cut off alone keeps its ending (小さい,
// not the stem 小さ).
TEST(E2jLongSentences, ASubjectAndBeCutOffFromWhatItIsSayNoAsFollows) {
    StyledTranslation const cases[] = {
        {"packer is a small, tar look-alike program that uses the module Archive::Tar to pack, test and list tar "
         "archives.",
         "packer は小さい、タールアーカイブを包み、テストし、列挙するためにモジュール Archive::Tar "
         "を使うタール類似製品プログラムだ。",
         "packer は小さい、タールアーカイブを包み、テストし、列挙するためにモジュール Archive::Tar "
         "を使うタール類似製品プログラムです。"},
        {"The file /etc/zoo.conf is actually a shell snippet included during the boot process, and hence you may put "
         "any command in that file.",
         "ファイル /etc/zoo.conf は実際にシェルスニペットが起動の間プロセスを含み、したがってあなたはそのファイルのコマンドを"
         "置いてもいい。",
         "ファイル /etc/zoo.conf は実際にシェルスニペットが起動の間プロセスを含み、したがってあなたはそのファイルのコマンドを"
         "置いてもいいです。"},
        {"If a job is paused then the server will stop running the tasks in the queue until it is resumed.",
         "もしジョブがそれから立ち止まるそれがやり直されるまで、サーバはキューのタスクを実行することをやめる。",
         "もしジョブがそれから立ち止まるそれがやり直されるまで、サーバはキューのタスクを実行することをやめます。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// The sentence ends in its last clause, so in polite style only that one
// takes です or ます: a clause of a piece before it is spelt in plain style,
// as a clause joined to the next is in a sentence that parses whole.
TEST(E2jLongSentences, OnlyTheLastClauseIsPolite) {
    StyledTranslation const cases[] = {
        {"The daemon knows very little about the network, and will simply forward every packet to the gateway.",
         "デーモンはとても知っている、ネットワークについて、少ない、そして、単に出口に全てのパケットを転送する。",
         "デーモンはとても知っている、ネットワークについて、少ない、そして、単に出口に全てのパケットを転送します。"},
        {"Grandfather walks the dog along the river every morning, and grandmother reads the newspaper in the kitchen.",
         "川に沿った犬、毎朝、祖父は歩く、そして、祖母は台所で新聞を読む。",
         "川に沿った犬、毎朝、祖父は歩く、そして、祖母は台所で新聞を読みます。"},
        {"The hotel was expensive, but the rooms were small and the breakfast came cold every single day.",
         "ホテルは高かったが、部屋は小さく、朝食は来た寒い全ての単一の日。",
         "ホテルは高かったですが、部屋は小さく、朝食は来ました寒い全ての単一の日。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// An order in a piece before the last clause stays an order of the style: in
// polite style a plain command reads as curt.
TEST(E2jLongSentences, AnOrderBeforeTheLastClauseKeepsTheStyle) {
    StyledTranslation const cases[] = {
        {"Unplug the cable for ten seconds when the screen stays dark, and then please call our office with your "
         "ticket number.",
         "画面がいるとき、十秒ケーブルを抜け暗い、そしてそれからあなたの切符番号を添えて私達の事務所に電話してください。",
         "画面がいるとき、十秒ケーブルを抜いてください暗い、そしてそれからあなたの切符番号を添えて私達の事務所に電話して"
         "ください。"},
        {"Hold the button for five seconds when the light stays green, and then please call our shop with your "
         "receipt number.",
         "電気がいるとき、五秒ボタンを持て緑、そしてそれからあなたの領収書番号を添えて私達の店に電話してください。",
         "電気がいるとき、五秒ボタンを持ってください緑、そしてそれからあなたの領収書番号を添えて私達の店に電話してください。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// "If" cut off from its clause, before a comma and the main clause: the
// clause is the condition (なら after it, the plain copula gone: 空なら),
// not a statement of its own beside もし.
TEST(E2jLongSentences, ALoneIfMakesTheClauseAfterItTheCondition) {
    StyledTranslation const cases[] = {
        {"If the [cache] directory is full, the oldest files are removed.",
         "もし［キャッシュ］ディレクトリはフルなら、一番古いファイルは削除される。",
         "もし［キャッシュ］ディレクトリはフルなら、一番古いファイルは削除されます。"},
        {"If the [user] name is empty, the name of the current user will be used.",
         "もし［ユーザー］名前は空なら、現在のユーザーの名前は使われる。",
         "もし［ユーザー］名前は空なら、現在のユーザーの名前は使われます。"},
        {"If the [host] address was changed, the client connects again.",
         "もし［ホスト］アドレスは変えられたなら、クライアントは再び接続する。",
         "もし［ホスト］アドレスは変えられたなら、クライアントは再び接続します。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

// A verb phrase cut off right after its clause, with no comma between, is
// what the clause's verb could not take (its complement, the rest of its
// object); like a noun phrase cut off so, it goes before the clause, whose
// verb then ends the sentence instead of standing in its English place.
TEST(E2jLongSentences, AVerbPhraseCutOffAfterItsClauseGoesBeforeIt) {
    StyledTranslation const cases[] = {
        {"The files are sorted based on their size, which must be set by the administrator.",
         "管理人によって設定されなければならない彼らのサイズに基づく、ファイルは並べ替えられる。",
         "管理人によって設定されなければならない彼らのサイズに基づく、ファイルは並べ替えられます。"},
        {"Old logs are removed based on their age and size.", "彼らの年齢とサイズに基づく、古いログが削除される。",
         "彼らの年齢とサイズに基づく、古いログが削除されます。"},
        {"The updates are considered approved to enter the main archive.",
         "主なアーカイブに入るために承認する、更新は思われる。", "主なアーカイブに入るために承認する、更新は思われます。"},
        {"The tool will refuse to write compressed data to standard output if it is a terminal.",
         "それが端末だったら、標準出力のデータを圧縮する、ツールは書くことを拒む。",
         "それが端末だったら、標準出力のデータを圧縮する、ツールは書くことを拒みます。"},
    };
    ExpectGluedInPlainAndPolite(cases);
}

}  // namespace
