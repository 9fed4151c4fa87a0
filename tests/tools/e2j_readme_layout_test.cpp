// e2j on README lines laid out rather than written as prose: list items
// behind a full stop, headings asked as questions, lines of thanks and
// lines of configuration files.
// Each sentence must parse whole (a sentence over all of it, not glue) and
// give its exact Japanese in plain and in polite style.
#include <gtest/gtest.h>

#include <string>

#include "e2j_translations.h"

namespace {

// A full stop opening a line is the bullet of its item (・), and the item
// keeps its own full stop.
TEST(E2jReadmeLayout, FullStopAsBullet) {
    StyledTranslation const cases[] = {
        {". The file is old.", "・ファイルは古い。", "・ファイルは古いです。"},
        {". You can build it so that it does not call itself.",
         "・それがそれ自体を呼ばないように、あなたはそれをビルドすることができる。",
         "・それがそれ自体を呼ばないように、あなたはそれをビルドすることができます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A heading with a question mark: a bare noun, or the way, place or time an
// infinitive names, with no verb ending added.
TEST(E2jReadmeLayout, HeadingsAskedAsQuestions) {
    StyledTranslation const cases[] = {
        {"Documentation?", "ドキュメント？", "ドキュメント？"},
        {"Other BSD platforms?", "他の BSD プラットフォーム？", "他の BSD プラットフォーム？"},
        {"How to build it?", "それをビルドする方法？", "それをビルドする方法？"},
        {"Where to find the source?", "ソースを見つける場所？", "ソースを見つける場所？"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// "Thanks to" opening a line thanks whom it names, in the sentence's style;
// before a clause it still says whose help brought the clause about.
TEST(E2jReadmeLayout, LinesOfThanks) {
    StyledTranslation const cases[] = {
        {"Thanks to David Daney.", "David Daney に感謝する。", "David Daney に感謝します。"},
        {"Thanks to the GCC project!", "GCC プロジェクトに感謝する！", "GCC プロジェクトに感謝します！"},
        {"Thanks to Jim Blandy, who provided some useful feedback.",
         "いくつかの有用なフィードバックを提供した Jim Blandy に感謝する。",
         "いくつかの有用なフィードバックを提供した Jim Blandy に感謝します。"},
        {"Thanks to his help, it works.", "彼の助けのおかげで、それは働く。", "彼の助けのおかげで、それは働きます。"},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

// A line of a configuration file, a setting's name and its value or the
// quoted values after the white that lines them up, is kept as written.
TEST(E2jReadmeLayout, ConfigurationLines) {
    StyledTranslation const cases[] = {
        {"PermitTunnel yes", "PermitTunnel yes", "PermitTunnel yes"},
        {"Option\t\"XkbLayout\"\t\"fr\"", "Option\t\"XkbLayout\"\t\"fr\"", "Option\t\"XkbLayout\"\t\"fr\""},
    };
    ExpectWholeParsesInPlainAndPolite(cases);
}

}  // namespace
