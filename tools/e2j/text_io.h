#pragma once
// The edges of e2j: people read and write UTF-8, the engine Shift-JIS (code
// page 932).  With --sjis the bytes pass through both ways untouched.
#include <string>
#include <vector>

struct Invocation;

// The engine's text for what the user typed: a character Shift-JIS lacks
// takes its nearest form (FoldForShiftJIS), or else the geta mark.
std::string EngineTextFromUser(std::string const& text, bool sjis);

// The user's text for what the engine gives; a byte that is not Shift-JIS
// becomes U+FFFD.
std::string UserTextFromEngine(std::string const& text, bool sjis);

// The text a subcommand works on: its words and those after a "--" joined by
// blanks, or all of the invocation's input when there are none.  With --each the input is the text
// and words are a usage error, as they would be joined to every text.
std::string ReadUserText(std::vector<std::string> const& words, Invocation const& invocation);
