/*
 * A token filter that pulls from upstream, fixes the types the scanner left open for quotation
 * marks, apostrophes, hyphens, plus signs, bullets and periods, and hands tokens on in their
 * original order. Each token goes through FillOutput, which picks a handler by type; the handler
 * looks one token ahead through fIncoming and one back through fPending. Release then moves the
 * pending token to fOutputQueue, which Produce drains. The flags fPrevWhite, fPrevPeriod,
 * fInDoubleQuote and fInSingleQuote carry context between tokens; the sentence ender can rebuild
 * them with Reset and re-pair a finished sentence's marks with MatchQuotesWithinSentence.
 */
#include "engine/pipeline/english_quote_closer.h"

#include <algorithm>
#include <iterator>

#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/foundation/wide_ctype.h"
#include "engine/pipeline/markup_tags.h"

namespace {

using T = EnglishTokens;

// ORing in 0x20 folds ASCII capitals to lower case, so 'Q' (0x51) becomes 'q' (0x71) and passes;
// '[' becomes '{' and fails.
bool IsAsciiAlnum(wchar_t c) { return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

}  // namespace

EnglishQuoteCloser::EnglishQuoteCloser(TokenStringDatabase* strings, TokenCreator* creator, Producer* upstream,
                                       MarkupTags* markup)
    : Filter(upstream, creator, strings), fMarkupTags(markup) {}

// Oldest first: released tokens, then the token waiting for its successor, then the one peeked
// ahead, which together is text order.
void EnglishQuoteCloser::AddHeldTokens(std::vector<Token>* held) const {
    held->insert(held->end(), fOutputQueue.begin(), fOutputQueue.end());
    held->insert(held->end(), fPending.begin(), fPending.end());
    held->insert(held->end(), fIncoming.begin(), fIncoming.end());
}

// A call may release nothing to the queue, e.g. the first token of an input only becomes pending,
// so FillOutput runs until something is queued.
Token EnglishQuoteCloser::Produce() {
    while (fOutputQueue.empty()) FillOutput();
    Token const token = fOutputQueue.front();
    fOutputQueue.pop_front();
    return token;
}

// The same flag values GetNextToken sets at end of file, plus empty queues, so nothing of the old
// input leaks into the next.
void EnglishQuoteCloser::Restart() {
    fPrevWhite = true;
    fPrevPeriod = fInDoubleQuote = fInSingleQuote = false;
    fOutputQueue.clear();
    fPending.clear();
    fIncoming.clear();
}

bool EnglishQuoteCloser::IsAllowableContraction(std::wstring const& text) {
    static wchar_t const* const kContractions[] = {L"d", L"ll", L"m", L"re", L"s", L"t", L"ve"};
    return std::any_of(std::begin(kContractions), std::end(kContractions),
                       [&text](wchar_t const* c) { return CaseInsensitiveStrCmp(text, c) == 0; });
}

// False for kNoToken, when there is no string database, or when the token has no stored text.
bool EnglishQuoteCloser::Text(Token token, std::wstring* text) const {
    return token != kNoToken && fTokenStringDatabase != nullptr && fTokenStringDatabase->Find(token, text);
}

bool EnglishQuoteCloser::IsWhite(Token token) const {
    return token != kNoToken && EnglishTokens::IsWhite(token, fTokenStringDatabase);
}

bool EnglishQuoteCloser::IsComma(Token token) const {
    return token != kNoToken && EnglishTokens::IsComma(token, fTokenStringDatabase);
}

// A straight or curly double mark, or two single marks written as one token, such as `` or ''.
bool EnglishQuoteCloser::IsDoubleQuote(Token token) const {
    std::wstring text;
    if (!Text(token, &text) || text.empty()) return false;
    if (text[0] == L'"' || text[0] == 0x201C || text[0] == 0x201D) return true;
    auto const single = [](wchar_t c) { return c == L'\'' || c == L'`'; };
    return text.size() >= 2 && single(text[0]) && single(text[1]);
}

// A token counts as markup only when the tags accept its type and its text is found as a key.
bool EnglishQuoteCloser::IsMarkup(Token token) const {
    std::wstring text;
    return fMarkupTags != nullptr && fMarkupTags->TokenCanBeMarkup(token) && Text(token, &text) &&
           fMarkupTags->GetKey(text.c_str(), text.size(), nullptr, nullptr);
}

TokenTypeID EnglishQuoteCloser::PendingType() const {
    return fPending.empty() ? TokenTypeID{0} : TokenTypeOf(fPending.front());
}

bool EnglishQuoteCloser::PendingEndsClause() const {
    TokenTypeID const type = PendingType();
    return type == T::kPeriod || type == T::kExclamationMark || type == T::kQuestionMark || type == T::kCloseQuote ||
           IsComma(GetPendingToken());
}

bool EnglishQuoteCloser::StartsWithAsciiAlnum(Token token) const {
    std::wstring text;
    return Text(token, &text) && !text.empty() && IsAsciiAlnum(text[0]);
}

// fIncoming is filled only when empty, so it holds at most one token; peeking does not consume it.
Token EnglishQuoteCloser::PeekNextToken() {
    if (fIncoming.empty()) fIncoming.push_back(PullUpstream());
    return fIncoming.front();
}

// At end of file the flags return to the start state, so the next input begins as if after white
// space with no quote open.
Token EnglishQuoteCloser::GetNextToken() {
    Token const token = PeekNextToken();
    fIncoming.pop_front();
    if (TokenTypeOf(token) == kEOFTokenType) {
        fPrevWhite = true;
        fPrevPeriod = fInDoubleQuote = fInSingleQuote = false;
    }
    return token;
}

// fPending holds the last text token plus any markup after it; a text token pushes all of it to
// the output, so every token leaves one call late and the flags always describe the new pending
// token.
void EnglishQuoteCloser::Release(Token token, bool white, bool period) {
    if (IsMarkup(token)) {
        // Markup leaves with the token before it; the flags describe text.
        if (fPending.empty()) {
            // With nothing pending there is no token to wait with, so the markup is queued at
            // once.
            fOutputQueue.push_back(token);
        } else {
            fPending.push_back(token);
        }
        return;
    }
    fOutputQueue.insert(fOutputQueue.end(), fPending.begin(), fPending.end());
    fPending.assign(1, token);
    fPrevWhite = white;
    fPrevPeriod = period;
}

void EnglishQuoteCloser::FillOutput() {
    Token const token = GetNextToken();
    switch (TokenTypeOf(token)) {
        case T::kOpenQuote:
        case T::kCloseQuote:
            return DoubleQuote(token);
        case T::kSingleOpenQuote:
        case T::kSingleCloseQuote:
            return SingleQuote(token);
        case T::kDash:
            return DashToken(token);
        case T::kPlus:
            return PlusToken(token);
        case T::kBullet:
            return BulletToken(token);
        case T::kPeriod:
            return PeriodToken(token);
        default:
            // Other tokens keep their type; only whether they are white is recorded.
            return Release(token, IsWhite(token), false);
    }
}

// For example, in `said "Hi"` the first mark follows white space and precedes "Hi", so it opens;
// the second follows a word and precedes white space, so it closes.
void EnglishQuoteCloser::DoubleQuote(Token token) {
    auto const close = [&] {
        fInDoubleQuote = false;
        Release(Retyped(token, T::kCloseQuote), false, false);
    };
    auto const open = [&] {
        fInDoubleQuote = true;
        Release(Retyped(token, T::kOpenQuote), false, false);
    };
    Token const next = PeekNextToken();
    // A mark between two words with no clause end before it, as in a"b, falls through to the
    // toggle below.
    if (!fPrevWhite) {
        // After a word: closes, unless it sits between a word and a word.
        bool const between = !PendingEndsClause() && StartsWithAsciiAlnum(next);
        if (!between) return close();
    } else if (!IsWhite(next) && TokenTypeOf(next) != kEOFTokenType) {
        return open();
    }
    // White space on both sides, or a mark before end of file, is decided by which state the
    // double quote is in.
    return fInDoubleQuote ? close() : open();
}

void EnglishQuoteCloser::SingleQuote(Token token) {
    auto const close = [&] {
        fInSingleQuote = false;
        Release(Retyped(token, T::kCloseQuote), false, false);
    };
    auto const open = [&] {
        fInSingleQuote = true;
        Release(Retyped(token, T::kOpenQuote), false, false);
    };
    // Nothing pending means start of input or right after a restart, so the mark opens.
    if (fPending.empty()) return open();

    Token const pending = GetPendingToken();
    Token const next = PeekNextToken();
    std::wstring nextText;
    bool const nextHasText = Text(next, &nextText) && !nextText.empty();
    bool const afterWord = EnglishTokens::IsNonWhiteTextToken(pending) && !IsWhite(pending) &&
                           !EnglishTokens::IsPunctuation(pending, fTokenStringDatabase);
    // After a word, a following letter or a number of at most two characters makes the mark part
    // of a word; otherwise it closes.
    if (afterWord) {
        if (!nextHasText) return close();
        bool const isNumber = TokenTypeOf(next) == T::kNumber;
        if ((!IsWideAlpha(nextText[0]) && !isNumber) || (isNumber && nextText.size() > 2)) return close();
        std::wstring mark;
        Text(token, &mark);
        bool const typographic = (!mark.empty() && mark.front() == 0x2018) || (!mark.empty() && mark.back() == 0x2019);
        // For "don" "'" "t" the plain mark absorbs the next token into the word "'t"; a
        // typographic mark becomes a word of its own and the next token stays to be read.
        if (!typographic) return Release(CreateApostropheWord(token, GetNextToken()), false, false);
        return Release(CreateApostropheWord(token, kNoToken), false, false);
    }
    // After a period, "!" or "?", a contraction such as "s" joins the mark into a word; otherwise
    // a clause end before it closes and anything else, such as white space, opens.
    if (nextHasText && IsAsciiAlnum(nextText[0])) {
        TokenTypeID const type = PendingType();
        bool const afterEnd = type == T::kPeriod || type == T::kExclamationMark || type == T::kQuestionMark;
        if (afterEnd && IsAllowableContraction(nextText))
            return Release(CreateApostropheWord(token, GetNextToken()), false, false);
        return PendingEndsClause() ? close() : open();
    }
    // Before a non-letter the mark opens only when no single quote is open and no clause end
    // precedes it.
    return !fInSingleQuote && !PendingEndsClause() ? open() : close();
}

Token EnglishQuoteCloser::CreateApostropheWord(Token quote, Token next) {
    // The mark keeps its own characters (a typographic apostrophe is two
    // bytes in Shift-JIS), so the texts still add up to the input.
    std::wstring text;
    Text(quote, &text);
    std::wstring nextText;
    // A missing, white or textless next token adds nothing, so the word is the mark alone.
    if (next != kNoToken && TokenTypeOf(next) != 0 && !IsWhite(next) && Text(next, &nextText)) text += nextText;
    Token const word = NewToken(fTokenCreator, T::kWord);
    fTokenStringDatabase->Insert(word, text);
    return word;
}

// Only the one-character "-" is judged; other dash texts go out unchanged.
void EnglishQuoteCloser::DashToken(Token token) {
    std::wstring text;
    if (!Text(token, &text) || text != L"-") return Release(token, false, false);
    Token const next = PeekNextToken();
    bool const nextWhite = IsWhite(next) || TokenTypeOf(next) == kEOFTokenType;
    if (!fPending.empty() && !IsWhite(GetPendingToken())) {
        // Inside a word the hyphen hangs when white space or end of file follows, as in "pre-
        // and", and is a word when a newline or text follows.
        TokenTypeID const type = nextWhite && TokenTypeOf(next) != T::kNewline ? T::kNonClosingHyphen : T::kWord;
        return Release(Retyped(token, type), false, false);
    }
    if (nextWhite) return Release(token, false, false);
    // After white space, "-5" and "-.5" get a minus; any other following text makes the hyphen a
    // word.
    bool const minus = TokenTypeOf(next) == T::kNumber || TokenTypeOf(next) == T::kPeriod;
    Release(Retyped(token, minus ? TokenTypeID{T::kMinus} : TokenTypeID{T::kWord}), false, false);
}

void EnglishQuoteCloser::PlusToken(Token token) {
    // After non-white text, as in "C++", the plus is a word; before a number or period it stays a
    // sign.
    if (!fPending.empty() && !IsWhite(GetPendingToken())) return Release(Retyped(token, T::kWord), false, false);
    TokenTypeID const next = TokenTypeOf(PeekNextToken());
    bool const sign = next == T::kNumber || next == T::kPeriod;
    Release(sign ? token : Retyped(token, T::kWord), false, false);
}

void EnglishQuoteCloser::BulletToken(Token token) {
    bool const inWord = !fPending.empty() && !IsWhite(GetPendingToken());
    Release(inWord ? Retyped(token, T::kWord) : token, false, false);
}

// A period before a word starting with a letter or digit, as in ".NET", takes that word's text and
// becomes a word; fPrevPeriod stops this right after another period.
void EnglishQuoteCloser::PeriodToken(Token token) {
    Token const next = PeekNextToken();
    if (!fPrevPeriod && TokenTypeOf(next) == T::kWord && StartsWithAsciiAlnum(next)) {
        std::wstring text, nextText;
        Text(token, &text);
        Text(GetNextToken(), &nextText);
        fTokenStringDatabase->Insert(token, text + nextText);
        token = Retyped(token, T::kWord);
    }
    // The flag is set even for a merged word, so a period directly after ".NET" is not merged.
    Release(token, false, true);
}

void EnglishQuoteCloser::Reset(std::vector<Token> const& tokens) {
    // The ender's look-ahead, then what this stage still holds, in text order.
    std::vector<Token> later(tokens);
    later.insert(later.end(), fOutputQueue.begin(), fOutputQueue.end());
    later.insert(later.end(), fPending.begin(), fPending.end());
    fInDoubleQuote = fInSingleQuote = false;
    // Only the plain " counts as double here; other open or close marks set the single-quote flag,
    // and the last one of each kind wins.
    for (Token token : later) {
        TokenTypeID const type = TokenTypeOf(token);
        if (type != T::kOpenQuote && type != T::kCloseQuote) continue;
        std::wstring text;
        bool const isDouble = Text(token, &text) && text == L"\"";
        (isDouble ? fInDoubleQuote : fInSingleQuote) = type == T::kOpenQuote;
    }
    // The last token of text decides the "previous" flags; markup after it
    // changes them no more than on release.
    auto const last = std::find_if(later.rbegin(), later.rend(), [this](Token token) { return !IsMarkup(token); });
    // Empty or all-markup input leaves the "previous" flags as they were.
    if (last == later.rend()) return;
    fPrevWhite = IsWhite(*last);
    fPrevPeriod = TokenTypeOf(*last) == T::kPeriod;
}

void EnglishQuoteCloser::MatchQuotesWithinSentence(std::vector<Token>* tokens, std::size_t end) {
    std::vector<Token>& sentence = *tokens;
    // end is clamped to the last index; an empty sentence gives 0, and the loop's size check then
    // reads nothing.
    end = std::min(end, sentence.empty() ? 0 : sentence.size() - 1);
    std::vector<std::size_t> quotes;
    for (std::size_t i = 0; i <= end && i < sentence.size(); ++i) {
        TokenTypeID const type = TokenTypeOf(sentence[i]);
        if (type == T::kOpenQuote || type == T::kCloseQuote) quotes.push_back(i);
    }
    auto const typeAt = [&](std::size_t position) { return TokenTypeOf(sentence[position]); };
    auto const retype = [&](std::size_t position, TokenTypeID type) {
        sentence[position] = Retyped(sentence[position], type);
    };
    auto const isDouble = [&](std::size_t position) { return IsDoubleQuote(sentence[position]); };
    auto const remove = [&](std::size_t k) { quotes.erase(quotes.begin() + static_cast<std::ptrdiff_t>(k)); };

    // Runs a pass until a scan of it removes nothing; a pass answers whether
    // it removed something (and so restarts).
    auto const repeat = [&](auto pass) {
        while (pass()) {
        }
    };

    // 1. Pairs already open and closed.
    repeat([&] {
        // Each closing mark pairs with the nearest opening mark of its kind before it; the later
        // index is removed first, so the earlier one stays valid.
        long lastOpen[2] = {-1, -1};
        for (std::size_t k = 0; k < quotes.size(); ++k) {
            int const kind = isDouble(quotes[k]) ? 0 : 1;
            if (typeAt(quotes[k]) == T::kOpenQuote) {
                lastOpen[kind] = static_cast<long>(k);
            } else if (lastOpen[kind] >= 0) {
                remove(k);
                remove(static_cast<std::size_t>(lastOpen[kind]));
                return true;
            }
        }
        return false;
    });

    // 2. Inch and feet marks, years ('99) and possessive apostrophes.
    repeat([&] {
        for (std::size_t k = 0; k < quotes.size(); ++k) {
            std::size_t const at = quotes[k];
            bool const afterNumber = at > 0 && typeAt(at - 1) == T::kNumber;
            if (isDouble(at)) {
                if (afterNumber) return remove(k), true;
                continue;
            }
            std::wstring nextText;
            if (at + 1 < sentence.size() && typeAt(at + 1) == T::kNumber && Text(sentence[at + 1], &nextText) &&
                nextText.size() == 2)
                return remove(k), true;
            if (at == 0) continue;
            if (afterNumber) {
                retype(at, T::kWord);
                return remove(k), true;
            }
            std::wstring before;
            if (!Text(sentence[at - 1], &before) || before.empty()) continue;
            bool const shortWord = before.size() <= 2 &&
                                   std::all_of(before.begin(), before.end(), [](wchar_t c) { return IsAsciiAlnum(c); });
            bool const sibilant = std::wstring(L"sxzSXZ").find(before.back()) != std::wstring::npos;
            if (shortWord || sibilant) {
                sentence[at] = CreateApostropheWord(sentence[at], kNoToken);
                return remove(k), true;
            }
        }
        return false;
    });

    // 3. The first and second marks of one kind open and close.
    repeat([&] {
        // The first two remaining marks of one kind are retyped open and close whatever their
        // current types, such as two closing marks.
        long first[2] = {-1, -1};
        for (std::size_t k = 0; k < quotes.size(); ++k) {
            int const kind = isDouble(quotes[k]) ? 0 : 1;
            if (first[kind] < 0) {
                first[kind] = static_cast<long>(k);
                continue;
            }
            retype(quotes[static_cast<std::size_t>(first[kind])], T::kOpenQuote);
            retype(quotes[k], T::kCloseQuote);
            remove(k);
            remove(static_cast<std::size_t>(first[kind]));
            return true;
        }
        return false;
    });

    // 4. An opening mark and a later closing one, of any kind.
    repeat([&] {
        // As in the first pass, but a closing mark pairs with the nearest earlier opening mark of
        // either kind.
        long lastOpen = -1;
        for (std::size_t k = 0; k < quotes.size(); ++k) {
            if (typeAt(quotes[k]) == T::kOpenQuote) {
                lastOpen = static_cast<long>(k);
            } else if (lastOpen >= 0) {
                remove(k);
                remove(static_cast<std::size_t>(lastOpen));
                return true;
            }
        }
        return false;
    });

    // 5. The first two marks left open and close.
    if (quotes.size() >= 2) {
        retype(quotes[0], T::kOpenQuote);
        retype(quotes[1], T::kCloseQuote);
    }
}
