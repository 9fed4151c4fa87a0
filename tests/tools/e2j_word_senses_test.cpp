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
        {"The library is loaded at startup.", "ライブラリは起動時に読み込まれる。", "ライブラリは起動時に読み込まれます。"},
        {"The bug was fixed in version 2.", "バグはバージョン２で直された。", "バグはバージョン２で直されました。"},
        {"Run the program.", "プログラムを実行しろ。", "プログラムを実行してください。"},
        {"The stream editor reads the input.", "ストリームエディタは入力を読む。", "ストリームエディタは入力を読みます。"},
        {"Save the file.", "ファイルを保存しろ。", "ファイルを保存してください。"},
        {"The kernel loads the driver.", "カーネルはドライバを読み込む。", "カーネルはドライバを読み込みます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A program runs (動作する) and prints or shows on the screen (表示する)
// where the sentence speaks of software; a person runs and a printer
// prints (走る, 印刷する).
TEST(E2jWordSenses, AProgramRunsAndShows) {
    StyledTranslation const cases[] = {
        {"This software runs on Windows.", "このソフトウェアは Windows 上で動作する。",
         "このソフトウェアは Windows 上で動作します。"},
        {"The server is running.", "サーバは動作している。", "サーバは動作しています。"},
        {"Show the version and exit.", "バージョンを表示して、終了しろ。", "バージョンを表示して、終了してください。"},
        {"Print the first 20 lines of each file.", "各ファイルの最初の２０行を表示しろ。",
         "各ファイルの最初の２０行を表示してください。"},
        {"The children run in the park.", "子供は公園で走る。", "子供は公園で走ります。"},
        {"Print the document.", "文書を印刷しろ。", "文書を印刷してください。"},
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
// (日曜日に), and a noun spelt as a verb's -ing form
// ("meetings" of "meet").
TEST(E2jWordSenses, PluralsOfWordsKnownAsAnotherPartOfSpeech) {
    StyledTranslation const cases[] = {
        {"I play tennis on Sundays.", "私は日曜日にテニスをする。", "私は日曜日にテニスをします。"},
        {"We have meetings on Fridays.", "私達は金曜日に会議をする。", "私達は金曜日に会議をします。"},
        {"The meetings are long.", "会議は長い。", "会議は長いです。"},
    };
    ExpectPlainAndPolite(cases);
}

// The sentence's first word, capitalised only because it opens the
// sentence, is the lower-case word's plural or verb form; a capitalised word
// no form of a known word is a name.
TEST(E2jWordSenses, TheFirstWordIsTheLowerCaseWordsForm) {
    StyledTranslation const cases[] = {
        {"Prices rose last year.", "値段は去年上がった。", "値段は去年上がりました。"},
        {"Files are listed.", "ファイルは列挙される。", "ファイルは列挙されます。"},
        {"Validates the input.", "入力を確認する。", "入力を確認します。"},
        {"Jones is my friend.", "Jones は私の友達だ。", "Jones は私の友達です。"},
    };
    ExpectPlainAndPolite(cases);
}

// A word's plural or past chooses its sense by the words around it as the
// word itself does: orders shipped (注文), the branches of a tree (枝) and a
// bank's (支店), a letter that reached someone (届く), libraries one borrows
// from (図書館) or that read files (ライブラリ).
TEST(E2jWordSenses, InflectedFormsChooseTheirSenseAsTheWordDoes) {
    StyledTranslation const cases[] = {
        {"Please cancel both orders.", "両方の注文をキャンセルしてください。", "両方の注文をキャンセルしてください。"},
        {"We shipped the orders yesterday.", "私達は昨日注文を発送した。", "私達は昨日注文を発送しました。"},
        {"The bird sat on the branches of the tree.", "鳥は木の枝の上に座った。", "鳥は木の枝の上に座りました。"},
        {"The bank opened two branches.", "銀行は支店を二つ開けた。", "銀行は支店を二つ開けました。"},
        {"Your letter reached me yesterday.", "あなたの手紙は昨日私に届いた。", "あなたの手紙は昨日私に届きました。"},
        {"I borrowed two books from the libraries.", "私は図書館から二冊の本を借りた。",
         "私は図書館から二冊の本を借りました。"},
        {"These libraries read and write files.", "これらのライブラリはファイルを読み、書く。",
         "これらのライブラリはファイルを読み、書きます。"},
        {"The figures in the report are wrong.", "報告の数字は間違っている。", "報告の数字は間違っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb EDICT knows only by its noun of doing ("validation" 確認,
// "activation" 始動) is that noun and する.
TEST(E2jWordSenses, AVerbKnownByItsNounOfDoing) {
    StyledTranslation const cases[] = {
        {"The file is validated.", "ファイルは確認される。", "ファイルは確認されます。"},
        {"Activates the module.", "モジュールを始動する。", "モジュールを始動します。"},
    };
    ExpectPlainAndPolite(cases);
}

// The senses a business letter means: confirming (確認する), attending
// (出席する), a meeting (会議), an order of goods (注文) beside an order of
// things (順序), paying in advance (前もって).
TEST(E2jWordSenses, WordsOfBusinessMail) {
    StyledTranslation const cases[] = {
        {"Please confirm your attendance.", "ご出席を確認してください。", "ご出席を確認してください。"},
        {"We appreciate your help.", "私達はあなたの助けに感謝する。", "私達はあなたの助けに感謝します。"},
        {"She attended the conference.", "彼女は会議に出席した。", "彼女は会議に出席しました。"},
        {"The meeting starts at ten.", "会議は十時に始まる。", "会議は十時に始まります。"},
        {"Thank you for your order.", "ご注文をありがとう。", "ご注文をありがとうございます。"},
        {"The files are sorted in alphabetical order.", "ファイルはアルファベット順で並べ替えられる。",
         "ファイルはアルファベット順で並べ替えられます。"},
        {"Please pay in advance.", "前もって払ってください。", "前もって払ってください。"},
        // A form one fills in, submits and signs is a sheet; elsewhere a shape.
        {"Please fill in the form.", "用紙に記入してください。", "用紙に記入してください。"},
        {"Submit the form.", "用紙を提出しろ。", "用紙を提出してください。"},
        {"Sign the form.", "用紙に署名しろ。", "用紙に署名してください。"},
        {"Water takes the form of ice.", "水は氷の形を取る。", "水は氷の形を取ります。"},
    };
    ExpectPlainAndPolite(cases);
}

// Verbs whose everyday and technical doings differ (加える, 追加する;
// 適用する, 当てはまる) and everyday verbs EDICT reads oddly (育てる,
// 成長する, 上がる, 踊る, 設立する beside 見つける).
TEST(E2jWordSenses, VerbsOfEverydayAndOfPrograms) {
    StyledTranslation const cases[] = {
        {"Add salt to the soup.", "スープに塩を加えろ。", "スープに塩を加えてください。"},
        {"Add other files to the archive.", "アーカイブに他のファイルを追加しろ。",
         "アーカイブに他のファイルを追加してください。"},
        {"Apply the patch to the source.", "ソースにパッチを適用しろ。", "ソースにパッチを適用してください。"},
        {"This rule applies to all files.", "この規則は全てのファイルに当てはまる。",
         "この規則は全てのファイルに当てはまります。"},
        {"Sort the list.", "リストを並べ替えろ。", "リストを並べ替えてください。"},
        {"My grandmother grows tomatoes in her garden.", "私の祖母は彼女の庭でトマトを育てる。",
         "私の祖母は彼女の庭でトマトを育てます。"},
        {"After 2010, the town grew.", "２０１０年の後で、町は成長した。", "２０１０年の後で、町は成長しました。"},
        {"Prices rose sharply.", "値段は急に上がった。", "値段は急に上がりました。"},
        {"Exports rose sharply last year.", "輸出は去年急に上がった。", "輸出は去年急に上がりました。"},
        {"This module exports functions.", "このモジュールは関数をエクスポートする。",
         "このモジュールは関数をエクスポートします。"},
        {"She likes dancing.", "彼女は踊ることが好きだ。", "彼女は踊ることが好きです。"},
        {"The company was founded in 2001.", "会社は２００１年に設立された。", "会社は２００１年に設立されました。"},
        {"I found the key.", "私は鍵を見つけた。", "私は鍵を見つけました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Nouns, verbs and adverbs of everyday and business text whose rarer or
// older sense came first: a workshop one attends, a business partner, the
// members of a team, goods in stock, the countryside, records kept, a room
// reserved, a product launched and a campaign begun, large quantities.
TEST(E2jWordSenses, EverydayWordsBeforeTheirRarerSenses) {
    StyledTranslation const cases[] = {
        {"The workshop starts at ten.", "ワークショップは十時に始まる。", "ワークショップは十時に始まります。"},
        {"She is my business partner.", "彼女は私のビジネスパートナーだ。", "彼女は私のビジネスパートナーです。"},
        {"The members of the team met on Monday.", "チームのメンバーは月曜日に会った。",
         "チームのメンバーは月曜日に会いました。"},
        {"The shop has no stock.", "店は在庫を持っていない。", "店は在庫を持っていません。"},
        {"They live in the countryside.", "彼らは田舎に住んでいる。", "彼らは田舎に住んでいます。"},
        {"The records are kept for ten years.", "記録は十年保たれる。", "記録は十年保たれます。"},
        {"Regrettably, the hotel is full.", "残念ながら、ホテルはフルだ。", "残念ながら、ホテルはフルです。"},
        {"I reserved a room at the hotel.", "私はホテルの部屋を予約した。", "私はホテルの部屋を予約しました。"},
        {"The company launched a new car.", "会社は新しい車を発売した。", "会社は新しい車を発売しました。"},
        {"They launched a campaign last month.", "彼らは先月キャンペーンを開始した。",
         "彼らは先月キャンペーンを開始しました。"},
        {"Launch the browser.", "ブラウザを起動しろ。", "ブラウザを起動してください。"},
        {"We received large quantities of rice.", "私達は大量の米を受け取った。", "私達は大量の米を受け取りました。"},
        {"The accounts department sent the invoice.", "経理部は請求書を送った。", "経理部は請求書を送りました。"},
        {"We will meet at a later date.", "私達は後日に会う。", "私達は後日に会います。"},
        {"The invoice was paid in full.", "請求書は全額払われた。", "請求書は全額払われました。"},
    };
    ExpectPlainAndPolite(cases);
}

// The air and the day are hot or cold (暑い, 寒い), what one drinks or eats
// is (熱い, 冷たい); one loses or gains weight by growing thinner or fatter,
// a box has its weight (重さ).
TEST(E2jWordSenses, HotAndColdOfTheAirAndOfThings) {
    StyledTranslation const cases[] = {
        {"The coffee is hot.", "コーヒーは熱い。", "コーヒーは熱いです。"},
        {"The tea was too hot to drink.", "お茶は飲むには熱すぎた。", "お茶は飲むには熱すぎました。"},
        {"I like cold milk.", "私は冷たい牛乳を好む。", "私は冷たい牛乳を好みます。"},
        {"It was hot yesterday.", "昨日暑かった。", "昨日暑かったです。"},
        {"It is cold outside.", "外は寒い。", "外は寒いです。"},
        {"He wants to lose weight.", "彼は痩せたがっている。", "彼は痩せたがっています。"},
        {"She gained weight last year.", "彼女は去年太った。", "彼女は去年太りました。"},
        {"The weight of the box is small.", "箱の重さは小さい。", "箱の重さは小さいです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A letter is posted by mail (郵送する), a question to a list (投稿する);
// things move (動く), a company or a family moves to a new place (移る).
TEST(E2jWordSenses, PostingAndMovingByWhatIsPostedOrWhereTo) {
    StyledTranslation const cases[] = {
        {"I posted the letter yesterday.", "私は昨日手紙を郵送した。", "私は昨日手紙を郵送しました。"},
        {"She posted a question to the mailing list.", "彼女はメーリングリストに質問を投稿した。",
         "彼女はメーリングリストに質問を投稿しました。"},
        {"The documents were sent by post.", "文書は郵便で送られた。", "文書は郵便で送られました。"},
        {"We moved to a new apartment.", "私達は新しい部屋に移った。", "私達は新しい部屋に移りました。"},
        {"They moved to a bigger house.", "彼らは大きい家に移った。", "彼らは大きい家に移りました。"},
        {"The dog moved slowly.", "犬はゆっくり動いた。", "犬はゆっくり動きました。"},
        {"The leaves move in the wind.", "葉は風で動く。", "葉は風で動きます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Everyday words take the sense a learner's dictionary gives first where
// EDICT's first is literary, narrower or of a phrase (健全, 険悪, 周到, 苦手,
// 汲む, 萎える, 嫁ぐ, 唄, 青い for gray).
TEST(E2jWordSenses, EverydayWordsTakeTheSenseALearnerMeetsFirst) {
    StyledTranslation const cases[] = {
        {"The children are cute.", "子供はかわいい。", "子供はかわいいです。"},
        {"My grandfather is healthy.", "私の祖父は健康だ。", "私の祖父は健康です。"},
        {"This road is dangerous at night.", "この道は夜に危険だ。", "この道は夜に危険です。"},
        {"The lecture was boring.", "講演は退屈だった。", "講演は退屈でした。"},
        {"His family was poor.", "彼の家族は貧しかった。", "彼の家族は貧しかったです。"},
        {"She is a careful person.", "彼女は注意深い人だ。", "彼女は注意深い人です。"},
        {"It is impossible to finish it today.", "今日それを終えることは不可能だ。",
         "今日それを終えることは不可能です。"},
        {"He drew a map of the town.", "彼は町の地図を描いた。", "彼は町の地図を描きました。"},
        {"The magician disappeared.", "マジシャンは消えた。", "マジシャンは消えました。"},
        {"They married last year.", "彼らは去年結婚した。", "彼らは去年結婚しました。"},
        {"The students sang a song.", "学生は歌を歌った。", "学生は歌を歌いました。"},
        {"I bought a gray jacket.", "私は灰色のジャケットを買った。", "私は灰色のジャケットを買いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words of orders and meetings in mail: what is enclosed is 同封, a product
// that does not work 不良, a meeting held is opened (開く, 開かれる), one
// who is interested has an interest (興味を持っている, also before
// かもしれない), a person is brought along (連れて来る), and the last days
// of a month or a year are its end (最後の), not the time up to now.
TEST(E2jWordSenses, WordsOfOrdersAndMeetingsInMail) {
    StyledTranslation const cases[] = {
        {"Please return the enclosed form.", "同封されている用紙を返してください。", "同封されている用紙を返してください。"},
        {"We enclosed a map.", "私達は地図を同封した。", "私達は地図を同封しました。"},
        {"The printer we received is defective.", "私達が受け取ったプリンタは不良だ。",
         "私達が受け取ったプリンタは不良です。"},
        {"The conference will be held in Osaka.", "会議は大阪で開かれる。", "会議は大阪で開かれます。"},
        {"The company will hold a meeting next week.", "会社は来週会議を開く。", "会社は来週会議を開きます。"},
        {"She might be interested.", "彼女は興味を持っているかもしれない。",
         "彼女は興味を持っているかもしれません。"},
        {"Can I bring a friend?", "私は友達を連れて来ることができるか？", "私は友達を連れて来ることができますか？"},
        {"Please check the attachment.", "添付ファイルを調べてください。", "添付ファイルを調べてください。"},
        {"We will send you a refund.", "私達は返金をあなたに送る。", "私達は返金をあなたに送ります。"},
        {"The shop is closed on the last three days of the year.", "店は年の最後の三日に閉められる。",
         "店は年の最後の三日に閉められます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Neighbours choose among everyday senses: glasses one wears or fills,
// a bone broken (折る), strong tea (濃い), coming earlier (もっと早く) or
// said earlier (以前に), a night at an inn (泊まる), living alone (一人で),
// standards met (満たす), interest a bank pays (利子), exercise for health
// (運動), a person who is fine (元気) and a place close to another (近い).
TEST(E2jWordSenses, NeighboursChooseAmongEverydaySenses) {
    StyledTranslation const cases[] = {
        {"He wears glasses.", "彼は眼鏡をかける。", "彼は眼鏡をかけます。"},
        {"She broke her arm.", "彼女は彼女の腕を折った。", "彼女は彼女の腕を折りました。"},
        {"I like strong tea.", "私は濃いお茶を好む。", "私は濃いお茶を好みます。"},
        {"We should leave earlier.", "私達はもっと早く出発するべきだ。", "私達はもっと早く出発するべきです。"},
        {"As I said earlier, the office is closed.", "私が以前に言ったように、事務所は閉まっている。",
         "私が以前に言ったように、事務所は閉まっています。"},
        {"We stayed two nights at an inn.", "私達は宿屋に二夜泊まった。", "私達は宿屋に二夜泊まりました。"},
        {"My grandmother lives alone.", "私の祖母は一人で住んでいる。", "私の祖母は一人で住んでいます。"},
        {"The product meets all safety standards.", "製品は全ての安全な基準を満たす。",
         "製品は全ての安全な基準を満たします。"},
        {"The bank pays interest every month.", "銀行は毎月利子を払う。", "銀行は毎月利子を払います。"},
        {"Regular exercise is good for your health.", "定期的な運動があなたの健康のために良い。",
         "定期的な運動があなたの健康のために良いです。"},
        {"My father is fine now.", "私の父は今元気だ。", "私の父は今元気です。"},
        {"The hotel is close to the airport.", "ホテルは空港に近い。", "ホテルは空港に近いです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
