// e2j translate on phrasal verbs whose object stands between the verb and
// its particle ("turn the light off"): the verb and its particle are the
// one Japanese verb they are side by side, and the particle has no word of
// its own.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// Orders, statements, questions, the progressive and a pronoun object: the
// tense, the order and the negation are the verb's as when the particle
// follows it.
TEST(E2jPhrasalVerbs, AnObjectBetweenTheVerbAndItsParticle) {
    StyledTranslation const cases[] = {
        {"Please turn the radio off.", "ラジオを消してください。", "ラジオを消してください。"},
        {"Please turn it on.", "それをつけてください。", "それをつけてください。"},
        // "down" of the phrasal verb is no word of software: the offer
        // stays 申し出.
        {"She turned his offer down.", "彼女は彼の申し出を断った。", "彼女は彼の申し出を断りました。"},
        {"We put the party off until Saturday.", "私達は土曜日までパーティーを延期した。",
         "私達は土曜日までパーティーを延期しました。"},
        {"Take your shoes off here.", "ここであなたの靴を脱げ。", "ここであなたの靴を脱いでください。"},
        {"Don't throw these old letters away.", "これらの古い手紙を捨てるな。",
         "これらの古い手紙を捨てないでください。"},
        {"I wrote her address down.", "私は彼女の住所を書き留めた。", "私は彼女の住所を書き留めました。"},
        {"He always leaves the TV on.", "彼はいつもテレビをつけたままにする。",
         "彼はいつもテレビをつけたままにします。"},
        {"Did you put the dishes away?", "あなたは皿を片付けたか？", "あなたは皿を片付けましたか？"},
        {"He is putting his jacket on.", "彼は彼のジャケットを着ている。", "彼は彼のジャケットを着ています。"},
        {"The teacher woke the students up.", "先生は学生を起こした。", "先生は学生を起こしました。"},
        {"You should look these words up.", "あなたはこれらの言葉を調べるべきだ。",
         "あなたはこれらの言葉を調べるべきです。"},
        // The phrase after the particle is the verb's: whom it goes back to.
        {"He gave the book back to me.", "彼は私に本を返した。", "彼は私に本を返しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// Each verb closes its object with its own particle, also beside another
// verb and particle; side by side the two words read as before, and a verb
// that names the particle keeps its own readings elsewhere.
TEST(E2jPhrasalVerbs, EachVerbTakesItsOwnParticle) {
    StyledTranslation const cases[] = {
        {"He turned the light off and turned the radio on.", "彼は電気を消して、ラジオをつけた。",
         "彼は電気を消して、ラジオをつけました。"},
        {"I will put my coat on and go out.", "私は私の上着を着て、出かける。", "私は私の上着を着て、出かけます。"},
        {"Please turn on the light.", "電気をつけてください。", "電気をつけてください。"},
        // Waking someone is 起こす, waking 目を覚ます.
        {"Please wake me up at seven.", "七時に私を起こしてください。", "七時に私を起こしてください。"},
        {"My brother woke up late.", "私の兄弟は遅く目を覚ました。", "私の兄弟は遅く目を覚ましました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A verb and its particle without an object are one verb too: the
// particle is never a noun or left out (上がった, not 行った).
TEST(E2jPhrasalVerbs, AVerbAndItsParticleWithoutAnObject) {
    StyledTranslation const cases[] = {
        {"Prices went up last year.", "値段は去年上がった。", "値段は去年上がりました。"},
        {"The temperature went down at night.", "温度は夜に下がった。", "温度は夜に下がりました。"},
        {"We went back to the hotel.", "私達はホテルに戻った。", "私達はホテルに戻りました。"},
        {"Please calm down.", "落ち着いてください。", "落ち着いてください。"},
        {"The dog ran away.", "犬は逃げた。", "犬は逃げました。"},
        {"Get out of my room.", "私の部屋から出ろ。", "私の部屋から出てください。"},
        {"We ate out last night.", "私達は昨夜外食した。", "私達は昨夜外食しました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A particle after a verb that no phrasal line names is an adverb of
// direction: the clause still parses whole, never ends in a bare particle
// or reads the verb as a noun (現れる, not 父さん).
TEST(E2jPhrasalVerbs, AParticleAfterAVerbOfNoPhrasalLine) {
    StyledTranslation const cases[] = {
        {"The cat jumped up.", "猫は上へ跳ねた。", "猫は上へ跳ねました。"},
        {"The children ran out.", "子供は外へ走った。", "子供は外へ走りました。"},
        {"The water flows out slowly.", "水はゆっくり外へ流れる。", "水はゆっくり外へ流れます。"},
        {"The boy walked away.", "少年は離れて歩いた。", "少年は離れて歩きました。"},
        {"A message pops up.", "メッセージが現れる。", "メッセージが現れます。"},
        {"She threw out the newspapers.", "彼女は新聞を捨てた。", "彼女は新聞を捨てました。"},
    };
    ExpectPlainAndPolite(cases);
}

// The common phrasal verbs of everyday English, by their particle: each is
// the one Japanese verb a reader expects, never the verb read alone with
// its particle as a direction (上へ, 外へ) or a preposition (の上で, の中へ).
TEST(E2jPhrasalVerbs, EverydayPhrasalVerbsWithUpAndDown) {
    StyledTranslation const cases[] = {
        {"Cheer up!", "元気を出せ！", "元気を出してください！"},
        {"She signed up for the course.", "彼女は課程に申し込んだ。", "彼女は課程に申し込みました。"},
        {"I can't put up with this noise.", "私はこの雑音を我慢することができない。",
         "私はこの雑音を我慢することができません。"},
        {"She brought up three children.", "彼女は子供を三人育てた。", "彼女は子供を三人育てました。"},
        {"They brought up their son in Osaka.", "彼らは大阪で彼らの息子を育てた。", "彼らは大阪で彼らの息子を育てました。"},
        {"They broke up last month.", "彼らは先月別れた。", "彼らは先月別れました。"},
        {"We used up all the paper.", "私達は全ての紙を使い果たした。", "私達は全ての紙を使い果たしました。"},
        {"He looks up to his older brother.", "彼は彼の兄を尊敬する。", "彼は彼の兄を尊敬します。"},
        {"Please turn up the volume.", "音量を上げてください。", "音量を上げてください。"},
        {"She dressed up for the party.", "彼女はパーティーのために着飾った。", "彼女はパーティーのために着飾りました。"},
        {"They lined up in front of the shop.", "彼らは店の前で並んだ。", "彼らは店の前で並びました。"},
        {"Lie down on the bed.", "ベッドの上で横になれ。", "ベッドの上で横になってください。"},
        {"Please put down your pencils.", "あなたの鉛筆を置いてください。", "あなたの鉛筆を置いてください。"},
        {"Don't let me down.", "私をがっかりさせるな。", "私をがっかりさせないでください。"},
        {"We came down with a cold.", "私達は風邪にかかった。", "私達は風邪にかかりました。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jPhrasalVerbs, EverydayPhrasalVerbsWithOutAndIn) {
    StyledTranslation const cases[] = {
        {"The tickets sold out quickly.", "切符は速く売り切れた。", "切符は速く売り切れました。"},
        {"She put out the candle.", "彼女はろうそくを消した。", "彼女はろうそくを消しました。"},
        {"She dropped out of college.", "彼女は大学を中退した。", "彼女は大学を中退しました。"},
        {"The teacher handed out the tests.", "先生はテストを配った。", "先生はテストを配りました。"},
        {"Please take out your notebooks.", "あなたのノートを出してください。", "あなたのノートを出してください。"},
        {"Watch out for cars.", "車に気をつけろ。", "車に気をつけてください。"},
        {"We hung out at the mall.", "私達はモールで遊んだ。", "私達はモールで遊びました。"},
        {"We checked in at the hotel.", "私達はホテルでチェックインした。", "私達はホテルでチェックインしました。"},
        {"He finally gave in.", "彼は最後に降参した。", "彼は最後に降参しました。"},
        {"They moved in last week.", "彼らは先週引っ越して来た。", "彼らは先週引っ越して来ました。"},
        {"A thief broke into the house.", "泥棒が家に侵入した。", "泥棒が家に侵入しました。"},
        // Sleeping in is sleeping late; sleeping in a place is not.
        {"I slept in on Saturday.", "私は土曜日に寝坊した。", "私は土曜日に寝坊しました。"},
        {"I slept in a tent.", "私はテントで眠った。", "私はテントで眠りました。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jPhrasalVerbs, EverydayPhrasalVerbsWithOnOffAwayAndBack) {
    StyledTranslation const cases[] = {
        {"He kept on talking.", "彼は話し続けた。", "彼は話し続けました。"},
        {"The party went on until midnight.", "パーティーは真夜中まで続いた。", "パーティーは真夜中まで続きました。"},
        {"You can count on me.", "あなたは私を頼りにすることができる。", "あなたは私を頼りにすることができます。"},
        {"The game was called off because of the rain.", "ゲームは雨のために中止された。",
         "ゲームは雨のために中止されました。"},
        {"We set off early in the morning.", "私達は朝に早く出発した。", "私達は朝に早く出発しました。"},
        {"I saw my friend off at the airport.", "私は空港で私の友達を見送った。", "私は空港で私の友達を見送りました。"},
        {"My grandfather passed away last year.", "私の祖父は去年亡くなった。", "私の祖父は去年亡くなりました。"},
        {"I will call you back later.", "私は後であなたに折り返し電話する。", "私は後であなたに折り返し電話します。"},
        {"I took the shirt back to the store.", "私は店にシャツを返した。", "私は店にシャツを返しました。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jPhrasalVerbs, EverydayPhrasalVerbsWithOverAfterIntoForAndAround) {
    StyledTranslation const cases[] = {
        {"Come over to my house tonight.", "今夜私の家に遊びに来い。", "今夜私の家に遊びに来てください。"},
        {"Let me think it over.", "それをよく考えさせろ。", "それをよく考えさせてください。"},
        {"Please look over my essay.", "私のエッセーに目を通してください。", "私のエッセーに目を通してください。"},
        {"Let's go over the answers.", "答えを見直そう。", "答えを見直しましょう。"},
        {"He fell over in the street.", "彼は通りで転んだ。", "彼は通りで転びました。"},
        {"My son takes after his father.", "私の息子は彼の父に似ている。", "私の息子は彼の父に似ています。"},
        {"The police are looking into the accident.", "警察は事故を調べている。", "警察は事故を調べています。"},
        {"I bumped into my teacher at the supermarket.", "私はスーパーで私の先生に偶然会った。",
         "私はスーパーで私の先生に偶然会いました。"},
        {"The caterpillar turned into a butterfly.", "裸虫は蝶に変わった。", "裸虫は蝶に変わりました。"},
        {"I applied for the job.", "私は仕事に応募した。", "私は仕事に応募しました。"},
        {"Who will pay for dinner?", "誰が晩ご飯の代金を払うか？", "誰が晩ご飯の代金を払いますか？"},
        {"Please look through these papers.", "これらの書類に目を通してください。", "これらの書類に目を通してください。"},
        {"We looked around the town.", "私達は町を見て回った。", "私達は町を見て回りました。"},
        {"She turned around.", "彼女は振り向いた。", "彼女は振り向きました。"},
        {"Let me show you around.", "あなたを案内させろ。", "あなたを案内させてください。"},
        {"Do you want to come along?", "あなたは一緒に来たいか？", "あなたは一緒に来たいですか？"},
        {"I got used to the food.", "私は食べ物に慣れた。", "私は食べ物に慣れました。"},
    };
    ExpectPlainAndPolite(cases);
}

// What the object or the subject is chooses the sense: a person picked up
// is fetched (迎えに行く), a thing 拾う; one gets into a car (乗る); a person
// works out (運動する), a plan うまくいく; one leaves for a place (へ出発する);
// a person goes out (出かける), a lamp 消える; a plane takes off (離陸する),
// a hat 脱ぐ; a person looks like another (に似ている), a thing like a thing
// (のように見える); a person paid back is given the money back (お金を返す);
// a pastime taken up is begun (始める), room 占める; a radio or a television
// turned down or up is its sound (の音量を下げる); a telephone hung up is
// 切る, a coat 掛ける.
TEST(E2jPhrasalVerbs, TheObjectOrSubjectChoosesTheSense) {
    StyledTranslation const cases[] = {
        {"I will pick you up at the station.", "私は駅であなたを迎えに行く。", "私は駅であなたを迎えに行きます。"},
        {"She picked up the pen from the floor.", "彼女は床からペンを拾った。", "彼女は床からペンを拾いました。"},
        {"She got into the car.", "彼女は車に乗った。", "彼女は車に乗りました。"},
        {"I worked out at the gym.", "私は体育館で運動した。", "私は体育館で運動しました。"},
        {"Everything worked out.", "すべてはうまくいった。", "すべてはうまくいきました。"},
        {"She will leave for Paris next week.", "彼女は来週パリへ出発する。", "彼女は来週パリへ出発します。"},
        {"The lights went out during the storm.", "電気は嵐の間消えた。", "電気は嵐の間消えました。"},
        {"She went out with her friends.", "彼女は彼女の友達と出かけた。", "彼女は彼女の友達と出かけました。"},
        {"The plane took off on time.", "飛行機は時間通りに離陸した。", "飛行機は時間通りに離陸しました。"},
        {"She took off her shoes.", "彼女は彼女の靴を脱いだ。", "彼女は彼女の靴を脱ぎました。"},
        {"She looks like her mother.", "彼女は彼女の母に似ている。", "彼女は彼女の母に似ています。"},
        {"It looks like a cat.", "それは猫のように見える。", "それは猫のように見えます。"},
        {"Get in the car.", "車に乗れ。", "車に乗ってください。"},
        {"He paid me back.", "彼は私にお金を返した。", "彼は私にお金を返しました。"},
        {"Please pay back the money.", "お金を返してください。", "お金を返してください。"},
        {"She took up tennis last year.", "彼女は去年テニスを始めた。", "彼女は去年テニスを始めました。"},
        {"The files take up too much space.", "ファイルはあまりに多くのスペースを占める。",
         "ファイルはあまりに多くのスペースを占めます。"},
        {"Turn the radio down.", "ラジオの音量を下げろ。", "ラジオの音量を下げてください。"},
        {"Turn up the TV.", "テレビの音量を上げろ。", "テレビの音量を上げてください。"},
        {"Please hang up the phone.", "電話を切ってください。", "電話を切ってください。"},
        {"Hang your coat up.", "あなたの上着を掛けろ。", "あなたの上着を掛けてください。"},
        {"Please hand this letter to your mother.", "あなたの母にこの手紙を渡してください。",
         "あなたの母にこの手紙を渡してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Phrasal verbs of chores, errands and school, one verb each: carrying on,
// calling up, mixing up, stopping by, sorting out, crossing out, getting
// ready and preparing for, paying attention to, washing up, getting dressed,
// searching for (in software 検索する).
TEST(E2jPhrasalVerbs, PhrasalVerbsOfChoresErrandsAndSchool) {
    StyledTranslation const cases[] = {
        {"Please carry on.", "続けてください。", "続けてください。"},
        {"I will call up my friend.", "私は私の友達に電話する。", "私は私の友達に電話します。"},
        {"I always mix up their names.", "私はいつも彼らの名前を混同する。", "私はいつも彼らの名前を混同します。"},
        {"Can you stop by my office?", "私の事務所に立ち寄ることができるか？",
         "私の事務所に立ち寄ることができますか？"},
        {"Please sort out this problem.", "この問題を解決してください。", "この問題を解決してください。"},
        {"Cross out the wrong answers.", "間違っている答えを線を引いて消せ。", "間違っている答えを線を引いて消してください。"},
        {"We need to prepare for the exam.", "私達は試験の準備をする必要がある。", "私達は試験の準備をする必要があります。"},
        {"Get ready for school.", "学校の準備をしろ。", "学校の準備をしてください。"},
        {"Pay attention to the teacher.", "先生に注意を払え。", "先生に注意を払ってください。"},
        {"I washed up after dinner.", "私は晩ご飯の後で皿を洗った。", "私は晩ご飯の後で皿を洗いました。"},
        {"Hurry up and get dressed.", "急いで、服を着ろ。", "急いで、服を着てください。"},
        {"I'm searching for my glasses.", "私は私の眼鏡を探している。", "私は私の眼鏡を探しています。"},
        {"grep searches for lines that match a pattern.", "grep はパターンに一致する行を検索する。",
         "grep はパターンに一致する行を検索します。"},
    };
    ExpectPlainAndPolite(cases);
}

// Phrasal verbs of office work, each one Japanese verb in every tense and
// with its object on either side of the particle: wrapping up, catching up
// on work, putting together, passing on, taking on, laying off, rolling out,
// narrowing down, stepping down, handing over, showing off, holding off on,
// holding on a minute, getting through, going ahead, covering for, bearing
// with, calling about, working out, sending back, coming up; time or money one runs out of runs
// out (がなくなる), memory is short (が不足する), and an illness one gets
// over is cured (が治る).
TEST(E2jPhrasalVerbs, PhrasalVerbsOfOfficeWork) {
    StyledTranslation const cases[] = {
        {"Let's wrap up the meeting.", "会議を締めくくろう。", "会議を締めくくりましょう。"},
        {"I caught up on my emails this morning.", "私は今朝私のメールの遅れを取り戻した。",
         "私は今朝私のメールの遅れを取り戻しました。"},
        {"We put the report together last night.", "私達は昨夜報告をまとめた。", "私達は昨夜報告をまとめました。"},
        {"Please pass this message on to your manager.", "あなたの管理者にこのメッセージを伝えてください。",
         "あなたの管理者にこのメッセージを伝えてください。"},
        {"He has taken on too much work.", "彼はあまりに多くの仕事を引き受けた。",
         "彼はあまりに多くの仕事を引き受けました。"},
        {"The company is laying off two hundred people.", "会社は二百人を解雇している。",
         "会社は二百人を解雇しています。"},
        {"We will roll the update out next week.", "私達は来週更新を導入する。", "私達は来週更新を導入します。"},
        {"Let's narrow the list down to three names.", "三つの名前にリストを絞り込もう。",
         "三つの名前にリストを絞り込みましょう。"},
        {"She stepped down last month.", "彼女は先月辞任した。", "彼女は先月辞任しました。"},
        {"Can you hand the keys over to the new tenant?", "新しいテナントに鍵を渡すことができるか？",
         "新しいテナントに鍵を渡すことができますか？"},
        {"She showed her new bag off to everyone.", "彼女は皆に彼女の新しいかばんを見せびらかした。",
         "彼女は皆に彼女の新しいかばんを見せびらかしました。"},
        {"We should hold off on the decision.", "私達は決定を保留するべきだ。", "私達は決定を保留するべきです。"},
        {"Please hold on a minute.", "少し待ってください。", "少し待ってください。"},
        {"We got through a difficult year.", "私達は難しい年を乗り越えた。", "私達は難しい年を乗り越えました。"},
        {"We went ahead with the plan.", "私達は計画を進めた。", "私達は計画を進めました。"},
        {"Could you cover for Ken next week?", "来週ケンの代わりを務めてくれないか？",
         "来週ケンの代わりを務めていただけますか？"},
        {"Please bear with us while we fix the problem.", "私達が問題を直す間に、辛抱してください。",
         "私達が問題を直す間に、辛抱してください。"},
        {"I'm calling about the invoice.", "私は請求書の件で電話している。", "私は請求書の件で電話しています。"},
        {"They worked out a new schedule.", "彼らは新しい日程を考え出した。", "彼らは新しい日程を考え出しました。"},
        {"We ran out of time.", "私達は時間がなくなった。", "私達は時間がなくなりました。"},
        {"They are running out of money.", "彼らはお金がなくなっている。", "彼らはお金がなくなっています。"},
        {"The server ran out of memory.", "サーバはメモリが不足した。", "サーバはメモリが不足しました。"},
        {"He got over the flu quickly.", "彼は速くインフルエンザが治った。", "彼は速くインフルエンザが治りました。"},
        {"She got over the shock.", "彼女は衝撃を乗り越えた。", "彼女は衝撃を乗り越えました。"},
        {"Please fill this form out.", "この用紙に記入してください。", "この用紙に記入してください。"},
        {"I sent the package back yesterday.", "私は昨日パッケージを返送した。", "私は昨日パッケージを返送しました。"},
        // An errand comes up as it arises, a server as it starts.
        {"Something urgent has come up.", "急用は生じた。", "急用は生じました。"},
        {"When the server comes up, it reads the file.", "サーバが立ち上がるとき、それはファイルを読む。",
         "サーバが立ち上がるとき、それはファイルを読みます。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
