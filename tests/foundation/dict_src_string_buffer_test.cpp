/*
 * Checks that DictSrcStringBuffer, built from stored bytes that may carry NUL padding, exposes
 * text ending at the first NUL, with Get, Length and the conversion that strlen uses all agreeing.
 */
#include "engine/foundation/dict_src_string_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(DictSrcStringBuffer, HoldsTheStoredTextUpToItsFirstNul) {
    struct {
        std::string stored, plain;
    } const cases[] = {
        {"apple", "apple"},
        {std::string("in front of\0\0\0", 14), "in front of"},
        {std::string("\x8C\xA2\0tail", 7), "\x8C\xA2"},  // 犬, then padding
        {"", ""},
    };
    for (auto const& c : cases) {
        DictSrcStringBuffer const buffer(c.stored);
        EXPECT_EQ(std::string(buffer.Get()), c.plain);
        EXPECT_EQ(buffer.Length(), c.plain.size());
        // The buffer converts implicitly to a C string, which is how strlen accepts it.
        EXPECT_EQ(std::strlen(buffer), c.plain.size());
    }
}

}  // namespace
