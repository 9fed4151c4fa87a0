/*
 * Moves text between the user's encoding and the engine's Shift-JIS, and gathers a subcommand's
 * text from its words or its input.
 */
#include "tools/e2j/text_io.h"

#include <iterator>

#include "platform/text_recode.h"
#include "tools/e2j/shift_jis_folding.h"
#include "tools/e2j/subcommands.h"

namespace {

constexpr char kShiftJIS[] = "CP932";
constexpr char kUTF8[] = "UTF-8";
constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";
// The geta mark, Japanese text's sign for a character it cannot show: a
// '?' would end the sentence.
constexpr char kShiftJISGeta[] = "\x81\xAC";

}  // namespace

std::string EngineTextFromUser(std::string const& text, bool sjis) {
    // Folding comes first, so a character with a near form in Shift-JIS keeps that form instead of
    // becoming the geta mark.
    return sjis ? text : RecodeLossy(kShiftJIS, kUTF8, FoldForShiftJIS(text), kShiftJISGeta);
}

std::string UserTextFromEngine(std::string const& text, bool sjis) {
    return sjis ? text : RecodeLossy(kUTF8, kShiftJIS, text, kReplacementCharacter);
}

std::string ReadUserText(std::vector<std::string> const& optionWords, Invocation const& invocation) {
    std::vector<std::string> words = optionWords;
    words.insert(words.end(), invocation.options.text.begin(), invocation.options.text.end());
    // Any word under --each is refused, including those after "--".
    if (invocation.options.each && !words.empty())
        throw UsageError("--each takes its texts on standard input, not '" + words.front() + "'");
    if (words.empty())
        return std::string(std::istreambuf_iterator<char>(invocation.in), std::istreambuf_iterator<char>());
    std::string text;
    // Words are joined with single blanks: "Hi" and "there" give "Hi there".
    for (std::string const& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}
