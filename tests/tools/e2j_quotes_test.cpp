// e2j translate on quoted text and on tokens that are not English words:
// each structure's sentences with the exact Japanese they give in plain and
// in polite style.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// Angle brackets around an address, a mail box or a placeholder hold text,
// not markup: the translation keeps it as written, brackets and all, where
// a noun phrase stands.  A tag this system knows is markup and has no
// Japanese.
TEST(E2jQuotes, TextInAngleBracketsIsKeptAsWritten) {
    StyledTranslation const cases[] = {
        {"See <https://www.gnu.org/licenses/>.", "<https://www.gnu.org/licenses/> を見ろ。",
         "<https://www.gnu.org/licenses/> を見てください。"},
        {"Write to <info@example.org> or see <https://example.org/>.",
         "<info@example.org> に書くか、 <https://example.org/> を見ろ。",
         "<info@example.org> に書くか、 <https://example.org/> を見てください。"},
        {"See <b>this</b> file.", "このファイルを見ろ。", "このファイルを見てください。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
