// e2j translate on the set phrases of business mail: telling someone a
// thing, the openers that frame news, thanks and apologies, closing lines,
// and the words a letter means in their letter's sense.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "let X know" is telling X (知らせる), with or without what is told; "let
// me" before another verb asks leave to do it (確認させてください).
TEST(E2jMailPhrases, LettingSomeoneKnowAndAskingLeave) {
    StyledTranslation const cases[] = {
        {"Please let me know whether you can come.", "私にあなたが来ることができるかどうかを知らせてください。",
         "私にあなたが来ることができるかどうかを知らせてください。"},
        {"I will let you know the result tomorrow.", "私はあなたに明日結果を知らせる。",
         "私はあなたに明日結果を知らせます。"},
        {"I will let you know that the meeting has moved.", "私はあなたに会議が動いたということを知らせる。",
         "私はあなたに会議が動いたということを知らせます。"},
        {"Could you let me know the result?", "私に結果を知らせてくれないか？",
         "私に結果を知らせていただけますか？"},
        {"Let me introduce our new manager.", "私達の新しい管理者を紹介させろ。", "私達の新しい管理者を紹介させてください。"},
        {"Let me check the schedule.", "日程を調べさせろ。", "日程を調べさせてください。"},
        {"Please let us wait here.", "ここで待たせてください。", "ここで待たせてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Openers that frame the news after them (残念ながら、, 嬉しいことに、,
// 話し合ったとおり、) and the notice to heed (ことに注意してください).
TEST(E2jMailPhrases, OpenersFrameTheNews) {
    StyledTranslation const cases[] = {
        {"I'm afraid the room is not available.", "残念ながら、部屋は利用可能ではない。",
         "残念ながら、部屋は利用可能ではありません。"},
        {"I am afraid that we cannot accept your offer.", "残念ながら、私達はあなたの申し出を受け入れることができない。",
         "残念ながら、私達はあなたの申し出を受け入れることができません。"},
        {"I am afraid of dogs.", "私は犬が怖い。", "私は犬が怖いです。"},
        {"We regret to inform you that the event has been cancelled.", "残念ながら、イベントはキャンセルされた。",
         "残念ながら、イベントはキャンセルされました。"},
        {"We are pleased to inform you that your order has been shipped.", "嬉しいことに、ご注文は発送された。",
         "嬉しいことに、ご注文は発送されました。"},
        {"As we discussed, the deadline is Friday.", "話し合ったとおり、締切は金曜日だ。",
         "話し合ったとおり、締切は金曜日です。"},
        {"As discussed at the meeting, we will change the date.", "会議で話し合われたように、私達は日付を変える。",
         "会議で話し合われたように、私達は日付を変えます。"},
        {"Please be aware that the price will change.", "値段が変わるということに注意してください。",
         "値段が変わるということに注意してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Thanks for what someone did: the doing's て form and くれて, politely
// いただき; an apology's reason takes で.  Closing lines are the Japanese
// ones.
TEST(E2jMailPhrases, ThanksApologiesAndClosingLines) {
    StyledTranslation const cases[] = {
        {"Thank you for coming.", "来てくれてありがとう。", "来ていただきありがとうございます。"},
        {"Thank you for sending the file.", "ファイルを送ってくれてありがとう。",
         "ファイルを送っていただきありがとうございます。"},
        {"Thank you for taking the time to read this.", "これを読むために時間を割いてくれてありがとう。",
         "これを読むために時間を割いていただきありがとうございます。"},
        {"Thank you for your help.", "あなたの助けをありがとう。", "あなたの助けをありがとうございます。"},
        {"Sorry for the short notice.", "急な連絡ですみません。", "急な連絡ですみません。"},
        {"I am sorry for the delay.", "私は遅れで申し訳ない。", "私は遅れで申し訳ありません。"},
        {"Best regards,", "よろしくお願いします、", "よろしくお願いします、"},
        {"Have a nice weekend.", "良い週末を。", "良い週末を。"},
    };
    ExpectPlainAndPolite(cases);
}

// A letter's salutation is the name and 様 ("Dear" and the English title
// have no word); its greetings and closing lines are the Japanese ones.
TEST(E2jMailPhrases, SalutationsGreetingsAndClosings) {
    StyledTranslation const cases[] = {
        {"Dear Mr. Tanaka,", "田中様、", "田中様、"},
        {"Dear John,", "ジョン様、", "ジョン様、"},
        {"Dear all,", "皆様、", "皆様、"},
        {"He is my dear friend.", "彼は私の懐かしい友達だ。", "彼は私の懐かしい友達です。"},
        {"Hi John,", "こんにちはジョン、", "こんにちはジョン、"},
        {"I hope this email finds you well.", "お元気でお過ごしのことと思います。", "お元気でお過ごしのことと思います。"},
        {"Thanks in advance.", "よろしくお願いします。", "よろしくお願いします。"},
        {"Looking forward to hearing from you.", "ご連絡をお待ちしています。", "ご連絡をお待ちしています。"},
        {"Sincerely,", "敬具、", "敬具、"},
    };
    ExpectPlainAndPolite(cases);
}

// Requests, thanks and apologies inside a clause: "could you please" asks
// as "could you" does (送っていただけますか); one thanks for a thing and
// apologises for it with に and を (サポートに感謝したい, 遅れをお詫びします);
// hearing from someone is word from them (あなたから連絡をもらう).
TEST(E2jMailPhrases, RequestsThanksAndApologiesInAClause) {
    StyledTranslation const cases[] = {
        {"Could you please send me the updated version?", "最新のバージョンを私に送ってくれないか？",
         "最新のバージョンを私に送っていただけますか？"},
        {"Could you please check the file?", "ファイルを調べてくれないか？",
         "ファイルを調べていただけますか？"},
        {"We would like to thank you for your support.", "私達はあなたのサポートに感謝したい。",
         "私達はあなたのサポートに感謝したいです。"},
        {"I want to thank you for the gift.", "私は贈り物に感謝したい。", "私は贈り物に感謝したいです。"},
        {"We apologize for the delay.", "私達は遅れをお詫びする。", "私達は遅れをお詫びします。"},
        {"We apologize for any inconvenience.", "私達はご不便をお詫びする。", "私達はご不便をお詫びします。"},
        {"Thank you for your understanding.", "ご理解をありがとう。", "ご理解をありがとうございます。"},
        {"We look forward to hearing from you soon.", "私達はすぐにあなたから連絡をもらうことを楽しみにしている。",
         "私達はすぐにあなたから連絡をもらうことを楽しみにしています。"},
        {"Please reply at your earliest convenience.", "ご都合のよいときに答えてください。",
         "ご都合のよいときに答えてください。"},
        {"The payment is due on Friday.", "支払いは金曜日に期限だ。", "支払いは金曜日に期限です。"},
    };
    ExpectPlainAndPolite(cases);
}

// Attachments: "find attached" is the reader's checking what is attached;
// an attached file is one attached (添付された), a reference 参考.
TEST(E2jMailPhrases, Attachments) {
    StyledTranslation const cases[] = {
        {"Please find attached the invoice.", "添付の請求書を確認してください。", "添付の請求書を確認してください。"},
        {"Please find the report attached.", "添付の報告を確認してください。", "添付の報告を確認してください。"},
        {"Please check the attached file.", "添付されたファイルを調べてください。",
         "添付されたファイルを調べてください。"},
        {"I am attaching the agenda for your reference.", "私はご参考までに議題を添付している。",
         "私はご参考までに議題を添付しています。"},
        {"You can also attach it to an existing window.", "あなたはまた既存の窓にそれをアタッチすることができる。",
         "あなたはまた既存の窓にそれをアタッチすることができます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Where someone is and who does what: in charge of (担当している), out of
// the office (不在にしている), out of stock, taking place (行われる), a
// storey after an ordinal (五階), a company's branch (支店).
TEST(E2jMailPhrases, WhoDoesWhatAndWhere) {
    StyledTranslation const cases[] = {
        {"She is in charge of sales.", "彼女は販売を担当している。", "彼女は販売を担当しています。"},
        {"I will be out of the office until Monday.", "私は月曜日まで不在にしている。",
         "私は月曜日まで不在にしています。"},
        {"This item is out of stock.", "この商品は在庫切れだ。", "この商品は在庫切れです。"},
        {"The meeting will take place in room 3.", "会議は部屋３で行われる。", "会議は部屋３で行われます。"},
        {"The meeting room is on the fifth floor.", "ミーティングルームは五階にある。",
         "ミーティングルームは五階にあります。"},
        {"The cat sat on the floor.", "猫は床の上に座った。", "猫は床の上に座りました。"},
        {"Our branch in Osaka is closed.", "大阪の私達の支店は閉まっている。", "大阪の私達の支店は閉まっています。"},
        {"The bird sat on a branch of the tree.", "鳥は木の枝の上に座った。", "鳥は木の枝の上に座りました。"},
        {"Please reply to all.", "全員に返信してください。", "全員に返信してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words a letter means in its own sense: goods shipped (発送する), slides
// shared (共有する), the minutes of a meeting (議事録), an application
// approved (申請, 承認する), a reservation, a call one joins, training
// (研修), a draft (草案), a due date (期日).
TEST(E2jMailPhrases, WordsInTheSenseALetterMeans) {
    StyledTranslation const cases[] = {
        {"We will ship the goods tomorrow.", "私達は明日品物を発送する。", "私達は明日品物を発送します。"},
        {"Please share the slides with the team.", "チームとスライドを共有してください。",
         "チームとスライドを共有してください。"},
        {"Please send me the minutes of the meeting.", "会議の議事録を私に送ってください。",
         "会議の議事録を私に送ってください。"},
        {"Your application was approved.", "あなたの申請は承認された。", "あなたの申請は承認されました。"},
        {"Your reservation is confirmed.", "ご予約は確認される。", "ご予約は確認されます。"},
        {"Your password will expire next week.", "あなたのパスワードは来週期限が切れる。",
         "あなたのパスワードは来週期限が切れます。"},
        {"Can you join the call?", "電話に参加することができるか？", "電話に参加することができますか？"},
        {"The training starts at nine.", "研修は九時に始まる。", "研修は九時に始まります。"},
        {"Please review the draft.", "草案を見直してください。", "草案を見直してください。"},
        {"The due date is June 5.", "期日は６月５日だ。", "期日は６月５日です。"},
    };
    ExpectPlainAndPolite(cases);
}

// Calls, prices, terms and times as a letter means them: one telephones a
// person (電話する; a function is still called, 呼ぶ), an annual fee is
// 年間の, an upgrade for nothing 無料 (free software is フリーソフトウェア), business
// days 営業日, a device is restarted (再起動する).
TEST(E2jMailPhrases, CallsPricesTermsAndTimes) {
    StyledTranslation const cases[] = {
        {"Please call me tomorrow.", "明日私に電話してください。", "明日私に電話してください。"},
        {"I will call you later.", "私は後であなたに電話する。", "私は後であなたに電話します。"},
        {"A file called README is included.", "README と呼ばれたファイルが含まれている。",
         "README と呼ばれたファイルが含まれています。"},
        {"The system will be unavailable on Sunday.", "システムは日曜日に利用できないだろう。",
         "システムは日曜日に利用できないでしょう。"},
        {"The annual fee is 5,000 yen.", "年間の料金は５,０００円だ。", "年間の料金は５,０００円です。"},
        {"We will ship it within two business days.", "私達は二営業日以内にそれを発送する。",
         "私達は二営業日以内にそれを発送します。"},
        {"The goods were damaged during shipping.", "品物は配送の間破損していた。", "品物は配送の間破損していました。"},
        {"Please restart the device.", "装置を再起動してください。", "装置を再起動してください。"},
        {"All customers will receive a free upgrade.", "全ての客は無料のアップグレードを受け取る。",
         "全ての客は無料のアップグレードを受け取ります。"},
        {"This is free software.", "これはフリーソフトウェアだ。", "これはフリーソフトウェアです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A number that names a thing is 番号 (注文番号, 電話番号) beside how many
// there are (数); meetings are postponed (延期する) and orders cancelled
// (キャンセルする); "at the latest" 遅くとも, "FYI" ご参考までに.
TEST(E2jMailPhrases, NumbersThatNameAThingAndChangesOfPlan) {
    StyledTranslation const cases[] = {
        {"My phone number has changed.", "私の電話番号は変わった。", "私の電話番号は変わりました。"},
        {"The number of users is growing.", "ユーザーの数は成長している。", "ユーザーの数は成長しています。"},
        {"We have to postpone the meeting.", "私達は会議を延期しなければならない。",
         "私達は会議を延期しなければなりません。"},
        {"Please cancel my order.", "私の注文をキャンセルしてください。", "私の注文をキャンセルしてください。"},
        {"Please reply by Friday at the latest.", "遅くとも金曜日までに答えてください。",
         "遅くとも金曜日までに答えてください。"},
        {"FYI, the office is closed today.", "ご参考までに、事務所は今日閉まっている。",
         "ご参考までに、事務所は今日閉まっています。"},
    };
    ExpectPlainAndPolite(cases);
}

// "Would you be available for X?" asks whether the reader can take part
// (会議に参加できますか), no favour and no past; a room stays 利用可能.
// "Could you" asks with the tense of its own clause, so a clause inside
// keeps its own (いつ着くか知らせていただけますか); what one will be able to
// do is ことができる, no guess of being able (有能でしょう).
TEST(E2jMailPhrases, AskingWhetherTheReaderCanTakePart) {
    StyledTranslation const cases[] = {
        {"Would you be available for a meeting on Friday?", "金曜日に会議に参加できるか？",
         "金曜日に会議に参加できますか？"},
        {"Could you be available for a call tomorrow?", "明日電話に参加できるか？",
         "明日電話に参加できますか？"},
        {"The room is available for the party.", "部屋はパーティーのために利用可能だ。",
         "部屋はパーティーのために利用可能です。"},
        {"Could you let me know when you arrive?", "私にあなたがいつ着くか知らせてくれないか？",
         "私にあなたがいつ着くか知らせていただけますか？"},
        {"Could you let me know whether you will be able to come?",
         "私にあなたが来ることができるかどうかを知らせてくれないか？",
         "私にあなたが来ることができるかどうかを知らせていただけますか？"},
        {"I will be able to come.", "私は来ることができる。", "私は来ることができます。"},
        {"Could you confirm that you received the file?",
         "あなたがファイルを受け取ったということを確認してくれないか？",
         "あなたがファイルを受け取ったということを確認していただけますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// Writing to someone about a matter is getting in touch (連絡する), a text
// written is still 書く; following up on a thing is writing about it again
// (依頼の件で連絡している).  Thanks and apologies a letter accepts are the
// letter's (心より感謝申し上げます, お詫び申し上げます), the reader's
// understanding, order or request takes ご (ご理解, ご依頼).
TEST(E2jMailPhrases, WritingToSomeoneAndTheLettersThanks) {
    StyledTranslation const cases[] = {
        {"I am writing to ask about your prices.", "私はあなたの値段について尋ねるために連絡している。",
         "私はあなたの値段について尋ねるために連絡しています。"},
        {"We are writing on behalf of our customers.", "私達は私達の客の代わりに連絡している。",
         "私達は私達の客の代わりに連絡しています。"},
        {"I am writing regarding the meeting.", "私は会議に関して連絡している。", "私は会議に関して連絡しています。"},
        {"I wrote to her to ask about the price.", "私は値段について尋ねるために彼女に連絡した。",
         "私は値段について尋ねるために彼女に連絡しました。"},
        {"He wrote a letter to ask for help.", "彼は助けのために尋ねる手紙を書いた。",
         "彼は助けのために尋ねる手紙を書きました。"},
        {"We are following up on your request.", "私達はご依頼の件で連絡している。",
         "私達はご依頼の件で連絡しています。"},
        {"Please accept my sincere thanks for your kind help.", "あなたの親切な助けに心から感謝する。",
         "あなたの親切な助けに心より感謝申し上げます。"},
        {"Please accept our apologies for the delay.", "遅れをお詫びする。", "遅れをお詫び申し上げます。"},
        {"Thank you for your patience.", "お待ちいただきありがとう。", "お待ちいただきありがとうございます。"},
        {"We appreciate your understanding.", "私達はご理解に感謝する。", "私達はご理解に感謝します。"},
        {"Thank you for your cooperation.", "ご協力をありがとう。", "ご協力をありがとうございます。"},
        {"The order of the files is important.", "ファイルの順序は重要だ。", "ファイルの順序は重要です。"},
    };
    ExpectPlainAndPolite(cases);
}

// What a letter sends and asks: what is attached is there (添付してある),
// what is below is checked (以下の…を確認してください); a room is booked
// (予約する), a thing shipped at no extra charge, the wrong file and the
// correct one; a person on a business trip (出張中), on leave (休暇中), away
// (不在中に); one reaches out (連絡する), must bring (必ず) an ID card (ＩＤ
// カード) and need not hesitate (お気軽に); one is happy to help (喜んで).
TEST(E2jMailPhrases, WhatALetterSendsAndAsks) {
    StyledTranslation const cases[] = {
        {"Attached is the agenda.", "議題が添付してある。", "議題が添付してあります。"},
        {"Attached are the photos.", "写真が添付してある。", "写真が添付してあります。"},
        {"Please find below the details of your order.", "以下のご注文の詳細を確認してください。",
         "以下のご注文の詳細を確認してください。"},
        {"We need to book a room for the party.", "私達はパーティーのための部屋を予約する必要がある。",
         "私達はパーティーのための部屋を予約する必要があります。"},
        {"We will ship it at no extra charge.", "私達は追加料金なしでそれを発送する。",
         "私達は追加料金なしでそれを発送します。"},
        {"We sent you the wrong file.", "私達は間違っているファイルをあなたに送った。",
         "私達は間違っているファイルをあなたに送りました。"},
        {"We will send the correct one.", "私達は正しいものを送る。", "私達は正しいものを送ります。"},
        {"The answer is wrong.", "答えは間違っている。", "答えは間違っています。"},
        {"She is on a business trip to London.", "彼女はロンドンに出張中だ。", "彼女はロンドンに出張中です。"},
        {"He is currently on leave.", "彼は現在休暇中だ。", "彼は現在休暇中です。"},
        {"Please contact my colleague in my absence.", "不在中に私の同僚に連絡してください。",
         "不在中に私の同僚に連絡してください。"},
        {"Please feel free to reach out to us.", "遠慮なく私達に連絡してください。",
         "遠慮なく私達に連絡してください。"},
        {"Please make sure to bring your passport.", "必ずあなたの旅券を持って来てください。",
         "必ずあなたの旅券を持って来てください。"},
        {"Please bring your ID card.", "あなたのＩＤカードを持って来てください。",
         "あなたのＩＤカードを持って来てください。"},
        {"I will be happy to help.", "私は喜んで助ける。", "私は喜んで助けます。"},
        {"We will be glad to answer your questions.", "私達は喜んでご質問に答える。", "私達は喜んでご質問に答えます。"},
        {"Please do not hesitate to contact me.", "お気軽に私に連絡してください。",
         "お気軽に私に連絡してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// What the writer will be is a plan, no guess (出張中です, 休暇中です);
// what another will be, or what one thinks will be, stays a guess
// (忙しいでしょう, 寒いだろうと思います).
TEST(E2jMailPhrases, TheWritersOwnPlansAreNoGuess) {
    StyledTranslation const cases[] = {
        {"I will be on a business trip next week.", "私は来週出張中だ。", "私は来週出張中です。"},
        {"I will be on leave until Monday.", "私は月曜日まで休暇中だ。", "私は月曜日まで休暇中です。"},
        {"We will be closed on Monday.", "私達は月曜日に閉まっている。", "私達は月曜日に閉まっています。"},
        {"He will be busy tomorrow.", "彼は明日忙しいだろう。", "彼は明日忙しいでしょう。"},
        {"I think it will be cold tomorrow.", "私は明日寒いだろうと思う。", "私は明日寒いだろうと思います。"},
    };
    ExpectPlainAndPolite(cases);
}

// A letter's apologies and reminders: what "my apologies" are for takes で
// (返信で申し訳ありません), as after "sorry for" and "sorry about"; a
// reminder of a fact opens the sentence (念のため、), one of a thing is a
// notice (念のためお知らせします); the reader's convenience is ご都合.
TEST(E2jMailPhrases, ApologiesAndRemindersOpenTheLetter) {
    StyledTranslation const cases[] = {
        {"My apologies for the late reply.", "遅い返信で申し訳ない。", "遅い返信で申し訳ありません。"},
        {"Our apologies for the delay.", "遅れで申し訳ない。", "遅れで申し訳ありません。"},
        {"Sorry about the confusion.", "混同ですみません。", "混同ですみません。"},
        {"Just a quick reminder that the meeting starts at ten.", "念のため、会議は十時に始まる。",
         "念のため、会議は十時に始まります。"},
        {"Just a quick reminder about tomorrow's meeting.", "明日の会議について念のためお知らせする。",
         "明日の会議について念のためお知らせします。"},
        {"Please don't hesitate to contact us.", "お気軽に私達に連絡してください。",
         "お気軽に私達に連絡してください。"},
        {"Please send the form at your convenience.", "ご都合のよいときに用紙を送ってください。",
         "ご都合のよいときに用紙を送ってください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Requests put as what would please the writer (送っていただけると幸いです),
// never a guess about thanks (感謝するでしょう); "could we" asks whether the
// writer can now, no past (移動することができますか); one asks for help by
// seeking it (助けを求める).
TEST(E2jMailPhrases, RequestsTheWriterWouldAppreciate) {
    StyledTranslation const cases[] = {
        {"We would appreciate it if you could reply soon.", "すぐに答えていただけると幸いだ。",
         "すぐに答えていただけると幸いです。"},
        {"I would appreciate it if you could send the invoice by Friday.",
         "金曜日までに請求書を送っていただけると幸いだ。", "金曜日までに請求書を送っていただけると幸いです。"},
        {"We would be grateful if you could check the draft.", "草案を調べていただけると幸いだ。",
         "草案を調べていただけると幸いです。"},
        {"Could we move the meeting to Thursday?", "私達は木曜日に会議を移動することができるか？",
         "私達は木曜日に会議を移動することができますか？"},
        {"He asked for help.", "彼は助けを求めた。", "彼は助けを求めました。"},
        {"Our client has asked for a discount.", "私達の顧客は割引を求めた。", "私達の顧客は割引を求めました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "anything else" is 他に何か; "anything" asked about is 何か, and in a
// denied clause "anything" and "anyone" are 何も and 誰も.
TEST(E2jMailPhrases, AnythingAskedAboutOrDenied) {
    StyledTranslation const cases[] = {
        {"Let me know if you need anything else.", "あなたが他に何かを必要としたら、私に知らせろ。",
         "あなたが他に何かを必要としたら、私に知らせてください。"},
        {"I did not receive anything.", "私は何も受け取らなかった。", "私は何も受け取りませんでした。"},
        {"Do you need anything?", "あなたは何かを必要とするか？", "あなたは何かを必要としますか？"},
        {"I didn't see anyone.", "私は誰も見なかった。", "私は誰も見ませんでした。"},
    };
    ExpectPlainAndPolite(cases);
}

// Nouns and doings of business mail in the sense a letter means: an
// outage (障害), the delivery date (納期), a receipt sent (領収書) or
// acknowledged (受領), items ordered (商品), participants, departments
// (営業部), a branch office (支店), consulting, a quote (見積もり), sales
// figures, a deadline pushed back (延期する), a client followed up with, a
// budget signed off on (承認する), touching base, the updated price list.
TEST(E2jMailPhrases, NounsAndDoingsOfBusinessMail) {
    StyledTranslation const cases[] = {
        {"There was a network outage last night.", "昨夜ネットワーク障害があった。", "昨夜ネットワーク障害がありました。"},
        {"Please confirm the delivery date.", "納期を確認してください。", "納期を確認してください。"},
        {"Please send me the receipt.", "領収書を私に送ってください。", "領収書を私に送ってください。"},
        {"We acknowledge receipt of your payment.", "私達はあなたの支払いの受領を確認する。",
         "私達はあなたの支払いの受領を確認します。"},
        {"The order contains three items.", "注文は商品を三つ含む。", "注文は商品を三つ含みます。"},
        {"All participants will receive a certificate.", "全ての参加者は証明書を受け取る。",
         "全ての参加者は証明書を受け取ります。"},
        {"Please contact the sales department.", "営業部に連絡してください。", "営業部に連絡してください。"},
        {"He works in the marketing department.", "彼はマーケティング部で働く。", "彼はマーケティング部で働きます。"},
        {"She works at our branch office in Kyoto.", "彼女は京都の私達の支店で働く。",
         "彼女は京都の私達の支店で働きます。"},
        {"We offer consulting services.", "私達はコンサルティングサービスを提供する。",
         "私達はコンサルティングサービスを提供します。"},
        {"Could you send us a quote?", "見積もりを私達に送ってくれないか？",
         "見積もりを私達に送っていただけますか？"},
        {"The sales figures look good.", "売上高は良く見える。", "売上高は良く見えます。"},
        {"We need to push back the deadline.", "私達は締切を延期する必要がある。",
         "私達は締切を延期する必要があります。"},
        {"I will follow up with the client.", "私は顧客に連絡する。", "私は顧客に連絡します。"},
        {"The manager signed off on the budget.", "管理者は予算を承認した。", "管理者は予算を承認しました。"},
        {"Let's touch base next week.", "来週連絡を取り合おう。", "来週連絡を取り合いましょう。"},
        {"Here is the updated price list.", "最新の価格表がここにある。", "最新の価格表がここにあります。"},
    };
    ExpectPlainAndPolite(cases);
}

// What a thing sent or made should do is expected (届くはずです), what a
// person should do is advice (更新するべきです); one reaches a place (着く).
// "Looking forward to" closing a letter is the writer's (会うことを楽しみに
// しています), no heading (楽しみにしていること).
TEST(E2jMailPhrases, ExpectationsAndTheClosingLookForward) {
    StyledTranslation const cases[] = {
        {"The parcel should reach you by Friday.", "小包は金曜日までにあなたに届くはずだ。",
         "小包は金曜日までにあなたに届くはずです。"},
        {"The goods should arrive next week.", "品物は来週着くはずだ。", "品物は来週着くはずです。"},
        {"It should reach you within three days.", "それは三日以内にあなたに届くはずだ。",
         "それは三日以内にあなたに届くはずです。"},
        {"He should come tomorrow.", "彼は明日来るべきだ。", "彼は明日来るべきです。"},
        {"The new version should fix the problem.", "新しいバージョンは問題を直すはずだ。",
         "新しいバージョンは問題を直すはずです。"},
        {"You should update the software.", "あなたはソフトウェアを更新するべきだ。",
         "あなたはソフトウェアを更新するべきです。"},
        {"You should arrive early.", "あなたは早く着くべきだ。", "あなたは早く着くべきです。"},
        {"We reached the station at noon.", "私達は正午に駅に着いた。", "私達は正午に駅に着きました。"},
        {"Looking forward to meeting you.", "あなたに会うことを楽しみにしている。",
         "あなたに会うことを楽しみにしています。"},
        {"Looking forward to your reply.", "ご返信を楽しみにしている。", "ご返信を楽しみにしています。"},
    };
    ExpectPlainAndPolite(cases);
}

// What one thanks the reader for in advance is asked of them (見直して
// いただけますよう、よろしくお願いします); what one asks to be told whether or
// how is taught (教えていただけますか); "I hope you are doing well" is the
// letter's greeting; "I am sorry" said politely is 申し訳ありません.
TEST(E2jMailPhrases, ThanksInAdvanceGreetingsAndApologies) {
    StyledTranslation const cases[] = {
        {"Thank you in advance for reviewing the document.", "文書を見直していただけますよう、よろしくお願いします。",
         "文書を見直していただけますよう、よろしくお願いします。"},
        {"Thank you in advance for sending the figures.", "数字を送っていただけますよう、よろしくお願いします。",
         "数字を送っていただけますよう、よろしくお願いします。"},
        {"Thank you in advance for your help.", "あなたの助けをよろしくお願いします。",
         "あなたの助けをよろしくお願いします。"},
        {"Could you tell me whether the price includes tax?", "値段が税金を含むかどうかを私に教えてくれないか？",
         "値段が税金を含むかどうかを私に教えていただけますか？"},
        {"Could you tell me how to get to the station?", "駅に着く方法を私に教えてくれないか？",
         "駅に着く方法を私に教えていただけますか？"},
        {"He told me a story.", "彼は話を私に話した。", "彼は話を私に話しました。"},
        {"I hope you are doing well.", "お元気でお過ごしのことと思います。", "お元気でお過ごしのことと思います。"},
        {"We are sorry for any inconvenience.", "私達はご不便で申し訳ない。", "私達はご不便で申し訳ありません。"},
        {"She was sorry.", "彼女は申し訳なかった。", "彼女は申し訳なかったです。"},
    };
    ExpectPlainAndPolite(cases);
}

// A time said by an adverb of its own and "'s" is the time of the noun after
// it (来週の会議, 去年の数字), never "is" between two clauses.
TEST(E2jMailPhrases, PossessiveTimePhrasesSayTheNounsTime) {
    StyledTranslation const cases[] = {
        {"Last year's figures were good.", "去年の数字が良かった。", "去年の数字が良かったです。"},
        {"I will miss next week's meeting.", "私は来週の会議を逃す。", "私は来週の会議を逃します。"},
        {"Did you see last night's game?", "あなたは昨夜のゲームを見たか？", "あなたは昨夜のゲームを見ましたか？"},
        {"Please read this week's report.", "今週の報告を読んでください。", "今週の報告を読んでください。"},
        {"We will discuss it at this month's meeting.", "私達は今月の会議でそれを話し合う。",
         "私達は今月の会議でそれを話し合います。"},
    };
    ExpectPlainAndPolite(cases);
}

// Places, events and papers of a firm in the sense a letter means: a
// warehouse (倉庫), the board (取締役会), a floor plan (間取り図), the loading
// area (荷積み場), a stocktake (棚卸し), a repair (修理), production (生産,
// 生産中) and a full refund (全額返金).
TEST(E2jMailPhrases, PlacesEventsAndPapersOfAFirm) {
    StyledTranslation const cases[] = {
        {"The goods are stored in our warehouse.", "品物は私達の倉庫で保存される。", "品物は私達の倉庫で保存されます。"},
        {"The board of directors approved the plan.", "取締役会は計画を承認した。", "取締役会は計画を承認しました。"},
        {"The board meeting starts at ten.", "取締役会は十時に始まる。", "取締役会は十時に始まります。"},
        {"Please send me the floor plan.", "間取り図を私に送ってください。", "間取り図を私に送ってください。"},
        {"Trucks must use the loading area.", "トラックは荷積み場を使わなければならない。",
         "トラックは荷積み場を使わなければなりません。"},
        {"The stocktake starts on Monday.", "棚卸しは月曜日に始まる。", "棚卸しは月曜日に始まります。"},
        {"The repair will take two days.", "修理は二日かかる。", "修理は二日かかります。"},
        {"We need to repair the roof.", "私達は屋根を修理する必要がある。", "私達は屋根を修理する必要があります。"},
        {"This model is no longer in production.", "このモデルはもはや生産中ではない。",
         "このモデルはもはや生産中ではありません。"},
        {"Production will start in May.", "生産は５月に始まる。", "生産は５月に始まります。"},
        {"The customer asked for a full refund.", "客は全額返金を求めた。", "客は全額返金を求めました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words whose sense the words around them choose: an amount of money
// (金額) beside any other (量), a time that suits (都合のよい) beside a
// handy tool (便利な), "just" that makes a request light (ちょっと) beside
// "just" of only (単に); a thing missing is not there (欠けている) while a
// deadline is missed (逃す); a colleague is copied in (ＣＣに入れる).
TEST(E2jMailPhrases, SensesTheWordsAroundChoose) {
    StyledTranslation const cases[] = {
        {"The total amount is 5,000 yen.", "合計金額は５,０００円だ。", "合計金額は５,０００円です。"},
        {"The amount of water is small.", "水の量は小さい。", "水の量は小さいです。"},
        {"Please suggest a convenient time.", "都合のよい時間を薦めてください。", "都合のよい時間を薦めてください。"},
        {"This is a convenient tool.", "これは便利な道具だ。", "これは便利な道具です。"},
        {"Please send me your contact details.", "あなたの連絡先を私に送ってください。",
         "あなたの連絡先を私に送ってください。"},
        {"I just wanted to check the date.", "私はちょっと日付を調べたかった。", "私はちょっと日付を調べたかったです。"},
        {"Could you just confirm the time?", "ちょっと時間を確認してくれないか？",
         "ちょっと時間を確認していただけますか？"},
        {"He is just a child.", "彼は単に子供だ。", "彼は単に子供です。"},
        {"Two items are missing from the box.", "二つの商品が箱から欠けている。", "二つの商品が箱から欠けています。"},
        {"Users missing the deadline lose points.", "締切を逃すユーザーは点数を失う。",
         "締切を逃すユーザーは点数を失います。"},
        {"I have copied in my manager.", "私は私の管理者をＣＣに入れた。", "私は私の管理者をＣＣに入れました。"},
        {"I copied my manager in.", "私は私の管理者をＣＣに入れた。", "私は私の管理者をＣＣに入れました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Prepositions of dates and deadlines: a day before its month is that
// month's day (５月３日に), "no later than" is by then (までに), a span of
// working days 以内に, a day of the month keeps "until" (２０日まで, no
// year), and a time said by an adverb of its own takes the preposition
// (来月から, 来週まで).
TEST(E2jMailPhrases, PrepositionsOfDatesAndDeadlines) {
    StyledTranslation const cases[] = {
        {"We met on 3 May.", "私達は５月３日に会った。", "私達は５月３日に会いました。"},
        {"The offer is valid from 1 April.", "申し出は４月１日から有効だ。", "申し出は４月１日から有効です。"},
        {"The contract ends on 30 June.", "契約は６月３０日に終わる。", "契約は６月３０日に終わります。"},
        {"Please pay no later than Friday.", "金曜日までに払ってください。", "金曜日までに払ってください。"},
        {"Please reply no later than 10 June.", "６月１０日までに答えてください。", "６月１０日までに答えてください。"},
        {"The goods will arrive no later than Monday.", "品物は月曜日までに着く。", "品物は月曜日までに着きます。"},
        {"We will reply within three working days.", "私達は三営業日以内に答える。", "私達は三営業日以内に答えます。"},
        {"The sale runs until the 20th.", "売りは２０日まで走る。", "売りは２０日まで走ります。"},
        {"From next month, the office opens at nine.", "来月から、事務所は九時に開く。",
         "来月から、事務所は九時に開きます。"},
        {"Prices will rise from next month.", "値段は来月から上がる。", "値段は来月から上がります。"},
        {"I will stay in Osaka until next week.", "私は来週まで大阪に滞在する。", "私は来週まで大阪に滞在します。"},
        {"He has lived here since last year.", "彼は去年からここに住んでいる。", "彼は去年からここに住んでいます。"},
        {"Please finish it by next week.", "来週までにそれを終えてください。", "来週までにそれを終えてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Prepositions of prices, amounts and storeys: a sum or a measure is a
// limit (未満, を超える) where a thing stays under or over a place (テーブルの
// 下に); what is for a number of people is for that many (四人用の), a gift
// still for friends (友達のための); one is on a storey (二階に, 二階の) but on a
// floor (床の上に); a discount or a fee is on what it is for (に対する), a
// detail on a paper written there (請求書の).
TEST(E2jMailPhrases, PrepositionsOfPricesAmountsAndStoreys) {
    StyledTranslation const cases[] = {
        {"Gifts under 3,000 yen are popular.", "３,０００円未満の贈り物は人気だ。", "３,０００円未満の贈り物は人気です。"},
        {"Shipping is free for orders over 100 dollars.", "配送は１００ドルを超える注文のために無料だ。",
         "配送は１００ドルを超える注文のために無料です。"},
        {"The meeting lasted over two hours.", "会議は二時間を超えて続いた。", "会議は二時間を超えて続きました。"},
        {"Files under 10 megabytes are accepted.", "１０メガバイト未満のファイルは受け入れられる。",
         "１０メガバイト未満のファイルは受け入れられます。"},
        {"We stayed there over the weekend.", "私達は週末にそこにいた。", "私達は週末にそこにいました。"},
        {"The box is under the table.", "箱はテーブルの下にある。", "箱はテーブルの下にあります。"},
        {"The bird flew over the house.", "鳥は家の上に飛んだ。", "鳥は家の上に飛びました。"},
        {"We need a table for four people.", "私達は四人用のテーブルを必要とする。", "私達は四人用のテーブルを必要とします。"},
        {"I booked a room for six people.", "私は六人用の部屋を予約した。", "私は六人用の部屋を予約しました。"},
        {"We bought a gift for two friends.", "私達は二人の友達のための贈り物を買った。",
         "私達は二人の友達のための贈り物を買いました。"},
        {"The restaurant is on the second floor.", "レストランは二階にある。", "レストランは二階にあります。"},
        {"The shop is on the first floor.", "店は１階にある。", "店は１階にあります。"},
        {"The kitchen on the second floor is small.", "二階の台所は小さい。", "二階の台所は小さいです。"},
        {"We offer a discount on all orders.", "私達は全ての注文に対する割引を提供する。",
         "私達は全ての注文に対する割引を提供します。"},
        {"They charge a fee on late payments.", "彼らは遅い支払いに対する料金を請求する。",
         "彼らは遅い支払いに対する料金を請求します。"},
        {"The details on the invoice are correct.", "請求書の詳細は正しい。", "請求書の詳細は正しいです。"},
    };
    ExpectPlainAndPolite(cases);
}

// Days of the month said with an ordinal (May 5th, the 3rd of June) are the
// month's day (５月５日, ６月３日), and a day one does a thing on takes に as
// a weekday does (平日に, 誕生日に), never の上で.
TEST(E2jMailPhrases, DaysOfTheMonthAndDaysThingsHappenOn) {
    StyledTranslation const cases[] = {
        {"The shop opens on May 5th.", "店は５月５日に開く。", "店は５月５日に開きます。"},
        {"Please reply by May 5th.", "５月５日までに答えてください。", "５月５日までに答えてください。"},
        {"The office is closed until June 3rd.", "事務所は６月３日まで閉まっている。",
         "事務所は６月３日まで閉まっています。"},
        {"We will meet on the 3rd of June.", "私達は６月３日に会う。", "私達は６月３日に会います。"},
        {"The course starts on the 10th of April.", "課程は４月１０日に始まる。", "課程は４月１０日に始まります。"},
        {"We work on weekdays.", "私達は平日に働く。", "私達は平日に働きます。"},
        {"She sent me flowers on my birthday.", "彼女は私の誕生日に花を私に送った。",
         "彼女は私の誕生日に花を私に送りました。"},
    };
    ExpectPlainAndPolite(cases);
}

// An apology, thanks or a greeting with its comma opens the sentence after
// it (すみません、…), and thanks or an apology for a thing stands before the
// sentence after its comma or semicolon (…をありがとう、…; …をありがとう；…);
// neither is left in English nor glued as a piece of its own.
TEST(E2jMailPhrases, ThanksOrAnApologyBeforeTheSentenceItGoesWith) {
    StyledTranslation const cases[] = {
        {"Sorry, I sent the wrong file.", "すみません、私は間違っているファイルを送った。",
         "すみません、私は間違っているファイルを送りました。"},
        {"Hi Anna, the meeting starts at ten.", "こんにちは Anna 、会議は十時に始まる。",
         "こんにちは Anna 、会議は十時に始まります。"},
        {"Hi Tom, thank you for the map.", "こんにちは Tom 、地図をありがとう。",
         "こんにちは Tom 、地図をありがとうございます。"},
        {"Thanks a lot for the quick answer; the problem is solved now.",
         "迅速な答えをどうもありがとう；問題は今解かれる。",
         "迅速な答えをどうもありがとうございます；問題は今解かれます。"},
        {"Sorry for the short notice; the room has changed.", "急な連絡ですみません；部屋は変わった。",
         "急な連絡ですみません；部屋は変わりました。"},
        {"Thank you again for the invitation; we will be happy to come.", "招待を改めてありがとう；私達は喜んで来る。",
         "招待を改めてありがとうございます；私達は喜んで来ます。"},
        {"Thanks for the update, I will check it tomorrow.", "更新をありがとう、私は明日それを調べる。",
         "更新をありがとうございます、私は明日それを調べます。"},
        {"Thank you for your order, we will ship it tomorrow.", "ご注文をありがとう、私達は明日それを発送する。",
         "ご注文をありがとうございます、私達は明日それを発送します。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Set phrases a Japanese letter says in words of its own: "at all times"
// 常に ("at all" stays 全く), "in the meantime" その間に, "on arrival"
// 到着時に, "if convenient" ご都合がよければ, "unless we hear otherwise"
// 特にご連絡がなければ; a payment falls due (期限が来る), a time works for
// the reader (ご都合に合う); one answers the door (玄関に出る), signs for
// what is delivered (受け取りのサインをする; a paper is still signed, 署名
// する), has a conflict (別の予定がある) and gives a presentation (発表をする).
TEST(E2jMailPhrases, SetPhrasesALetterSaysInWordsOfItsOwn) {
    StyledTranslation const cases[] = {
        {"The server is monitored at all times.", "サーバは常に監視される。", "サーバは常に監視されます。"},
        {"He does not eat meat at all.", "彼は全く肉を食べない。", "彼は全く肉を食べません。"},
        {"In the meantime, please check the manual.", "その間に、マニュアルを調べてください。",
         "その間に、マニュアルを調べてください。"},
        {"Guests pay the fee upon arrival.", "客は到着時に料金を払う。", "客は到着時に料金を払います。"},
        {"I would like to call you tomorrow, if convenient.", "ご都合がよければ、私は明日あなたに電話したい。",
         "ご都合がよければ、私は明日あなたに電話したいです。"},
        {"Unless we hear otherwise, we will send the invoice today.", "特にご連絡がなければ、私達は今日請求書を送る。",
         "特にご連絡がなければ、私達は今日請求書を送ります。"},
        {"The last payment fell due in March.", "最終支払いは３月に期限が来た。", "最終支払いは３月に期限が来ました。"},
        {"Does Thursday morning work for you?", "木曜日の朝がご都合に合うか？", "木曜日の朝がご都合に合いますか？"},
        {"She did not answer the door.", "彼女は玄関に出なかった。", "彼女は玄関に出ませんでした。"},
        {"He signed for the letters.", "彼は手紙の受け取りのサインをした。", "彼は手紙の受け取りのサインをしました。"},
        {"Please sign the contract.", "契約に署名してください。", "契約に署名してください。"},
        {"He has a conflict on Monday.", "彼は月曜日に別の予定がある。", "彼は月曜日に別の予定があります。"},
        {"She gave a presentation last week.", "彼女は先週発表をした。", "彼女は先週発表をしました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A doing denied: thanked for in its ないで form (待たないでくれて,
// 待たないでいただき), apologised for in its なくて form (送らなくてすみません),
// also a phrasal verb read apart (折り返し電話しなくて); what one apologises
// for doing or remembers is past (送ったこと, 答えなかったこと, 閉ざさなかった
// こと), and "my apologies for" a doing its て form alone (忘れて申し訳ない).
TEST(E2jMailPhrases, DoingsDeniedThankedForAndApologisedFor) {
    StyledTranslation const cases[] = {
        {"Thanks for not waiting for me.", "私を待たないでくれてありがとう。",
         "私を待たないでいただきありがとうございます。"},
        {"Sorry for not sending the photos.", "写真を送らなくてすみません。", "写真を送らなくてすみません。"},
        {"Sorry for not calling you back.", "あなたに折り返し電話しなくてすみません。",
         "あなたに折り返し電話しなくてすみません。"},
        {"My apologies for not answering sooner.", "もっと早く答えなくて申し訳ない。",
         "もっと早く答えなくて申し訳ありません。"},
        {"My apologies for forgetting the meeting.", "会議を忘れて申し訳ない。", "会議を忘れて申し訳ありません。"},
        {"Sorry for forgetting your birthday.", "あなたの誕生日を忘れてすみません。", "あなたの誕生日を忘れてすみません。"},
        {"We apologize for not answering your email.", "私達はあなたのメールに答えなかったことをお詫びする。",
         "私達はあなたのメールに答えなかったことをお詫びします。"},
        {"I apologize for sending the wrong invoice.", "私は間違っている請求書を送ったことをお詫びする。",
         "私は間違っている請求書を送ったことをお詫びします。"},
        {"I remember not locking the door.", "私はドアを閉ざさなかったことを覚えている。",
         "私はドアを閉ざさなかったことを覚えています。"},
    };
    ExpectPlainAndPolite(cases);
}

// "It was kind of X to V" thanks X for the doing (送っていただき、ありがとう
// ございました; plainly 送ってくれて、ありがとう), "it is" for one being done
// (ありがとうございます); a pronoun goes, a name or a group is addressed
// (伊藤さん、), "very" is 本当に.  "It was easy to V" says no thanks.
TEST(E2jMailPhrases, KindnessThankedForWhatWasDone) {
    StyledTranslation const cases[] = {
        {"It was kind of you to send the file.", "ファイルを送ってくれて、ありがとう。",
         "ファイルを送っていただき、ありがとうございました。"},
        {"It is very nice of you to help me.", "私を助けてくれて、本当にありがとう。",
         "私を助けていただき、本当にありがとうございます。"},
        {"It was generous of them to pay for the dinner.", "晩ご飯の代金を払ってくれて、ありがとう。",
         "晩ご飯の代金を払っていただき、ありがとうございました。"},
        {"It was nice of Ms. Ito to wait for us.", "私達を待ってくれて、伊藤さん、ありがとう。",
         "私達を待っていただき、伊藤さん、ありがとうございました。"},
        {"It was thoughtful of your staff to book the room.", "部屋を予約してくれて、あなたのスタッフ、ありがとう。",
         "部屋を予約していただき、あなたのスタッフ、ありがとうございました。"},
        {"It was easy to find the office.", "事務所を見つけることは易しかった。", "事務所を見つけることは易しかったです。"},
    };
    ExpectPlainAndPolite(cases);
}

// What one is told: a fact asked for is taught (電話番号を教えていただけますか,
// 日付を教えてください), the one told takes に (私達に), a story is still told
// (話す).
TEST(E2jMailPhrases, TellingAFact) {
    StyledTranslation const cases[] = {
        {"Could you tell me your phone number?", "あなたの電話番号を私に教えてくれないか？",
         "あなたの電話番号を私に教えていただけますか？"},
        {"Please tell us the date of the meeting.", "会議の日付を私達に教えてください。", "会議の日付を私達に教えてください。"},
        {"Please tell us about your plans.", "あなたの計画について私達に教えてください。",
         "あなたの計画について私達に教えてください。"},
        {"Did you tell him?", "あなたは彼に話したか？", "あなたは彼に話しましたか？"},
        {"She told the truth.", "彼女は実を話した。", "彼女は実を話しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// So many more than there are: "more" between a number and its noun is
// もう before the number and its counter, wherever they float (もう二週間,
// 椅子をもう２０個, もう数分); "more" with no number stays 多くの.
TEST(E2jMailPhrases, SoManyMoreThanThereAre) {
    StyledTranslation const cases[] = {
        {"We need two more weeks to finish the report.", "私達は報告を終えるためにもう二週間を必要とする。",
         "私達は報告を終えるためにもう二週間を必要とします。"},
        {"Could you send us three more samples?", "もう三つの見本を私達に送ってくれないか？",
         "もう三つの見本を私達に送っていただけますか？"},
        {"I have one more question.", "私は質問をもう一つ持っている。", "私は質問をもう一つ持っています。"},
        {"Please wait a few more minutes.", "もう数分待ってください。", "もう数分待ってください。"},
        {"We will need 20 more chairs.", "私達は椅子をもう２０個必要とする。", "私達は椅子をもう２０個必要とします。"},
        {"I need more time.", "私は多くの時間を必要とする。", "私は多くの時間を必要とします。"},
    };
    ExpectPlainAndPolite(cases);
}

// "on my behalf", "on their behalf": in the place of the one the
// possessive names (私の代わりに), never "behalf" left in English.
TEST(E2jMailPhrases, InThePlaceOfTheOneThePossessiveNames) {
    StyledTranslation const cases[] = {
        {"I will sign the form on your behalf.", "私はあなたの代わりに用紙に署名する。",
         "私はあなたの代わりに用紙に署名します。"},
        {"Ms. Ito will speak on his behalf.", "伊藤さんは彼の代わりに話す。", "伊藤さんは彼の代わりに話します。"},
        {"They accepted the prize on our behalf.", "彼らは私達の代わりに賞を受け入れた。",
         "彼らは私達の代わりに賞を受け入れました。"},
        {"Their lawyer signed on their behalf.", "彼らの弁護士は彼らの代わりに署名した。",
         "彼らの弁護士は彼らの代わりに署名しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// "so" before an adverb or an adjective with no "that" after it says how
// far it goes (こんなに速く, とても幸せ), no clause joined by だから; with
// "that" the clause says how far (逃したほどゆっくり).
TEST(E2jMailPhrases, SoBeforeAnAdverbOrAnAdjective) {
    StyledTranslation const cases[] = {
        {"Thank you for answering so quickly.", "こんなに速く答えてくれてありがとう。",
         "こんなに速く答えていただきありがとうございます。"},
        {"Why did you leave so early?", "あなたはなぜこんなに早く出発したか？", "あなたはなぜこんなに早く出発しましたか？"},
        {"We are so happy.", "私達はとても幸せだ。", "私達はとても幸せです。"},
        {"She walked so slowly that she missed the train.", "彼女は彼女が電車を逃したほどゆっくり歩いた。",
         "彼女は彼女が電車を逃したほどゆっくり歩きました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Thanks for a thing the reader did, said in a clause without its pronoun
// and a time after its verb: the clause goes before the thing (あなたが昨日
// 送った写真), no thanks cut off from it.
TEST(E2jMailPhrases, ThanksForAThingDoneAndWhenItWasDone) {
    StyledTranslation const cases[] = {
        {"Thank you for the photos you sent yesterday.", "あなたが昨日送った写真をありがとう。",
         "あなたが昨日送った写真をありがとうございます。"},
        {"Thanks for the help you gave us last year.", "あなたが去年私達に与えた助けをありがとう。",
         "あなたが去年私達に与えた助けをありがとうございます。"},
    };
    ExpectPlainAndPolite(cases);
}

// Doings of trade: weighing a thing, also with it between the verb and
// "into account" (考慮する); paying a person or a firm (運転手に払う) and
// paying a fee (料金を払う); quoting a price (見積もる) beside quoting a
// line (引用する); a presentation given to people (チームに発表をする);
// getting back to the reader with a thing (答えについて連絡する); a time
// that works best (一番ご都合に合う); the slip of a transfer (振込明細).
TEST(E2jMailPhrases, DoingsOfTrade) {
    StyledTranslation const cases[] = {
        {"We will take your comments into account.", "私達はあなたのコメントを考慮する。",
         "私達はあなたのコメントを考慮します。"},
        {"They did not take the weather into account.", "彼らは天気を考慮しなかった。", "彼らは天気を考慮しませんでした。"},
        {"Please take into account the time difference.", "時差を考慮してください。", "時差を考慮してください。"},
        {"Please pay the driver.", "運転手に払ってください。", "運転手に払ってください。"},
        {"We paid the supplier last month.", "私達は先月仕入先に払った。", "私達は先月仕入先に払いました。"},
        {"Please pay the fee.", "料金を払ってください。", "料金を払ってください。"},
        {"The seller quoted us a low price.", "セラーは安値を私達に見積もった。", "セラーは安値を私達に見積もりました。"},
        {"Could you quote a price for the repair?", "修理のための値段を見積もってくれないか？",
         "修理のための値段を見積もっていただけますか？"},
        {"He quoted a line from the book.", "彼は本から行を引用した。", "彼は本から行を引用しました。"},
        {"She gave a presentation to the sales team.", "彼女は販売チームに発表をした。",
         "彼女は販売チームに発表をしました。"},
        {"I will get back to you with an answer tomorrow.", "私は明日答えについて連絡する。",
         "私は明日答えについて連絡します。"},
        {"Please get back to us with your decision.", "あなたの決定について私達に連絡してください。",
         "あなたの決定について私達に連絡してください。"},
        {"Let me know which time works best for you.", "私にどの時間が一番ご都合に合うか知らせろ。",
         "私にどの時間が一番ご都合に合うか知らせてください。"},
        {"The payment slip is attached.", "振込明細は添付される。", "振込明細は添付されます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A firm writing to a firm: our company is 弊社 and yours 貴社 in a polite
// letter, 私達の会社 and あなたの会社 in plain speech.
TEST(E2jMailPhrases, OurFirmAndTheReadersFirm) {
    StyledTranslation const cases[] = {
        {"Our company is in Kobe.", "私達の会社は神戸にある。", "弊社は神戸にあります。"},
        {"We would like to visit your company.", "私達はあなたの会社を訪問したい。", "私達は貴社を訪問したいです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
