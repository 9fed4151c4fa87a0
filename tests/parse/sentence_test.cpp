// The per-sentence state: options copied in, words taken from the
// preparser, the time limit by speed, and the source texts it gives back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/parse/processor_clock.h"
#include "engine/parse/sentence.h"

namespace {

EnglishTokens const sEnglishTokens;

// FakeTicks is handed to the sentence as its processor clock, so the time-limit test moves time by
// assigning sFakeTicks instead of waiting.
uint32_t sFakeTicks = 0;
uint32_t FakeTicks() { return sFakeTicks; }

TEST(Sentence, CopiesTheOptionsAndNumbersItsTemporaryDictionaries) {
    SentenceUserOptions options;
    options.fSpeed = 40;
    options.fMaxSavedParses = 3;
    options.fFlag = 0;
    options.fProperNounMode = 14;
    options.fThey.SetCPVAL_THEY_TRANS(TheyTransUserOption::kTheyHumanOnly);
    // Auxiliary flags are indexed one below their switch number (compare kSwitchActivateDomain1 -
    // 1 in the next test); this entry is the one the test expects to read back as
    // kSwitchSuppressKReadings.
    options.fAuxiliaryVerbs.fFlags[13] = 1;
    Sentence sentence(options);
    EXPECT_EQ(sentence.Speed(), 40);
    EXPECT_EQ(sentence.GetMaxSavedParses(), 3);
    EXPECT_FALSE(sentence.GlueSwitch());
    EXPECT_EQ(sentence.ProperNounMode(), 14u);
    EXPECT_EQ(sentence.TheyTrans().GetCPVAL_THEY_TRANS(), TheyTransUserOption::kTheyHumanOnly);
    EXPECT_TRUE(sentence.OptionSwitch(Sentence::kSwitchSuppressKReadings));
    EXPECT_TRUE(sentence.OptionSwitch(11));  // on by default
    EXPECT_FALSE(sentence.OptionSwitch(Sentence::kSwitchWordSenseExpertOff));
    EXPECT_FALSE(sentence.OptionSwitch(0));
    EXPECT_FALSE(sentence.OptionSwitch(21));
    EXPECT_EQ(sentence.SpecialDictionary().GetID(), kSpecialDictionaryID);
    EXPECT_EQ(sentence.MissingWordDictionary().GetID(), kMissingWordDictionaryID);
    // SetMaxSavedParses hands back the value it replaces, here the 3 copied from the options.
    EXPECT_EQ(sentence.SetMaxSavedParses(1), 3);
    EXPECT_EQ(sentence.GetMaxSavedParses(), 1);
}

TEST(Sentence, SetPreparsedWordsMarksQuickSentencesAndActivatesDomains) {
    std::vector<PreparsedWord> words(3);
    std::vector<PreparseSense> senses(1);
    senses[0].fKind = PreparseSense::kCapitalSequence;
    senses[0].fLastWord = 2;
    for (bool quick : {false, true}) {
        SentenceUserOptions options;
        // The domain switch is set only in the quick pass, so domain 1 is expected to be active
        // exactly when the sentence is quick.
        options.fAuxiliaryVerbs.fFlags[Sentence::kSwitchActivateDomain1 - 1] = quick;
        Sentence sentence(options);
        // One extra chart word is given, so index 0 finds it and index 5 further down gets an
        // entry with empty text rather than a failure.
        sentence.SetPreparsedWords(words, senses, {ExtraChartWord("zxjCOLON_NOSPACE", 1, 1)}, quick);
        EXPECT_EQ(PGetNumPWords(sentence), 3);
        EXPECT_EQ(sentence.Type(), quick ? Sentence::kQuickSentence : Sentence::kNormalSentence);
        EXPECT_EQ((sentence.Flags() & Sentence::kSkipParsing) != 0, quick);
        EXPECT_EQ(sentence.Domains().GetActiveDomains().Contains(DomainID{1}), quick);
        EXPECT_FALSE(sentence.Domains().IsGeneralMode());
        PreparseSense sense;
        // Only one sense was passed, so index 0 yields it and index 1 reports false.
        ASSERT_TRUE(sentence.PGetPSense(0, &sense));
        EXPECT_EQ(sense.fLastWord, 2);
        EXPECT_FALSE(sentence.PGetPSense(1, &sense));
        EXPECT_EQ(sentence.GetExtraChartWord(0).fText, "zxjCOLON_NOSPACE");
        EXPECT_EQ(sentence.GetExtraChartWord(5).fText, "");
        // After FreePreparseWords both the words and the senses read as empty.
        sentence.FreePreparseWords();
        EXPECT_TRUE(sentence.Words().empty());
        EXPECT_TRUE(sentence.Senses().empty());
    }
}

TEST(Sentence, TheTimeLimitFollowsTheSpeed) {
    struct {
        uint16_t speed;
        // The limit is counted in units of 100 ticks. For speed 40 (limit 30), 2999 ticks after
        // ResetClock are still within it and 3000 are over. Speeds between steps (15) or above 100
        // expect a limit of 0, which never trips, even a million ticks on.
        unsigned limit;
    } const cases[] = {{0, 300}, {10, 300}, {20, 120}, {30, 120}, {40, 30}, {50, 30}, {60, 20},
                       {70, 20}, {80, 20},  {90, 10},  {100, 10}, {15, 0},  {110, 0}, {65535, 0}};
    for (auto const& c : cases) {
        SentenceUserOptions options;
        options.fSpeed = c.speed;
        Sentence sentence(options);
        sentence.SetProcessorClock(&FakeTicks);
        sFakeTicks = 0xFFFFFF00u;  // the clock wraps during the sentence
        sentence.ResetClock();
        EXPECT_FALSE(sentence.TimeLimitExceeded()) << c.speed;
        // The clock starts 256 ticks below wraparound, so most steps cross zero; elapsed time must
        // still come out right under unsigned subtraction.
        sFakeTicks += c.limit * 100 - 1;
        EXPECT_FALSE(sentence.TimeLimitExceeded()) << c.speed;
        sFakeTicks += 1;
        EXPECT_EQ(sentence.TimeLimitExceeded(), c.limit != 0) << c.speed;
        sFakeTicks += 1000000;
        EXPECT_EQ(sentence.TimeLimitExceeded(), c.limit != 0) << c.speed;
    }
}

// The limit counts the processor time the translating thread used: time it
// spends waiting while other work has the machine does not bring it closer.
TEST(Sentence, WaitingDoesNotCountTowardsTheTimeLimit) {
    // ThreadProcessorTicks counts this thread's processor time, so a 400 ms sleep should add fewer
    // than 20 ticks.
    uint32_t const before = ThreadProcessorTicks();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_LT(ThreadProcessorTicks() - before, 20u);

    // A busy thread's count moves.
    uint32_t const start = ThreadProcessorTicks();
    // Volatile keeps the busy loop from being optimised away, so the thread really spends
    // processor time.
    volatile uint64_t sink = 0;
    while (ThreadProcessorTicks() - start < 2) sink = sink + 1;
    EXPECT_GE(ThreadProcessorTicks() - start, 2u);
}

TEST(Sentence, SourceTextsOfWordsShowLineEndsAsBlanks) {
    TokenStringDatabase strings;
    std::vector<Token> tokens;
    auto add = [&](uint32_t serial, EnglishTokens::Type type, wchar_t const* text) {
        Token const token = MakeToken(serial, type);
        if (text != nullptr) strings.Insert(token, text);
        tokens.push_back(token);
        return token;
    };
    // Each token's text goes into the string database under that token, and a null text inserts
    // nothing (the end-of-sentence token).
    Token const first = add(1, EnglishTokens::kWord, L"New");
    add(2, EnglishTokens::kNewline, L"\n");
    add(3, EnglishTokens::kWord, L"York");
    add(4, EnglishTokens::kTokenBreak, L"?");  // not translatable: left out
    add(5, EnglishTokens::kSpace, L" ");
    Token const last = add(6, EnglishTokens::kWord, L"City");
    add(7, EnglishTokens::kEndOfSentence, nullptr);

    Sentence sentence{SentenceUserOptions()};
    sentence.SetSourceTokens(tokens, &strings);
    std::vector<PreparsedWord> words(2);
    words[0].fToken = first;
    words[0].fText = "New";
    words[1].fToken = last;
    words[1].fText = "City";
    sentence.SetPreparsedWords(words, {}, {}, false);
    // The span runs from the first word's token to the last word's token, so the newline in
    // between shows as a blank and the break token is dropped.
    EXPECT_EQ(sentence.MakeETrans(0, 1), L"{New York City}");
    EXPECT_EQ(sentence.MakeETrans(1, 1), L"{City}");
    // An end index past the two words gives empty braces.
    EXPECT_EQ(sentence.MakeETrans(0, 5), L"{}");
    // GetPureE joins the preparsed words' own texts with no separator, so the source tokens
    // between them do not appear.
    EXPECT_EQ(sentence.GetPureE(), L"NewCity");
}

// A word the preparser joined from pieces ("foo_bar", "e.g.") keeps the
// token of its first piece; its source text runs through its last byte.
TEST(Sentence, SourceTextsOfJoinedWordsRunThroughTheirLastPiece) {
    TokenStringDatabase strings;
    std::vector<Token> tokens;
    uint32_t serial = 0;
    for (wchar_t const* text : {L"run", L" ", L"foo", L"_", L"bar", L" ", L"e.g", L"."}) {
        Token const token = MakeToken(++serial, EnglishTokens::kWord);
        strings.Insert(token, text);
        tokens.push_back(token);
    }
    Sentence sentence{SentenceUserOptions()};
    sentence.SetSourceTokens(tokens, &strings);
    std::vector<PreparsedWord> words(3);
    words[0].fToken = tokens[0];
    // fStart and fEnd are offsets into the joined source text run(0-3), blank, foo(4-7), _,
    // bar(8-11), blank, e.g(12-15), .(15-16). Word 1 covers 4 to 11, "foo_bar", and word 2 covers
    // 12 to 16, "e.g.".
    words[0].fEnd = 3;
    words[1].fToken = tokens[2];
    words[1].fStart = 4;
    words[1].fEnd = 11;
    words[2].fToken = tokens[6];
    words[2].fStart = 12;
    words[2].fEnd = 16;
    sentence.SetPreparsedWords(words, {}, {}, false);
    EXPECT_EQ(sentence.MakeETrans(1, 1), L"{foo_bar}");
    EXPECT_EQ(sentence.MakeETrans(0, 1), L"{run foo_bar}");
    // The span ends at the last word's fEnd of 16, so the period token after "e.g" is included.
    EXPECT_EQ(sentence.MakeETrans(1, 2), L"{foo_bar e.g.}");
    EXPECT_EQ(sentence.MakeETrans(0, 0), L"{run}");
}

}  // namespace
