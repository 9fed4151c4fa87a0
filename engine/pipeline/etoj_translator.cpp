/*
 * Translates English to Japanese one sentence at a time. A Produce that finds the queue empty
 * pulls tokens until a sentence end, EOF or skipped-sentence token, recording markup by where it
 * stood and POS tag ranges by character offset. The sentence then goes to the process-wide
 * EtoJSentenceWork captured at construction. A translation is cut into Word tokens, its dictionary
 * sources are filed under the serial of the sentence's end token, and it is queued with the markup
 * around it; otherwise the sentence is queued as it came, its markup back in place.
 */
#include "engine/pipeline/etoj_translator.h"

#include <algorithm>
#include <cwctype>

#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/pipeline/compound_token_database.h"
#include "engine/pipeline/markup_tags.h"

namespace {

EnglishTokens const sEnglishTokens;
POSTokens const sPOSTokens;

// Copied into fWork by each constructor, so a work installed later reaches only the stages built
// afterwards.
EtoJSentenceWork* sInstalledWork = nullptr;

// The tokens a sentence keeps for translation.
bool KeptInSentence(Token token) {
    if (EnglishTokens::IsTextToken(token)) return true;
    switch (TokenTypeOf(token)) {
        case kEOFTokenType:
        case EnglishTokens::kEndOfSentence:
        case EnglishTokens::kIgnoredEndOfSentence:
        case EnglishTokens::kUserCancel:
        case EnglishTokens::kNoTranslate:
        case EnglishTokens::kSkippedSent:
            return true;
        default:
            return false;
    }
}

// Tags and references of marked-up text: no words to translate, but text the
// output must give back.
bool IsMarkup(TokenTypeID type) {
    return type == kMarkupStartTagToken || type == kMarkupEndTagToken || type == kMarkupReferenceToken;
}

bool EndsSentence(TokenTypeID type) {
    return type == EnglishTokens::kEndOfSentence || type == kEOFTokenType || type == EnglishTokens::kSkippedSent;
}

// A bit of a POS range value; EndPOSRange merges a range into an identical earlier one when either
// of them carries it.
constexpr uint16_t kLiteralMarkup = 0x8000;

}  // namespace

DomainIDSet EtoJTranslator::fDomainsActivatedInPreviousSentences;
CrossSentenceWordSenses* EtoJTranslator::fSWAN = nullptr;

EtoJTranslator::EtoJTranslator() : Filter(nullptr, nullptr, nullptr), fWork(sInstalledWork) {}

void EtoJTranslator::InstallSentenceWork(EtoJSentenceWork* work) { sInstalledWork = work; }

EtoJSentenceWork* EtoJTranslator::InstalledSentenceWork() { return sInstalledWork; }

void EtoJTranslator::SetOptionFlags(bool userDictPreferred, bool posPreferred, bool documentMode) {
    fUserDictPreferred = userDictPreferred;
    fPOSPreferred = posPreferred;
    fDocumentMode = documentMode;
}

Token EtoJTranslator::Produce() {
    // Both EnsureQueueNotEmpty versions shown queue at least one token (the sentence's end, a
    // cancel or EOF), so front() is not read from an empty queue.
    if (fOutputQueue.empty()) EnsureQueueNotEmpty();
    Token const token = fOutputQueue.front();
    fOutputQueue.pop_front();
    return token;
}

void EtoJTranslator::AddHeldTokens(std::vector<Token>* held) const {
    held->insert(held->end(), fOutputQueue.begin(), fOutputQueue.end());
    // Markup of the sentence under way is held as well, since it leaves only when that sentence is
    // queued.
    for (PlacedMarkup const& markup : fMarkup) held->push_back(markup.token);
}

bool EtoJTranslator::Translate(std::vector<Token>* out, std::vector<TokenDictSource>* sources, bool quick,
                               std::vector<Token> const& source) {
    return fWork != nullptr && fWork->Translate(*this, out, sources, quick, source);
}

unsigned long EtoJTranslator::TextLength(Token token) const {
    unsigned long length = 0;
    // A missing string store or an unknown token counts as length 0, so such tokens move no
    // offsets.
    if (fTokenStringDatabase == nullptr || !fTokenStringDatabase->FindLength(token, &length)) return 0;
    return length;
}

bool EtoJTranslator::IsWordTooLong(Token token) const {
    TokenTypeID const type = TokenTypeOf(token);
    bool const translatable = EnglishTokens::IsTextToken(token) && type != EnglishTokens::kNewline &&
                              type != EnglishTokens::kSpace && type != EnglishTokens::kTab;
    return translatable && TextLength(token) > kLongestWord;
}

void EtoJTranslator::EndPOSRange(std::vector<POSMarkupRange>* open, uint16_t position) {
    // An end tag without its start is the user's markup: ignore it.
    if (open->empty()) return;
    // Ranges close last-opened first: tags opening at 0 and 3, followed by two ends at 9, give
    // {3,9} and then {0,9}.
    POSMarkupRange range = open->back();
    open->pop_back();
    range.end = position;
    // An equal span just closed is merged into the previous entry when either range is literal,
    // with its value ORed in, so that span keeps one entry.
    if (!fPOSSettings.empty()) {
        POSMarkupRange& last = fPOSSettings.back();
        if (last.start == range.start && last.end == range.end &&
            (last.value == kLiteralMarkup || range.value == kLiteralMarkup)) {
            last.value |= range.value;
            return;
        }
    }
    fPOSSettings.push_back(range);
}

void EtoJTranslator::ConsumeSentenceTokens(std::vector<Token>* tokens, bool* translate, bool* quick) {
    *translate = true;
    *quick = false;
    fPOSSettings.clear();
    fMarkup.clear();
    std::vector<POSMarkupRange> open;
    // Only tokens that reach the final else add their length, so POS ranges and HandleSpecialToken
    // get offsets into the text of those tokens alone.
    unsigned long position = 0;
    for (;;) {
        Token const token = PullUpstream();
        TokenTypeID const type = TokenTypeOf(token);
        if (!HandleSpecialToken(token, position)) {
            if (type == EnglishTokens::kContinueSentence || type == EnglishTokens::kIgnoredEndOfSentence) continue;
            if (IsMarkup(type)) {
                // The place is the count of tokens kept so far, i.e. the index of the token the
                // markup stood before, which QueueWithMarkup uses to put it back.
                fMarkup.push_back({token, tokens->size()});
                continue;
            }
            if (type == EnglishTokens::kSeparator) {
                NotParseableWarning(kHasSeparator);
                *translate = false;
            } else if (POSTokens::IsStartPOSTokenType(type)) {
                POSMarkupRange range;
                range.value = POSTokens::POSTokenTypeToPOSValue(type);
                range.start = static_cast<uint16_t>(position);
                open.push_back(range);
            } else if (POSTokens::IsEndPOSTokenType(type)) {
                EndPOSRange(&open, static_cast<uint16_t>(position));
            } else {
                if (IsWordTooLong(token)) {
                    NotParseableWarning(kWordTooLong);
                    *translate = false;
                }
                position += TextLength(token);
            }
        }
        if (KeptInSentence(token)) tokens->push_back(token);
        // Only a kept end token stops the read, so the sentence always ends with the token that
        // closed it.
        if (!tokens->empty() && EndsSentence(TokenTypeOf(tokens->back()))) break;
    }
    // Offsets are 16-bit: a longer sentence passes through as it stands.
    if (tokens->size() < 2 || position > UINT16_MAX) *translate = false;
}

void EtoJTranslator::SetDictionarySources(Token sentenceEnd, std::vector<TokenDictSource> const& sources) {
    if (fDictSources != nullptr) fDictSources->Insert(TokenSerialOf(sentenceEnd), sources);
}

// The list argument must be the std::vector<MissingWordInfo> given as the callback's context; a
// null text is stored as an empty one.
void EtoJTranslator::StaticMissingWord(char const* text, unsigned short offset, void* list) {
    if (list == nullptr) return;
    static_cast<std::vector<MissingWordInfo>*>(list)->emplace_back(text != nullptr ? text : "", offset);
}

void EtoJTranslator::SetMissingWords(std::vector<Token> const& source) {
    if (fMissingWords != nullptr) {
        for (MissingWordInfo const& info : fMissingWordList) {
            // Offsets here count Shift-JIS bytes of each token's text. E.g. tokens "I", " " and
            // "ran" start at 0, 1 and 2, so offset 2 maps to "ran", while offset 3, inside it,
            // stays kUnalignedSerial.
            uint32_t serial = kUnalignedSerial;
            unsigned long offset = 0;
            for (Token const token : source) {
                std::wstring text;
                if (fTokenStringDatabase == nullptr || !fTokenStringDatabase->Find(token, &text)) continue;
                if (offset == info.fOffset) {
                    serial = TokenSerialOf(token);
                    break;
                }
                offset += EncodeSJISLenient(text.data(), text.size()).size();
                if (offset > info.fOffset) break;
            }
            fMissingWords->insert(serial);
        }
    }
    fMissingWordList.clear();
}

Token EtoJTranslator::CreateWordToken(std::wstring const& text) {
    Token const token = NewToken(fTokenCreator, EnglishTokens::kWord);
    if (fTokenStringDatabase != nullptr) fTokenStringDatabase->Insert(token, text);
    return token;
}

void EtoJTranslator::AddSourceTokens(std::vector<Token>* list, std::vector<Token> const& source, uint32_t start,
                                     uint32_t length) const {
    // These offsets are string lengths, not bytes. A token is taken if it starts at or after start
    // and before start + length: tokens of length 2 at 0 and 2, with start 1 and length 2, yield
    // only the second.
    unsigned long offset = 0;
    bool taking = false;
    for (Token const token : source) {
        unsigned long size = 0;
        if (fTokenStringDatabase == nullptr || !fTokenStringDatabase->FindLength(token, &size)) continue;
        if (!taking && offset < start) {
            offset += size;
            continue;
        }
        taking = true;
        if (offset >= static_cast<unsigned long>(start) + length) break;
        list->push_back(token);
        offset += size;
    }
}

void EtoJTranslator::TranslationToTokens(std::vector<Token>* out, std::vector<TokenDictSource>* sources,
                                         std::wstring const& japanese, std::vector<DICT_SOURCE> const& pieces,
                                         std::vector<Token> const& source) {
    out->clear();
    sources->clear();
    std::vector<DICT_SOURCE> sorted = pieces;
    // The sort is stable, so pieces at the same Japanese offset keep the order the work gave them.
    std::stable_sort(sorted.begin(), sorted.end(), DictSorceCompareJOffsets);
    std::size_t const size = japanese.size();
    std::size_t pos = 0;
    for (DICT_SOURCE const& piece : sorted) {
        // Pieces that overlap what is already out are cut to what is left.
        std::size_t const start = std::min(std::max<std::size_t>(piece.japaneseStart, pos), size);
        std::size_t const end = std::min<std::size_t>(piece.japaneseStart + piece.japaneseLength, size);
        bool made = false;
        Token word = 0;
        // E.g. in a 10-character text, pieces (0,4) and (2,5) give words 0..4 and 4..7, and the
        // tail 7..10 becomes a last word. A piece that is covered or of length 0 makes no word but
        // still gets a source record.
        if (piece.japaneseLength != 0 && start < end) {
            if (pos < start) out->push_back(CreateWordToken(japanese.substr(pos, start - pos)));
            word = CreateWordToken(japanese.substr(start, end - start));
            out->push_back(word);
            made = true;
            pos = end;
        }
        if (fDictSources == nullptr) continue;
        TokenDictSource record;
        record.fDictionaryID = piece.dictionaryID;
        record.fJapanesePOS = piece.japanesePOS;
        record.fTranslationLength = piece.translationLength;
        record.fEnglishPOS = piece.englishPOS;
        record.fKindFlags = piece.kind;
        if (made) record.fOutputTokens.push_back(word);
        AddSourceTokens(&record.fSourceTokens, source, piece.englishStart, piece.englishLength);
        sources->push_back(std::move(record));
    }
    if (pos < size) out->push_back(CreateWordToken(japanese.substr(pos)));
}

std::size_t EtoJTranslator::CountWords(std::vector<Token> const& tokens) {
    return static_cast<std::size_t>(std::count_if(tokens.begin(), tokens.end(), [](Token token) {
        switch (TokenTypeOf(token)) {
            case EnglishTokens::kSeparator:
            case EnglishTokens::kNumber:
            case EnglishTokens::kWord:
            case EnglishTokens::kNumberSequence:
            case EnglishTokens::kPhoneNumber:
            case EnglishTokens::kInternetName:
                return true;
            default:
                return false;
        }
    }));
}

std::size_t EtoJTranslator::CountNonwords(std::vector<Token> const& tokens) const {
    // A Word counts here only when its text starts with a letter, so a Word holding a comma or
    // another sign does not.
    auto const isWord = [this](Token token) {
        if (TokenTypeOf(token) != EnglishTokens::kWord) return false;
        std::wstring text;
        return fTokenStringDatabase != nullptr && fTokenStringDatabase->Find(token, &text) && !text.empty() &&
               std::iswalpha(static_cast<wint_t>(text[0]));
    };
    std::size_t count = 0;
    // A position from 2 on is counted when neither it nor its two predecessors holds such a word,
    // the earliest of the three is not a number or white, and the earlier two are not both
    // periods.
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        Token const token = tokens[i], previous = tokens[i - 1], before = tokens[i - 2];
        if (isWord(token) || isWord(previous) || isWord(before)) continue;
        TokenTypeID const beforeType = TokenTypeOf(before);
        if (beforeType == EnglishTokens::kNumber || beforeType == EnglishTokens::kSpace ||
            beforeType == EnglishTokens::kTab || beforeType == EnglishTokens::kNewline)
            continue;
        if (TokenTypeOf(previous) == EnglishTokens::kPeriod && beforeType == EnglishTokens::kPeriod) continue;
        ++count;
    }
    return count;
}

bool EtoJTranslator::GetNormalizedSentenceText(Token token, std::wstring& text, unsigned long* leadingWhite) const {
    std::vector<Token> parts;
    // Only compound tokens have parts; for any other token nothing is written and the result is
    // false.
    if (fCompoundTokens == nullptr || !fCompoundTokens->Find(token, &parts)) return false;
    *leadingWhite = 0;
    bool leading = true;
    bool whiteBefore = false;
    for (Token const part : parts) {
        if (EnglishTokens::IsWhite(part, fTokenStringDatabase)) {
            if (leading) *leadingWhite += TextLength(part);
            whiteBefore = true;
            continue;
        }
        std::wstring piece;
        if (fTokenStringDatabase != nullptr) fTokenStringDatabase->Find(part, &piece);
        // Any run of white parts between words becomes one space, leading white is measured, and
        // trailing white is dropped. Text is appended to, not cleared. E.g. parts " ", "a", "  ",
        // "b", " " give "a b" with *leadingWhite 1.
        if (whiteBefore && !leading) text += L' ';
        text += piece;
        leading = false;
        whiteBefore = false;
    }
    return true;
}

void EtoJTranslator::CreateDictSourcesForSourceTokens(std::vector<TokenDictSource>* sources,
                                                      std::vector<Token> const& tokens) {
    for (Token const token : tokens) {
        TokenDictSource record;
        record.fDictionaryID = kDefaultDictionaryID;
        record.fSourceTokens.push_back(token);
        record.fOutputTokens.push_back(token);
        sources->push_back(std::move(record));
    }
}

void EtoJTranslator::EnsureQueueNotEmpty() {
    std::vector<Token> source;
    std::vector<Token> out;
    std::vector<TokenDictSource> sources;
    bool translate = false;
    bool quick = false;
    fMissingWordList.clear();
    ConsumeSentenceTokens(&source, &translate, &quick);
    if (translate && Translate(&out, &sources, quick, source)) {
        SetMissingWords(source);
        SetDictionarySources(source.back(), sources);
        QueueTranslation(source, out);
        return;
    }
    // A failed translation whose output starts with a cancel token drops the sentence: only that
    // token is queued, without the source or its markup.
    if (!out.empty() && TokenTypeOf(out.front()) == EnglishTokens::kUserCancel) {
        fOutputQueue.push_back(out.front());
        return;
    }
    SetMissingWords(source);
    // Keep what a filter before this stage recorded for the sentence.
    if (!fWordCheckOnly && fDictSources != nullptr) fDictSources->Append(TokenSerialOf(source.back()), {});
    QueueUntranslated(source);
}

void EtoJTranslator::QueueTranslation(std::vector<Token> const& source, std::vector<Token> const& out) {
    // The white space and markup before the first word stay before the
    // translation; the markup after it, whose words the translation reorders,
    // follows the translation.
    std::size_t lead = 0;
    while (lead + 1 < source.size() && EnglishTokens::IsWhite(source[lead], fTokenStringDatabase)) ++lead;
    // lead counts the leading white tokens but stops before the last token, so the end token is
    // never among them and is pushed alone at the end.
    std::vector<Token> const before(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(lead));
    // E.g. a source of Space, Word, Word, end, with markup at places 1 and 2: lead is 1, so the
    // Space and the place-1 markup come first, then the translation, the place-2 markup and the
    // end token. The source words are not queued.
    QueueWithMarkup(before, [lead](std::size_t place) { return place <= lead; });
    fOutputQueue.insert(fOutputQueue.end(), out.begin(), out.end());
    QueueWithMarkup({}, [lead](std::size_t place) { return place > lead; });
    fOutputQueue.push_back(source.back());
}

void EtoJTranslator::QueueUntranslated(std::vector<Token> const& source) {
    QueueWithMarkup(source, [](std::size_t) { return true; });
}

void EtoJTranslator::QueueWithMarkup(std::vector<Token> const& tokens,
                                     std::function<bool(std::size_t place)> const& take) {
    // fMarkup is in place order, because places were recorded from a growing token count, so one
    // forward pass fits each tag in. A tag at place i goes just before tokens[i], the tags past
    // the end follow the last token, and take picks which tags are queued.
    auto markup = fMarkup.begin();
    for (std::size_t i = 0; i <= tokens.size(); ++i) {
        for (; markup != fMarkup.end() && markup->place <= i; ++markup)
            if (take(markup->place)) fOutputQueue.push_back(markup->token);
        if (i < tokens.size()) fOutputQueue.push_back(tokens[i]);
    }
    for (; markup != fMarkup.end(); ++markup)
        if (take(markup->place)) fOutputQueue.push_back(markup->token);
}
