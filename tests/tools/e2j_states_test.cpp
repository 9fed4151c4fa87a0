// e2j translate on a state English says with be and an adjective or a past
// participle, which Japanese says with a verb's ている: "The door is
// closed." 閉まっている, not the passive of closing it; the passive stays
// where a doer is named.  A setting that is on or off is an adjective of
// its own (有効だ, 非推奨だ).
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jStates, BeAndAStateReadsAsTheVerbsTeIru) {
    StyledTranslation const cases[] = {
        {"The shop is open on Sundays.", "店は日曜日に開いている。", "店は日曜日に開いています。"},
        {"The window was open.", "窓は開いていた。", "窓は開いていました。"},
        {"Is the shop open?", "店は開いているか？", "店は開いていますか？"},
        {"The door is closed.", "ドアは閉まっている。", "ドアは閉まっています。"},
        {"The cup is broken.", "カップは壊れている。", "カップは壊れています。"},
        {"I was very tired.", "私はとても疲れていた。", "私はとても疲れていました。"},
        {"She was nervous.", "彼女は緊張していた。", "彼女は緊張していました。"},
        {"The train was crowded.", "電車は混んでいた。", "電車は混んでいました。"},
        {"The file is damaged.", "ファイルは破損している。", "ファイルは破損しています。"},
        {"The printer is connected to the computer.", "プリンタはコンピュータに接続されている。",
         "プリンタはコンピュータに接続されています。"},
    };
    ExpectPlainAndPolite(cases);
}

// Before its noun the state is the verb's ている form; with a doer named the
// passive of the doing stays.
TEST(E2jStates, AStateBeforeItsNounAndThePassiveWithADoer) {
    StyledTranslation const cases[] = {
        {"The closed door is red.", "閉まっているドアは赤い。", "閉まっているドアは赤いです。"},
        {"The door was closed by the guard.", "ドアは護衛によって閉められた。", "ドアは護衛によって閉められました。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jStates, ASettingIsOnOrOff) {
    StyledTranslation const cases[] = {
        {"The option is enabled by default.", "オプションはデフォルトで有効だ。", "オプションはデフォルトで有効です。"},
        {"Disabled options are ignored.", "無効なオプションが無視される。", "無効なオプションが無視されます。"},
        {"This option is deprecated.", "このオプションは非推奨だ。", "このオプションは非推奨です。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
