/*
 * Turns the text of upstream tokens into scanner matches. Produce asks CreateToken for each match;
 * CreateToken runs lex::ScanToken over fBuffer, and when the scanner needs more, Fill pulls
 * characters through LexerInput, which reads upstream tokens one at a time. Text is copied in
 * through ScannedCharacter, while marks are parked in fNonLexQueue and compound tokens in
 * fSubstQueue, each at fInputPosition, the count of characters handed to the scanner before it.
 * Produce advances fOutputPosition by each match's length and releases a parked mark once that
 * count reaches it, so both positions must count the same characters.
 */
#include "engine/pipeline/lex_tokenizer.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/pipeline/compound_token_database.h"
#include "engine/pipeline/scanner.h"

namespace {

using T = EnglishTokens;

// Separator to SingleCloseQuote, Colon, and Minus to Plus carry text to scan;
// every other type is a mark that passes the scanner by.
bool IsScannedType(TokenTypeID type) {
    // The ranges rely on the order of the EnglishTokens values: any type numbered inside either
    // range is scanned.
    return (type >= T::kSeparator && type <= T::kSingleCloseQuote) || type == T::kColon ||
           (type >= 32 && type <= T::kPlus);
}

// CopyText turns a U+0001 found in text into a space, so this character in the buffer can only
// come from a TokenBreak.
constexpr wchar_t kTokenBreakChar = 0x0001;

// Each refill reads at least this many characters (or to the end of input)
// and at least as many as are waiting, so that a long match is rescanned a
// logarithmic number of times, not once per upstream token.
constexpr std::size_t kLeastRefill = 256;

// Copies text into buffer as the scanner reads it.
void CopyText(wchar_t const* text, std::size_t n, wchar_t* buffer) {
    for (std::size_t i = 0; i < n; ++i) buffer[i] = ScannedCharacter(text[i]);
}

}  // namespace

wchar_t ScannedCharacter(wchar_t c) {
    bool const lineLayout = c == L'\t' || c == L'\n' || c == L'\f' || c == L'\r';
    // DEL and the C1 range up to 0x9F count as control too. For example, L'\0' and 0x85 become
    // blanks, while L'\n' and L'\t' pass unchanged; the c >= 0 test covers a signed wchar_t.
    bool const control = (c >= 0 && c < 0x20 && !lineLayout) || (c >= 0x7F && c < 0xA0);
    return control ? L' ' : c;
}

LexTokenizer::LexTokenizer(Producer* upstream, TokenCreator* creator, TokenStringDatabase* strings,
                           CompoundTokenDatabase* compounds)
    : Filter(upstream, creator, strings), fCompoundTokens(compounds) {}

void LexTokenizer::SetUpstreamProducer(Producer* upstream) {
    Filter::SetUpstreamProducer(upstream);
    // Positions and queues kept from the old upstream would otherwise place marks among the new
    // text.
    Restart();
}

void LexTokenizer::Restart() {
    fOutputQueue.clear();
    fInputPosition = fOutputPosition = 0;
    fPendingText.clear();
    fNonLexQueue.clear();
    fSubstQueue.clear();
    fBuffer.clear();
    fScanStart = 0;
    fUpstreamEnded = false;
}

Token LexTokenizer::Produce() {
    while (fOutputQueue.empty()) {
        // Marks parked at or before fOutputPosition, where the next match will begin, leave before
        // anything new is scanned. A pass that moves any of them returns one right away.
        if (QueueNonLexTokens(fOutputPosition)) break;
        Token token;
        wchar_t const* text;
        unsigned long length;
        CreateToken(&token, &text, &length);
        TokenTypeID const type = TokenTypeOf(token);
        // A TokenBreak counts in neither position: LexerInput does not advance fInputPosition for
        // its character, and no length is added here.
        if (type == T::kTokenBreak) continue;
        if (type == kEOFTokenType) {
            // Marks that stood past the last text still leave, before EOF.
            QueueNonLexTokens(static_cast<unsigned long>(-1));
            fOutputQueue.push_back(token);
            break;
        }
        // Marks parked while the scanner read ahead for this match, at positions up to its start,
        // go out before it.
        QueueNonLexTokens(fOutputPosition);
        if (length > 0) {
            fTokenStringDatabase->Insert(token, text, length);
            fOutputPosition += length;
        }
        // fOutputPosition is now the end of this token's text, from which AddSubstTokensFor works
        // out its start.
        AddSubstTokensFor(token, fOutputPosition);
        fOutputQueue.push_back(token);
    }
    Token const token = fOutputQueue.front();
    fOutputQueue.pop_front();
    return token;
}

void LexTokenizer::AddHeldTokens(std::vector<Token>* held) const {
    held->insert(held->end(), fOutputQueue.begin(), fOutputQueue.end());
    for (auto const& waiting : fNonLexQueue) held->push_back(waiting.second);
    for (auto const& waiting : fSubstQueue) held->push_back(waiting.second);
}

void LexTokenizer::CreateToken(Token* token, wchar_t const** text, unsigned long* length) {
    if (fTokenCreator == nullptr || fTokenStringDatabase == nullptr)
        throw std::logic_error("tokenizer used before it was linked into a chain");
    for (;;) {
        lex::Match match;
        wchar_t const* const front = fBuffer.data() + fScanStart;
        switch (lex::ScanToken(front, fBuffer.size() - fScanStart, fUpstreamEnded, &match)) {
            // The text handed back points into fBuffer, so the next Fill, which may erase or
            // reallocate the buffer, ends its life. Produce stores the text before scanning again.
            case lex::ScanStatus::kToken:
                *token = NewToken(fTokenCreator, match.type);
                *text = front;
                *length = match.length;
                fScanStart += match.length;
                return;
            case lex::ScanStatus::kEnd:
                *token = NewToken(fTokenCreator, kEOFTokenType);
                *text = nullptr;
                *length = 0;
                return;
            case lex::ScanStatus::kNeedMore:
                // After Fill the scan is repeated over the longer buffer. Once upstream has ended,
                // ScanToken is told so through fUpstreamEnded.
                Fill();
                break;
        }
    }
}

bool LexTokenizer::Fill() {
    // Drop what was scanned once it is the larger part of the buffer.
    if (fScanStart > 0 && fScanStart * 2 >= fBuffer.size()) {
        // For example, with 300 characters and fScanStart at 200, the first 200 are erased and 100
        // remain at the front.
        fBuffer.erase(0, fScanStart);
        fScanStart = 0;
    }
    // With 100 characters waiting, the refill reads 256. With 1000 waiting it reads at least 1000,
    // doubling the unscanned text, so a very long match is rescanned a logarithmic number of
    // times.
    std::size_t const wanted = std::max(kLeastRefill, fBuffer.size() - fScanStart);
    std::size_t added = 0;
    // Read into a buffer of its own: most reads bring one character, and
    // growing the scan buffer by a whole read each time would clear it.
    fReadBuffer.resize(kMaxRead);
    // LexerInput returns 0 here only after setting fUpstreamEnded, so this loop always ends.
    while (added < wanted && !fUpstreamEnded) {
        int const n = LexerInput(fReadBuffer.data(), kMaxRead);
        if (n < 0) LexerError("input in flex scanner failed");
        fBuffer.append(fReadBuffer.data(), static_cast<std::size_t>(n));
        added += static_cast<std::size_t>(n);
    }
    return added > 0;
}

int LexTokenizer::LexerInput(wchar_t* buffer, int maxSize) {
    if (maxSize <= 0) return 0;
    std::size_t const room = static_cast<std::size_t>(maxSize);
    // The rest of a text longer than one read comes first: a 10000-character text gives 8192
    // characters on one call and the remaining 1808 on the next.
    if (!fPendingText.empty()) {
        std::size_t const n = std::min(room, fPendingText.size());
        CopyText(fPendingText.data(), n, buffer);
        fPendingText.erase(0, n);
        fInputPosition += n;
        return static_cast<int>(n);
    }
    while (!fUpstreamEnded) {
        Token const token = ConsumeToken();
        TokenTypeID const type = TokenTypeOf(token);
        if (type == kEOFTokenType) {
            // Upstream is never pulled again: a source may not expect it.
            fUpstreamEnded = true;
            break;
        }
        if (type == T::kTokenBreak) {
            buffer[0] = kTokenBreakChar;
            return 1;
        }
        if (!IsScannedType(type)) {
            // A mark is parked at the count of characters handed over so far. The loop then pulls
            // on, so one call can pass several marks.
            SaveNonLexToken(token, fInputPosition);
            continue;
        }
        wchar_t const* text = nullptr;
        unsigned long length = 0;
        // Tokens with no stored string, or an empty one, add nothing to the stream and are
        // dropped.
        if (!fTokenStringDatabase->Find(token, &text) || !fTokenStringDatabase->FindLength(token, &length) ||
            length == 0)
            continue;
        std::vector<Token> parts;
        // A token the compound database knows is parked at its start position, so the match that
        // covers it can record it among its pieces.
        if (fCompoundTokens != nullptr && fCompoundTokens->Find(token, &parts)) SaveSubstToken(token, fInputPosition);
        std::size_t const n = std::min<std::size_t>(room, length);
        CopyText(text, n, buffer);
        fPendingText.assign(text + n, length - n);
        fInputPosition += n;
        return static_cast<int>(n);
    }
    return 0;
}

void LexTokenizer::LexerError(char const* message) {
    std::fprintf(stderr, "%s\n", message);
    throw std::runtime_error(message);
}

void LexTokenizer::SaveNonLexToken(Token token, unsigned long position) { fNonLexQueue.emplace_back(position, token); }

void LexTokenizer::SaveSubstToken(Token token, unsigned long position) { fSubstQueue.emplace_back(position, token); }

bool LexTokenizer::QueueNonLexTokens(unsigned long position) {
    bool moved = false;
    // fInputPosition never goes back, so parked positions rise along the queue and checking the
    // front is enough.
    while (!fNonLexQueue.empty() && fNonLexQueue.front().first <= position) {
        fOutputQueue.push_back(fNonLexQueue.front().second);
        fNonLexQueue.pop_front();
        moved = true;
    }
    return moved;
}

bool LexTokenizer::AddSubstTokensFor(Token token, unsigned long end) {
    if (fCompoundTokens == nullptr || fSubstQueue.empty()) return false;
    std::wstring text;
    if (!fTokenStringDatabase->Find(token, &text)) return false;
    // The token's text was inserted with its full length, so subtracting that length from the end
    // gives where the match began.
    unsigned long const start = end - text.size();
    unsigned long cursor = start;
    std::vector<Token> pieces;
    // A Word for the token's own text from the cursor up to position.
    auto const wordUpTo = [&](unsigned long position) {
        Token const word = NewToken(fTokenCreator, T::kWord);
        fTokenStringDatabase->Insert(word, text.data() + (cursor - start), position - cursor);
        pieces.push_back(word);
        cursor = position;
    };
    bool took = false;
    // For example, a match "abcXYZdef" ending at 9 starts at 0. A substitute parked at 3 with
    // length 3 and parts p1, p2 gives Word "abc", p1 and p2, and the code after the loop adds Word
    // "def".
    while (!fSubstQueue.empty() && fSubstQueue.front().first < end) {
        auto const [position, substitute] = fSubstQueue.front();
        fSubstQueue.pop_front();
        took = true;
        if (cursor < position) wordUpTo(position);
        std::vector<Token> parts;
        // If Find fails, the substitute adds no pieces. If FindLength fails, its length stays 0
        // and the cursor does not move.
        fCompoundTokens->Find(substitute, &parts);
        pieces.insert(pieces.end(), parts.begin(), parts.end());
        unsigned long substituteLength = 0;
        fTokenStringDatabase->FindLength(substitute, &substituteLength);
        cursor += substituteLength;
    }
    if (!took) return false;
    if (cursor < end) wordUpTo(end);
    fCompoundTokens->Add(token, pieces);
    return true;
}
