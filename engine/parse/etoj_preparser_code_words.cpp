// Code words: a command-line option ("--color-words"), a path
// ("/etc/java/accessibility.properties"), an identifier ("foo_bar.c") or a
// setting ("CC=gcc") reaches the preparser in pieces, since the scanner
// splits at slashes, hyphens and underscores.  Written without blanks, the
// pieces are one name: they become one word that passes through the
// translation as written (an internet name's reading), not a run of English
// words read as verbs and nouns.
#include <algorithm>
#include <string>

#include "engine/foundation/sjis_chars.h"
#include "engine/foundation/token_types.h"
#include "engine/parse/etoj_preparser.h"

namespace {

using T = EnglishTokens;

bool IsCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string("._/@=~$%+-\\#:*").find(c) != std::string::npos;
}

// A token that can be a piece of a code word.
bool IsPiece(PreparsedWord const& word) {
    switch (word.Type()) {
        case T::kNumber:
        case T::kNumberSequence:
        case T::kInternetName:
        case T::kNonClosingHyphen:
        case T::kDash:
        case T::kMinus:
        case T::kPlus:
        case T::kPeriod:
        case T::kColon:
        case T::kOpenBrace:
        case T::kCloseBrace:
            return true;
        case T::kWord:
            return !word.fText.empty() && std::all_of(word.fText.begin(), word.fText.end(), IsCodeCharacter);
        default:
            return false;
    }
}

// A mark that ends a sentence or a clause rather than a name.
bool IsTrailingMark(PreparsedWord const& word) {
    return word.Type() == T::kPeriod || word.Type() == T::kColon;
}

// The joined text of a run of pieces is a code word.
bool LooksLikeCode(std::string const& text) {
    if (text.find_first_of("_=\\$") != std::string::npos || text.find("::") != std::string::npos) return true;
    // An option: hyphens, then a letter ("-O2", "--with-libyaml").
    std::size_t const hyphens = text.find_first_not_of('-');
    if (hyphens != 0 && hyphens != std::string::npos && IsASCIILetter(text[hyphens])) return true;
    // A name with plus signs of its own: "C++", "GTK+", "g++".
    std::size_t const plus = text.find_last_not_of('+');
    if (plus != std::string::npos && plus + 1 < text.size() && plus + 3 >= text.size() &&
        std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(plus) + 1,
                    IsASCIILetterOrDigit<char>))
        return true;
    // A path, but not words paired by one slash ("and/or", "I/O").
    std::size_t const slashes = static_cast<std::size_t>(std::count(text.begin(), text.end(), '/'));
    if (slashes == 0) return false;
    if (text[0] == '/' || text[0] == '~' || text[0] == '.' || slashes >= 2) return true;
    return text.find_first_of(".0123456789") != std::string::npos;
}


// Letters and digits, with the plus signs of "C++" and "GTK+".
bool IsNameOfLettersDigitsAndPluses(std::string const& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return IsASCIILetterOrDigit(c) || c == '+'; });
}

}  // namespace

// A manual page's name and its section written against it, "top(1)",
// "syslog(3)", "ssl(7ssl)": one name, also where the name is an English word.
void EtoJPreparser::JoinManualPageReferences(std::vector<PreparsedWord>* words) const {
    std::vector<PreparsedWord>& w = *words;
    auto const against = [&](std::size_t k) { return !w[k].WhiteFollows() && w[k].fEnd == w[k + 1].fStart; };
    auto const isSection = [](std::string const& text) {
        return !text.empty() && text[0] >= '1' && text[0] <= '9' &&
               std::all_of(text.begin() + 1, text.end(), IsASCIILetter<char>);
    };
    std::vector<PreparsedWord> joined;
    joined.reserve(w.size());
    std::size_t copiedFrom = 0;  // the words from here on were copied one for one
    for (std::size_t i = 0; i < w.size(); ++i) {
        bool const reference = i + 3 < w.size() && w[i].Type() == T::kWord && IsPiece(w[i]) &&
                               w[i + 1].Type() == T::kOpenParen && isSection(w[i + 2].fText) &&
                               w[i + 3].Type() == T::kCloseParen && against(i) && against(i + 1) && against(i + 2) &&
                               !IsProtected(w[i].fToken);
        if (!reference) {
            joined.push_back(w[i]);
            continue;
        }
        // The name reaches back over the pieces written against it
        // ("deb-control(5)", "systemd-timesyncd.service(8)").
        std::size_t start = i;
        while (start > copiedFrom && IsPiece(w[start - 1]) && against(start - 1) && !IsProtected(w[start - 1].fToken))
            --start;
        joined.resize(joined.size() - (i - start));
        PreparsedWord word = w[start];
        for (std::size_t k = start + 1; k <= i + 3; ++k) word.fText += w[k].fText;
        word.fEnd = w[i + 3].fEnd;
        word.fFlags2 = static_cast<uint16_t>((word.fFlags2 & ~PreparsedWord::kWhiteFollows) |
                                             (w[i + 3].fFlags2 & PreparsedWord::kWhiteFollows));
        word.fToken = MakeToken(TokenSerialOf(word.fToken), T::kInternetName);
        joined.push_back(std::move(word));
        i += 3;
        copiedFrom = i + 1;
    }
    w.swap(joined);
}

// Two names paired by a slash ("Erlang/OTP", "Pine/Alpine", "TCP/IP",
// "stdin/stdout") are one name as well: both capitalised, or neither a word
// the dictionary has.  Words of English so paired ("and/or",
// "input/output") stay words.
bool EtoJPreparser::IsNamePair(std::vector<PreparsedWord> const& w, std::size_t i, std::size_t end) const {
    if (end != i + 3 || w[i + 1].fText != "/") return false;
    std::string const& first = w[i].fText;
    std::string const& second = w[i + 2].fText;
    if (!IsNameOfLettersDigitsAndPluses(first) || !IsNameOfLettersDigitsAndPluses(second)) return false;
    if (StartsWithCapital(first) && StartsWithCapital(second)) return true;
    // Without a dictionary no word is known to be a name.
    return fLowerCaseWords != nullptr && !HasLowercaseForm(first) && !HasLowercaseForm(second);
}

void EtoJPreparser::JoinCodeWords(std::vector<PreparsedWord>* words) const {
    std::vector<PreparsedWord>& w = *words;
    std::vector<PreparsedWord> joined;
    joined.reserve(w.size());
    std::size_t i = 0;
    while (i < w.size()) {
        // The pieces written against each other from i on.
        std::size_t end = i;
        while (end < w.size() && IsPiece(w[end]) && !IsProtected(w[end].fToken) &&
               (end == i || (!w[end - 1].WhiteFollows() && w[end - 1].fEnd == w[end].fStart)))
            ++end;
        while (end > i + 1 && IsTrailingMark(w[end - 1])) --end;
        std::string text;
        for (std::size_t k = i; k < end; ++k) text += w[k].fText;
        // The tail of pieces a longer run began ("parties--for") is no name
        // of its own.
        bool const tail = i > 0 && IsPiece(w[i - 1]) && !w[i - 1].WhiteFollows() && w[i - 1].fEnd == w[i].fStart;
        if (tail || end < i + 2 || (!LooksLikeCode(text) && !IsNamePair(w, i, end))) {
            joined.push_back(w[i]);
            ++i;
            continue;
        }
        PreparsedWord word = w[i];
        word.fText = text;
        word.fEnd = w[end - 1].fEnd;
        word.fFlags2 = static_cast<uint16_t>((word.fFlags2 & ~PreparsedWord::kWhiteFollows) |
                                             (w[end - 1].fFlags2 & PreparsedWord::kWhiteFollows));
        word.fToken = MakeToken(TokenSerialOf(word.fToken), T::kInternetName);
        joined.push_back(std::move(word));
        i = end;
    }
    w.swap(joined);
}
