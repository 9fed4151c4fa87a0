// e2j on the lines of READMEs and changelogs that are no prose sentences but
// text a translator takes whole: sign-offs with their dates, dates in prose
// and after a name, and the lines of a list whose columns the white lines
// up.  Each must parse whole and give its exact Japanese in plain and in
// polite style; a table row or a line of code must not become a sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2j_translations.h"

namespace {

// A Debian sign-off: the name and address kept, then the date in Japanese
// order, year first, the day without a leading zero and the day of the week
// in parentheses, then the time and its zone as written.  With a comma after
// the address or without, the day of the week with a comma or without, and
// the date alone on its line.
TEST(E2jTextLines, SignOffsAndTheirDates) {
    StyledTranslation const cases[] = {
        {" -- Joel Rosdahl <joel@debian.org>, Mon,  2 Aug 2010 15:01:05 +0200",
         " ― Joel Rosdahl <joel@debian.org> 、２０１０年８月２日（月）１５：０１：０５＋０２００",
         " ― Joel Rosdahl <joel@debian.org> 、２０１０年８月２日（月）１５：０１：０５＋０２００"},
        {" -- Aurelien Jarno <aurel32@debian.org>  Thu, 05 Mar 2009 01:30:18 +0100",
         " ― Aurelien Jarno <aurel32@debian.org> ２００９年３月５日（木）０１：３０：１８＋０１００",
         " ― Aurelien Jarno <aurel32@debian.org> ２００９年３月５日（木）０１：３０：１８＋０１００"},
        {" -- Keith Packard <keithp@debian.org>  Thu 10 Mar 2005 13:29:11 -0800",
         " ― Keith Packard <keithp@debian.org> ２００５年３月１０日（木）１３：２９：１１－０８００",
         " ― Keith Packard <keithp@debian.org> ２００５年３月１０日（木）１３：２９：１１－０８００"},
        {"Wed, 10 Jul 2013 13:13:14 +0400", "２０１３年７月１０日（水）１３：１３：１４＋０４００",
         "２０１３年７月１０日（水）１３：１３：１４＋０４００"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A date of day, month and year, or of month and year, is a time as "May 5"
// is: year first, and に after "on" or "in"; a line may name a thing and,
// after a comma, its date.  "May 5" stays a day of May.
TEST(E2jTextLines, DatesInProseAndAfterAName) {
    StyledTranslation const cases[] = {
        {"He came on 28 March 2007.", "彼は２００７年３月２８日に来た。", "彼は２００７年３月２８日に来ました。"},
        {"It was released in May 2010.", "２０１０年５月にリリースされた。", "２０１０年５月にリリースされました。"},
        {"He came on May 5.", "彼は５月５日に来た。", "彼は５月５日に来ました。"},
        {"Version 3, 29 June 2007", "バージョン３、２００７年６月２９日", "バージョン３、２００７年６月２９日"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A line of a list: a name, the white that lines the columns up (a tab or a
// run of blanks, which has no Japanese), and what the name is, or what the
// change numbered so does, said as a statement and not as an order.
TEST(E2jTextLines, NameColumnAndWhatItIs) {
    StyledTranslation const cases[] = {
        {"decrypt2.c          The source code", "decrypt2.c ソースコード", "decrypt2.c ソースコード"},
        {"AUTHORS             The main authors of XZ Utils", "AUTHORS XZ Utils の主な作者",
         "AUTHORS XZ Utils の主な作者"},
        {"README\t\tThis file.", "README このファイル。", "README このファイル。"},
        {"i18n\t\t\tInternationalization problems.", "i18n 国際化問題。", "i18n 国際化問題。"},
        {"1.03\tFix error in README file", "１.０３ README ファイルのエラーを直す",
         "１.０３ README ファイルのエラーを直します"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A label gives a state as a participle or an adjective.
TEST(E2jTextLines, LabelAndAState) {
    StyledTranslation const cases[] = {
        {"Status: obsolete", "状態：時代遅れ", "状態：時代遅れ"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// The columns of a table row or a commented line of code are no name and
// what it is: they stay no sentence.
TEST(E2jTextLines, TableRowsAndCodeStayNoSentences) {
    std::vector<std::string> const lines = {
        "AMD-K7\t\t/usr/lib/i686\t-march=i686 -mcpu=i686 +asm",
        "#   char* pc;",
    };
    std::vector<std::string> const parsed = E2jStdoutEach("parse", lines).outputs;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(parsed[i].find("\nsentence no\n"), std::string::npos) << lines[i] << "\n" << parsed[i];
}

}  // namespace
