// e2j translate on input no writer means: control characters, lists that
// never end, commas alone, bytes of no text at all.  The output holds only
// what the input gives rise to: a control character is a blank, never a word
// whose Japanese is cut short or made up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "run_command.h"
#include "support/scratch_folder.h"

namespace {

// e2j translate on the bytes of `input`, given on standard input.
CommandOutcome TranslateBytes(std::string const& input, std::string const& options = "") {
    ScratchFolder folder("e2j_odd_input");
    std::string const path = folder / "input";
    WriteWholeFile(path, input);
    return RunCommand(TOOLS_DIR "/e2j " + options + " translate < " + path + " 2>/dev/null");
}

std::string Repeated(std::string const& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The output with every one of `allowed` taken out, in order: what is left
// was made up.
std::string WithoutEach(std::string text, std::initializer_list<std::string> allowed) {
    for (std::string const& piece : allowed) {
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
            text.erase(at, piece.size());
    }
    return text;
}

TEST(E2jOddInput, AControlCharacterIsABlank) {
    std::string const eat = "\u79c1\u306f\u308a\u3093\u3054\u3092\u98df\u3079\u307e\u3059\u3002";  // 私はりんごを食べます。
    struct {
        char const* what;
        std::string input;
        std::string output;
    } const cases[] = {
        {"a NUL", std::string("I eat\0 an apple.", 16), eat},
        {"U+0001, the mark of a token break", "I eat\x01 an apple.", eat},
        {"a bell", "I eat\x07 an apple.", eat},
        {"an escape", "I eat\x1b an apple.", eat},
        {"a delete", "I eat\x7f an apple.", eat},
        {"a vertical tab", "I eat\x0b an apple.", eat},
        {"NULs between sentences", std::string("I eat an apple.\0\0\0 It rains.", 28),
         eat + "    \u96e8\u304c\u964d\u308a\u307e\u3059\u3002"},  // 雨が降ります。
        {"NULs alone", std::string("\0\0\0", 3), "   "},
    };
    for (auto const& c : cases) {
        CommandOutcome const outcome = TranslateBytes(c.input);
        EXPECT_EQ(outcome.exitCode, 0) << c.what;
        EXPECT_EQ(outcome.output, c.output) << c.what;
    }
}

// A list without an end is cut into sentences at its commas: every item is
// translated, and nothing but the items, their commas and blanks comes out.
TEST(E2jOddInput, ListsAndCommasGiveOnlyTheirItems) {
    std::string const apple = "\u308a\u3093\u3054";  // りんご
    struct {
        char const* what;
        std::string input;
        std::size_t apples;
    } const cases[] = {
        {"a list of 30 without a full stop", Repeated("apple, ", 30), 30},
        {"a list of 200 ended by a full stop", Repeated("apple, ", 199) + "apple.", 200},
        {"commas alone", Repeated(",", 500), 0},
        {"one word 300 times", Repeated("apple ", 300), 300},
    };
    for (auto const& c : cases) {
        CommandOutcome const outcome = TranslateBytes(c.input);
        EXPECT_EQ(outcome.exitCode, 0) << c.what;
        std::size_t found = 0;
        for (std::size_t at = outcome.output.find(apple); at != std::string::npos;
             at = outcome.output.find(apple, at + 1))
            ++found;
        EXPECT_EQ(found, c.apples) << c.what << "\n" << outcome.output;
        EXPECT_EQ(WithoutEach(outcome.output, {apple, "\u3001", "\u3002", " "}), "") << c.what << "\n"
                                                                                    << outcome.output;
    }
}

// Bytes of no text: whatever they are read as, no brace of the engine's own
// notation, no NUL and no control character but the line layout comes out.
TEST(E2jOddInput, RandomBytesGiveNoMarkOfTheirOwn) {
    std::string input;
    uint32_t state = 12345;
    while (input.size() < 4000) {
        state = state * 1103515245u + 12345u;
        char const byte = static_cast<char>((state >> 16) & 0xFF);
        if (byte != '{' && byte != '}' && byte != '\f') input += byte;
    }
    CommandOutcome const outcome = TranslateBytes(input, "--sjis");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_FALSE(outcome.output.empty());
    for (char const c : outcome.output) {
        unsigned char const byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c != '{' && c != '}' && (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r'))
            << "byte " << int(byte);
    }
}

}  // namespace
