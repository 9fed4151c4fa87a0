/*
 * Splits an English token stream into sentences. The ender pulls tokens from its upstream stage
 * into fSentenceTokens, going through a quote closer when one is set. FindNextSentence walks that
 * buffer until a length cut or EndOfSentence picks an end index. ReleaseSentenceTokens then moves
 * the tokens up to that index into fOutputQueue, and Produce drains the queue one token at a time,
 * calling FindNextSentence again whenever it is empty. The finder subclass overrides EndOfSentence
 * with rules chosen by token type, records which rule fired, and appends an end-of-sentence token
 * to each released sentence that lacks one. Every look-ahead helper reads by index and fills the
 * buffer on demand, never past an EOF token.
 */
#include "engine/pipeline/english_sentence_end_finder.h"

#include <algorithm>
#include <iterator>

#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/foundation/wide_ctype.h"
#include "engine/pipeline/known_markup.h"
#include "engine/pipeline/sgml_markup_tags.h"

namespace {

using T = EnglishTokens;

// Words that name a chapter or section before its number ("Chapter 5.").
wchar_t const* const kChapterWords[] = {L"act", L"book",    L"bk",   L"chapter", L"chapt",  L"chap", L"part",
                                        L"pt",  L"section", L"sect", L"sec",     L"volume", L"vol"};

// Sentence length limits, in counted (non-white text) tokens.
constexpr std::size_t kHardCut = 150;
// Past kRelaxedCut counted tokens, a punctuation token followed by a space ends the sentence; past
// kHardCut, any token does.
constexpr std::size_t kRelaxedCut = 130;
// Once the count passes this, a semicolon or colon outside parentheses and before a blank ends the
// sentence; the state walk in FindNextSentence applies it.
constexpr std::size_t kSemicolonCut = 50;
// A list: past this many counted tokens, when at least one in
// kListCommaShare is a comma, the sentence ends at a comma.  Parsing costs
// grow with the cube of a sentence's length, and a list's items combine in
// every way, so a text that is one long list ("apple, apple, ...", or commas
// alone) would cost many times what prose of its size costs; prose reaches
// such a share of commas over so many tokens hardly ever.
constexpr std::size_t kListCut = 30;
// The share test is commas * kListCommaShare >= count: with 31 counted tokens, 11 commas give 33
// and cut, while 10 commas give 30 and do not.
constexpr std::size_t kListCommaShare = 3;

// The elements whose text keeps its line ends.
wchar_t const* const kLineTags[] = {L"PRE", L"SCRIPT", L"STYLE"};

// The token is markup of SGML syntax whose tag is `name` in any case.  Other
// markup syntaxes have no such tags.
bool SGMLTagNamed(MarkupTags const* tags, Token token, TokenStringDatabase const* strings, wchar_t const* name) {
    std::wstring text;
    // The tests short-circuit in this order, so the string database is queried only for tokens the
    // SGML tags accept as markup, and a null database or a token with no stored text gives false.
    return dynamic_cast<SGMLMarkupTags const*>(tags) != nullptr && tags->TokenCanBeMarkup(token) &&
           strings != nullptr && strings->Find(token, &text) && tags->IsThisTag(text.c_str(), name);
}

}  // namespace

// ---- The ender --------------------------------------------------------------

EnglishSentenceEnder::EnglishSentenceEnder()
    : Filter(nullptr, nullptr, nullptr),
      fQuoteCloser(&fOwnQuoteCloser),
      fOwnQuoteCloser(nullptr, nullptr, nullptr),
      fNewlineDetector(&fOwnNewlineDetector) {}

void EnglishSentenceEnder::SetUpstreamProducer(Producer* upstream) {
    Filter::SetUpstreamProducer(upstream);
    // The quote closer sits between this stage and upstream, so it is rewired to the new producer
    // and restarted; the buffers are cleared so no token of the old stream is released, and the
    // new stream is taken to begin at a line start.
    if (fQuoteCloser != nullptr) {
        fQuoteCloser->SetUpstreamProducer(upstream);
        fQuoteCloser->Restart();
    }
    fOutputQueue.clear();
    fSentenceTokens.clear();
    BufferChanged();
    fAtLineStart = true;
}

void EnglishSentenceEnder::SetTokenCreator(TokenCreator* creator) {
    Filter::SetTokenCreator(creator);
    // Mirrored into the quote closer, so tokens it creates come from the same creator as this
    // stage's.
    if (fQuoteCloser != nullptr) fQuoteCloser->SetTokenCreator(creator);
}

void EnglishSentenceEnder::SetTokenStringDatabase(TokenStringDatabase* strings) {
    Filter::SetTokenStringDatabase(strings);
    if (fQuoteCloser != nullptr) fQuoteCloser->SetTokenStringDatabase(strings);
}

void EnglishSentenceEnder::SetQuoteCloser(EnglishQuoteCloser* closer) {
    fQuoteCloser = closer;
    // LinkQuoteCloser hands the new closer this stage's current upstream, creator, database and
    // tags, so a closer set after those setters still sees them; a null closer makes GetNextToken
    // read upstream directly.
    LinkQuoteCloser();
}

void EnglishSentenceEnder::LinkQuoteCloser() {
    if (fQuoteCloser == nullptr) return;
    fQuoteCloser->SetUpstreamProducer(fUpstream);
    fQuoteCloser->SetTokenCreator(fTokenCreator);
    fQuoteCloser->SetTokenStringDatabase(fTokenStringDatabase);
    fQuoteCloser->SetMarkupTags(fMarkupTags);
}

void EnglishSentenceEnder::SetNewlineLikeTokenDetector(NewlineLikeTokenDetector* detector) {
    // A null detector falls back to the built-in one, so NewlineLikeness never calls through a
    // null pointer.
    fNewlineDetector = detector != nullptr ? detector : &fOwnNewlineDetector;
}

void EnglishSentenceEnder::SetMarkupTags(MarkupTags* tags) {
    fMarkupTags = tags;
    // The built-in detector always receives the tags, even while another detector is installed, so
    // falling back to it later needs no further call.
    fOwnNewlineDetector.SetMarkupTags(tags);
    if (fNewlineDetector != &fOwnNewlineDetector) fNewlineDetector->SetMarkupTags(tags);
    if (fQuoteCloser != nullptr) fQuoteCloser->SetMarkupTags(tags);
}

int EnglishSentenceEnder::NewlineLikeTokenDetector::IsTokenNewlineLike(Token token,
                                                                       TokenStringDatabase const* strings) const {
    // The result is a three-way class read by ReleaseSentenceTokens and
    // SentenceStartsAtStartOfLine. 0 means a line end (a newline token or a PRE start tag), 2
    // means a white token, which leaves the line state as it is, and 1 means any other token,
    // which means the line has text.
    if (TokenTypeOf(token) == T::kNewline) return 0;
    if (TokenTypeOf(token) == kMarkupStartTagToken && SGMLTagNamed(fMarkupTags, token, strings, L"PRE")) return 0;
    return EnglishTokens::IsWhite(token, strings) ? 2 : 1;
}

// The base ender makes no use of the dictionaries.
void EnglishSentenceEnder::SetDictionaries(std::vector<Dictionary_EX> const& /*dictionaries*/) {}

void EnglishSentenceEnder::AddHeldTokens(std::vector<Token>* held) const {
    // Tokens are reported in this order: those already released but not yet produced, then those
    // still being examined, then what the quote closer still holds.
    held->insert(held->end(), fOutputQueue.begin(), fOutputQueue.end());
    held->insert(held->end(), fSentenceTokens.begin(), fSentenceTokens.end());
    if (fQuoteCloser != nullptr) fQuoteCloser->AddHeldTokens(held);
}

Token EnglishSentenceEnder::Produce() {
    while (fOutputQueue.empty()) FindNextSentence();
    Token const token = fOutputQueue.front();
    fOutputQueue.pop_front();
    return token;
}

Token EnglishSentenceEnder::CreateEndSentToken() { return NewToken(fTokenCreator, T::kEndOfSentence); }

void EnglishSentenceEnder::AddEndSentBeforeEOF() { fOutputQueue.push_back(CreateEndSentToken()); }

Token EnglishSentenceEnder::GetNextToken() {
    if (fUpstream == nullptr) throw std::logic_error("sentence ender has no upstream stage");
    // Reading goes through the quote closer when one is set, so the closer sees every token before
    // this stage does, and each token passes through KeptAsText before the line-tag checks.
    Token const token = KeptAsText(fQuoteCloser != nullptr ? fQuoteCloser->Produce() : fUpstream->Produce());
    // Inside preformatted text, scripts and styles a line end is a line end;
    // in the rest of a marked-up text it is white space like any other.
    if (TokenTypeOf(token) == kMarkupStartTagToken && IsLineTag(token)) {
        // The start tag also sets fAtLineStart, so the first line inside the element counts as
        // starting a line for ShortTitle and MailHeader.
        SetNewlineCanEndSentence(true);
        fAtLineStart = true;
    } else if (TokenTypeOf(token) == kMarkupEndTagToken && IsLineTag(token)) {
        SetNewlineCanEndSentence(false);
    }
    return token;
}

Token EnglishSentenceEnder::KeptAsText(Token token) const {
    std::wstring text;
    // Tokens with no stored text, and every token when no database is set, pass through unchanged.
    if (fTokenStringDatabase == nullptr || !fTokenStringDatabase->Find(token, &text)) return token;
    return MarkupTextAsName(token, text);
}

bool EnglishSentenceEnder::IsLineTag(Token token) const {
    // True for an SGML markup token named PRE, SCRIPT or STYLE; markup of any other syntax never
    // matches.
    return std::any_of(std::begin(kLineTags), std::end(kLineTags), [&](wchar_t const* name) {
        return SGMLTagNamed(fMarkupTags, token, fTokenStringDatabase, name);
    });
}

bool EnglishSentenceEnder::EnsureSentenceTokens(std::size_t i) {
    // Pulls tokens until index i exists. Once the buffer's last token is EOF it stops and returns
    // false, so no helper reads past the end of input. Example: with 3 tokens buffered and the
    // last not EOF, a call with i = 5 pulls three more.
    while (fSentenceTokens.size() <= i) {
        if (!fSentenceTokens.empty() && TokenTypeOf(fSentenceTokens.back()) == kEOFTokenType) return false;
        fSentenceTokens.push_back(GetNextToken());
    }
    return true;
}

bool EnglishSentenceEnder::Is(std::size_t i, TokenTypeID type) {
    return EnsureSentenceTokens(i) && TokenTypeOf(At(i)) == type;
}

bool EnglishSentenceEnder::IsComma(std::size_t i) {
    std::wstring text;
    // A comma arrives as a word token whose text is ",", not as a type of its own.
    return Is(i, T::kWord) && SentenceTokenToString(i, &text) && text == L",";
}

bool EnglishSentenceEnder::IsBlankAt(std::size_t i) {
    // A position past the end of input counts as blank, so look-ahead at the end of the text sees
    // white space.
    if (!EnsureSentenceTokens(i)) return true;
    TokenTypeID const type = TokenTypeOf(At(i));
    return type == T::kNewline || type == T::kSpace || type == T::kTab;
}

bool EnglishSentenceEnder::PreceedingWord(std::size_t i, std::size_t* j) {
    // Needs some non-blank token before i, then scans back over newline, space and tab tokens
    // only, so a markup or other non-text token counts as the preceding word.
    if (i == 0 || !HaveSentence(i - 1)) return false;
    while (i-- > 0) {
        if (!IsBlankAt(i)) {
            *j = i;
            return true;
        }
    }
    return false;
}

bool EnglishSentenceEnder::PreceededBy(std::size_t i, TokenTypeID type) {
    std::size_t j;
    return PreceedingWord(i, &j) && TokenTypeOf(At(j)) == type;
}

bool EnglishSentenceEnder::PreceededByNewline(std::size_t i) {
    // Looks back over blanks only: true when a newline is reached before any other token, false at
    // a non-blank token or at index 0. Example: "a", newline, space, with i = 3, gives true.
    while (i-- > 0) {
        if (Is(i, T::kNewline)) return true;
        if (!IsBlankAt(i)) return false;
    }
    return false;
}

bool EnglishSentenceEnder::FollowingWord(std::size_t i, std::size_t* j) {
    // Skips blanks and non-text tokens. An end mark or EOF met before any text stops the search
    // with false, so the next word is never sought past a sentence boundary.
    for (std::size_t k = i + 1; EnsureSentenceTokens(k); ++k) {
        Token const token = At(k);
        TokenTypeID const type = TokenTypeOf(token);
        if (type == T::kEndOfSentence || type == kEOFTokenType) return false;
        if (EnglishTokens::IsTextToken(token) && !IsBlankAt(k)) {
            *j = k;
            return true;
        }
    }
    return false;
}

bool EnglishSentenceEnder::FollowedBy(std::size_t i, TokenTypeID type) {
    std::size_t j;
    return FollowingWord(i, &j) && TokenTypeOf(At(j)) == type;
}

bool EnglishSentenceEnder::FollowedByNewline(std::size_t i) {
    // Forward counterpart of PreceededByNewline: only blanks may come between i and the newline,
    // and running out of input gives false.
    for (std::size_t k = i + 1; EnsureSentenceTokens(k); ++k) {
        if (Is(k, T::kNewline)) return true;
        if (!IsBlankAt(k)) return false;
    }
    return false;
}

bool EnglishSentenceEnder::FirstNonWhiteInSentence(std::size_t* j) {
    // firstWord is -1 until computed, then 1 when a first word exists and 0 when none does;
    // firstWordAt holds its index.
    LeadingWhite& known = fLeadingWhite;
    if (known.firstWord < 0) {
        if (!IsBlankAt(0)) {
            known.firstWordAt = 0;
            known.firstWord = 1;
        } else {
            known.firstWord = FollowingWord(0, &known.firstWordAt) ? 1 : 0;
        }
    }
    *j = known.firstWordAt;
    return known.firstWord == 1;
}

bool EnglishSentenceEnder::HaveSentence(std::size_t i) {
    LeadingWhite& known = fLeadingWhite;
    // Extends the cached count of leading blanks only as far as i needs, so repeated calls scan
    // each token once. Example: space, newline, "Hi": HaveSentence(1) is false with blanks = 2,
    // and HaveSentence(2) finds the word and is true.
    while (!known.nonBlankFound && known.blanks <= i) {
        if (IsBlankAt(known.blanks)) {
            ++known.blanks;
        } else {
            known.nonBlankFound = true;
        }
    }
    return known.nonBlankFound && known.blanks <= i;
}

bool EnglishSentenceEnder::SentenceTokenToString(std::size_t i, std::wstring* text) {
    return EnsureSentenceTokens(i) && fTokenStringDatabase != nullptr && fTokenStringDatabase->Find(At(i), text);
}

bool EnglishSentenceEnder::DigitOrLessThan3(std::size_t i) {
    std::wstring text;
    if (!SentenceTokenToString(i, &text)) return false;
    // True for text shorter than three characters or holding any ASCII digit, as in "4", "IV" or
    // "a1b"; false when the token has no text.
    return text.size() < 3 || text.find_first_of(L"0123456789") != std::wstring::npos;
}

bool EnglishSentenceEnder::ChapterWord(std::size_t i) {
    std::wstring text;
    // Only word tokens are tried, so a number token never counts as a chapter word.
    if (!Is(i, T::kWord) || !SentenceTokenToString(i, &text)) return false;
    return std::any_of(std::begin(kChapterWords), std::end(kChapterWords),
                       [&text](wchar_t const* word) { return StrUpMatch(text, word); });
}

bool EnglishSentenceEnder::IsChapterHeading(std::size_t i) {
    std::size_t f, p, q, r;
    // p is the token before the period, q and r are the two before p, and f is the sentence's
    // first word. Each pattern must start at f, so only a heading that opens the sentence matches.
    if (!PreceedingWord(i, &p)) return false;
    bool const haveF = FirstNonWhiteInSentence(&f);
    bool const haveQ = PreceedingWord(p, &q);
    bool const haveR = haveQ && PreceedingWord(q, &r);
    // A period followed by a line end is never taken as a heading period.
    if (!haveF || FollowedByNewline(i)) return false;
    auto const isNumber = [&](std::size_t k) { return TokenTypeOf(At(k)) == T::kNumber; };
    auto const hasDigit = [&](std::size_t k) {
        std::wstring text;
        return SentenceTokenToString(k, &text) && text.find_first_of(L"0123456789") != std::wstring::npos;
    };
    auto const mark = [&](std::size_t k) {
        // Marks go into fMarkedSerials by token serial, so they stay valid when the buffer shifts;
        // when there is no set, nothing is recorded.
        if (fMarkedSerials != nullptr) fMarkedSerials->insert(TokenSerialOf(At(k)));
    };
    bool heading = false;
    // Patterns, each with the period last: "5." or "A1." alone; "Chapter 5."; "Chap."; "Chap. 5.";
    // and "12-3.", where both sides have a digit or fewer than three characters and are joined by
    // a hyphen, which is marked too.
    if ((isNumber(p) || hasDigit(p)) && p == f) {
        heading = true;
    } else if (isNumber(p) && haveQ && ChapterWord(q) && q == f) {
        heading = true;
    } else if (ChapterWord(p) && p == f) {
        heading = true;
    } else if (isNumber(p) && haveQ && Is(q, T::kPeriod) && haveR && ChapterWord(r) && r == f) {
        heading = true;
    } else if (DigitOrLessThan3(p) && haveQ && haveR && DigitOrLessThan3(r) && r == f) {
        std::wstring hyphen;
        bool const joiner =
            (Is(q, T::kWord) || Is(q, T::kNonClosingHyphen)) && SentenceTokenToString(q, &hyphen) && hyphen == L"-";
        if (joiner) {
            mark(q);
            heading = true;
        }
    }
    if (heading) mark(i);
    return heading;
}

void EnglishSentenceEnder::InsertNewToken(std::size_t i, TokenTypeID type) {
    // The new token shifts every later index by one, so a caller holding an index at or past i
    // must add one, as the EOF case of EndOfSentence does.
    fSentenceTokens.insert(fSentenceTokens.begin() + static_cast<std::ptrdiff_t>(i), NewToken(fTokenCreator, type));
    BufferChanged();
}

void EnglishSentenceEnder::Retype(std::size_t i, TokenTypeID type) {
    // The type is the token's low byte: it is masked out and replaced, and the rest of the token
    // is kept. Retyping an end mark to T::kIgnoredEndOfSentence therefore changes only that byte.
    fSentenceTokens[i] = (fSentenceTokens[i] & ~Token{0xFF}) | type;
    BufferChanged();  // an end mark retyped no longer stops the walk to the first word
}

int EnglishSentenceEnder::NewlineLikeness(Token token) const {
    return fNewlineDetector->IsTokenNewlineLike(token, fTokenStringDatabase);
}

bool EnglishSentenceEnder::FoundSemi(std::size_t i) {
    // A semicolon or colon counts only when a blank or the end of input follows, so a colon inside
    // "10:30" is passed over.
    return (Is(i, T::kSemicolon) || Is(i, T::kColon)) && IsBlankAt(i + 1);
}

bool EnglishSentenceEnder::EndOfSentenceRelaxed(std::size_t i) {
    // Consulted only past kRelaxedCut: any punctuation token followed by a space token ends the
    // sentence there.
    return EnsureSentenceTokens(i) && EnglishTokens::IsPunctuation(At(i), fTokenStringDatabase) && Is(i + 1, T::kSpace);
}

void EnglishSentenceEnder::FindNextSentence() {
    // count holds the non-white text tokens, depth the parenthesis nesting (never below zero),
    // semicolon the first semicolon or colon seen at depth zero, and commas every comma so far.
    std::size_t count = 0, depth = 0, semicolon = 0, commas = 0;
    int state = 0;  // 1: a semicolon is remembered; 2: the sentence is long, the next one ends it
    std::size_t end = 0;
    for (std::size_t i = 0;; ++i) {
        // This branch catches a buffer of kMaxSentenceTokens tokens with no end in it, and a walk
        // that finds no more tokens; in the latter case the last buffered token is EOF and the cut
        // falls on it.
        if (i >= kMaxSentenceTokens || !EnsureSentenceTokens(i)) {
            // Cut where the buffer ends if the input does not reach that far.
            end = EnsureSentenceTokens(kMaxSentenceTokens) ? kMaxSentenceTokens : fSentenceTokens.size() - 1;
            break;
        }
        // These checks run before token i is counted, so the hard cut ends the sentence at the
        // first token after the 151st counted one.
        if (count > kHardCut || (count > kRelaxedCut && EndOfSentenceRelaxed(i))) {
            end = i;
            AtEndOfSentence(&end);
            break;
        }
        Token const token = At(i);
        if (EnglishTokens::IsNonWhiteTextToken(token)) ++count;
        bool const comma = IsComma(i);
        if (comma) ++commas;
        // The cut falls on the comma itself, so the comma stays with the items before it.
        if (comma && count > kListCut && commas * kListCommaShare >= count) {
            end = i;
            AtEndOfSentence(&end);
            break;
        }
        // A stray closing parenthesis does not push depth below zero, so the semicolons after it
        // still count.
        if (TokenTypeOf(token) == T::kOpenParen) ++depth;
        if (TokenTypeOf(token) == T::kCloseParen && depth > 0) --depth;
        // The first semicolon at depth zero is remembered (state 1), and when the count passes
        // kSemicolonCut the sentence ends at it, however far back it lies. If none was found by
        // then, state 2 makes the next such semicolon end the sentence. Example: a semicolon at
        // token 20 and 51 counted tokens by token 70 give an end at 20.
        if (depth == 0 && FoundSemi(i)) {
            if (state == 2) {
                end = i;
                AtEndOfSentence(&end);
                break;
            }
            if (state == 0) {
                semicolon = i;
                state = 1;
            }
        }
        if (count > kSemicolonCut) {
            if (state == 1) {
                end = semicolon;
                AtEndOfSentence(&end);
                break;
            }
            state = 2;
        }
        // The virtual EndOfSentence decides only when no cut applies, so the length cuts win over
        // every rule of the finder.
        if (EndOfSentence(i, &end)) {
            AtEndOfSentence(&end);
            break;
        }
    }
    ReleaseSentenceTokens(end);
}

void EnglishSentenceEnder::ReleaseSentenceTokens(std::size_t end) {
    // end is clamped to the last buffered token.
    end = std::min(end, fSentenceTokens.size() - 1);
    bool lineStart = fAtLineStart;
    bool text = false;
    // fAtLineStart is carried over the released tokens by their newline likeness, so the next
    // sentence knows whether it starts a line.
    for (std::size_t k = 0; k <= end; ++k) {
        Token const token = At(k);
        int const likeness = NewlineLikeness(token);
        if (likeness == 0) lineStart = true;
        if (likeness == 1) lineStart = false;
        // An end mark is put before EOF only when earlier tokens of this sentence held non-blank
        // text, so input that ends in white space yields no empty sentence.
        if (TokenTypeOf(token) == kEOFTokenType && k > 0 && text) AddEndSentBeforeEOF();
        if (!IsBlankAt(k)) text = true;
        fOutputQueue.push_back(token);
    }
    fSentenceTokens.erase(fSentenceTokens.begin(), fSentenceTokens.begin() + static_cast<std::ptrdiff_t>(end + 1));
    BufferChanged();
    fAtLineStart = lineStart;
    // The quote closer is reset with the tokens still buffered, which belong to later sentences.
    if (fQuoteCloser != nullptr) fQuoteCloser->Reset(fSentenceTokens);
}

bool EnglishSentenceEnder::EndOfSentence(std::size_t i, std::size_t* end) {
    // IsChapterHeading is called here for its marks; the type switch below decides the end.
    if (Is(i, T::kPeriod)) IsChapterHeading(i);
    switch (TokenTypeOf(At(i))) {
        case T::kEndOfSentence:
            // An end mark ends the sentence only after some text and not right after a
            // continue-sentence token; otherwise it is retyped as ignored, so later scans pass
            // over it.
            if (i > 0 && HaveSentence(i - 1) && !PreceededBy(i, T::kContinueSentence)) {
                *end = i;
                return true;
            }
            Retype(i, T::kIgnoredEndOfSentence);
            return false;
        case T::kSkippedSent:
            *end = i;
            return true;
        case kEOFTokenType:
            // Input without a final line end gets a newline inserted before EOF; EOF moves to i +
            // 1 and the sentence ends on it. Example: "Hi", EOF at 1 becomes "Hi", newline, EOF,
            // with end 2.
            if (i > 0 && !PreceededByNewline(i)) {
                InsertNewToken(i, T::kNewline);
                *end = i + 1;
            } else {
                *end = i;
            }
            return true;
        default:
            return false;
    }
}

void EnglishSentenceEnder::AtEndOfSentence(std::size_t* end) {
    if (fQuoteCloser != nullptr) fQuoteCloser->MatchQuotesWithinSentence(&fSentenceTokens, *end);
}

// ---- The finder -------------------------------------------------------------

EnglishSentenceEndFinder::EnglishSentenceEndFinder() = default;
EnglishSentenceEndFinder::~EnglishSentenceEndFinder() = default;

void EnglishSentenceEndFinder::SetDictionaries(std::vector<Dictionary_EX> const& dictionaries) {
    fDictionaries = dictionaries;
    ResetDictionary();
}

void EnglishSentenceEndFinder::FindNextSentence() {
    // fRule is cleared for each sentence, so a rule named for an earlier sentence never carries
    // into this one's record.
    fRule = "";
    EnglishSentenceEnder::FindNextSentence();
    // The word lists are built again now and then, so that a dictionary
    // changed meanwhile is seen.
    if (++fSentencesSinceReset > 99) ResetDictionary();
}

void EnglishSentenceEndFinder::ReleaseSentenceTokens(std::size_t end) {
    end = std::min(end, fSentenceTokens.size() - 1);
    TokenTypeID const type = TokenTypeOf(At(end));
    // Decided before release, from the token the sentence ends on: a sentence ending in an end
    // mark or EOF gets no extra end mark. fLastRule keeps the rule of the sentence just released.
    bool const addEnd = type != T::kEndOfSentence && type != kEOFTokenType;
    fLastRule = fRule;
    EnglishSentenceEnder::ReleaseSentenceTokens(end);
    if (addEnd) fOutputQueue.push_back(CreateEndSentToken());
}

void EnglishSentenceEndFinder::AtEndOfSentence(std::size_t* end) {
    EnglishSentenceEnder::AtEndOfSentence(end);
    // Takes the end marks right after the cut into the sentence and retypes all but the last as
    // ignored. Example: end at 10 with end marks at 11 and 12 makes end 12 and ignores 11, and 10
    // too if it was an end mark.
    while (Is(*end + 1, T::kEndOfSentence)) {
        if (Is(*end, T::kEndOfSentence)) Retype(*end, T::kIgnoredEndOfSentence);
        ++*end;
    }
}

bool EnglishSentenceEndFinder::IsWhiteAt(std::size_t i) {
    return !EnsureSentenceTokens(i) || EnglishTokens::IsWhite(At(i), fTokenStringDatabase);
}

bool EnglishSentenceEndFinder::BeforeNextTextToken(std::size_t end) {
    // A continue-sentence token between the end and the next non-white text withdraws the end;
    // reaching such text or EOF first keeps it.
    for (std::size_t k = end + 1; EnsureSentenceTokens(k); ++k) {
        Token const token = At(k);
        if (TokenTypeOf(token) == T::kContinueSentence) return true;
        if (EnglishTokens::IsNonWhiteTextToken(token) && !IsBlankAt(k)) return false;
        if (TokenTypeOf(token) == kEOFTokenType) return false;
    }
    return false;
}

bool EnglishSentenceEndFinder::EndOfSentence(std::size_t i, std::size_t* end) {
    // The rule is cleared when its end is withdrawn, so fLastRule names only ends that were taken.
    if (!DecideByType(i, end)) return false;
    if (BeforeNextTextToken(*end)) {
        fRule = "";
        return false;
    }
    return true;
}

bool EnglishSentenceEndFinder::DecideByType(std::size_t i, std::size_t* end) {
    auto const endAt = [&](std::size_t position, char const* rule) {
        *end = position;
        fRule = rule;
        return true;
    };
    // Read once here; most rules below refuse to end a sentence right after a continue-sentence
    // token.
    bool const afterContinue = PreceededBy(i, T::kContinueSentence);
    // A block of code that a fence opens is one sentence up to its closing
    // fence's line: its short lines are no titles, its marks end nothing.
    // A blank line still ends it, so that a closing fence taken for an
    // opening one holds no more than its paragraph.
    int const fences = FenceLinesBefore(i);
    // Example: for "```", newline, "x.", newline, "```", newline, the first two newlines see one
    // fence line, which is odd, so the block is open and the period ends nothing; the last newline
    // sees two and ends the sentence just before itself.
    if (fences > 0) {
        TokenTypeID const type = TokenTypeOf(At(i));
        bool const open = fences % 2 == 1;
        if (type == T::kNewline && !open && !afterContinue) return endAt(i - 1, "end of a block of code");
        if (type == T::kNewline && open && i > 1 && PreceededByNewline(i) && HaveSentence(i - 2) &&
            !afterContinue)
            return endAt(i - 2, "blank line");
        // Inside an open block, only an end mark, EOF or skipped sentence goes on to the switch
        // below.
        if (open && type != T::kEndOfSentence && type != kEOFTokenType && type != T::kSkippedSent) return false;
    }
    switch (TokenTypeOf(At(i))) {
        case T::kEndOfSentence:
            if (i > 0 && HaveSentence(i - 1) && !afterContinue) return endAt(i, "end mark");
            Retype(i, T::kIgnoredEndOfSentence);
            return false;
        case T::kSeparator:
            // With text before it, a newline is inserted at i and the sentence ends on that
            // newline, so the separator starts the next sentence, where i is 0 and it ends alone.
            if (i > 0 && HaveSentence(i - 1)) {
                InsertNewToken(i, T::kNewline);
            }
            return endAt(i, "separator line");
        case T::kNewline:
            // A line end ends a sentence only where SetNewlineCanEndSentence allowed it, as inside
            // PRE, SCRIPT and STYLE.
            if (!fNewlineCanEndSentence) return false;
            // Blank line: the end goes two tokens back. Example: "x", newline, newline: at i = 2
            // the end is 0, so both line ends start the next sentence.
            if (i > 1 && PreceededByNewline(i) && HaveSentence(i - 2) && !afterContinue)
                return endAt(i - 2, "blank line");
            // A line ending in a semicolon ends a sentence only when the sentence's first word is
            // "whereas"; otherwise no later newline rule is tried.
            if (PreceededBy(i, T::kSemicolon) && !afterContinue) {
                std::size_t f;
                std::wstring first;
                if (FirstNonWhiteInSentence(&f) && SentenceTokenToString(f, &first) && StrUpMatch(first, L"whereas"))
                    return endAt(i - 1, "semicolon at a line end after \"whereas\"");
                return false;
            }
            // From here on, the rules end the sentence before the newline and leave it to the next
            // sentence.
            if (i > 0 && HaveSentence(i - 1) && !afterContinue && !InBoxFrame(i) && ListItemStart(i + 1))
                return endAt(i - 1, "list item follows");
            if (i > 0 && HaveSentence(i - 1) && !afterContinue && FenceAt(i + 1))
                return endAt(i - 1, "code fence follows");
            if (ShortTitle(i) && !afterContinue) return endAt(i - 1, "short title line");
            if (MailHeader(i) && !afterContinue) return endAt(i - 1, "mail header line");
            // Unlike the rules above, an outline number ends the sentence even after a
            // continue-sentence token.
            if (i > 0 && HaveSentence(i - 1) && OutlineItemStart(i + 1)) return endAt(i - 1, "outline item follows");
            return false;
        case T::kDash: {
            // A dash ends nothing at the sentence's start or where CanEndHere refuses. Either of
            // the two bullet characters ends the sentence before it; any other dash does so only
            // at a line start and outside InAlmightyIdiom.
            if (i == 0 || !HaveSentence(i - 1) || !CanEndHere(i)) return false;
            std::wstring text;
            SentenceTokenToString(i, &text);
            if (text == L"\u0095" || text == L"\u00B7") return endAt(i - 1, "bullet");
            if (InAlmightyIdiom(i) || !PreceededByNewline(i)) return false;
            return endAt(i - 1, "dash at a line start");
        }
        case T::kQuestionMark:
        case T::kExclamationMark:
            // Not when a closing quote, parenthesis or bracket follows; the closer's case below
            // may then end the sentence after the closer.
            if (!CanEndHere(i) || InAlmightyIdiom(i) || FollowedBy(i, T::kCloseQuote) ||
                FollowedBy(i, T::kCloseParen) || FollowedBy(i, T::kCloseBracket))
                return false;
            return endAt(i, "question or exclamation mark");
        case T::kCloseQuote:
        case T::kCloseParen:
        case T::kCloseBracket: {
            TokenTypeID const type = TokenTypeOf(At(i));
            // Text on the same line after the closer must not start in lower case, and must not be
            // punctuation other than an opening quote, a parenthesis, a bracket or a bullet.
            if (!FollowedByNewline(i)) {
                std::size_t w;
                if (FollowingWord(i, &w)) {
                    if (StartsWith(w, IsWideLower)) return false;
                    TokenTypeID const next = TokenTypeOf(At(w));
                    bool const allowed = next == T::kOpenQuote || next == T::kOpenParen || next == T::kCloseParen ||
                                         next == T::kOpenBracket || next == T::kCloseBracket || next == T::kBullet;
                    if (IsPunctuationAt(w) && !allowed) return false;
                }
            }
            if (InAlmightyIdiom(i) || ScopedTextIsAbbreviation(type, i)) return false;
            // Example: in "Stop!" Then, the sentence ends on the closing quote, because the token
            // before it is "!" and "Then" is capitalised.
            if (PreceededBy(i, T::kPeriod) || PreceededBy(i, T::kQuestionMark) || PreceededBy(i, T::kExclamationMark))
                return endAt(i, "closing mark after an end mark");
            return false;
        }
        case T::kPeriod:
            if (ProcessPeriod(i, end)) {
                // ProcessPeriod may name its own rule; an empty one is replaced with "period".
                if (*fRule == '\0') fRule = "period";
                return true;
            }
            return false;
        case T::kWord:
            return false;
        default:
            if (EnglishSentenceEnder::EndOfSentence(i, end)) {
                // Other types fall to the base rules, which end only on a skipped sentence or on
                // EOF.
                fRule = TokenTypeOf(At(*end)) == kEOFTokenType ? "end of input" : "skipped sentence";
                return true;
            }
            return false;
    }
}

// ---- Lines ------------------------------------------------------------------

bool EnglishSentenceEndFinder::SentenceStartsAtStartOfLine() {
    // True if the previous sentence left a line start, or if a line end comes in this sentence
    // before any non-white token; white tokens are passed over.
    if (fAtLineStart) return true;
    for (std::size_t k = 0; EnsureSentenceTokens(k); ++k) {
        int const likeness = NewlineLikeness(At(k));
        if (likeness == 0) return true;
        if (likeness == 1) return false;
    }
    return false;
}

std::size_t EnglishSentenceEndFinder::BytesSinceLastNewline(std::size_t n) {
    std::size_t sum = 0;
    for (std::size_t k = 0; k <= n && EnsureSentenceTokens(k); ++k) {
        // Counts only characters IsWideAlnum accepts and resets to zero at each newline-like
        // token, so it measures the line holding token n. Example: "Part", space, "One" gives 7.
        if (NewlineLikeness(At(k)) == 0) {
            sum = 0;
            continue;
        }
        std::wstring text;
        if (SentenceTokenToString(k, &text))
            sum += static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsWideAlnum));
    }
    return sum;
}

bool EnglishSentenceEndFinder::ShortTitle(std::size_t i) {
    std::size_t f, last;
    // A title is a line of at most 39 such characters that starts a line, has its first word
    // before the newline, may end there and does not end on a LeadsOn word. Example:
    // "Introduction" gives 12 and is a title, while "See the" ends on "the" and is not.
    return i > 0 && SentenceStartsAtStartOfLine() && FirstNonWhiteInSentence(&f) && f < i && CanEndHere(i) &&
           BytesSinceLastNewline(i - 1) <= 39 && !(PreceedingWord(i, &last) && LeadsOn(last));
}

bool EnglishSentenceEndFinder::LeadsOn(std::size_t i) {
    // Words that always have more after them: a short line ending in one
    // ("See the", "under the terms of") is wrapped prose, not a title.
    static wchar_t const* const kLeadingWords[] = {L"a",    L"an",   L"the",  L"and", L"or",   L"nor", L"of",
                                                   L"to",   L"for",  L"with", L"by",  L"from", L"in",  L"on",
                                                   L"at",   L"into", L"than", L"as",  L"your", L"its", L"their"};
    std::wstring text;
    if (!Is(i, T::kWord) || !SentenceTokenToString(i, &text)) return false;
    return std::any_of(std::begin(kLeadingWords), std::end(kLeadingWords),
                       [&text](wchar_t const* word) { return StrUpMatch(text, word); });
}

bool EnglishSentenceEndFinder::InBoxFrame(std::size_t i) {
    // A line ending in "*" is a line of a box drawn with asterisks, whose
    // next line starts with the frame's "*" and not with a bullet.
    std::size_t last;
    std::wstring text;
    return PreceedingWord(i, &last) && SentenceTokenToString(last, &text) && text == L"*";
}

bool EnglishSentenceEndFinder::FenceAt(std::size_t j) {
    // Three backquotes after the line's indent fence a block of code; they
    // come as two and one.
    while (Is(j, T::kSpace) || Is(j, T::kTab)) ++j;
    std::wstring first, second;
    return SentenceTokenToString(j, &first) && first == L"``" && SentenceTokenToString(j + 1, &second) &&
           second == L"`";
}

int EnglishSentenceEndFinder::FenceLinesBefore(std::size_t i) {
    // -1 unless the sentence opens with a fence; else how many of its lines
    // before token i start with one.
    std::size_t first;
    if (!FirstNonWhiteInSentence(&first) || first >= i || !FenceAt(first)) return -1;
    int count = 0;
    bool lineStart = true;
    for (std::size_t k = 0; k < i && EnsureSentenceTokens(k); ++k) {
        if (Is(k, T::kNewline)) {
            lineStart = true;
            continue;
        }
        if (lineStart && !IsBlankAt(k)) {
            if (FenceAt(k)) ++count;
            lineStart = false;
        }
    }
    return count;
}

bool EnglishSentenceEndFinder::ListItemStart(std::size_t j) {
    // A bullet ("*", "-" or "+") after the line's indent and before a blank
    // starts an item of a list: the item is a sentence of its own.
    while (Is(j, T::kSpace) || Is(j, T::kTab)) ++j;
    // The quote closer has made a lone "+" or "-" a word or left it a sign.
    std::wstring mark;
    bool const bullet = Is(j, T::kBullet) || ((Is(j, T::kDash) || Is(j, T::kPlus) || Is(j, T::kWord)) &&
                                              SentenceTokenToString(j, &mark) && (mark == L"-" || mark == L"+"));
    // The bullet must be followed by a space or tab, so "-5" or "+x" starts no item.
    return bullet && (Is(j + 1, T::kSpace) || Is(j + 1, T::kTab));
}

bool EnglishSentenceEndFinder::MailHeader(std::size_t i) {
    // Four walks follow: find the name's first word, read the name up to a colon, check that
    // folded value lines start with white, and check that the next line starts with a word.
    // Example: "Subject: Hi" followed by a line starting "To" ends here.
    if (i == 0 || !SentenceStartsAtStartOfLine()) return false;
    std::size_t k = 0;
    bool newlineSeen = false;
    // Past leading marks and at most one line end to the header's first word.
    for (;; ++k) {
        if (k >= i) return false;
        Token const token = At(k);
        if (!EnglishTokens::IsTextToken(token)) continue;
        if (TokenTypeOf(token) == T::kNewline) {
            // At most one line end may come before the name, and none when the sentence already
            // starts a line.
            if (newlineSeen || fAtLineStart) return false;
            newlineSeen = true;
            continue;
        }
        if (IsWhiteAt(k)) return false;
        break;
    }
    // The name: text tokens without white up to a colon.
    bool named = false;
    std::size_t colon = i;
    for (; k < i; ++k) {
        Token const token = At(k);
        if (!EnglishTokens::IsTextToken(token)) continue;
        if (TokenTypeOf(token) == T::kColon) {
            // A colon with no name before it, or white inside the name, rejects the line.
            if (!named) return false;
            colon = k;
            break;
        }
        if (IsWhiteAt(k)) return false;
        named = true;
    }
    // Folded lines of the value start with white.
    for (k = colon + 1; k < i; ++k) {
        if (!Is(k, T::kNewline)) continue;
        std::size_t next = k + 1;
        while (next < i && !EnglishTokens::IsTextToken(At(next))) ++next;
        if (next >= i || !IsWhiteAt(next)) return false;
    }
    // The next line starts with a word (or is empty).
    for (k = i + 1; EnsureSentenceTokens(k); ++k) {
        Token const token = At(k);
        if (!EnglishTokens::IsTextToken(token)) continue;
        // An empty next line, or one starting with a non-white text token, counts; a next line
        // starting with white would fold into this header.
        return TokenTypeOf(token) == T::kNewline || !IsWhiteAt(k);
    }
    return true;
}

bool EnglishSentenceEndFinder::OutlineItemStart(std::size_t j) {
    while (Is(j, T::kSpace) || Is(j, T::kTab)) ++j;
    std::wstring text;
    if (!(Is(j, T::kWord) || Is(j, T::kNumber)) || !SentenceTokenToString(j, &text)) return false;
    // Only a one- or two-digit number followed by a period, such as "3." or "12.", starts an
    // outline item.
    if (text.empty() || text.size() > 2 || text.find_first_not_of(L"0123456789") != std::wstring::npos) return false;
    return Is(j + 1, T::kPeriod);
}

bool EnglishSentenceEndFinder::SpacesAfter(std::size_t i) {
    std::wstring text;
    // True when the next token is a space token of two or more characters.
    return Is(i + 1, T::kSpace) && SentenceTokenToString(i + 1, &text) && text.size() > 1;
}

// ---- Whole sentences --------------------------------------------------------

bool EnglishSentenceEndFinder::LooksLikeCompleteSentence(std::vector<Token> const& tokens) {
    std::size_t n = tokens.size();
    auto const skipped = [](TokenTypeID type) {
        return type == T::kSkippedSent || type == kEOFTokenType || type == T::kEndOfSentence || type == T::kSpace ||
               type == T::kTab;
    };
    while (n > 0 && skipped(TokenTypeOf(tokens[n - 1]))) --n;
    if (n == 0) return false;
    auto const ender = [](TokenTypeID type) {
        return type == T::kQuestionMark || type == T::kExclamationMark || type == T::kPeriod;
    };
    TokenTypeID const last = TokenTypeOf(tokens[n - 1]);
    // Complete when the tokens end in a line end or a period, question or exclamation mark, or in
    // a closing quote, parenthesis or bracket right after one; Done." ends in a closing quote
    // after a period.
    if (last == T::kNewline || ender(last)) return true;
    bool const closer = last == T::kCloseQuote || last == T::kCloseParen || last == T::kCloseBracket;
    return closer && n >= 2 && ender(TokenTypeOf(tokens[n - 2]));
}
