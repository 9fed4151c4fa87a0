// e2j translate on a place phrase after a verb's object: it says where the
// doing happens (で), unless the object is itself a place or the verb a
// state, when it says which one (の).
#include <gtest/gtest.h>

#include "e2j_translations.h"

namespace {

TEST(E2jPlaceOfDoing, APlaceAfterTheObjectIsWhereTheDoingHappens) {
    StyledTranslation const cases[] = {
        {"They played tennis in the park.", "彼らは公園でテニスをした。", "彼らは公園でテニスをしました。"},
        {"We watched a movie at the movie theater.", "私達は映画館で映画を見た。", "私達は映画館で映画を見ました。"},
        {"I bought a book at the store.", "私は店で本を買った。", "私は店で本を買いました。"},
        {"I met the teacher at the station.", "私は駅で先生に会った。", "私は駅で先生に会いました。"},
    };
    ExpectPlainAndPolite(cases);
}

TEST(E2jPlaceOfDoing, APlaceInAPlaceOrWithAStateSaysWhichOne) {
    StyledTranslation const cases[] = {
        {"I like the restaurant in the station.", "私は駅のレストランを好む。", "私は駅のレストランを好みます。"},
        {"She has a friend in Osaka.", "彼女は大阪の友達を持っている。", "彼女は大阪の友達を持っています。"},
        {"The dog in the park is big.", "公園の犬は大きい。", "公園の犬は大きいです。"},
    };
    ExpectPlainAndPolite(cases);
}

}  // namespace
