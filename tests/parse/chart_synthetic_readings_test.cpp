// Readings the chart makes for what no dictionary lists: numbers and clock
// values, initials, words in capitals, hyphen and capital sequences, and
// unknown words with the callback that reports them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/missing_word_table.h"
#include "engine/foundation/semantics.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/token_types.h"
#include "engine/parse/preparsed_text.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/sentence_chain.h"

namespace {

EnglishTokens const sEnglishTokens;

using T = EnglishTokens;

// All hand-made words share MakeToken(1, type), with the plain word type unless a case gives
// another.
PreparsedWord Word(std::string const& text, TokenTypeID type = T::kWord) {
    PreparsedWord word;
    word.fText = text;
    word.fToken = MakeToken(1, type);
    return word;
}

// Collects each unknown word the callback reports, with its start offset. Start clears it for
// every new sentence, so each case sees only its own reports.
std::vector<std::pair<std::string, uint16_t>> sReported;
void RecordUnknownWord(std::string const& text, uint16_t start, void*) { sReported.emplace_back(text, start); }

// A sentence with its chart allocated and nothing in it, from the real
// front of the chain or from words made by hand.
class ChartSentence {
public:
    // Runs the real preparser on the text. The sentence gets the chain's tokens and strings, and
    // then its words and senses. fChain is declared first, so it exists before this body uses it.
    explicit ChartSentence(std::string const& text) : fChain(text) {
        PreparsedSentence preparsed;
        PreparseNextSentence(fChain, nullptr, &preparsed);
        fSentence.SetSourceTokens(preparsed.tokens, &fChain.Strings());
        Start(preparsed.words, preparsed.senses);
    }
    // Hand-made words use an empty chain and start with no senses.
    explicit ChartSentence(std::vector<PreparsedWord> const& words) : fChain("") { Start(words, {}); }

    Sentence& S() { return fSentence; }
    ParseChartCreator& Creator() { return fCreator; }
    std::vector<PreparsedWord>& Words() { return fSentence.MutableWords(); }
    Dictionary_EX Special() { return fSentence.SpecialDictionary(); }
    Dictionary_EX Missing() { return fSentence.MissingWordDictionary(); }

    // Gives word w a reading of its own, as a dictionary would.
    void Know(int w) {
        // The reading comes from fKnown, neither the special nor the missing-word dictionary. It
        // has no paraphrase, so in Japanese it shows as an empty part, as in "|{NASA}".
        FinePOS_EX const fp = fKnown.CreateNewEntry(Words()[w].fText).CreateNewFinePOS();
        fCreator.FillChartEntry(fp, w, 0, false);
    }
    void KnowAllBut(int unknown) {
        for (int w = 0; w < static_cast<int>(Words().size()); ++w)
            if (w != unknown) Know(w);
    }

    std::vector<FinePOS_EX> Readings(int d, int e) {
        std::vector<FinePOS_EX> readings;
        for (ParseChartEntry const& entry : fSentence.Chart().Cell(d, e).entries)
            readings.push_back(fSentence.Chart().FinePOSOf(entry));
        return readings;
    }
    // The readings' Japanese, joined by "|".
    std::wstring Japanese(int d, int e) {
        std::wstring joined;
        std::vector<FinePOS_EX> const readings = Readings(d, e);
        for (std::size_t i = 0; i < readings.size(); ++i) {
            FinePOS_EX const& fp = readings[i];
            if (i != 0) joined += L"|";
            auto const paraphrases = fp.GetParaphraseIterator();
            if (!paraphrases.IsAtEnd()) joined += DecodeSJISLenient((*paraphrases).GetCookedTranslation());
        }
        return joined;
    }
    // The dictionaries the readings of the cell belong to, one for all.
    unsigned DictionaryOf(int d, int e) {
        // Returns 0 both for an empty cell and for readings from more than one dictionary. Callers
        // check that the cell is non-empty first.
        unsigned id = 0;
        for (FinePOS_EX const& fp : Readings(d, e)) {
            unsigned const own = Dictionary_EX(fp.GetEntry().GetDictionary()).GetID();
            if (id != 0 && id != own) return 0;
            id = own;
        }
        return id;
    }

private:
    void Start(std::vector<PreparsedWord> const& words, std::vector<PreparseSense> const& senses) {
        fSentence.SetPreparsedWords(words, senses, {}, false);
        fSentence.Chart().Allocate(words.size());
        // The callback is registered with no user data and the report list is cleared, both before
        // any maker runs.
        sReported.clear();
        fSentence.SetUnknownWordCallback(RecordUnknownWord, nullptr);
    }

    SentenceChain fChain;
    Sentence fSentence{SentenceUserOptions()};
    ParseChartCreator fCreator{&fSentence};
    Dictionary_EX_Temporary fKnown;
};

TEST(SyntheticReadings, NumbersReadAsTheirKindsAndNothingWithoutADigit) {
    struct Case {
        std::string text;
        TokenTypeID type;
        bool made;
        std::wstring japanese;
    } const cases[] = {
        {"12-34", T::kNumberSequence, true, L"１２{-}３４"},
        {"-12", T::kNumberSequence, false, L""},
        {"12-", T::kNumberSequence, false, L""},
        {"21st", T::kWord, true, L"２１ 番目"},
        {"3rd", T::kWord, true, L"３ 番目"},
        {"1,000th", T::kWord, true, L"１,０００ 番目"},
        {"21th", T::kWord, true, L"２１ 番目"},  // any number before "th"
        {"22rd", T::kWord, false, L""},
        {"5st", T::kWord, false, L""},
        {",th", T::kWord, false, L""},
        // A number is also a decimal number, which a unit word may scale.
        {"1999", T::kNumber, true, L"１９９９ 年|１９９９|１９９９"},
        // A full-width space ends it.
        {"1999\x81\x40", T::kNumber, true, L"１９９９\u3000 年|１９９９\u3000|１９９９\u3000"},
        {"3000", T::kNumber, true, L"３０００|３０００"},
        {"1,000.5", T::kNumber, true, L"１,０００.５|１,０００.５"},
        {"1.2.3", T::kNumber, false, L""},  // a version, kept as written
        {std::string(80, '9'), T::kNumber, true, std::wstring(80, L'９') + L"|" + std::wstring(80, L'９')},
        {"12a", T::kWord, false, L""},
        {",", T::kWord, false, L""},
        {",,", T::kWord, false, L""},
    };
    // Each case is a single word at index 0 with the special dictionary. The return value tells
    // whether any reading was made, and an empty expected string means the cell stays empty. For
    // example, "1999" gets three readings, one with 年, while "3000" gets two, and 80 nines are
    // still read in full.
    for (Case const& c : cases) {
        ChartSentence chart({Word(c.text, c.type)});
        EXPECT_EQ(chart.Creator().CreateNumericEntries(chart.Words()[0], 0, chart.Special()), c.made) << c.text;
        EXPECT_EQ(chart.Japanese(0, 0), c.japanese) << c.text;
    }
}

TEST(SyntheticReadings, NumbersTheSplitterTookAmOrPmFromAreHoursBelow25AndMinutes) {
    ChartSentence chart("We met at 10pm and 30PM.");
    // The splitter has taken "pm" and "PM" off, leaving the numbers at word indices 3 and 6.
    ASSERT_EQ(chart.Words()[3].fText, "10");
    ASSERT_EQ(chart.Words()[6].fText, "30");
    for (int w : {3, 6}) EXPECT_TRUE(chart.Creator().CreateNumericEntries(chart.Words()[w], w, chart.Special()));
    // 10 gets both an hour (時) and a minute (分) reading, while 30, not below 25, is only minutes.
    EXPECT_EQ(chart.Japanese(0, 3), L"１０ 時|１０ 分");
    EXPECT_EQ(chart.Japanese(0, 6), L"３０ 分");
}

TEST(SyntheticReadings, UncoveredWordsTakeTheFirstMakerThatFitsAndOnlyTheUnknownAreReportedAndCounted) {
    struct Case {
        PreparsedWord word;
        unsigned dictionary;
        bool reported;
        uint16_t counted;
        std::wstring japanese;  // empty: not compared
    } const cases[] = {
        {Word("1999", T::kNumber), kSpecialDictionaryID, false, 0, L"１９９９ 年|１９９９|１９９９"},
        {Word("X.Y."), kMissingWordDictionaryID, false, 0, L"zxqUSE_SURFACE_FORM"},
        {Word("www.example.com", T::kInternetName), kSpecialDictionaryID, false, 0, L"zxqUSE_SURFACE_FORM"},
        {Word("555-1234", T::kPhoneNumber), kSpecialDictionaryID, false, 0, L"５５５{-}１２３４"},
        {Word("12a"), kSpecialDictionaryID, true, 0, L"zxqUSE_SURFACE_FORM"},
        // A file name or identifier is a name written as it stands, not a
        // guess at a verb or an adjective; a mark at either end makes none.
        {Word("config.h"), kSpecialDictionaryID, true, 0, L"zxqUSE_SURFACE_FORM"},
        {Word("foo_bar"), kSpecialDictionaryID, true, 0, L"zxqUSE_SURFACE_FORM"},
        {Word("glorb."), kMissingWordDictionaryID, true, 1, L""},
        {Word("_glorb"), kMissingWordDictionaryID, true, 1, L""},
        {Word("glorb"), kMissingWordDictionaryID, true, 1, L""},
    };
    // The word under test sits between two known words, "see" and "now". The return value counts
    // only words given to the missing-word dictionary. For example, "12a" is reported but not
    // counted, and it reads as its surface form in the special dictionary.
    for (Case const& c : cases) {
        ChartSentence chart({Word("see"), c.word, Word("now")});
        chart.KnowAllBut(1);
        EXPECT_EQ(chart.Creator().GenerateMissingWordEntries(chart.Words(), chart.Special(), chart.Missing()),
                  c.counted)
            << c.word.fText;
        EXPECT_EQ(sReported.size(), c.reported ? 1u : 0u) << c.word.fText;
        ASSERT_FALSE(chart.Readings(0, 1).empty()) << c.word.fText;
        EXPECT_EQ(chart.DictionaryOf(0, 1), c.dictionary) << c.word.fText;
        if (!c.japanese.empty()) {
            EXPECT_EQ(chart.Japanese(0, 1), c.japanese) << c.word.fText;
        }
        // Neither neighbouring known word may gain a reading from the makers.
        for (int w : {0, 2}) EXPECT_EQ(chart.Readings(0, w).size(), 1u) << "a known word got more";
    }
}

TEST(SyntheticReadings, AnUnknownWordIsReportedWithItsByteOffsetInTheSentence) {
    ChartSentence chart("I saw a glorb.");
    ASSERT_EQ(chart.Words()[3].fText, "glorb");
    chart.KnowAllBut(3);
    EXPECT_EQ(chart.Creator().GenerateMissingWordEntries(chart.Words(), chart.Special(), chart.Missing()), 1);
    ASSERT_EQ(sReported.size(), 1u);
    // The offset is in bytes from the start of the sentence: "I" at 0, "saw" at 2, "a" at 6, and
    // "glorb" at 8.
    EXPECT_EQ(sReported[0], std::make_pair(std::string("glorb"), uint16_t{8}));
    EXPECT_FALSE(chart.Readings(0, 3).empty());
    EXPECT_EQ(chart.DictionaryOf(0, 3), kMissingWordDictionaryID);
}

// A covered word that begins with a capital only a lower-case form matched
// may still be a name; a common word at the start of a sentence is not.
TEST(SyntheticReadings, ACapitalisedWordKnownOnlyInLowerCaseGetsNameReadings) {
    struct Case {
        std::string text;
        uint8_t flags;
        bool more;
    } const cases[] = {
        {"Smith", PreparsedWord::kMatchedLowerCase, true},    {"The", PreparsedWord::kMatchedLowerCase, false},
        {"Smith", PreparsedWord::kMatchedCapitalised, false}, {"Smith", PreparsedWord::kAllCapitalReading, false},
        {"smith", PreparsedWord::kMatchedLowerCase, false},
    };
    // Only a capitalised word that matched in lower case gains readings. "The" is a common word,
    // "Smith" matched as capitalised or already read in capitals is covered, and lower-case
    // "smith" does not qualify. None of these is reported or counted.
    for (Case const& c : cases) {
        PreparsedWord word = Word(c.text);
        word.fFlags = c.flags;
        ChartSentence chart({word});
        chart.Know(0);
        EXPECT_EQ(chart.Creator().GenerateMissingWordEntries(chart.Words(), chart.Special(), chart.Missing()), 0);
        EXPECT_EQ(chart.Readings(0, 0).size() > 1, c.more) << c.text;
        EXPECT_TRUE(sReported.empty());
    }
    // A capitalised identifier stays one.
    ChartSentence chart({Word("R2D2")});
    chart.Know(0);
    chart.Creator().CreateUppercaseTemporaryEntries(chart.Words()[0], 0, chart.Missing());
    // The known reading has no paraphrase and comes first, then the surface-form reading, hence
    // the leading "|".
    EXPECT_EQ(chart.Japanese(0, 0), L"|zxqUSE_SURFACE_FORM");
}

TEST(SyntheticReadings, InitialsAreCapitalsEachFollowedByAPeriod) {
    PreparsedWord spaced = Word("J.R");
    spaced.fFlags2 = PreparsedWord::kWhiteFollows;
    struct Case {
        std::vector<PreparsedWord> words;
        bool made;
    } const cases[] = {
        {{Word("J.R"), Word(".")}, true},
        {{spaced, Word(".")}, false},
        {{Word("J.R")}, false},
        {{Word("X.Y.")}, true},
        {{Word("X.Y.Z"), Word(".")}, true},
        {{Word("X.y.")}, false},
        {{Word("X.")}, false},
    };
    // The next word is passed only when there is one, and a null next word leaves "J.R" without
    // its closing period. White space after "J.R", a lower-case letter in "X.y.", and a lone "X."
    // also make nothing.
    for (Case const& c : cases) {
        ChartSentence chart(c.words);
        PreparsedWord const* next = c.words.size() > 1 ? &chart.Words()[1] : nullptr;
        EXPECT_EQ(chart.Creator().CreateInitialSequenceEntries(chart.Words()[0], 0, next, chart.Missing()), c.made)
            << c.words[0].fText;
        if (!c.made) continue;
        FinePOS_EX const fp = chart.Readings(0, 0).at(0);
        EXPECT_EQ(chart.DictionaryOf(0, 0), kMissingWordDictionaryID);
        Dict_Semantics_E_Source const semantics = (*fp.GetParaphraseIterator()).GetSemantics();
        // Initials get the semantics built from that noun text, which differs from the default
        // proper-noun semantics.
        EXPECT_TRUE(semantics.records[0] ==
                    ConvertNounSemanticsFromText("N human product organization all").records[0]);
        EXPECT_FALSE(semantics.records[0] == GetDefaultProperNounSemantics().records[0]);
    }
}

TEST(SyntheticReadings, WordsInCapitalsAreNamesUnlessThreeOrMoreStandTogether) {
    struct Case {
        char const* text;
        std::vector<int> named;
    } const cases[] = {
        {"NASA said it.", {0}},
        {"THE UNITED NATIONS met.", {}},
        {"US NAVY said it.", {0, 1}},
    };
    // "NASA" stands alone, and "US NAVY" has two capital words together, so each is named. The
    // three words of "THE UNITED NATIONS" get none. Every named word also gets the all-capital
    // flag and is reported once.
    for (Case const& c : cases) {
        ChartSentence chart(c.text);
        chart.Creator().CreateAllCapWordEntries(chart.Words(), chart.Special());
        std::vector<int> named;
        for (int w = 0; w < static_cast<int>(chart.Words().size()); ++w) {
            EXPECT_EQ(chart.Words()[w].Has(PreparsedWord::kAllCapitalReading), !chart.Readings(0, w).empty());
            if (!chart.Readings(0, w).empty()) named.push_back(w);
        }
        EXPECT_EQ(named, c.named) << c.text;
        EXPECT_EQ(sReported.size(), c.named.size()) << c.text << ": each was unknown before";
    }
    ChartSentence chart("NASA said it.");
    chart.Know(0);
    chart.Creator().CreateAllCapWordEntries(chart.Words(), chart.Special());
    // With word 0 already known, the capital reading "{NASA}" is added after the known reading,
    // and nothing is reported.
    EXPECT_EQ(chart.Japanese(0, 0), L"|{NASA}");
    EXPECT_TRUE(sReported.empty());
    // Its own reading covers it: it is neither unknown nor read again as a name.
    chart.KnowAllBut(0);
    // The two readings already cover word 0, so it is not counted as missing, and no third reading
    // is added.
    EXPECT_EQ(chart.Creator().GenerateMissingWordEntries(chart.Words(), chart.Special(), chart.Missing()), 0);
    EXPECT_EQ(chart.Readings(0, 0).size(), 2u);
}

TEST(SyntheticReadings, HyphenMarksBecomeSensesOfNumericOrWordKind) {
    // Marks one hyphen sequence as beginning at the first word and ending at the last. The
    // unmarked "a-b" case shows that without these marks no sense is made.
    auto const marked = [](std::vector<PreparsedWord> words) {
        ++words.front().fHyphenSequencesBegun;
        ++words.back().fHyphenSequencesEnded;
        return words;
    };
    struct Case {
        std::vector<PreparsedWord> words;
        std::vector<uint32_t> kinds;
    } const cases[] = {
        {marked({Word("well"), Word("-"), Word("known")}), {PreparseSense::kHyphenSequence}},
        {marked({Word("F"), Word("-"), Word("16")}), {PreparseSense::kNumericHyphenSequence}},
        {marked({Word("3"), Word("-"), Word("D")}), {PreparseSense::kNumericHyphenSequence}},
        {marked({Word("3"), Word("-"), Word("Dee")}), {PreparseSense::kHyphenSequence}},
        {marked({Word("#"), Word("-"), Word("b")}), {}},
        {{Word("a"), Word("-"), Word("b")}, {}},
    };
    // According to the cases, "F-16" and "3-D" give the numeric kind, while "3-Dee" and
    // "well-known" give the word kind. "#-b" gives no sense even when marked.
    for (Case const& c : cases) {
        ChartSentence chart(c.words);
        chart.Creator().MakeHyphenSeqs(chart.Words());
        std::vector<uint32_t> kinds;
        for (PreparseSense const& sense : chart.S().Senses()) kinds.push_back(sense.fKind);
        EXPECT_EQ(kinds, c.kinds) << c.words[0].fText << c.words[2].fText;
    }
}

TEST(SyntheticReadings, SequencesWeighTheirWordsAndHyphenReadingsFillOnlyEmptyCells) {
    // Half of each multi-word assignment's p value. The checks below multiply it by 3 for the
    // hyphen reading and by 2 for the capital one.
    short const hyphenP = FindMWAssignment("N_HYPHEN")->pValue / 2;
    short const capitalP = FindMWAssignment("N_CAPSEQ")->pValue / 2;

    ChartSentence hyphens("It is a well-known fact.");
    hyphens.Creator().MakeHyphenSeqs(hyphens.Words());
    ASSERT_EQ(hyphens.S().Senses().size(), 1u);
    // "well-known" covers words 3 to 5 of the sentence, so its readings are in cell (2, 5).
    EXPECT_EQ(hyphens.S().Senses()[0].fMarker, "{well-known}");
    hyphens.Creator().HandleSenses(hyphens.Special());
    std::vector<FinePOS_EX> const readings = hyphens.Readings(2, 5);
    ASSERT_EQ(readings.size(), 5u);
    EXPECT_EQ(readings[0].GetPValue(), hyphenP * 3);
    // All five readings share one entry with the headword "(hyphenseq)".
    EXPECT_EQ(readings[0].GetEntry(), readings[4].GetEntry()) << "one shared entry";
    EXPECT_EQ(readings[0].GetEntry().GetSrcText(), "(hyphenseq)");
    EXPECT_TRUE(hyphens.Creator().ForcedUnits().empty());
    hyphens.Creator().HandleSenses(hyphens.Special());
    EXPECT_EQ(hyphens.Readings(2, 5).size(), 5u) << "the cell has readings: none are added";

    ChartSentence capitals("He lives in New York City.");
    // Here the preparser itself made the capital-sequence sense for "New York City", without any
    // MakeHyphenSeqs call, and HandleSenses puts one reading in cell (2, 5) and flags the cell.
    ASSERT_EQ(capitals.S().Senses().size(), 1u);
    capitals.Creator().HandleSenses(capitals.Special());
    ASSERT_EQ(capitals.Readings(2, 5).size(), 1u);
    EXPECT_EQ(capitals.Readings(2, 5)[0].GetPValue(), capitalP * 2);
    EXPECT_TRUE(capitals.S().Chart().Cell(2, 5).Has(PCHART_CELL::kCapitalSequence));
}

TEST(SyntheticReadings, DoctoredPValuesSaturateAtBothEnds) {
    struct Case {
        short p;
        int k;
        short doctored;
    } const cases[] = {{-512, 2, -1024}, {-512, 100, -32768}, {20000, 2, 32767}, {-300, 0, 0}};
    Dictionary_EX_Temporary dictionary;
    // Trace of the cases: -512 × 2 = -1024 fits. -512 × 100 = -51200 saturates to -32768. 20000 ×
    // 2 = 40000 saturates to 32767. Any p times 0 gives 0.
    for (Case const& c : cases) {
        FinePOS_EX fp = dictionary.CreateNewEntry("x").CreateNewFinePOS();
        fp.SetPValue(c.p);
        DoctorPValueForSynthesizedMultiWordEntries(fp, c.k);
        EXPECT_EQ(fp.GetPValue(), c.doctored) << c.p << " x " << c.k;
    }
}

}  // namespace
