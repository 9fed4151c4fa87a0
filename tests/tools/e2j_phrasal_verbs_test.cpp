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

}  // namespace
