// e2j on ordinary words of documentation and everyday prose that used to be
// left in English: forms the spelling rules got wrong, plurals of nouns the
// lexicon reads as mass nouns, and words of documentation the dictionaries
// lacked.  Each sentence gives its exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A verb that doubles its last consonant ("submitted", "quitting") and an
// adjective whose degrees are irregular ("redder") have those forms given in
// the lexicon; spelt by rule ("submited") they were no word and stayed in
// English.  A short adjective's regular degrees are spelt by rule
// ("simpler").
TEST(E2jVocabulary, DoubledConsonantsAndIrregularDegrees) {
    StyledTranslation const cases[] = {
        {"She submitted her report yesterday.", "彼女は昨日彼女の報告を提出した。",
         "彼女は昨日彼女の報告を提出しました。"},
        {"He is submitting a patch.", "彼はパッチを提出している。", "彼はパッチを提出しています。"},
        {"They quit the project.", "彼らはプロジェクトを辞めた。", "彼らはプロジェクトを辞めました。"},
        {"The water is redder than usual.", "水は普段より赤い。", "水は普段より赤いです。"},
        {"The new version is simpler.", "新しいバージョンは簡単だ。", "新しいバージョンは簡単です。"},
    };
    ExpectPlainAndPolite(cases);
}

// A mass noun with a countable sense has its plural: the same word where the
// countable sense means the same (foods, memories, balances), another where
// it does not (paper 紙, papers 書類); the singular stays uncountable.
TEST(E2jVocabulary, PluralsOfMassNouns) {
    StyledTranslation const cases[] = {
        {"He printed the papers.", "彼は書類を印刷した。", "彼は書類を印刷しました。"},
        {"The store sells teas and coffees.", "店はお茶とコーヒーを売る。", "店はお茶とコーヒーを売ります。"},
        {"Check the balances of both accounts.", "両方の口座の残高を調べろ。", "両方の口座の残高を調べてください。"},
        {"Both functionalities are tested.", "両方の機能はテストされる。", "両方の機能はテストされます。"},
        {"Modern computers have large memories.", "モダンなコンピュータが大きいメモリを持っている。",
         "モダンなコンピュータが大きいメモリを持っています。"},
        {"I need some paper.", "私は紙を必要とする。", "私は紙を必要とします。"},
    };
    ExpectPlainAndPolite(cases);
}

// A word made of a prefix and a word the dictionaries know, where they lack
// it: "un-" before a participle is されていない, before an adjective でない;
// "non-" before an adjective 非; "re-" before a verb 再.
TEST(E2jVocabulary, WordsOfAPrefixAndAKnownWord) {
    StyledTranslation const cases[] = {
        {"This function is undocumented.", "この関数は文書化されていない。", "この関数は文書化されていないです。"},
        {"The patch is untested.", "パッチはテストされていない。", "パッチはテストされていないです。"},
        {"The server is unreachable.", "サーバは到達可能でない。", "サーバは到達可能でないです。"},
        {"It is a noncommercial license.", "それは非商業的なライセンスだ。", "それは非商業的なライセンスです。"},
        {"Reinstall the package.", "パッケージを再インストールしろ。", "パッケージを再インストールしてください。"},
    };
    ExpectPlainAndPolite(cases);
}

// Words of documentation prose that were left in English, with the readings
// documentation means: technical verbs beside the nouns the lexicon had
// (log 記録する, queue キューに入れる), terms EDICT marks as computing though
// WordNet lacks them, classifying adjectives as の-adjectives.
TEST(E2jVocabulary, WordsOfDocumentation) {
    StyledTranslation const cases[] = {
        {"Errors are logged in the system log.", "エラーはシステムログで記録される。",
         "エラーはシステムログで記録されます。"},
        {"The packets are queued.", "パケットはキューに入れられる。", "パケットはキューに入れられます。"},
        {"The data is encrypted.", "データは暗号化される。", "データは暗号化されます。"},
        {"The scripting language is simple.", "スクリプト言語は簡単だ。", "スクリプト言語は簡単です。"},
        {"The toolkit provides a timeout.", "ツールキットはタイムアウトを提供する。",
         "ツールキットはタイムアウトを提供します。"},
        {"The task is asynchronous.", "タスクは非同期だ。", "タスクは非同期です。"},
        {"The interface is customizable.", "インターフェースはカスタマイズ可能だ。",
         "インターフェースはカスタマイズ可能です。"},
        {"The latter is faster.", "後者は速い。", "後者は速いです。"},
        {"It snowed last night.", "昨夜雪が降った。", "昨夜雪が降りました。"},
        {"Special characters are escaped.", "特殊文字はエスケープされる。", "特殊文字はエスケープされます。"},
        {"The port is blocked.", "ポートはブロックされる。", "ポートはブロックされます。"},
        {"The file is unchanged.", "ファイルは変更されていない。", "ファイルは変更されていないです。"},
        {"Orphaned packages are removed.", "孤立したパッケージが削除される。", "孤立したパッケージが削除されます。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
