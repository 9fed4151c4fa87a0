#pragma once
// Which markup tokens hold markup this system knows: a declaration, comment
// or processing instruction, a reference, or a start or end tag of an HTML
// element whose name ends where a tag's name does.  Anything else the
// scanner took from "<" through ">" ("<https://example.org/>",
// "<bug@example.org>", "<file>") is text its writer put in angle brackets,
// and a translation must keep it.
#include <string>

#include "engine/foundation/token.h"

// The text of a markup token is markup: see above.
bool IsKnownMarkup(std::wstring const& text);

// A markup start or end tag token whose text is no known markup, as an
// internet-name token of the same serial (its text stays with the serial):
// a name the translation passes through as written.  Any other token as it
// is.
Token MarkupTextAsName(Token token, std::wstring const& text);
