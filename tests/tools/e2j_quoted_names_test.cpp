// e2j translate on names, titles, words, clauses and commands in quotes
// that a verb or a noun takes: what a thing is called, the title after a
// noun, a quoted adverb, what is said, a command's arguments; each
// structure's sentences with the exact Japanese in plain and polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// A name in quotes after a passive participle is what the thing is called:
// it goes before the verb with the quotative と, after be or after the noun
// the participle describes.
TEST(E2jQuotedNames, ANameAfterAPassiveTakesTo) {
    StyledTranslation const cases[] = {
        {"The program is called \"make\".", "プログラムは「make」と呼ばれる。", "プログラムは「make」と呼ばれます。"},
        {"It is called `foo'.", "それは「foo」と呼ばれる。", "それは「foo」と呼ばれます。"},
        {"He wrote a book called \"Momo\".", "彼は「Momo」と呼ばれた本を書いた。", "彼は「Momo」と呼ばれた本を書きました。"},
        {"See the chapter entitled \"History\".", "「歴史」と題された章を見ろ。", "「歴史」と題された章を見てください。"},
        {"A file named \"lib64\" is created.", "「lib64」と名付けられたファイルが作成される。",
         "「lib64」と名付けられたファイルが作成されます。"},
        // A quoted adjective names as well.
        {"The mode is called \"dynamic\".", "モードは「ダイナミック」と呼ばれる。", "モードは「ダイナミック」と呼ばれます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A title or a name in quotes after the noun it names follows it in Japanese
// too, and the phrase takes its particle after the closing quote.
TEST(E2jQuotedNames, ATitleAfterItsNounFollowsIt) {
    StyledTranslation const cases[] = {
        {"Read the book \"The Story of the Dog\".", "本「犬の話」を読め。", "本「犬の話」を読んでください。"},
        {"See the manual \"Using the Compiler\".", "マニュアル「コンパイラを使う」を見ろ。",
         "マニュアル「コンパイラを使う」を見てください。"},
        {"The book \"Momo\" is short.", "本「Momo」は短い。", "本「Momo」は短いです。"},
        {"Edit the file `/etc/passwd'.", "ファイル「/etc/passwd」を編集しろ。", "ファイル「/etc/passwd」を編集してください。"},
    };
    ExpectPlainAndPolite(cases);
}

// "as is", quoted or not, is 現状のまま: the software comes as it stands.
TEST(E2jQuotedNames, AsIsIsAsItStands) {
    StyledTranslation const cases[] = {
        {"This software is provided \"as is\".", "このソフトウェアは「現状のまま」で提供される。",
         "このソフトウェアは「現状のまま」で提供されます。"},
        {"This software is provided 'as-is'.", "このソフトウェアは「現状のまま」で提供される。",
         "このソフトウェアは「現状のまま」で提供されます。"},
        {"The software is provided as is.", "ソフトウェアは現状のままで提供される。",
         "ソフトウェアは現状のままで提供されます。"},
    };
    ExpectPlainAndPolite(cases);
}

// A clause in quotes is what is said: one thing kept in 「」 in its plain
// form, with と before "say" and after "that", を before any other verb;
// the one who said it follows a quote that opens the sentence.
TEST(E2jQuotedNames, AQuotedClauseIsWhatIsSaid) {
    StyledTranslation const cases[] = {
        {"He said \"I am busy\".", "彼は「私は忙しい」と言った。", "彼は「私は忙しい」と言いました。"},
        {"The manual must state that \"this software is free\".",
         "マニュアルは「このソフトウェアは自由だ」と述べなければならない。",
         "マニュアルは「このソフトウェアは自由だ」と述べなければなりません。"},
        {"The program prints \"the file is old\".", "プログラムは「ファイルは古い」を表示する。",
         "プログラムは「ファイルは古い」を表示します。"},
        {"\"I am busy,\" he said.", "「私は忙しい」と、彼が言った。", "「私は忙しい」と、彼が言いました。"},
    };
    ExpectPlainAndPolite(cases);
}

// A command in quotes keeps its arguments whatever else they could be: a
// preposition, an adverb or a number.
TEST(E2jQuotedNames, ACommandKeepsArgumentsOfAnyKind) {
    StyledTranslation const cases[] = {
        {"Run `shadowconfig on`.", "「shadowconfig on」を実行しろ。", "「shadowconfig on」を実行してください。"},
        {"Run `make -j 4`.", "「make -j 4」を実行しろ。", "「make -j 4」を実行してください。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
