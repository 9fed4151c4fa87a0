/*
 * Sorts markup tokens into markup this system knows and text that only sits in angle brackets.
 * IsKnownMarkup checks a tag's name against a sorted list of HTML element names. MarkupTextAsName
 * uses that verdict to retype an unknown start or end tag as an internet-name token with the same
 * serial, so its stored string stays reachable.
 */
#include "engine/pipeline/known_markup.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

#include "engine/foundation/token_types.h"
#include "engine/pipeline/markup_tags.h"

namespace {

// The HTML elements, lower case, sorted.
constexpr wchar_t const* kHtmlElements[] = {
    L"a",       L"abbr",   L"acronym", L"address",  L"area",   L"article", L"aside",  L"b",      L"base",
    L"big",     L"blockquote", L"body", L"br",      L"button", L"caption", L"center", L"cite",   L"code",
    L"col",     L"colgroup", L"dd",    L"del",      L"details", L"dfn",    L"div",    L"dl",     L"dt",
    L"em",      L"embed",  L"fieldset", L"figure",  L"font",   L"footer",  L"form",   L"frame",  L"h1",
    L"h2",      L"h3",     L"h4",      L"h5",       L"h6",     L"head",    L"header", L"hr",     L"html",
    L"i",       L"iframe", L"img",     L"input",    L"ins",    L"kbd",     L"label",  L"li",     L"link",
    L"main",    L"map",    L"meta",    L"nav",      L"noscript", L"object", L"ol",    L"option", L"p",
    L"param",   L"pre",    L"q",       L"s",        L"samp",   L"script",  L"section", L"select", L"small",
    L"span",    L"strike", L"strong",  L"style",    L"sub",    L"summary", L"sup",    L"table",  L"tbody",
    L"td",      L"textarea", L"tfoot", L"th",       L"thead",  L"title",   L"tr",     L"tt",     L"u",
    L"ul",      L"var",
};

// Lower-cases a copy of the name so that "B" and "TD" match. The binary search works only while
// kHtmlElements stays in ascending order under this same comparison.
bool IsHtmlElement(std::wstring name) {
    for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return std::binary_search(std::begin(kHtmlElements), std::end(kHtmlElements), name,
                              [](std::wstring const& a, std::wstring const& b) { return a < b; });
}

// Only ASCII letters and digits, so "h1" is one name, while a colon, "@" or "-" ends the scan.
bool IsNameChar(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

}  // namespace

bool IsKnownMarkup(std::wstring const& text) {
    if (text.size() < 2 || text[0] != L'<') return true;  // a reference, or no tag the scanner makes
    if (text[1] == L'!' || text[1] == L'?') return true;
    // For "</TD>" the scan starts at 2, the name is "TD" and the next character is ">". Since "td"
    // is in the list, the result is true.
    std::size_t i = text[1] == L'/' ? 2 : 1;
    std::size_t const start = i;
    while (i < text.size() && IsNameChar(text[i])) ++i;
    // A tag with no name at all ("</>", "<#x>"), or one whose name runs to the end of the text
    // with nothing after it ("<br"), is not known markup.
    if (i == start || i == text.size()) return false;
    // A tag's name ends at a blank, its ">" or the "/" of an empty tag:
    // "<https:" or "<bug@" starts no tag.
    wchar_t const after = text[i];
    bool const nameEnds = after == L'>' || after == L'/' || after == L' ' || after == L'\t' || after == L'\n' ||
                          after == L'\r';
    return nameEnds && IsHtmlElement(text.substr(start, i - start));
}

Token MarkupTextAsName(Token token, std::wstring const& text) {
    TokenTypeID const type = TokenTypeOf(token);
    // Only start and end tags can be retyped; a declaration, comment or reference token is
    // returned as it is.
    if (type != kMarkupStartTagToken && type != kMarkupEndTagToken) return token;
    if (IsKnownMarkup(text)) return token;
    return MakeToken(TokenSerialOf(token), EnglishTokens::kInternetName);
}
