// e2j translate on the grammar points of an English course that came out
// garbled: what one has done by others, remembering to do a thing; each
// English sentence with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "have/get" + object + past participle: someone else does it for the
// subject, the participle's て form and もらう taking the tense (was
// 切られた髪を持っていた, a cut hair one owns); what is stolen or broken was
// done against one's will, the passive (財布を盗まれた).  A participle with a
// phrase of its own after an indefinite object still says more of the thing
// one owns.
TEST(E2jTextbookGrammar, HavingSomethingDoneIsDoneForOne) {
    StyledTranslation const cases[] = {
        {"She had her hair cut yesterday.", "彼女は昨日彼女の髪を切ってもらった。",
         "彼女は昨日彼女の髪を切ってもらいました。"},
        {"We had the house painted last year.", "私達は去年家を塗ってもらった。",
         "私達は去年家を塗ってもらいました。"},
        {"I will get my bike fixed tomorrow.", "私は明日私の自転車を直してもらう。",
         "私は明日私の自転車を直してもらいます。"},
        {"You should have your eyes checked.", "あなたはあなたの目を調べてもらうべきだ。",
         "あなたはあなたの目を調べてもらうべきです。"},
        {"Did you have your car washed?", "あなたはあなたの車を洗ってもらったか？",
         "あなたはあなたの車を洗ってもらいましたか？"},
        {"He had his window broken.", "彼は彼の窓を壊された。", "彼は彼の窓を壊されました。"},
        {"He has a book written in English.", "彼は英語で書かれた本を持っている。",
         "彼は英語で書かれた本を持っています。"},
    };
    ExpectPlainAndPolite(cases);
}

// "remember to V" is not forgetting to do it (閉めることを忘れないでください,
// was 閉めるために覚えてください, remembering for the sake of closing); what
// one remembers one keeps in mind, a state (覚えている).
TEST(E2jTextbookGrammar, RememberingToDoIsNotForgetting) {
    StyledTranslation const cases[] = {
        {"Please remember to close the window.", "窓を閉めることを忘れないでください。",
         "窓を閉めることを忘れないでください。"},
        {"I remembered to buy milk.", "私は牛乳を買うことを忘れなかった。",
         "私は牛乳を買うことを忘れませんでした。"},
        {"I will remember to bring my umbrella.", "私は私の傘を持って来ることを忘れない。",
         "私は私の傘を持って来ることを忘れません。"},
        {"I remember her name.", "私は彼女の名前を覚えている。", "私は彼女の名前を覚えています。"},
        {"Do you remember me?", "あなたは私を覚えているか？", "あなたは私を覚えていますか？"},
        // A doing remembered or forgotten is past (会ったことを).
        {"I remember meeting her at the party.", "私はパーティーで彼女に会ったことを覚えている。",
         "私はパーティーで彼女に会ったことを覚えています。"},
        {"I will never forget visiting Kyoto.", "私は決して京都を訪問したことを忘れない。",
         "私は決して京都を訪問したことを忘れません。"},
    };
    ExpectPlainAndPolite(cases);
}

// "stopped talking", "gave up smoking": the doing after the verb is what one
// ceases, ことをやめる (was 話して止まった, タバコを吸って諦めた); with an
// object the verb keeps its own sense.
TEST(E2jTextbookGrammar, StoppingADoingCeasesIt) {
    StyledTranslation const cases[] = {
        {"He gave up smoking last year.", "彼は去年タバコを吸うことをやめた。",
         "彼は去年タバコを吸うことをやめました。"},
        {"My father quit drinking.", "私の父は飲むことをやめた。", "私の父は飲むことをやめました。"},
        {"Please stop talking.", "話すことをやめてください。", "話すことをやめてください。"},
        {"Don't stop trying.", "試すことをやめるな。", "試すことをやめないでください。"},
        {"Please stop the car.", "車を止めてください。", "車を止めてください。"},
        {"I gave up.", "私は諦めた。", "私は諦めました。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
