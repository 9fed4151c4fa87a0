// e2j on the clauses of README prose: subjects stressed or left unsaid,
// auxiliaries and "not" where a note or a question puts them.  Each sentence
// must parse whole and give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// "itself" after a noun phrase stresses the thing itself, 自体 after it, as
// a subject or inside a phrase.
TEST(E2jClauseVerbs, ANounPhraseStressedByItself) {
    StyledTranslation const cases[] = {
        {"GDB itself is a program.", "GDB 自体はプログラムだ。", "GDB 自体はプログラムです。"},
        {"The list is stored within the daemon itself.", "リストはデーモン自体内で保存される。",
         "リストはデーモン自体内で保存されます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A note that opens with a modal leaves its subject unsaid; one that opens
// with "not" denies a participle or an adjective, and ends in the negative.
TEST(E2jClauseVerbs, NotesWithoutASubject) {
    StyledTranslation const cases[] = {
        {"Should not be needed anymore.", "もう必要とされるべきではない。", "もう必要とされるべきではありません。"},
        {"Will return the translation.", "翻訳を返す。", "翻訳を返します。"},
        {"Can be used in Debian.", "Debian で使うことができる。", "Debian で使うことができます。"},
        {"Not supported.", "サポートされない。", "サポートされません。"},
        {"Not installed by default.", "デフォルトでインストールされない。", "デフォルトでインストールされません。"},
        {"Not functional.", "機能的ではない。", "機能的ではありません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "not" after a question's subject negates the verb phrase; a modal goes
// before the negation, which denies it, and "may" asks leave not to.
TEST(E2jClauseVerbs, NegatedQuestions) {
    StyledTranslation const cases[] = {
        {"Does it not work?", "それは働かないか？", "それは働きませんか？"},
        {"Should I not be warned about that?", "私はそれについて警告されるべきではないか？",
         "私はそれについて警告されるべきではありませんか？"},
        {"Can you not see it?", "それを見ることができないか？", "それを見ることができませんか？"},
        {"May I not eat it?", "私はそれを食べなくてもいいか？", "私はそれを食べなくてもいいですか？"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Adverbs of several words that open a clause, and "anymore" under a
// negation.
TEST(E2jClauseVerbs, AdverbsOfSeveralWords) {
    StyledTranslation const cases[] = {
        {"For the time being, it is not supported.", "当面、それはサポートされない。",
         "当面、それはサポートされません。"},
        {"It is not needed anymore.", "それはもう必要とされない。", "それはもう必要とされません。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A verb in the singular after a plural subject, agreeing with the nearest
// noun, still takes that subject.
TEST(E2jClauseVerbs, ASingularVerbAfterAPluralSubject) {
    StyledTranslation const cases[] = {
        {"The names of the files is hidden.", "ファイルの名前は隠される。", "ファイルの名前は隠されます。"},
        {"The details of this structure is hidden.", "この構造の詳細は隠される。", "この構造の詳細は隠されます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// Be and a passive infinitive say what is to be done, as "should" does;
// an active one after be stays what the subject is.
TEST(E2jClauseVerbs, WhatIsToBeDone) {
    StyledTranslation const cases[] = {
        {"It is to be built.", "それはビルドされるべきだ。", "それはビルドされるべきです。"},
        {"The names are not to be changed.", "名前は変えられるべきではない。", "名前は変えられるべきではありません。"},
        {"The next step is to run make.", "次段は make を実行することだ。", "次段は make を実行することです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The point from which on a clause holds opens it, から after it; a
// program issues a warning, and a number is incremented.
TEST(E2jClauseVerbs, FromWhenOnAndWhatIsGivenOut) {
    StyledTranslation const cases[] = {
        {"Starting with version 1.5, file is built using libseccomp.",
         "バージョン１.５から、ファイルは libseccomp を使ってビルドされる。",
         "バージョン１.５から、ファイルは libseccomp を使ってビルドされます。"},
        {"Beginning with this release, a warning will be issued.", "このリリースから、警告が出される。",
         "このリリースから、警告が出されます。"},
        {"They will increment the number.", "彼らは数を増やす。", "彼らは数を増やします。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// An adverb between the subject and an auxiliary goes before the verb
// phrase, whether the auxiliary is a modal, the perfect's or a negated "do".
TEST(E2jClauseVerbs, AnAdverbBeforeTheAuxiliary) {
    StyledTranslation const cases[] = {
        {"It probably will not work.", "それはおそらく働かない。", "それはおそらく働きません。"},
        {"This software therefore does not support these formats.",
         "このソフトウェアはしたがってこれらの形式をサポートしない。",
         "このソフトウェアはしたがってこれらの形式をサポートしません。"},
        {"It also has been fixed.", "それはまた直された。", "それはまた直されました。"},
        {"It still can be used.", "それはまだ使うことができる。", "それはまだ使うことができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "unified" before a noun is the adjective; the verb keeps its past.
TEST(E2jClauseVerbs, UnifiedAsAnAdjectiveAndAVerb) {
    StyledTranslation const cases[] = {
        {"Send a unified diff.", "統一された diff を送れ。", "統一された diff を送ってください。"},
        {"It unified the two.", "それは両者を統一した。", "それは両者を統一しました。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
