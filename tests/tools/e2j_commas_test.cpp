// e2j translate on commas inside sentences: lists, adverbials set off by
// commas and what follows a comma, each structure's sentences with the
// exact Japanese they give in plain and in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A sentence adverb between commas after the subject, or after a comma at
// the clause's end, opens the clause in Japanese with its comma; the subject
// keeps its particle and the verb its agreement.
TEST(E2jCommas, SentenceAdverbSetOffByCommasOpensTheClause) {
    StyledTranslation const cases[] = {
        {"The program, however, is free.", "しかし、プログラムは自由だ。", "しかし、プログラムは自由です。"},
        {"My father, of course, did not come.", "もちろん、私の父は来なかった。", "もちろん、私の父は来ませんでした。"},
        {"She reads books, however.", "しかし、彼女は本を読む。", "しかし、彼女は本を読みます。"},
    };
    ExpectPlainAndPolite(cases);
}

// An adverbial and its comma before joined clauses or a question keeps its
// place, and the question takes one か.
TEST(E2jCommas, LeadingAdverbialBeforeJoinedClausesOrAQuestion) {
    StyledTranslation const cases[] = {
        {"However, if it rains, I will stay home.", "しかし、雨が降ったら、私は家にいる。",
         "しかし、雨が降ったら、私は家にいます。"},
        {"For example, he reads books and she writes letters.", "例えば、彼は本を読み、彼女は手紙を書く。",
         "例えば、彼は本を読み、彼女は手紙を書きます。"},
        {"Of course, is he a student?", "もちろん、彼は学生か？", "もちろん、彼は学生ですか？"},
        {"However, where does he live?", "しかし、彼はどこに住んでいるか？", "しかし、彼はどこに住んでいますか？"},
    };
    ExpectPlainAndPolite(cases);
}

// Verbs sharing their object, listed with commas: the comma before the last
// conjunction has no Japanese; a list ending in "or" gives each verb its
// dictionary form and か.
TEST(E2jCommas, VerbsListedWithCommas) {
    StyledTranslation const cases[] = {
        {"You may copy, modify, and distribute the program.", "あなたはプログラムをコピーし、変更し、配布してもいい。",
         "あなたはプログラムをコピーし、変更し、配布してもいいです。"},
        {"You may copy, modify, or distribute the program.",
         "あなたはプログラムをコピーするか、変更するか配布してもいい。",
         "あなたはプログラムをコピーするか、変更するか配布してもいいです。"},
        {"You may not copy, modify, or distribute the program.",
         "あなたはプログラムをコピーするか、変更するか配布してはいけない。",
         "あなたはプログラムをコピーするか、変更するか配布してはいけません。"},
    };
    ExpectPlainAndPolite(cases);
}

// Adjectives joined by "and", "or" or commas, as a predicate or before a
// noun: all but the last in their て form, or before "or" with か; the last
// takes the clause's tense, negation and style.
TEST(E2jCommas, AdjectivesJoinedByAndOrOrCommas) {
    StyledTranslation const cases[] = {
        {"The room was small and quiet.", "部屋は小さくて静かだった。", "部屋は小さくて静かでした。"},
        {"It is a free and simple program.", "それは自由で簡単なプログラムだ。", "それは自由で簡単なプログラムです。"},
        {"The program is free, simple, and small.", "プログラムは自由で簡単で小さい。",
         "プログラムは自由で簡単で小さいです。"},
        {"He bought a big, red car.", "彼は大きくて赤い車を買った。", "彼は大きくて赤い車を買いました。"},
        {"The dog is not big and strong.", "犬は大きくて強くない。", "犬は大きくて強くありません。"},
        {"Is the room big or small?", "部屋は大きいか小さいか？", "部屋は大きいか小さいですか？"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
