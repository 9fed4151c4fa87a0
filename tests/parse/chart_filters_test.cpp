// The chart passes that drop readings (missing particles, disabled or
// alternate-only paraphrases), register S-words, give technical readings
// system semantics and count subject domains, over small charts of readings
// from temporary dictionaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/foundation/atom_databases.h"
#include "engine/foundation/dictionary_learning.h"
#include "engine/foundation/pos_codes.h"
#include "engine/foundation/temporary_dictionary.h"
#include "engine/parse/chart_domains.h"
#include "engine/parse/chart_filters.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/particle_registry.h"
#include "engine/parse/sentence.h"

namespace {

// Dictionary ID given to the system dictionaries. The inheritance tests tell the two dictionaries
// apart by comparing a reading's dictionary ID with kTechnical, so the two IDs must differ.
constexpr unsigned short kSystem = 1;
constexpr unsigned short kTechnical = 100;
// Part-of-speech code used only for the reading of the second word in the particle test. That
// reading just needs to be a separate reading whose feature sets can be set.
constexpr POS_E_Source kPrep{201};

// Returns a fresh, empty temporary dictionary by value with the given ID. Each case builds its
// own, so readings from one case never reach the next.
Dictionary_EX_Temporary DictionaryNumbered(unsigned short id) {
    Dictionary_EX_Temporary dictionary;
    dictionary.SetID(id);
    return dictionary;
}

// A noun-like one-slot record of the atoms.
Dict_Semantics_E_Source NounSemantics(std::vector<uint16_t> const& atoms) {
    // Only records[0] is written, and the atoms are copied index by index with no bounds check.
    // Callers must pass no more atoms than one record holds, which is why the span test splits its
    // atoms into groups of 10.
    Dict_Semantics_E_Source semantics;
    semantics.records[0].flags = SemanticRecord::kOneSlot | SemanticRecord::kNounLike;
    for (std::size_t i = 0; i < atoms.size(); ++i) semantics.records[0].atoms[i] = atoms[i];
    return semantics;
}

// Consecutive atom numbers from first, e.g. AtomsFrom(100, 12) gives 100 through 111.
std::vector<uint16_t> AtomsFrom(uint16_t first, uint16_t count) {
    std::vector<uint16_t> atoms;
    for (uint16_t i = 0; i < count; ++i) atoms.push_back(static_cast<uint16_t>(first + i));
    return atoms;
}

// A new reading of `headword` with one paraphrase per Japanese text.
FinePOS_EX AddReading(Dictionary_EX dictionary, std::string const& headword, POS_E_Source pos,
                      std::vector<std::string> const& japanese = {"x"}) {
    // Each call makes a new entry even for a headword already present. That is how the inheritance
    // tests put several separate readings of "mouse" into one dictionary.
    FinePOS_EX fp = dictionary.CreateNewEntry(headword).CreateNewFinePOS();
    fp.SetFinePOS(pos);
    for (std::string const& text : japanese) fp.CreateNewParaphrase().SetCookedTranslation(text);
    return fp;
}

// The particle filter inspects all three feature sets, so each case sets the three explicitly,
// with "" for an unused set.
void SetFeatureSets(FinePOS_EX fp, char const* first, char const* second, char const* third) {
    FeatureSets_E_Source sets;
    sets.SetSet(0, first);
    sets.SetSet(1, second);
    sets.SetSet(2, third);
    fp.SetFeatureSets(sets);
}

// Applies the same semantics to every paraphrase of the reading, not just the first.
void SetSemantics(FinePOS_EX const& fp, Dict_Semantics_E_Source const& semantics) {
    for (auto paraphrases = fp.GetParaphraseIterator(); !paraphrases.IsAtEnd(); ++paraphrases)
        (*paraphrases).SetSemantics(semantics);
}

// Dereferences the iterator without checking IsAtEnd, so the reading must have at least one
// paraphrase. AddReading's default of {"x"} guarantees one.
Paraphrase_EX FirstParaphrase(FinePOS_EX const& fp) { return *fp.GetParaphraseIterator(); }

DictionaryLearningInterface_<FinePOS_EX, Paraphrase_EX>& LearningOf(Dictionary_EX const& dictionary) {
    // Returns the learning interface by reference, so the tests can record a learning value per
    // paraphrase of a reading.
    return *dictionary.GetDictionaryLearningInterface(false);
}

// A sentence of the given words with an empty chart, and the chart builder.
class Chart {
public:
    // Each word gets only its text. The chart is allocated to the word count before any reading is
    // added, because Add and Readings index into it.
    explicit Chart(std::vector<std::string> const& words) {
        std::vector<PreparsedWord> preparsed(words.size());
        for (std::size_t i = 0; i < words.size(); ++i) preparsed[i].fText = words[i];
        fSentence.SetPreparsedWords(preparsed, {}, {}, false);
        fSentence.Chart().Allocate(words.size());
    }

    // Adds a reading over words first..first+d.
    void Add(FinePOS_EX const& fp, int first, int d = 0) { fCreator.FillChartEntry(fp, first, d, false); }

    // The cell indices are (d, e), where d is the span length minus one and e is the last word.
    // Add(fp, first, d) therefore lands in cell (d, first + d); for example, Add(fp, 0, 1) over
    // two words is read back with Readings(1, 1).
    std::vector<FinePOS_EX> Readings(int d, int e) const {
        std::vector<FinePOS_EX> readings;
        ParseChart const& chart = fSentence.Chart();
        for (ParseChartEntry const& entry :
             chart.Cell(static_cast<std::size_t>(d), static_cast<std::size_t>(e)).entries)
            readings.push_back(chart.FinePOSOf(entry));
        return readings;
    }

    Sentence& GetSentence() { return fSentence; }
    ParseChartCreator& Creator() { return fCreator; }

private:
    // fSentence must be declared before fCreator, because fCreator is built from &fSentence and
    // members are initialised in declaration order.
    Sentence fSentence{SentenceUserOptions()};
    ParseChartCreator fCreator{&fSentence};
};

TEST(ChartFilters, ReadingsNeedingAParticleStayOnlyWhenTheChartOrTheGrammarHasIt) {
    // The cases below depend on this registry holding "with" but not "upon". A reading needing
    // "with" survives alone, while one needing "upon" survives only when the sentence supplies it.
    EXPECT_EQ(kGrammarCreatedParticleRegistry().Names().size(), 59u);
    struct Case {
        char const* sets[3];       // of the reading looked at
        char const* otherSets[3];  // of another reading of the sentence
        bool kept;
    } const cases[] = {
        {{"B1T0", "", ""}, {"", "", ""}, true},       // needs no particle
        {{"", "with", ""}, {"", "", ""}, true},       // the grammar makes "with"
        {{"", "", "upon"}, {"", "", ""}, false},      // the third set counts too
        {{"", "", "upon"}, {"upon", "", ""}, true},   // "upon" is in the sentence
        {{"", "upon", ""}, {"", "upon", ""}, false},  // only first sets are registered
        {{"upon", "", ""}, {"", "", ""}, true},       // it registers its own first set
        {{"", "on", "upon"}, {"on", "", ""}, false},  // every set must be found
        {{"", "Upon", "_on"}, {"", "", ""}, true},    // not lower-case letters
    };
    // Each case uses a fresh dictionary and chart. The looked-at reading sits on word 0 and the
    // other on word 1, and only cell (0, 0) is checked. Trace of the "on"/"upon" case: the other
    // reading's first set registers "on", but "upon" is neither registered nor made by the
    // grammar, so the reading goes.
    for (Case const& c : cases) {
        Dictionary_EX_Temporary system = DictionaryNumbered(kSystem);
        Chart chart({"relies", "upon"});
        FinePOS_EX const looked = AddReading(system, "relies", kCatVT01);
        SetFeatureSets(looked, c.sets[0], c.sets[1], c.sets[2]);
        FinePOS_EX const other = AddReading(system, "upon", kPrep);
        SetFeatureSets(other, c.otherSets[0], c.otherSets[1], c.otherSets[2]);
        chart.Add(looked, 0);
        chart.Add(other, 1);
        chart.Creator().EliminateEntriesWithAbsentParticles();
        EXPECT_EQ(chart.Readings(0, 0).size(), c.kept ? 1u : 0u) << c.sets[0] << "/" << c.sets[1] << "/" << c.sets[2];
    }
}

// Each case runs through both filters, one per pass, with the expected result for each. "all
// disabled" shows the difference: both paraphrases at -1 drop the reading in the paraphrase pass,
// but it is not alt-only, so the alt-only pass keeps it.
TEST(ChartFilters, ReadingsGoWhenLearningDisablesEveryParaphraseOrNothingCallsForTheirAlternateOnlyUse) {
    struct Case {
        char const* name;
        bool altOnly;
        bool disableFirst, disableSecond;
        bool domainActive;   // the reading's domain is active
        float learnedValue;  // recorded for the first paraphrase when not 0
        bool keptByParaphrases, keptByAltOnly;
    } const cases[] = {
        {"plain", false, false, false, false, 0, true, true},
        {"one disabled", false, true, false, false, 0, true, true},
        {"all disabled", false, true, true, false, 0, false, true},
        {"alt-only", true, false, false, false, 0, true, false},
        {"alt-only, domain active", true, false, false, true, 0, true, true},
        {"alt-only, learned", true, false, false, false, 0.5f, true, true},
    };
    for (Case const& c : cases) {
        // Each pass rebuilds the dictionary, learning values and chart, so one filter's removal
        // cannot affect what the other filter sees.
        for (bool paraphrasePass : {true, false}) {
            Dictionary_EX_Temporary system = DictionaryNumbered(kSystem);
            Chart chart({"mouse"});
            // Two paraphrases, so "one disabled" still leaves one enabled and the reading stays.
            FinePOS_EX fp = AddReading(system, "mouse", kCatN, {"nezumi", "mausu"});
            fp.SetAltOnly(c.altOnly);
            // Every case gives the reading domain 5 with weight 1. Only the "domain active" case
            // turns that domain on, which lets an alt-only reading survive.
            fp.SetDomainWeights({{DomainID{5}, 1}});
            std::vector<Paraphrase_EX> paraphrases;
            for (auto it = fp.GetParaphraseIterator(); !it.IsAtEnd(); ++it) paraphrases.push_back(*it);
            auto& learning = LearningOf(system);
            if (c.disableFirst) learning.SetLearningValue(fp, paraphrases[0], -1.0f);
            if (c.disableSecond) learning.SetLearningValue(fp, paraphrases[1], -1.0f);
            // A positive learned value on an alt-only reading keeps it through the alt-only pass,
            // as the "alt-only, learned" case expects with 0.5.
            if (c.learnedValue != 0) learning.SetLearningValue(fp, paraphrases[0], c.learnedValue);
            if (c.domainActive) {
                DomainIDSet domains;
                domains.Set(DomainID{5});
                // Domains are activated before the reading is added and filtered, so the alt-only
                // filter sees domain 5 as active.
                chart.GetSentence().Domains().ActivateDomainsExplicitly(domains);
            }
            chart.Add(fp, 0);
            if (paraphrasePass)
                chart.Creator().EliminateEntriesWithNoEnabledParaphrases();
            else
                chart.Creator().EliminateAlternateOnlyEntries();
            bool const kept = paraphrasePass ? c.keptByParaphrases : c.keptByAltOnly;
            EXPECT_EQ(chart.Readings(0, 0).size(), kept ? 1u : 0u)
                << c.name << (paraphrasePass ? " (paraphrases)" : " (alt-only)");
        }
    }
}

// Trace of the cases: "abcdefghijkl" (12 characters) is cut to its first 10. A word starting with
// "!" keeps 11. For "disk drivecontroller", only the last word, "drivecontroller", is taken and
// cut to 10, giving "drivecontr".
TEST(ChartFilters, SWordsAreTheLastWordsOfNounLikeReadingsCutAsSemanticNames) {
    struct Case {
        char const* headword;
        bool nounLike;
        char const* registered;  // null: nothing
    } const cases[] = {
        {"keyboard", true, "keyboard"},
        {"keyboard", false, nullptr},
        {"abcdefghijkl", true, "abcdefghij"},          // 12 characters: 10 kept
        {"!bcdefghijkl", true, "!bcdefghijk"},         // 11 for a marked word
        {"disk drivecontroller", true, "drivecontr"},  // the last word only
    };
    for (Case const& c : cases) {
        Dictionary_EX_Temporary system = DictionaryNumbered(kSystem);
        Chart chart({"w"});
        FinePOS_EX const fp = AddReading(system, c.headword, kCatN, {"a", "b"});
        // Only the first of the two paraphrases gets noun-like semantics. One such paraphrase is
        // enough for the word to be registered, and without it nothing is.
        if (c.nounLike) (*fp.GetParaphraseIterator()).SetSemantics(NounSemantics({3}));
        chart.Add(fp, 0);
        SWordRegistry& registry = chart.GetSentence().SWords();
        registry.RegisterAllSWord(&chart.GetSentence());
        if (c.registered == nullptr) {
            EXPECT_TRUE(registry.Words().empty()) << c.headword;
        } else {
            // Exactly one word is registered, and the registry also reports it as found.
            EXPECT_EQ(registry.Words(), std::set<std::string>{c.registered}) << c.headword;
            EXPECT_TRUE(registry.SWordFound(c.registered));
        }
    }
}

// The count of a domain as far as activation tells it: 0 to 3 (3 for any
// active one).
int CountOf(ActiveDomains const& domains, unsigned domain) {
    // Probes a copy so the real counts stay untouched. It adds 0, 1, 2, then 3 and returns 3 minus
    // the first amount that makes the domain active. A count of 2 becomes active after adding 1,
    // so it reads as 2; a count of 0 needs all 3. If even +3 does not activate the domain, the
    // result is 0.
    for (int added = 0; added <= 3; ++added) {
        ActiveDomains probe = domains;
        probe.AddToDomainCount(DomainID{domain}, added);
        if (probe.GetActiveDomains().Contains(DomainID{domain})) return 3 - added;
    }
    return 0;
}

class DomainCounting : public ::testing::Test {
protected:
    // Resets the two globals that the tests set, so the clearing threshold and the trace do not
    // leak into later tests.
    void TearDown() override {
        gDomainClearThreshold = 0;
        gbTrackDomainActivation = false;
    }
    Dictionary_EX_Temporary fSystem = DictionaryNumbered(kSystem);
};

TEST_F(DomainCounting, AWordCountsFullyOnceThenOnlyItsWeightsOf1OnceMoreThenNoMore) {
    FinePOS_EX disk = AddReading(fSystem, "disk", kCatN);
    // Trace of the three occurrences: the first adds 2 to domain 7 and 1 to domain 9. The second
    // adds only another 1 to domain 9, its weight-1 domain. The third adds nothing. Both domains
    // end at 2, below activation, so the trace's active list is empty.
    disk.SetDomainWeights({{DomainID{7}, 2}, {DomainID{9}, 1}});
    Chart chart({"disk", "Disk", "DISK"});
    for (int w = 0; w < 3; ++w) chart.Add(disk, w);
    gbTrackDomainActivation = true;
    // With tracking on, CountDomains prints its trace to stdout, so the output is captured and
    // compared word for word.
    testing::internal::CaptureStdout();
    chart.Creator().CountDomains();
    std::string const trace = testing::internal::GetCapturedStdout();
    ActiveDomains const& domains = chart.GetSentence().Domains();
    EXPECT_EQ(CountOf(domains, 7), 2);
    EXPECT_EQ(CountOf(domains, 9), 2);
    std::string const seven = gDomainIDNameDBase().GetName(DomainID{7});
    std::string const nine = gDomainIDNameDBase().GetName(DomainID{9});
    // All three spellings, "disk", "Disk" and "DISK", are traced as 'disk', so words differing
    // only in case count as one word.
    EXPECT_EQ(trace, "DOMAINS: 'disk' adds 2 for " + seven + "\nDOMAINS: 'disk' adds 1 for " + nine +
                         "\nSecond instance of 'disk' adds another 1 for " + nine + "\nACTIVE domains:\n");
}

TEST_F(DomainCounting, DomainsOutside1To80AreIgnoredAndEachCellCountsItsLargestWeight) {
    FinePOS_EX odd = AddReading(fSystem, "odd", kCatN);
    // IDs 0, 81 and 0xFFFFFFFF are ignored despite weight 5. Domain 80 is the upper bound and is
    // counted.
    odd.SetDomainWeights({{DomainID{0}, 5}, {DomainID{81}, 5}, {DomainID{0xFFFFFFFFu}, 5}, {DomainID{80}, 1}});
    FinePOS_EX light = AddReading(fSystem, "odd", kCatN);
    light.SetDomainWeights({{DomainID{4}, 1}, {DomainID{80}, 2}});
    FinePOS_EX heavy = AddReading(fSystem, "odd", kCatN);
    heavy.SetDomainWeights({{DomainID{4}, 3}});
    Chart chart({"odd"});
    for (FinePOS_EX const& fp : {odd, light, heavy}) chart.Add(fp, 0);
    gbTrackDomainActivation = true;  // the names of 80 and of those ignored must not be looked past the table
    testing::internal::CaptureStdout();
    chart.Creator().CountDomains();
    testing::internal::GetCapturedStdout();
    ActiveDomains const& domains = chart.GetSentence().Domains();
    // Domain 4 gets 1 from "light" and 3 from "heavy", and CountOf reports 3. Domain 80 shows that
    // the largest weight is taken rather than the sum: 1 + 2 would reach 3 and activate it, but
    // the count is 2, so only domain 4 is active.
    EXPECT_EQ(CountOf(domains, 4), 3);
    EXPECT_EQ(CountOf(domains, 80), 2);
    DomainIDSet expected;
    expected.Set(DomainID{4});
    EXPECT_EQ(domains.GetActiveDomains(), expected);
}

TEST_F(DomainCounting, ClearingDropsEarlierDomainsAndRestoresThemWhenNoNewOneComes) {
    struct Case {
        int threshold;
        uint16_t weightOf4;  // what the sentence brings to domain 4
        bool earlierActive, fourActive;
    } const cases[] = {
        {0, 3, true, true},   // clearing off: earlier domains stay
        {1, 3, false, true},  // a new domain replaces them
        {1, 2, true, false},  // no new domain: they come back
    };
    // Trace: with threshold 0 no clearing happens, so domain 12 stays. With threshold 1 and weight
    // 3, domain 4 becomes active and replaces 12. With threshold 1 and weight 2, domain 4 stays
    // inactive and 12 comes back. Domain 1 stays active in every case.
    for (Case const& c : cases) {
        FinePOS_EX fp = AddReading(fSystem, "cpu", kCatN);
        fp.SetDomainWeights({{DomainID{4}, c.weightOf4}});
        Chart chart({"cpu"});
        chart.Add(fp, 0);
        DomainIDSet earlier;
        earlier.Set(DomainID{12});
        earlier.Set(DomainID{1});  // domain 1 is never cleared
        chart.GetSentence().Domains().ActivateDomainsExplicitly(earlier);
        gDomainClearThreshold = c.threshold;
        chart.Creator().CountDomains();
        DomainIDSet const active = chart.GetSentence().Domains().GetActiveDomains();
        EXPECT_EQ(active.Contains(DomainID{12}), c.earlierActive) << c.threshold << " " << c.weightOf4;
        EXPECT_EQ(active.Contains(DomainID{4}), c.fourActive) << c.threshold << " " << c.weightOf4;
        EXPECT_TRUE(active.Contains(DomainID{1}));
    }
}

TEST_F(DomainCounting, AWordNoDictionaryHoldsWrittenAsCodeCountsOneForTechnical) {
    struct Case {
        std::vector<std::string> words;
        std::vector<bool> known;  // read by the system dictionary, else only by the missing words'
        int technical;
    } const cases[] = {
        // A name, a number and a known word spelt as code count nothing.
        {{"usermod", "Tanaka", "42", "libfoo2"}, {false, false, false, true}, 1},
        {{"usermod", "/etc/hosts", "JSON"}, {false, false, false}, 3},
    };
    // The dictionary with the missing-word ID is created once and shared by both cases. AddReading
    // makes new entries each time, so no case reuses another's reading.
    Dictionary_EX_Temporary missing = DictionaryNumbered(kMissingWordDictionaryID);
    for (Case const& c : cases) {
        Chart chart(c.words);
        for (std::size_t w = 0; w < c.words.size(); ++w)
            chart.Add(AddReading(c.known[w] ? fSystem : missing, c.words[w], kCatN), static_cast<int>(w));
        chart.Creator().CountDomains();
        // In the first case, only "usermod" is unknown and code-like, giving 1. In the second, all
        // three unknown words are code-like, giving 3, which is also the most CountOf can report.
        EXPECT_EQ(CountOf(chart.GetSentence().Domains(), 1), c.technical) << c.words[0] << " " << c.words[1];
    }
}

TEST(UnknownWords, NamesOfSoftwareAreWrittenInLowerCaseOrAsCode) {
    struct Case {
        char const* text;
        bool software;
    } const cases[] = {
        {"usermod", true}, {"Python3", true},    {"/etc/hosts", true}, {"--verbose", true},
        {"libc.so", true}, {"snake_case", true}, {"LibRaw", true},     {"JSON", true},
        {"Tanaka", false}, {"42", false},        {"3,000", false},     {"I", false},
    };
    // Lower-case words, mixed digits, paths, options, dots, underscores, inner capitals and
    // all-capital words count as software names. A capitalised name, numbers and the single letter
    // "I" do not.
    for (Case const& c : cases) EXPECT_EQ(LooksLikeANameOfSoftware(c.text), c.software) << c.text;
}

TEST_F(DomainCounting, EveryActiveDomainFitsTheList) {
    ActiveDomains domains;
    DomainIDSet all;
    // Every domain from 1 to kDomainCount is activated before listing.
    for (unsigned d = 1; d <= kDomainCount; ++d) all.Set(DomainID{d});
    domains.ActivateDomainsExplicitly(all);
    DomainList list = {};
    // Domain 1 is left out of the list. The list holds kDomainCount - 1 entries, from 2 up to
    // kDomainCount, and after the call only domain 1 is still active.
    ASSERT_EQ(FindListOfActiveDomains(domains, list, true), kDomainCount - 1);
    EXPECT_EQ(list[0], 2u);
    EXPECT_EQ(list[kDomainCount - 2], kDomainCount);
    DomainIDSet one;
    one.Set(DomainID{1});
    EXPECT_EQ(domains.GetActiveDomains(), one);
}

class SemanticInheritance : public ::testing::Test {
protected:
    // Two dictionaries with different IDs, so each reading's dictionary ID shows whether it is a
    // system or a technical reading.
    Dictionary_EX_Temporary fSystem = DictionaryNumbered(kSystem);
    Dictionary_EX_Temporary fTechnical = DictionaryNumbered(kTechnical);
};

// The two system "mouse" readings differ in Japanese and atoms: "nezumi" has 40 and 41, "mausu"
// has 50. The technical reading with "mausu" must take atom 50 only. Its first feature set changes
// as shown, except the 11-character one, which is too short and stays as it is.
TEST_F(SemanticInheritance, ATechnicalReadingTakesTheSemanticsOfASystemNounWithItsJapanese) {
    struct Case {
        char const* features;
        char const* inherited;
    } const cases[] = {
        {"0123456789AM_", "0123456789AN_"},
        {"0123456789AU", "0123456789A9"},
        {"0123456789M", "0123456789M"},  // too short to change
    };
    for (Case const& c : cases) {
        FinePOS_EX const animal = AddReading(fSystem, "mouse", kCatN, {"nezumi"});
        SetSemantics(animal, NounSemantics({40, 41}));
        FinePOS_EX const device = AddReading(fSystem, "mouse", kCatN, {"mausu"});
        SetSemantics(device, NounSemantics({50}));
        FinePOS_EX const technical = AddReading(fTechnical, "mouse", kCatN, {"mausu"});
        SetFeatureSets(technical, c.features, "", "");
        Chart chart({"mouse"});
        for (FinePOS_EX const& fp : {animal, device, technical}) chart.Add(fp, 0);
        chart.Creator().InheritFromSD();

        std::vector<FinePOS_EX> const readings = chart.Readings(0, 0);
        ASSERT_EQ(readings.size(), 3u);
        // The inherited reading is third in the cell. Its dictionary is one of the sentence's
        // aliasing dictionaries yet carries the technical ID, and its headword, Japanese and
        // semantics are checked against the technical and system readings.
        FinePOS_EX const& made = readings[2];
        Dictionary_EX const dictionary = made.GetEntry().GetDictionary();
        EXPECT_TRUE(chart.GetSentence().AliasingDictionaries().Holds(dictionary));
        EXPECT_EQ(dictionary.GetID(), kTechnical);
        EXPECT_EQ(made.GetEntry().GetSrcText(), "mouse");
        EXPECT_STREQ(made.GetFeatureSets().GetSet(0), c.inherited);
        EXPECT_EQ(FirstParaphrase(made).GetCookedTranslation(), "mausu");
        EXPECT_EQ(FirstParaphrase(made).GetSemantics().records[0], NounSemantics({50}).records[0]);
    }
}

// The technical Japanese "dhisuku" matches neither noun, so atoms come from the nouns. In "25
// atoms", atoms 100–124 make three readings of 10, 10 and 5. In "overlapping", the union 100–114
// makes two. In "head noun", the nouns cover only "drive", and 100–103 plus 200 make one. In "no
// nouns", one reading with no atoms remains.
TEST_F(SemanticInheritance, WithoutSameJapaneseTheSpanOrItsHeadNounGivesItsAtomsTenPerReading) {
    struct Case {
        char const* name;
        int nounD;                           // the system nouns lie in cell (nounD, 1)
        std::vector<uint16_t> nounAtoms[2];  // of the two system nouns
        std::size_t technicalReadings;
    } const cases[] = {
        {"25 atoms", 1, {AtomsFrom(100, 12), AtomsFrom(112, 13)}, 3},
        {"overlapping", 1, {AtomsFrom(100, 10), AtomsFrom(105, 10)}, 2},
        {"head noun", 0, {AtomsFrom(100, 4), AtomsFrom(200, 1)}, 1},
        {"no nouns", 0, {{}, {}}, 1},
    };
    for (Case const& c : cases) {
        Chart chart({"disk", "drive"});
        std::vector<uint16_t> all;
        for (auto const& atoms : c.nounAtoms) {
            // The first paraphrase, "n", has no semantics. The atoms go into extra paraphrases of
            // at most 10 each.
            FinePOS_EX noun = AddReading(fSystem, "drive", kCatN, {"n"});
            // A record holds 10 atoms: spread the rest over paraphrases.
            for (std::size_t first = 0; first < atoms.size(); first += 10) {
                std::vector<uint16_t> const part(
                    atoms.begin() + static_cast<std::ptrdiff_t>(first),
                    atoms.begin() + static_cast<std::ptrdiff_t>(std::min(atoms.size(), first + 10)));
                noun.CreateNewParaphrase().SetSemantics(NounSemantics(part));
            }
            // With nounD 1 the nouns span both words, in cell (1, 1). With nounD 0 they cover only
            // "drive", in cell (0, 1).
            chart.Add(noun, 1 - c.nounD, c.nounD);
            all.insert(all.end(), atoms.begin(), atoms.end());
        }
        // Sorted and deduplicated, so the technical readings' atoms, taken in chart order, must
        // equal the ascending union with no repeats.
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        FinePOS_EX const technical = AddReading(fTechnical, "disk drive", kCatN, {"dhisuku"});
        chart.Add(technical, 0, 1);

        chart.Creator().InheritFromSD();
        // A second pass must add no readings, which the count of technical readings in the cell
        // confirms.
        chart.Creator().InheritFromSD();  // re-made readings are not made again

        std::vector<uint16_t> inherited;
        std::size_t technicalReadings = 0;
        for (FinePOS_EX const& fp : chart.Readings(1, 1)) {
            // Only readings carrying the technical ID are counted, so system nouns sharing the
            // cell are skipped.
            if (fp.GetEntry().GetDictionary().GetID() != kTechnical) continue;
            ++technicalReadings;
            SemanticRecord const record = FirstParaphrase(fp).GetSemantics().records[0];
            EXPECT_LE(record.AtomCount(), 10u);
            inherited.insert(inherited.end(), record.atoms, record.atoms + record.AtomCount());
            // The flags are checked only when there were atoms to inherit. In "no nouns" the
            // single technical reading has none.
            if (!all.empty()) {
                EXPECT_EQ(record.flags & SemanticRecord::kValueFlags,
                          SemanticRecord::kOneSlot | SemanticRecord::kNounLike);
            }
        }
        EXPECT_EQ(technicalReadings, c.technicalReadings) << c.name;
        EXPECT_EQ(inherited, all) << c.name;
    }
}

TEST_F(SemanticInheritance, ATechnicalReadingCoveredByASystemReadingOfItsDomainsIsDropped) {
    struct Case {
        std::vector<DomainWeightInfoRecord> systemWeights;
        bool dropped;
    } const cases[] = {
        {{{DomainID{7}, 2}, {DomainID{8}, 1}}, true},
        {{{DomainID{7}, 2}}, false},
        {{}, false},
    };
    // The technical dictionary's domains are {7, 8}. A system reading with weights for both covers
    // it, so the technical reading is dropped. Weights for 7 alone, or none, leave both readings
    // in place.
    for (Case const& c : cases) {
        DomainIDSet technicalDomains;
        technicalDomains.Set(DomainID{7});
        technicalDomains.Set(DomainID{8});
        fTechnical->SetDomainIDSet(technicalDomains);
        FinePOS_EX system = AddReading(fSystem, "port", kCatN, {"minato"});
        system.SetDomainWeights(c.systemWeights);
        FinePOS_EX const technical = AddReading(fTechnical, "port", kCatN, {"poto"});
        Chart chart({"port"});
        chart.Add(technical, 0);
        chart.Add(system, 0);
        chart.Creator().InheritFromSD();
        std::vector<FinePOS_EX> const readings = chart.Readings(0, 0);
        // The technical reading is added before the system one, so whichever survives, the last
        // reading is the system one.
        ASSERT_EQ(readings.size(), c.dropped ? 1u : 2u);
        EXPECT_TRUE(readings.back() == system);
    }
}

}  // namespace
