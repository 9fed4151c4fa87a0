// e2j on README sentences that hold Markdown inline markup: links, with
// their address or reference label, and emphasis.  Each sentence must parse whole (a
// sentence over all of it, not glue) and give its exact Japanese in plain
// and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// An inline link is a noun: it takes its article, names the noun after it,
// and is an object, a subject or a preposition's object with the particle
// any noun takes.  Its text is translated in ［］, its address kept in （）.
TEST(E2jMarkdown, InlineLinkIsANoun) {
    StyledTranslation const cases[] = {
        {"See the [LICENSE.txt](LICENSE.txt) file for more details.",
         "詳細については［ LICENSE.txt ］（LICENSE.txt）ファイルを見ろ。",
         "詳細については［ LICENSE.txt ］（LICENSE.txt）ファイルを見てください。"},
        {"Node.js is available under the [MIT License](https://opensource.org/licenses/MIT).",
         "Node.js は［ MIT ライセンス］（https://opensource.org/licenses/MIT）の下で利用可能だ。",
         "Node.js は［ MIT ライセンス］（https://opensource.org/licenses/MIT）の下で利用可能です。"},
        {"[Cornichon](https://pypi.org/project/cornichon/) is a free program.",
         "［ Cornichon ］（https://pypi.org/project/cornichon/）は自由なプログラムだ。",
         "［ Cornichon ］（https://pypi.org/project/cornichon/）は自由なプログラムです。"},
        {"The [manual](manual.html) is old.", "［マニュアル］（manual.html）は古い。",
         "［マニュアル］（manual.html）は古いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A reference link keeps its label as written, untranslated, in ［］; an
// empty label stays empty.
TEST(E2jMarkdown, ReferenceLinkKeepsItsLabel) {
    StyledTranslation const cases[] = {
        {"Read the [user guide][guide].", "［ユーザーガイド］［guide］を読め。",
         "［ユーザーガイド］［guide］を読んでください。"},
        {"Read the [user guide][].", "［ユーザーガイド］［］を読め。", "［ユーザーガイド］［］を読んでください。"},
        {"Librsvg is part of the [GNOME project][gnome].", "Librsvg は［ GNOME プロジェクト］［gnome］の一部だ。",
         "Librsvg は［ GNOME プロジェクト］［gnome］の一部です。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A word in emphasis, single or strong, is still the noun, adjective or
// adverb it was; the marks have no Japanese.  A label in strong emphasis,
// its colon inside the marks, labels the sentence after it.
TEST(E2jMarkdown, EmphasisKeepsTheWordItMarks) {
    StyledTranslation const cases[] = {
        {"**polkit** uses the meson build system.", "polkit は meson ビルドシステムを使う。",
         "polkit は meson ビルドシステムを使います。"},
        {"Read the **manual**.", "マニュアルを読め。", "マニュアルを読んでください。"},
        {"Install the **libfoo** package.", "libfoo パッケージをインストールしろ。",
         "libfoo パッケージをインストールしてください。"},
        {"The *old* manual is here.", "古いマニュアルはここにある。", "古いマニュアルはここにあります。"},
        {"This is *very* important.", "これはとても重要だ。", "これはとても重要です。"},
        {"**Note:** The file is old.", "注記：ファイルは古い。", "注記：ファイルは古いです。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
