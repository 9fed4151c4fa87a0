/*
 * Runs the normal translation road, a QWEJBTranslator reading from a memory source and writing to
 * a memory sink and a post-edit record, and checks what comes out. Road bundles these parts and
 * clears gStop, so each run starts without a stop. Glossary filters hooked before the translator
 * force known Japanese for a word, so the tests can predict the sink's text and the post-edit
 * words and entries exactly. Other tests check how progress notices are paced, that token serials
 * come round again past kMaxTokenSerial, that a source may hand out its text in pieces, and that a
 * stopped or terminated road throws UserCanceledException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/pipeline/glossary_filter.h"
#include "engine/pipeline/qwejb_translator.h"
#include "engine/pipeline/translation_globals.h"
#include "engine/pipeline/user_canceled.h"
#include "chunk_source.h"

namespace {

// Notices with a chosen frequency, counted.
class CountingProgress : public SimpleTranslationProgress {
public:
    explicit CountingProgress(float frequency) : fFrequency(frequency) {}
    void get_NotificationFrequency(float* out) const override { *out = fFrequency; }
    // The base class still counts the bytes, so GetRatio can reach 100 while every notice is
    // counted.
    void NoteBytesProcessed(int processed) override {
        SimpleTranslationProgress::NoteBytesProcessed(processed);
        ++fNotices;
    }
    float fFrequency;
    int fNotices = 0;
};

// A normal road whose serial counter a test can reach.
class CountedTranslator : public QWEJBTranslator {
public:
    using QWEJBTranslator::QWEJBTranslator;
    // Lets a test set the serial counter before a run and read its Made and Released counts after
    // it.
    TokenCreator& Creator() { return *GetTokenCreator(); }
};

// Members are built in declaration order, so source, sink, options and postEdit all exist before
// translator takes their addresses; translator must stay last.
struct Road {
    explicit Road(std::string const& text, SimpleTranslationProgress* progress = nullptr,
                  MemoryTranslationSource* from = nullptr)
        : translator(from != nullptr ? from : &source, &sink, progress, BasicTranslationOptions(), &postEdit) {
        source.SpecifySourceText(static_cast<int>(text.size()), text.data());
        // Cleared because an earlier test may have left a stop set.
        gStop = 0;
    }
    MemoryTranslationSource source;
    MemoryTranslationSink sink;
    BasicTranslationOptions options;
    CPostEdit postEdit{&options};
    CountedTranslator translator;
};

// The glossary's Japanese for "dog" in every sentence, so that each has
// dictionary sources and the last leaves post-edit spans.
std::string DogSentences(int count) {
    std::string text;
    // With a count of 2 the text is "Sentence 0 has the dog in it. Sentence 1 has the dog in it.
    // ", each sentence followed by a blank.
    for (int n = 0; n < count; ++n) text += "Sentence " + std::to_string(n) + " has the dog in it. ";
    return text;
}

TEST(NormalRoad, AGlossaryFilterOnTheHookBeforeTheTranslatorShowsInTextAndPostEditSpans) {
    Road road("The dog runs.");
    TokenDictSource reading;
    reading.fDictionaryID = 10000;
    reading.fJapanesePOS = 5;
    reading.fTranslationLength = 3;
    reading.fEnglishPOS = 22;
    GlossaryFilter glossary(L"dog", L"\x72AC", reading, &road.translator.GetDictSourceDatabase());
    road.translator.AddHookFilter(BasicTranslator::kBeforeTranslator, &glossary);
    road.translator.TranslateAll();

    // The sink holds the two Shift-JIS bytes of the glossary's output in place of "dog"; the
    // source size stays 13, the length of the English text.
    EXPECT_EQ(road.sink.ReferTranslatedText(), "The \x8C\xA2 runs.");
    EXPECT_EQ(road.sink.GetTranslatrSourceSize(), 13);
    ASSERT_EQ(road.postEdit.fSourceWords.size(), 1u);
    ASSERT_EQ(road.postEdit.fTargetWords.size(), 1u);
    ASSERT_EQ(road.postEdit.fEntries.size(), 1u);
    Word_X const& source = road.postEdit.fSourceWords[0];
    Word_X const& target = road.postEdit.fTargetWords[0];
    // "The " is 4 bytes, so the source word starts at 4 with length 3 and part of speech 22 from
    // fEnglishPOS; entry 0 is the first entry.
    EXPECT_EQ(std::vector<uint32_t>({source.start, source.length, source.pos, source.entry}),
              std::vector<uint32_t>({4, 3, 22, 0}));
    // The target also starts at byte 4 but is 2 bytes long, with part of speech 5 taken from
    // fJapanesePOS.
    EXPECT_EQ(std::vector<uint32_t>({target.start, target.length, target.pos, target.entry}),
              std::vector<uint32_t>({4, 2, 5, 0}));
    EXPECT_EQ(road.postEdit.fEntries[0].dictionary, 10000);
    EXPECT_EQ(road.postEdit.fEntries[0].translationLength, 3u);

    std::vector<PostIF> info;
    // Given both texts, the post-edit record yields one item, placed at target byte 4 and naming
    // dictionary 10000.
    road.postEdit.GetPostInfo(info, "The dog runs.", "The \x8C\xA2 runs.");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].targetStart, 4u);
    EXPECT_EQ(info[0].entryDictionary, 10000);
}

TEST(NormalRoad, AReadingWithoutOutputTextHasASourceWordButNoTargetWordOrEntry) {
    Road road("The cat saw the dog.");
    TokenDictSource reading;
    reading.fDictionaryID = 0xFFFE;  // read back sign-extended
    GlossaryFilter silent(L"cat", L"", reading, &road.translator.GetDictSourceDatabase());
    GlossaryFilter dog(L"dog", L"\x72AC", reading, &road.translator.GetDictSourceDatabase());
    road.translator.AddHookFilter(BasicTranslator::kBeforeTranslator, &silent);
    road.translator.AddHookFilter(BasicTranslator::kBeforeTranslator, &dog);
    road.translator.TranslateAll();

    // The cat's empty output leaves the blanks on both sides of it, hence two blanks after "The".
    EXPECT_EQ(road.sink.ReferTranslatedText(), "The  saw the \x8C\xA2.");
    ASSERT_EQ(road.postEdit.fSourceWords.size(), 2u);
    ASSERT_EQ(road.postEdit.fTargetWords.size(), 1u);
    ASSERT_EQ(road.postEdit.fEntries.size(), 1u);
    // The word without Japanese names no entry, so it cannot take the next
    // word's.
    EXPECT_EQ(road.postEdit.fSourceWords[0].start, 4u);
    EXPECT_EQ(road.postEdit.fSourceWords[0].entry, Word_X::kNoEntry);
    // "The cat saw the " is 16 bytes, and "The  saw the " is 13, which is where the target word
    // starts.
    EXPECT_EQ(road.postEdit.fSourceWords[1].start, 16u);
    EXPECT_EQ(road.postEdit.fSourceWords[1].entry, 0u);
    EXPECT_EQ(road.postEdit.fTargetWords[0].start, 13u);
    EXPECT_EQ(road.postEdit.fEntries[0].dictionary, -2);
}

TEST(NormalRoad, ProgressNoticesArePacedAndTheLastIsAtTheEnd) {
    struct {
        char const* what;
        float frequency;
        int notices;
    } const cases[] = {
        {"no fixed interval: one per sentence and one at the end", -1.0f, 4},
        {"a long interval: the first sentence and the end", 1.0e6f, 2},
        {"an undefined frequency counts as none", std::nanf(""), 4},
    };
    for (auto const& c : cases) {
        CountingProgress progress(c.frequency);
        std::string const text = "One. Two \x82\xA0\x82\xA2 here. Three.";
        // The total is counted in decoded characters, so the two-byte pair counts as 2 characters;
        // a ratio of 100 shows the translator reports in that same unit.
        progress.SetTotalSize(static_cast<int>(DecodeSJISLenient(text).size()));
        Road road(text, &progress);
        road.translator.TranslateAll();
        EXPECT_EQ(progress.fNotices, c.notices) << c.what;
        EXPECT_EQ(progress.GetRatio(), 100) << c.what;
    }
}

// Each written sentence's tokens are forgotten, so a run keeps a sentence's
// worth of tokens whatever the length of its text, and their serials come
// round again after the largest: a text that needs more serials than there
// are translates the same.
TEST(NormalRoad, WrittenSentencesAreForgottenAndTheirSerialsComeRoundAgain) {
    std::string const text = DogSentences(400);
    struct Run {
        std::string output;
        std::vector<uint32_t> lastSentenceSpans;
        uint64_t made = 0;
        uint64_t kept = 0;
        uint32_t lastSerial = 0;
    };
    auto const translate = [&text](uint32_t firstSerials) {
        Road road(text);
        GlossaryFilter glossary(L"dog", L"\x72AC", TokenDictSource(), &road.translator.GetDictSourceDatabase());
        road.translator.AddHookFilter(BasicTranslator::kBeforeTranslator, &glossary);
        // Set before the run, so the first token made takes this serial.
        road.translator.Creator() = firstSerials;
        road.translator.TranslateAll();
        Run run;
        run.output = road.sink.ReferTranslatedText();
        for (Word_X const& word : road.postEdit.fSourceWords) run.lastSentenceSpans.push_back(word.start);
        for (Word_X const& word : road.postEdit.fTargetWords) run.lastSentenceSpans.push_back(word.start);
        TokenCreator const& creator = road.translator.Creator();
        // Made counts only this run's serials; Made minus Released is the number of tokens still
        // alive at the end.
        run.made = creator.Made() - firstSerials;
        run.kept = creator.Made() - creator.Released();
        run.lastSerial = creator;
        return run;
    };
    Run const plain = translate(0);
    // Starting 1000 below the largest serial makes the counter pass it early in the run.
    Run const wrapped = translate(kMaxTokenSerial - 1000);

    std::string expected;
    for (int n = 0; n < 400; ++n) expected += "Sentence " + std::to_string(n) + " has the \x8C\xA2 in it. ";
    EXPECT_EQ(plain.output, expected);
    EXPECT_EQ(wrapped.output, plain.output);
    EXPECT_EQ(wrapped.lastSentenceSpans, plain.lastSentenceSpans);
    // " has the dog": the blank before the last sentence leads it.
    EXPECT_EQ(plain.lastSentenceSpans, (std::vector<uint32_t>{22, 22}));
    // Over 15,000 serials made, at most a few sentences' worth kept.
    EXPECT_GT(plain.made, 15000u);
    EXPECT_LT(plain.kept, 1500u);
    EXPECT_LT(wrapped.kept, 1500u);
    EXPECT_EQ(wrapped.made, plain.made);
    // A last serial below the number made shows the counter came round instead of stopping.
    EXPECT_LT(wrapped.lastSerial, plain.made);
}

TEST(NormalRoad, ASourceMayHandOutItsTextInPieces) {
    // Two-byte characters on either side of the cuts; one piece is empty
    // only at the end.
    std::string const text = "One \x82\xA0. Two\x82\xA2 here. Three.";
    std::vector<std::size_t> characters;
    // One piece per character: a 0x82 lead byte starts a two-byte character, so "One " gives four
    // pieces of 1 and then one of 2.
    for (std::size_t i = 0; i < text.size(); i += characters.back())
        characters.push_back(static_cast<unsigned char>(text[i]) == 0x82 ? 2 : 1);
    struct {
        char const* what;
        std::vector<std::size_t> lengths;
    } const cases[] = {
        {"whole", {text.size()}},
        {"cut after a two-byte character", {6, 10}},
        {"a character a piece", characters},
    };
    for (auto const& c : cases) {
        ChunkSource source(text, c.lengths);
        SimpleTranslationProgress progress;
        progress.SetTotalSize(static_cast<int>(DecodeSJISLenient(text).size()));
        // The road's own text is empty; all the text comes from the chunked source.
        Road road("", &progress, &source);
        road.translator.TranslateAll();
        EXPECT_EQ(road.sink.ReferTranslatedText(), text) << c.what;
        // Counted in decoded characters, not bytes.
        EXPECT_EQ(road.translator.GetInputCharactersTranslated(), DecodeSJISLenient(text).size()) << c.what;
        EXPECT_EQ(progress.GetRatio(), 100) << c.what;
        // Read until it handed out nothing, and not again.
        EXPECT_EQ(source.fEmptyReads, 1) << c.what;
    }
}

TEST(NormalRoad, TerminatedOrStoppedRoadsRefuseToGoOn) {
    Road road("One. Two.");
    // A stop already set when the run begins throws at once.
    gStop = 1;
    EXPECT_THROW(road.translator.TranslateAll(), UserCanceledException);
    gStop = 0;
    // Terminate alone keeps the road refusing, even with gStop cleared.
    road.translator.Terminate();
    EXPECT_THROW(road.translator.TranslateAll(), UserCanceledException);
}

}  // namespace
