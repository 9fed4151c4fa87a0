/*
 * Implements one translation run over memory. MyProducer turns the memory source's text into
 * character tokens, reading more text each time a piece runs out. MyTerminalConsumer pulls tokens
 * until EOF, collects them up to each end-of-sentence token, and writes the sentence's Shift-JIS
 * target to the sink. It fills the post-edit word correspondence from the sentence and
 * dictionary-source databases, sends throttled progress notices, and tells the chain to forget
 * each written sentence. QWEJBTranslator owns the three stages, the POS store and the missing-word
 * set, puts the POS retriever after the base's filters, and adds its stores to the base's visiting
 * and forgetting.
 */
#include "engine/pipeline/qwejb_translator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/foundation/serial_ranges.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/pipeline/translation_globals.h"
#include "engine/pipeline/user_canceled.h"
#include "platform/clock/tick_count.h"

// ---- Source ------------------------------------------------------------------

MyProducer::MyProducer(MemoryTranslationSource* source, TokenCreator* creator) : fSource(source) {
    fTokenCreator = creator;
}

void MyProducer::InjectSpecialTokensAtPosition(unsigned long /*position*/) {}

Token MyProducer::Produce() {
    // This check runs on every pull, so a stop takes effect at the next character; the exception
    // unwinds through the stages that asked for the token.
    if (gStop.load() != 0 || fTerminated) throw UserCanceledException();
    if (fQueue.empty()) {
        // Loops because a source may hand its text over in pieces. An empty piece is the only end
        // signal; fSourceEnded then stops further reads, and the base Produce runs with no text
        // left.
        while (!fSourceEnded && !HasCharactersLeft()) {
            std::string text;
            if (fSource != nullptr) fSource->ReadCharacters(&text);
            if (text.empty()) {
                fSourceEnded = true;
            } else {
                // The old piece's length is added before SetText replaces it, so GetReadOffset
                // counts from the start of the whole input. With pieces of 5 and 3 characters, the
                // offset is 5 plus the position in the second piece.
                fCharactersBefore += GetWideText().size();
                SetText(std::move(text));
            }
        }
        // A subclass may push tokens into fQueue here; they leave before the character, which is
        // appended after them.
        InjectSpecialTokensAtPosition(GetReadOffset());
        fQueue.push_back(CharacterTokenProducer::Produce());
    }
    Token const token = fQueue.front();
    fQueue.pop_front();
    return token;
}

void MyProducer::AddHeldTokens(std::vector<Token>* held) const {
    // Tokens still in the queue have not been handed out, so a forgetting chain must keep what its
    // stores know of them.
    held->insert(held->end(), fQueue.begin(), fQueue.end());
}

// ---- Terminal ------------------------------------------------------------------

namespace {

// Ticks between notices from a frequency; a negative or undefined one gives
// none, a huge one the largest interval.
uint32_t IntervalFromFrequency(float frequency) {
    // Written as a negated test so that NaN, which compares false with everything, also gives 0.
    if (!(frequency >= 0.0f)) return 0;
    double const ticks = static_cast<double>(frequency) * 1000.0;
    // Values at or above the 32-bit maximum are clamped so the cast cannot overflow; a frequency
    // of 0.25 gives 250 ticks.
    if (ticks >= 4294967295.0) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(ticks);
}

// The span covering every token of tokens found in map; false when none is.
bool SpanOf(std::vector<Token> const& tokens, std::map<uint32_t, DSExtent> const& map, Word_X* word) {
    // Tokens missing from the map are skipped. The span runs from the smallest start to the
    // largest end: extents (4,3) and (10,2) give start 4, length 8. If no token is found, the word
    // gets start 0 and length 0.
    bool found = false;
    uint32_t start = 0;
    uint32_t end = 0;
    for (Token token : tokens) {
        auto const at = map.find(TokenSerialOf(token));
        if (at == map.end()) continue;
        uint32_t const spanEnd = at->second.start + at->second.length;
        if (!found) {
            start = at->second.start;
            end = spanEnd;
            found = true;
        } else {
            start = std::min(start, at->second.start);
            end = std::max(end, spanEnd);
        }
    }
    word->start = start;
    word->length = end - start;
    return found;
}

}  // namespace

MyTerminalConsumer::MyTerminalConsumer(MemoryTranslationSink* sink, Producer* upstream, TokenStringDatabase* strings,
                                       MyProducer* producer, SimpleTranslationProgress* progress, CPostEdit* postEdit)
    : TerminalConsumer(upstream), fProducer(producer), fSink(sink), fProgress(progress), fPostEdit(postEdit) {
    fTokenStringDatabase = strings;
    if (fProgress != nullptr) {
        // The -1 stays if the call leaves frequency unset, and it then maps to an interval of 0.
        // Without a progress object, fInterval keeps 0.
        float frequency = -1.0f;
        fProgress->get_NotificationFrequency(&frequency);
        fInterval = IntervalFromFrequency(frequency);
    }
}

void MyTerminalConsumer::TokensToStringNMap(std::vector<Token> const& tokens, std::string* out,
                                            std::map<uint32_t, DSExtent>* map) const {
    for (Token token : tokens) {
        std::wstring text;
        // A token with no stored text, or any token when no store is set, adds no bytes and gets
        // no map entry.
        if (fTokenStringDatabase == nullptr || !fTokenStringDatabase->Find(token, &text)) continue;
        std::string const bytes = EncodeSJISLenient(text.data(), text.size());
        if (map != nullptr) {
            DSExtent extent;
            // The start is taken before the bytes are appended, so the extent covers exactly this
            // token's bytes. emplace keeps the first extent when a serial repeats.
            extent.start = static_cast<uint32_t>(out->size());
            extent.length = static_cast<uint32_t>(bytes.size());
            map->emplace(TokenSerialOf(token), extent);
        }
        *out += bytes;
    }
}

bool MyTerminalConsumer::ConsumeSome() {
    if (fUpstream == nullptr) throw std::logic_error("terminal stage has no upstream stage");
    std::vector<Token> tokens;
    tokens.reserve(100);
    for (;;) {
        // The stages before may have read all of the source already, so the
        // stop flag is also looked at here, sentence by sentence.
        if (fTerminated || gStop.load() != 0) throw UserCanceledException();
        Token const token = fUpstream->Produce();
        TokenTypeID const type = TokenTypeOf(token);
        if (type == kEOFTokenType) {
            // What no stage ended is written as it stands, never dropped.
            WriteLeftover(tokens);
            // At EOF the count jumps to the producer's full read offset, and this last notice
            // skips the tick throttle.
            if (fProducer != nullptr) fCharactersTranslated = fProducer->GetReadOffset();
            if (fProgress != nullptr) fProgress->NoteBytesProcessed(static_cast<int>(fCharactersTranslated));
            return false;
        }
        // The end token stays in tokens, because ReadSentence finds the sentence through
        // tokens.back().
        tokens.push_back(token);
        if (type == EnglishTokens::kEndOfSentence) {
            WriteSentence(tokens);
            // Forgetting comes only after the write, since writing still reads this sentence's
            // strings and database records.
            if (fChain != nullptr) fChain->ForgetWrittenTokens(token);
            tokens.clear();
        }
    }
}

void MyTerminalConsumer::WriteLeftover(std::vector<Token> const& tokens) {
    std::string text;
    TokensToStringNMap(tokens, &text, nullptr);
    if (!text.empty() && fSink != nullptr) fSink->WriteCharacters(text);
}

void MyTerminalConsumer::ReadSentence(std::vector<Token> const& tokens, std::string* target, std::string* source,
                                      CPostEdit* postEdit) const {
    // Precondition: tokens is not empty. ConsumeSome calls this only after pushing the end token.
    Token const end = tokens.back();
    target->reserve(1024);
    std::map<uint32_t, DSExtent> targetMap;
    TokensToStringNMap(tokens, target, &targetMap);

    std::vector<Token> sourceTokens;
    // The source text is built from the tokens filed under the end token. With no database or no
    // record, it stays empty.
    if (fSentences != nullptr) fSentences->Find(end, &sourceTokens);
    std::map<uint32_t, DSExtent> sourceMap;
    TokensToStringNMap(sourceTokens, source, &sourceMap);

    std::vector<TokenDictSource> sources;
    if (postEdit == nullptr) return;
    // The post-edit record is cleared before it is filled, so nothing from the previous sentence
    // remains.
    postEdit->Clear();
    postEdit->fSentenceSource = *source;
    postEdit->fSentenceTarget = *target;
    if (fDictSources == nullptr || !fDictSources->Find(TokenSerialOf(end), &sources)) return;
    for (TokenDictSource const& record : sources) {
        // The entry index is the count before the push, so the target word and its entry share one
        // number.
        uint32_t const entry = static_cast<uint32_t>(postEdit->fEntries.size());
        Word_X sourceWord;
        SpanOf(record.fSourceTokens, sourceMap, &sourceWord);
        sourceWord.pos = record.fEnglishPOS;
        Word_X targetWord;
        bool const hasTarget = SpanOf(record.fOutputTokens, targetMap, &targetWord);
        // Entries are kept only for words with Japanese; a word without
        // names none, or it would take the next word's.
        sourceWord.entry = hasTarget ? entry : Word_X::kNoEntry;
        postEdit->fSourceWords.push_back(sourceWord);
        if (!hasTarget) continue;
        targetWord.pos = record.fJapanesePOS;
        targetWord.entry = entry;
        postEdit->fTargetWords.push_back(targetWord);
        SharedWordEntry_X shared;
        shared.dictionary = static_cast<int16_t>(record.fDictionaryID);
        shared.translationLength = record.fTranslationLength;
        postEdit->fEntries.push_back(shared);
    }
    // Runs once, after all target words are placed, with the target's full byte length.
    TakeInEndings(postEdit->fTargetWords, static_cast<uint32_t>(target->size()));
}

void MyTerminalConsumer::WriteSentence(std::vector<Token> const& tokens) {
    std::string target;
    std::string source;
    ReadSentence(tokens, &target, &source, fPostEdit);
    // The source size reaches the sink before the target text.
    if (fSink != nullptr) fSink->MemoryTranslateSourceSize(static_cast<long>(source.size()));
    if (fSink != nullptr) fSink->WriteCharacters(target);
    // Progress counts the characters of the sentences written: the stages
    // before the terminal may have read far ahead of them.
    fCharactersTranslated += static_cast<uint32_t>(DecodeSJISLenient(source).size());
    // Capped at the producer's offset, so the reported count never exceeds the characters actually
    // read.
    if (fProducer != nullptr) fCharactersTranslated = std::min(fCharactersTranslated, fProducer->GetReadOffset());
    NoteProgress();
}

void MyTerminalConsumer::NoteProgress() {
    if (fProgress == nullptr) return;
    uint32_t const now = TickCount();
    // The first notice always goes out. Later ones go only when TickReached reports that fInterval
    // ticks have passed since fLastTick.
    if (fNotified && !TickReached(now, fLastTick, fInterval)) return;
    fProgress->NoteBytesProcessed(static_cast<int>(fCharactersTranslated));
    fLastTick = now;
    fNotified = true;
}

// ---- Translator ------------------------------------------------------------------

QWEJBTranslator::QWEJBTranslator(MemoryTranslationSource* source, MemoryTranslationSink* sink,
                                 SimpleTranslationProgress* progress, BasicTranslationOptions const& options,
                                 CPostEdit* postEdit)
    : BasicTranslator(&fProducer, &fTerminal, options),
      fProducer(source, GetTokenCreator()),
      fPOSRetriever(ProducerOf(GetEtoJTranslator()), GetTokenCreator(), &GetSentenceTokensDatabase(), &fPOSDatabase),
      fTerminal(sink, ProducerOf(&fPOSRetriever), &GetTokenStringDatabase(), &fProducer, progress, postEdit) {
    // The missing-word set and the word-check setting are applied here, and again after linking in
    // LinkTogetherChainOnce.
    GetEtoJTranslator()->SetMissingWordSet(&fMissingWordSerials);
    GetEtoJTranslator()->SetWordCheckOnly(false);
    fTerminal.SpecifyDictSourceDatabase(&GetDictSourceDatabase());
    fTerminal.SpecifySentenceDatabase(&GetSentenceTokensDatabase());
    // With the chain given, the terminal calls ForgetWrittenTokens after each written sentence.
    fTerminal.SpecifyForgettingChain(this);
}

void QWEJBTranslator::LinkTogetherChainOnce() {
    BasicTranslator::LinkTogetherChainOnce();
    if (GetEtoJTranslator() == nullptr) SetEtoJTranslator(nullptr);
    // Set again after the base link, so the translator in place once linking is done carries them.
    GetEtoJTranslator()->SetMissingWordSet(&fMissingWordSerials);
    GetEtoJTranslator()->SetWordCheckOnly(false);
}

Producer* QWEJBTranslator::InsertFiltersAfterTranslator(Producer* upstream) {
    // The POS retriever reads from whatever the base inserts and is returned as the new downstream
    // end.
    fPOSRetriever.SetUpstreamProducer(BasicTranslator::InsertFiltersAfterTranslator(upstream));
    return ProducerOf(&fPOSRetriever);
}

void QWEJBTranslator::VisitStoredNames(NamedTokenVisitor const& named) const {
    BasicTranslator::VisitStoredNames(named);
    // Adds the tokens named by stored POS settings to the names the base reports.
    fPOSDatabase.VisitNamedTokens(named);
}

void QWEJBTranslator::ForgetSerials(uint32_t first, uint32_t end) {
    BasicTranslator::ForgetSerials(first, end);
    // The POS store and the missing-word set drop the same serial range as the base's stores.
    fPOSDatabase.Forget(first, end);
    EraseSerials(fMissingWordSerials, first, end);
}

void QWEJBTranslator::Terminate() {
    // Both flags are set so the run stops at whichever pulls next: the terminal before its next
    // pull, or the source at the next character.
    fTerminated = true;
    fProducer.Terminate();
    fTerminal.Terminate();
}
