/*
 * Builds and runs one translation chain. The constructor gives each stage slot a default stage,
 * and each setter or added hook filter marks the chain unlinked. The next translation then
 * connects every stage to its upstream producer and to the shared token creator and stores.
 * TranslateAll pushes the options into the translator and the digit converter, then has the
 * terminal pull tokens through the chain until it is done. ForgetWrittenTokens trims the shared
 * stores as sentences are written, keeping every serial that a held token or a kept store entry
 * still reaches.
 */
#include "engine/pipeline/basic_translator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/foundation/serial_ranges.h"

#include "engine/pipeline/sentence_end_links.h"
#include "engine/pipeline/sentence_options_mapping.h"

BasicTranslator::BasicTranslator(Producer* source, TerminalConsumer* terminal, BasicTranslationOptions const& options)
    : fOptions(options), fSource(source), fTerminal(terminal) {
    // A null argument makes each setter build a default stage, so no slot's stage is null
    // afterwards; LinkTogetherChainOnce dereferences them without checks.
    SetTokenizer(nullptr);
    SetSentenceEnder(nullptr);
    SetSentenceRetriever(nullptr);
    SetEtoJTranslator(nullptr);
    SetDigitConverter(nullptr);
    SetMeasureUnitSplitter(nullptr);
    // The per-sentence options are derived once from the copied options; the translator receives
    // them only at link time.
    fSentenceOptions = MapSentenceUserOptions(fOptions);
}

BasicTranslator::~BasicTranslator() {
    // Owned stages go in this order, then the stores.
    fTokenizer.owned.reset();
    fSentenceEnder.owned.reset();
    fSentenceRetriever.owned.reset();
    fTranslator.owned.reset();
    fDigitConverter.owned.reset();
    fMeasureUnitSplitter.owned.reset();
}

template <class Stage, class MakeDefault>
void BasicTranslator::Install(Slot<Stage>& slot, Stage* stage, MakeDefault makeDefault) {
    // Reinstalling the stage a slot already holds returns before anything is freed or unlinked. A
    // null stage always builds a fresh default, even when the slot already owns one.
    if (stage != nullptr && stage == slot.stage) return;
    std::unique_ptr<Stage> made;
    if (stage == nullptr) {
        made = makeDefault();
        stage = made.get();
    }
    // Assigning frees any default stage held before. For a caller's stage, made is empty, so the
    // slot owns nothing.
    slot.owned = std::move(made);
    slot.stage = stage;
    // The neighbouring stages still point at the old stage, so the whole chain must be linked
    // again.
    fLinked = false;
}

void BasicTranslator::SetTokenizer(LexTokenizer* stage) {
    Install(fTokenizer, stage, [] { return std::make_unique<LexTokenizer>(nullptr, nullptr, nullptr, nullptr); });
}

void BasicTranslator::SetSentenceEnder(EnglishSentenceEnder* stage) {
    Install(fSentenceEnder, stage,
            []() -> std::unique_ptr<EnglishSentenceEnder> { return std::make_unique<EnglishSentenceEndFinder>(); });
}

void BasicTranslator::SetSentenceRetriever(SentenceRetriever* stage) {
    Install(fSentenceRetriever, stage, [] { return std::make_unique<SentenceRetriever>(nullptr, nullptr, nullptr); });
}

void BasicTranslator::SetEtoJTranslator(EtoJTranslator* stage) {
    Install(fTranslator, stage, [] { return std::make_unique<EtoJTranslator>(); });
}

void BasicTranslator::SetDigitConverter(DigitConverter* stage) {
    Install(fDigitConverter, stage, [] { return std::make_unique<DigitConverter>(nullptr, nullptr, 0, nullptr); });
}

void BasicTranslator::SetMeasureUnitSplitter(MeasureUnitSplitter* stage) {
    Install(fMeasureUnitSplitter, stage,
            [] { return std::make_unique<MeasureUnitSplitter>(nullptr, nullptr, nullptr); });
}

void BasicTranslator::AddHookFilter(int hook, Filter* filter) {
    // Only hooks 3 to 6 are valid; subtracting kBeforeTokenizer maps them to indices 0 to 3 of
    // fHookFilters.
    if (hook < kBeforeTokenizer || hook > kAfterTranslator) throw std::out_of_range("no such hook in the chain");
    fHookFilters[hook - kBeforeTokenizer].push_back(filter);
    fLinked = false;
}

Producer* BasicTranslator::InsertHookFilters(int hook, Producer* upstream) {
    // Filters are chained in the order they were added. For example, with filters A then B at hook
    // 4, A reads the splitter, B reads A, and the ender reads B. With no filters, upstream comes
    // back unchanged.
    for (Filter* filter : fHookFilters[hook - kBeforeTokenizer]) {
        filter->SetUpstreamProducer(upstream);
        filter->SetTokenCreator(&fTokenCreator);
        filter->SetTokenStringDatabase(&fStrings);
        upstream = filter->AsProducer();
    }
    return upstream;
}

Producer* BasicTranslator::InsertFiltersBeforeTokenizer(Producer* upstream) {
    return InsertHookFilters(kBeforeTokenizer, upstream);
}

Producer* BasicTranslator::InsertFiltersAfterTokenizer(Producer* upstream) {
    return InsertHookFilters(kAfterTokenizer, upstream);
}

Producer* BasicTranslator::InsertFiltersBeforeTranslator(Producer* upstream) {
    return InsertHookFilters(kBeforeTranslator, upstream);
}

Producer* BasicTranslator::InsertFiltersAfterTranslator(Producer* upstream) {
    return InsertHookFilters(kAfterTranslator, upstream);
}

void BasicTranslator::LinkTogetherChainOnce() {
    // A null source is still passed on below, as the upstream of the first hook-3 filter or of the
    // tokenizer.
    if (fSource != nullptr) {
        fSource->SetTokenCreator(&fTokenCreator);
        fSource->SetTokenStringDatabase(&fStrings);
    }

    LexTokenizer* tokenizer = fTokenizer.stage;
    tokenizer->SetUpstreamProducer(InsertFiltersBeforeTokenizer(fSource));
    tokenizer->SetTokenCreator(&fTokenCreator);
    tokenizer->SetTokenStringDatabase(&fStrings);

    MeasureUnitSplitter* splitter = fMeasureUnitSplitter.stage;
    // The splitter reads the tokenizer directly, so no hook filter can sit between these two
    // stages.
    splitter->SetUpstreamProducer(ProducerOf(tokenizer));
    splitter->SetTokenCreator(&fTokenCreator);
    splitter->SetTokenStringDatabase(&fStrings);

    EnglishSentenceEnder* ender = fSentenceEnder.stage;
    // Markup tags share fStrings, so the ender sees the same strings as the tokenizer.
    LinkSentenceEnder(ender, InsertFiltersAfterTokenizer(ProducerOf(splitter)), &fTokenCreator, &fStrings,
                      &fMarkupTags);
    ender->SetDictionaries(fOptions.fDictionaries);
    // The ender and the translator get the same serial set, the translator as its preparser token
    // set. ForgetSerials trims it together with the stores.
    ender->SetMarkedSerials(&fMarkedSerials);

    SentenceRetriever* retriever = fSentenceRetriever.stage;
    retriever->SetUpstreamProducer(ProducerOf(ender));
    retriever->SetTokenCreator(&fTokenCreator);
    retriever->SetTokenStringDatabase(&fStrings);
    retriever->SetSentenceTokensDatabase(&fSentences);

    EtoJTranslator* translator = fTranslator.stage;
    translator->SetUpstreamProducer(InsertFiltersBeforeTranslator(ProducerOf(retriever)));
    translator->SetTokenCreator(&fTokenCreator);
    translator->SetTokenStringDatabase(&fStrings);
    translator->SetDictionary(fOptions.fDictionaries);
    translator->SetSentenceTokensDatabase(&fSentences);
    translator->SetDictSourceDatabase(&fDictSources);
    translator->SetSentenceUserOptions(fSentenceOptions);
    translator->SetPreparserTokenSet(&fMarkedSerials);

    DigitConverter* digits = fDigitConverter.stage;
    digits->SetUpstreamProducer(ProducerOf(translator));
    // Only the string store is set here; the digit converter gets no token creator.
    digits->SetTokenStringDatabase(&fStrings);

    // Without a terminal, nothing reads the digit converter, and
    // TranslateAllDeferringGlobalSetting throws before running.
    if (fTerminal != nullptr) fTerminal->SetUpstreamProducer(InsertFiltersAfterTranslator(ProducerOf(digits)));
}

void BasicTranslator::AddHeldTokens(std::vector<Token>* held) const {
    Producer const* const stages[] = {fSource,
                                      fTokenizer.stage,
                                      fMeasureUnitSplitter.stage,
                                      fSentenceEnder.stage,
                                      fSentenceRetriever.stage,
                                      fTranslator.stage,
                                      fDigitConverter.stage};
    // Only the source can be null here; the slots always hold a stage after construction.
    for (Producer const* stage : stages)
        if (stage != nullptr) stage->AddHeldTokens(held);
    for (std::vector<Filter*> const& filters : fHookFilters)
        for (Filter const* filter : filters) filter->AddHeldTokens(held);
}

void BasicTranslator::VisitStoredNames(NamedTokenVisitor const& named) const {
    // Only these two stores are visited, so their named tokens can extend what ForgetWrittenTokens
    // keeps; the string store names nothing.
    fSentences.VisitNamedTokens(named);
    fDictSources.VisitNamedTokens(named);
}

void BasicTranslator::ForgetSerials(uint32_t first, uint32_t end) {
    fStrings.Forget(first, end);
    fSentences.Forget(first, end);
    fDictSources.Forget(first, end);
    EraseSerials(fMarkedSerials, first, end);
}

void BasicTranslator::ForgetWrittenTokens(Token sentenceEnd) {
    uint32_t const written = TokenSerialOf(sentenceEnd);
    // The written end token's own serial is forgotten at once, whatever its age.
    ForgetSerials(written, written + 1);

    // Keep the `keep` latest serials: back to the oldest token held, and
    // back to the oldest token an entry stored under a kept serial names.
    TokenCreator& creator = fTokenCreator;
    // keep counts the newest serials to retain. A held token of age 4 makes keep at least 5;
    // tokens of type 0 are skipped.
    uint64_t keep = 0;
    auto const note = [&creator, &keep](Token token) {
        if (TokenTypeOf(token) != 0) keep = std::max<uint64_t>(keep, uint64_t{creator.AgeOf(TokenSerialOf(token))} + 1);
    };
    std::vector<Token> held;
    AddHeldTokens(&held);
    for (Token const token : held) note(token);
    // Raising keep brings more store entries into range, and the tokens they name may raise keep
    // again. Starting with before = keep + 1 forces the first pass, and the loop stops after a
    // pass that leaves keep unchanged.
    for (uint64_t before = keep + 1; before != keep;) {
        before = keep;
        VisitStoredNames([&](uint32_t serial, Token token) {
            if (creator.AgeOf(serial) < keep) note(token);
        });
    }

    // For example, with 100 made and keep 30, released is 70. When keep exceeds Made, the min
    // makes released 0.
    uint64_t const released = creator.Made() - std::min(keep, creator.Made());
    // The counts from Released() + 1 up to released are newly freed. A run stops at
    // kMaxTokenSerial, so the next pass starts from the serial that SerialOf gives past the wrap.
    for (uint64_t count = creator.Released() + 1; count <= released;) {
        // A run of serials up to the largest one, where the count wraps.
        uint32_t const first = TokenCreator::SerialOf(count);
        uint64_t const run = std::min<uint64_t>(released - count + 1, uint64_t{kMaxTokenSerial} - first + 1);
        ForgetSerials(first, static_cast<uint32_t>(first + run));
        count += run;
    }
    // The creator may now hand out the released serials again.
    creator.Release(released);
}

void BasicTranslator::SetOptionsIntoGlobals() {
    if (fTranslator.stage == nullptr) SetEtoJTranslator(nullptr);
    // A fDocument value of exactly 1 is what turns on the third flag.
    fTranslator.stage->SetOptionFlags(fOptions.fUserDictPreferred, fOptions.fPOSPreferred, fOptions.fDocument == 1);
    fDigitConverter.stage->SetMode(fSentenceOptions.fNumericMode);
}

void BasicTranslator::LinkTogetherChainIfNeeded() {
    // fLinked is cleared by every Install and AddHookFilter, so changes made between runs are
    // relinked here.
    if (fLinked) return;
    LinkTogetherChainOnce();
    fLinked = true;
}

void BasicTranslator::TranslateAllDeferringGlobalSetting() {
    LinkTogetherChainIfNeeded();
    // AboutToTranslate runs after linking, so an override sees the connected chain, and it runs
    // before the terminal check.
    AboutToTranslate();
    if (fTerminal == nullptr) throw std::logic_error("translation chain has no terminal stage");
    // ConsumeSome reports whether more is left; the loop has no body of its own.
    while (fTerminal->ConsumeSome()) {
    }
}

void BasicTranslator::TranslateAll() {
    // The options reach the stages before linking, which leaves the stages' option settings in
    // place.
    SetOptionsIntoGlobals();
    TranslateAllDeferringGlobalSetting();
}
