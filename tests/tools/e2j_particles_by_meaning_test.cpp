// e2j translate on prepositions whose particle follows from what their
// object means and what the verb does: "by" a time, a place or an agent.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// By a time is until then (までに); by a thing or a person in a clause that
// is not passive is beside it (のそばで, with be のそばに).
TEST(E2jParticlesByMeaning, ByATimeAndByAPlace) {
    StyledTranslation const cases[] = {
        {"Please return the form by Monday.", "月曜日までに用紙を返してください。", "月曜日までに用紙を返してください。"},
        {"I will finish it by Friday.", "私は金曜日までにそれを終える。", "私は金曜日までにそれを終えます。"},
        {"The key is by the window.", "鍵は窓のそばにある。", "鍵は窓のそばにあります。"},
        {"There is a bench by the river.", "川のそばにベンチがある。", "川のそばにベンチがあります。"},
        {"The cat is sleeping by the fire.", "猫は火のそばで眠っている。", "猫は火のそばで眠っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// The agent of a passive: に when the subject is animate and suffers or
// receives the doing, によって when a thing is made or done.
TEST(E2jParticlesByMeaning, TheAgentOfAPassiveFollowsItsSubject) {
    StyledTranslation const cases[] = {
        {"The song was written by her brother.", "歌は彼女の兄弟によって書かれた。", "歌は彼女の兄弟によって書かれました。"},
        {"The book was written by a famous writer.", "本は有名な筆者によって書かれた。",
         "本は有名な筆者によって書かれました。"},
        {"It is covered by this License.", "それはこのライセンスによって覆われる。", "それはこのライセンスによって覆われます。"},
        {"I was bitten by a dog.", "私は犬に噛まれた。", "私は犬に噛まれました。"},
        {"He was praised by the teacher.", "彼は先生に褒められた。", "彼は先生に褒められました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A range is its start with から and its end with まで, in that order; a day
// of the week in the plural comes round, and takes に as one day does; what a
// thing costs or takes is an amount, without を.
TEST(E2jParticlesByMeaning, RangesDaysAndPrices) {
    StyledTranslation const cases[] = {
        {"I work from Monday to Friday.", "私は月曜日から金曜日まで働く。", "私は月曜日から金曜日まで働きます。"},
        {"I studied from nine o'clock to eleven o'clock.", "私は九時から十一時まで勉強した。",
         "私は九時から十一時まで勉強しました。"},
        {"Count from 1 to 10.", "１から１０まで数えろ。", "１から１０まで数えてください。"},
        {"I play tennis on Saturdays.", "私は土曜日にテニスをする。", "私は土曜日にテニスをします。"},
        {"This book costs 2,000 yen.", "この本は２,０００円かかる。", "この本は２,０００円かかります。"},
        {"The trip takes three days.", "旅行は三日かかる。", "旅行は三日かかります。"},
        {"We play soccer on weekends.", "私達は週末にサッカーをする。", "私達は週末にサッカーをします。"},
    };
    ExpectPlainAndPolite(cases);
}

// A range said of a noun keeps its まで before the noun (駅から空港までのバス),
// never the の that stands for a place's で.
TEST(E2jParticlesByMeaning, ARangeBeforeItsNounEndsInMadeNo) {
    StyledTranslation const cases[] = {
        {"The bus from the station to the airport is cheap.", "駅から空港までのバスは安い。", "駅から空港までのバスは安いです。"},
        {"It is a parser from the text to a tree.", "それはテキストから木までのパーサだ。",
         "それはテキストから木までのパーサです。"},
        {"I bought a ticket from Tokyo to Osaka.", "私は東京から大阪までの切符を買った。",
         "私は東京から大阪までの切符を買いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// The means of the doing takes で, wherever the parse hung it; a time after
// "on" or "at" says when, に.
TEST(E2jParticlesByMeaning, MeansAndTimesOfTheDoing) {
    StyledTranslation const cases[] = {
        {"I go to school by bus.", "私はバスで学校に行く。", "私はバスで学校に行きます。"},
        {"Send it by email.", "メールでそれを送れ。", "メールでそれを送ってください。"},
        {"He came by bus.", "彼はバスで来た。", "彼はバスで来ました。"},
        {"Drink plenty of water on hot days.", "暑い日に水の多くを飲め。", "暑い日に水の多くを飲んでください。"},
        {"We are supposed to meet at noon.", "私達は正午に会うことになっている。", "私達は正午に会うことになっています。"},
    };
    ExpectPlainAndPolite(cases);
}

// A year before "since", "until" or "before" is a year (年) and keeps their
// particle; "since" a time is from then (から).
TEST(E2jParticlesByMeaning, YearsAndTimesSinceAndUntil) {
    StyledTranslation const cases[] = {
        {"Until 2020, the office was in Kyoto.", "２０２０年まで、事務所は京都にあった。",
         "２０２０年まで、事務所は京都にありました。"},
        {"She has lived in Tokyo since April.", "彼女は４月から東京に住んでいる。", "彼女は４月から東京に住んでいます。"},
        {"I have known him since 1998.", "私は１９９８年から彼を知っている。", "私は１９９８年から彼を知っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// A perfect since a time or a clause goes on up to now (ている, not the
// past), and what "since" opens is when it began: から after a time wherever
// the parse hung it, 時から after a clause; "since" with a clause before
// any other tense gives a reason (ので).
TEST(E2jParticlesByMeaning, APerfectSinceATimeGoesOnUpToNow) {
    StyledTranslation const cases[] = {
        {"He has worked at the bank since 2010.", "彼は２０１０年から銀行で働いている。",
         "彼は２０１０年から銀行で働いています。"},
        {"I have studied French since 2019.", "私は２０１９年からフランス語を勉強している。",
         "私は２０１９年からフランス語を勉強しています。"},
        {"I have lived here since I was a child.", "私が子供だった時から、私はここに住んでいる。",
         "私が子供だった時から、私はここに住んでいます。"},
        {"We have used this car since we bought it.", "私達がそれを買った時から、私達はこの車を使っている。",
         "私達がそれを買った時から、私達はこの車を使っています。"},
        {"Since it was raining, we stayed at home.", "雨が降っていたので、私達は家にいた。",
         "雨が降っていたので、私達は家にいました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Where one arrives is the goal of the arriving (に着く), not a place the
// doing happens in; a time the parse hung on a place or an object says when
// the doing happens (正午に駅に), not which one it is.
TEST(E2jParticlesByMeaning, TheGoalOfArrivingAndATimeAfterAPlace) {
    StyledTranslation const cases[] = {
        {"We arrived at the station at noon.", "私達は正午に駅に着いた。", "私達は正午に駅に着きました。"},
        {"They arrived in Tokyo.", "彼らは東京に着いた。", "彼らは東京に着きました。"},
        {"When she arrived at school, the class had started.", "彼女が学校に着いたとき、授業は始まっていた。",
         "彼女が学校に着いたとき、授業は始まっていました。"},
        {"I read the newspaper in the morning.", "私は朝に新聞を読んだ。", "私は朝に新聞を読みました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "by" an amount is how much the doing moves a thing (no particle), and
// what one misses, wins or loses by is the difference (差で); "compared
// with" what an amount is measured against is と比べて.
TEST(E2jParticlesByMeaning, ByAnAmountAndComparedWith) {
    StyledTranslation const cases[] = {
        {"He missed the train by two minutes.", "彼は二分差で電車を逃した。", "彼は二分差で電車を逃しました。"},
        {"Would it be possible to postpone the deadline by one week?", "一週間締切を延期することは可能だろうか？",
         "一週間締切を延期することは可能でしょうか？"},
        {"Prices will increase by five percent.", "値段は五パーセント増す。", "値段は五パーセント増します。"},
        {"Sales fell 3 percent compared with the previous year.", "販売は先年と比べて３パーセント落ちた。",
         "販売は先年と比べて３パーセント落ちました。"},
        {"Exports rose 8 percent compared with last month.", "先月と比べて、輸出は８パーセント上がった。",
         "先月と比べて、輸出は８パーセント上がりました。"},
        {"The price is low compared with other shops.", "値段は他の店と比べて低い。", "値段は他の店と比べて低いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// "with" takes its particle from what it hangs on: a noun has what follows
// (を持つ; 持った for a thing a person carries); the object of a verb of
// working on a thing, or the verb itself, is worked with or in (で); a verb
// of contacting or sending sends it along (を添えて); replacing names what
// takes the place (に); comparing, a person and an adjective of likeness keep
// と.
TEST(E2jParticlesByMeaning, WithTakesItsParticleFromWhatItHangsOn) {
    StyledTranslation const cases[] = {
        {"It creates a map with rivers and lakes.", "それは川と湖を持つ地図を作成する。",
         "それは川と湖を持つ地図を作成します。"},
        {"Users with special needs can use the program.", "特殊な必要を持つユーザーはプログラムを使うことができる。",
         "特殊な必要を持つユーザーはプログラムを使うことができます。"},
        {"He opened the door with a key.", "彼は鍵でドアを開けた。", "彼は鍵でドアを開けました。"},
        {"Compile the program with the debug option.", "デバッグオプションでプログラムをコンパイルしろ。",
         "デバッグオプションでプログラムをコンパイルしてください。"},
        {"The file was created with that name.", "ファイルはその名前で作成された。",
         "ファイルはその名前で作成されました。"},
        {"The program exits with an error.", "プログラムはエラーで終了する。", "プログラムはエラーで終了します。"},
        {"Please send the form with your signature.", "あなたの署名を添えて用紙を送ってください。",
         "あなたの署名を添えて用紙を送ってください。"},
        {"It replaces the old file with the new one.", "それは新しいものに古いファイルを換える。",
         "それは新しいものに古いファイルを換えます。"},
        {"The program compares the file with the backup.", "プログラムはバックアップとファイルを比べる。",
         "プログラムはバックアップとファイルを比べます。"},
        {"I went to the park with my sister.", "私は私の姉妹と公園に行った。", "私は私の姉妹と公園に行きました。"},
        {"The library is compatible with older versions.", "ライブラリは古いバージョンと互換だ。",
         "ライブラリは古いバージョンと互換です。"},
    };
    ExpectPlainAndPolite(cases);
}

// "into" with a verb of changing, dividing or putting a thing names what it
// becomes or where it goes, に wherever the parse hung it; a verb of moving
// keeps の中へ.
TEST(E2jParticlesByMeaning, IntoWithAVerbOfChangingIsWhatItBecomes) {
    StyledTranslation const cases[] = {
        {"It converts the text into a list of words.", "それは言葉のリストにテキストを変換する。",
         "それは言葉のリストにテキストを変換します。"},
        {"Split the file into two parts.", "二つの部分にファイルを分割しろ。", "二つの部分にファイルを分割してください。"},
        {"The data is written into the file.", "データはファイルに書かれる。", "データはファイルに書かれます。"},
        {"He walked into the room.", "彼は部屋の中へ歩いた。", "彼は部屋の中へ歩きました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A with-phrase naming a mark of a thing (its ID, name, size) says what the
// noun after it has (IDを持つプロセス), wherever the parse hung it, not
// whom the doing is done with.
TEST(E2jParticlesByMeaning, WithAMarkOfAThing) {
    StyledTranslation const cases[] = {
        {"It lists the files that are linked into the process with the specified ID.",
         "それは指定された ID を持つプロセスにリンクされるファイルを列挙する。",
         "それは指定された ID を持つプロセスにリンクされるファイルを列挙します。"},
        {"Kill the process with the given process ID.", "与えられたプロセス ID を持つプロセスを殺せ。",
         "与えられたプロセス ID を持つプロセスを殺してください。"},
        {"It shows the objects that are linked into the process with the given process ID (PID).",
         "それは与えられたプロセス ID （PID）を持つプロセスにリンクされるオブジェクトを表示する。",
         "それは与えられたプロセス ID （PID）を持つプロセスにリンクされるオブジェクトを表示します。"},
        {"The user ID is 1000.", "ユーザー ID は１０００だ。", "ユーザー ID は１０００です。"},
    };
    ExpectPlainAndPolite(cases);
}

// A thing after "with" on a verb of going or coming, or hung on the place
// one goes to, is carried along (を持って), a person or an animal is company
// (と) wherever the parse hung it; a place with a thing is where the thing
// is (のある), never what the place holds in hand (を持つ), also where the
// parse hung "with" on living there.
TEST(E2jParticlesByMeaning, WithOnTheGoingOrOnAPlace) {
    StyledTranslation const cases[] = {
        {"He came back with a box of books.", "彼は本の箱を持って戻った。", "彼は本の箱を持って戻りました。"},
        {"She went to school with an umbrella.", "彼女は傘を持って学校に行った。", "彼女は傘を持って学校に行きました。"},
        {"He arrived with a large suitcase.", "彼は大きいスーツケースを持って着いた。",
         "彼は大きいスーツケースを持って着きました。"},
        {"We went to the beach with our dog.", "私達は私達の犬と海辺に行った。", "私達は私達の犬と海辺に行きました。"},
        {"He came home with his friends.", "彼は彼の友達と帰った。", "彼は彼の友達と帰りました。"},
        {"We went back with our children.", "私達は私達の子供と戻った。", "私達は私達の子供と戻りました。"},
        {"We stayed at a hotel with a pool.", "私達はプールのあるホテルに泊まった。", "私達はプールのあるホテルに泊まりました。"},
        {"We found a room with a view of the sea.", "私達は海の眺めのある部屋を見つけた。",
         "私達は海の眺めのある部屋を見つけました。"},
        {"They live in a house with a red roof.", "彼らは赤い屋根のある家に住んでいる。",
         "彼らは赤い屋根のある家に住んでいます。"},
        {"She lives in a small town with her parents.", "彼女は彼女の両親とスモールタウンに住んでいる。",
         "彼女は彼女の両親とスモールタウンに住んでいます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A noun of a relation between two things takes its partner with との
// (互換性, 統合, 競合); a trouble is the thing's own (の), not what it has.
TEST(E2jParticlesByMeaning, WithAfterANounOfARelation) {
    StyledTranslation const cases[] = {
        {"The library provides compatibility with older versions.", "ライブラリは古いバージョンとの互換性を提供する。",
         "ライブラリは古いバージョンとの互換性を提供します。"},
        {"The plugin improves integration with the desktop.", "プラグインはデスクトップとの統合を改善する。",
         "プラグインはデスクトップとの統合を改善します。"},
        {"The problem with this approach is its speed.", "このアプローチの問題はその速度だ。",
         "このアプローチの問題はその速度です。"},
    };
    ExpectPlainAndPolite(cases);
}

// Helping someone with a task is helping with their task: the one helped
// owns it (息子の宿題), the verb is 手伝う, and the task's own possessive is
// not said twice; wherever the parse hung the phrase.
TEST(E2jParticlesByMeaning, HelpingSomeoneWithATask) {
    StyledTranslation const cases[] = {
        {"She helped her son with his homework.", "彼女は彼女の息子の宿題を手伝った。",
         "彼女は彼女の息子の宿題を手伝いました。"},
        {"Can you help me with my luggage?", "私の荷物を手伝うことができるか？",
         "私の荷物を手伝うことができますか？"},
        {"My brother often helps our father with the garden.", "私の兄弟はよく私達の父の庭を手伝う。",
         "私の兄弟はよく私達の父の庭を手伝います。"},
        {"She often helps with the housework.", "彼女はよく家事を手伝う。", "彼女はよく家事を手伝います。"},
        {"Will you help me?", "私を助けるか？", "私を助けますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// A personal pronoun takes no phrase after it: one the parse hung there says
// how the doing is done and keeps its own particle.
TEST(E2jParticlesByMeaning, APhraseAfterAPronounIsTheVerbs) {
    StyledTranslation const cases[] = {
        {"We have to finish it by tomorrow.", "私達は明日までにそれを終えなければならない。",
         "私達は明日までにそれを終えなければなりません。"},
        {"Run it from the command line.", "コマンドラインからそれを実行しろ。", "コマンドラインからそれを実行してください。"},
        {"I bought it at the store.", "私は店でそれを買った。", "私は店でそれを買いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// An adjective's phrase takes the particle the adjective asks for, and some
// adjectives are said with a verb.
TEST(E2jParticlesByMeaning, AnAdjectiveChoosesItsParticle) {
    StyledTranslation const cases[] = {
        {"I am afraid of dogs.", "私は犬が怖い。", "私は犬が怖いです。"},
        {"She is fond of cats.", "彼女は猫が好きだ。", "彼女は猫が好きです。"},
        {"He is good at sports.", "彼はスポーツが得意だ。", "彼はスポーツが得意です。"},
        {"Kyoto is famous for its temples.", "京都はその寺で有名だ。", "京都はその寺で有名です。"},
        {"The box is full of toys.", "箱はおもちゃでいっぱいだ。", "箱はおもちゃでいっぱいです。"},
        {"She is interested in music.", "彼女は音楽に興味がある。", "彼女は音楽に興味があります。"},
        {"The results were different from ours.", "結果は私達のものと違った。", "結果は私達のものと違いました。"},
        {"She is familiar with the system.", "彼女はシステムに詳しい。", "彼女はシステムに詳しいです。"},
        {"He is proud of his son.", "彼は彼の息子を誇りに思っている。", "彼は彼の息子を誇りに思っています。"},
        {"I am tired of waiting.", "私は待つことに飽きている。", "私は待つことに飽きています。"},
    };
    ExpectPlainAndPolite(cases);
}

// "to and from X", "from and to X": both ways between X and what the verb
// moves, said of the doing (XML 形式との間で), never of the object it
// follows (との間のファイル).
TEST(E2jParticlesByMeaning, BothWaysBetweenAThingAreTheDoings) {
    StyledTranslation const cases[] = {
        {"The tool converts files to and from the XML format.", "ツールは XML 形式との間でファイルを変換する。",
         "ツールは XML 形式との間でファイルを変換します。"},
        {"The driver copies data from and to the device.", "ドライバはデバイスとの間でデータをコピーする。",
         "ドライバはデバイスとの間でデータをコピーします。"},
        {"This module converts dates to and from the ISO format, and prints them.",
         "このモジュールは ISO 形式との間で日付を変換して、彼らを表示する。",
         "このモジュールは ISO 形式との間で日付を変換して、彼らを表示します。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
