// e2j translate on the fixed clause constructions of textbook and business
// English: each construction has a Japanese pattern of its own, never its
// English words one by one.
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

// "Would you mind -ing?" asks the favour of the doing itself (開けていただけ
// ませんか), never whether the reader minds it (構う) nor a doing as a thing
// (開けることを); "please" set off by a comma asks as "please" before an
// order or inside a request does, never どうぞ.
TEST(E2jConstructions, RequestsAskTheFavourOfTheDoing) {
    StyledTranslation const cases[] = {
        {"Would you mind opening the window?", "窓を開けていただけないか？", "窓を開けていただけませんか？"},
        {"Would you mind sending me the file again?", "再びファイルを私に送っていただけないか？",
         "再びファイルを私に送っていただけませんか？"},
        {"Would you mind checking the report I sent?", "私が送った報告を調べていただけないか？",
         "私が送った報告を調べていただけませんか？"},
        {"Would you mind speaking more slowly?", "よりゆっくり話していただけないか？",
         "よりゆっくり話していただけませんか？"},
        {"Sit down, please.", "座ってください。", "座ってください。"},
        {"Send me the report by Friday, please.", "金曜日までに報告を私に送ってください。",
         "金曜日までに報告を私に送ってください。"},
        {"Please, be quiet.", "静かにしてください。", "静かにしてください。"},
        {"Could you open the window, please?", "あなたは窓を開けてくれないか？", "あなたは窓を開けてくれませんか？"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
