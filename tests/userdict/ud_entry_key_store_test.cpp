// The packed store of entry sort keys: every key reads back as it was put,
// whatever was replaced, forgotten or packed anew around it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/userdict/ud_entry_key_store.h"

namespace {

std::string Read(UDEntryKeyStore const& store, uint32_t id) {
    char const* key = store.Get(id);
    if (key == nullptr) return "(none)";
    std::string const english = key;
    std::string const pos = key + english.size() + 1;
    std::string const translation = key + english.size() + pos.size() + 2;
    return english + "|" + pos + "|" + translation;
}

TEST(UDEntryKeyStore, KeysReadBackThroughReplacingForgettingAndRepacking) {
    UDEntryKeyStore store;
    std::map<uint32_t, std::string> expected;
    auto put = [&](uint32_t id, std::string const& english, std::string const& translation) {
        store.Put(id, english.c_str(), "N_SING", translation.c_str());
        expected[id] = english + "|N_SING|" + translation;
    };
    // Enough bytes, put again and again over few IDs, that the unused bytes
    // outweigh the used ones many times and keys cross chunk ends.
    for (uint32_t round = 0; round < 40; ++round) {
        for (uint32_t id = 1; id < 300; ++id) {
            put(id, "word" + std::to_string(id * 7 + round), std::string(1 + (id + round) % 90, 't'));
        }
        for (uint32_t id = 1 + round % 3; id < 300; id += 3) {
            store.Forget(id);
            expected[id] = "(none)";
        }
    }
    put(100000, "far", "");
    for (auto const& [id, key] : expected) EXPECT_EQ(Read(store, id), key) << id;
    EXPECT_EQ(Read(store, 0), "(none)");
    EXPECT_EQ(Read(store, 99999), "(none)");
    EXPECT_EQ(Read(store, 200000), "(none)");

    // A string is kept up to its first NUL, as the file lays it out.
    std::string const withNul("ab\0cd", 5);
    store.Put(5, withNul.c_str(), "ADV", "x");
    EXPECT_EQ(Read(store, 5), "ab|ADV|x");
    store.Clear();
    EXPECT_EQ(Read(store, 5), "(none)");
}

}  // namespace
