#pragma once
// Builds the parse chart of a sentence: looks every span of its words up in
// the lookup dictionary, makes readings for what no dictionary knows
// (numbers, sequences, capitals, unknown words), imposes always-use readings,
// idioms, units and the user's part-of-speech settings, and filters the
// readings before the parser combines them.  One is made on the stack for
// each chart built; the chart itself lives in the sentence.
//
// The work is spread over files by concern:
//   chart_building.cpp           the fixed order of building, lookups, domination, cell flags
//   chart_cells.cpp              adding, removing and copying readings, visiting related cells
//   chart_core_speed.cpp         pruning settings by sentence length and speed
//   chart_synthetic_readings.cpp readings made at run time
//   chart_compound_readings.cpp  hyphenated compounds of a combining form
//   chart_number_word_readings.cpp numbers spelt out in several words
//   chart_always_use.cpp         always-use readings and almighty idioms
//   chart_units_and_settings.cpp forced units, literal brackets, part-of-speech settings
//   chart_filters.cpp            particle and learning filters, semantic inheritance, domains
#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/can_be_null.h"
#include "engine/foundation/dictionary.h"
#include "engine/foundation/entry.h"
#include "engine/parse/parse_chart.h"
#include "engine/parse/pos_setting.h"
#include "engine/parse/preparsed_word.h"

class Sentence;

// The setting literal markup makes: a noun, kept as English text.
constexpr uint16_t kLiteralNounSetting = POS_SETTING::kLiteralMark | 1;

// A visitor of related cells; a non-zero result stops the walk.
using ChartCellVisitor = int (*)(int d, int e, Sentence* sentence, void* data);

class ParseChartCreator {
public:
    explicit ParseChartCreator(Sentence* sentence);
    ~ParseChartCreator();
    ParseChartCreator(ParseChartCreator const&) = delete;
    ParseChartCreator& operator=(ParseChartCreator const&) = delete;

    // ---- chart_building.cpp ----------------------------------------------
    // Builds the whole chart; returns the number of words that got readings
    // made for unknown words.
    uint16_t MakeAndFillChart(bool, Dictionary_EX lookup, Dictionary_EX special, Dictionary_EX missing);
    uint16_t FillChart(std::vector<PreparsedWord>& words, Dictionary_EX lookup, Dictionary_EX special,
                       Dictionary_EX missing);
    // Adds fp to cell (d, first + d); true for a reading of the preferred
    // part-of-speech idiom type.
    bool FillChartEntry(FinePOS_EX const& fp, int first, int d, bool capitalSequence);
    void RemoveParseChartEntry(PCHART_CELL& cell, std::size_t index);
    ParseChartEntry& DuplicateEntry(PCHART_CELL& cell, int e, int d, ParseChartEntry const& entry,
                                    FinePOS_EX const& fp);
    bool AnyParseChartEntriesCoveringWord(int w) const;
    int VisitRelatedCells(int d, int e, bool supersets, bool crossing, bool subsets, bool itself,
                          ChartCellVisitor visitor, void* data);
    void DictEntrySeek();
    void DominatedMark(int d, int e);
    void SetCellFlags(std::vector<PreparsedWord> const& words);
    void MarkWordsAccordingToCaseMatch(int first, int end, std::string const& dictForm, std::string const& lookupText);
    void LoadExtraChartWords(Dictionary_EX lookup);
    bool IsPOSEnabled(FinePOS_EX const& fp) const;
    bool IsSuppressedTBEEntry(FinePOS_EX const& fp) const;
    static void DoSetCoreSpeed(Sentence* sentence);
    static bool Iszxj(std::string const& text);
    // The first word starting (ending, with `end`) at the byte offset; -1
    // when none does.
    static int OffsetToWordNum(uint16_t offset, bool end, Sentence const* sentence);
    // Adds the readings `lookup` finds for `text`, the text of words
    // first..last.
    void LookUpSpan(Dictionary_EX const& lookup, std::string const& text, int first, int last,
                    MaybeAnyLongerCallback* callback);
    // Looks word w up again with its first letter in lower case when it
    // opens the sentence with a capital and nothing was found.
    void LookUpLeadingCapitalInLowerCase(Dictionary_EX const& lookup, int w);
    // Gives every cell an entry array of exactly its count.
    void TrimCells();

    // Whether words first..last fill a pair of brackets.
    bool FillsBrackets(std::size_t first, std::size_t last) const;

    // ---- chart_compound_readings.cpp --------------------------------------
    // Adjective readings of hyphen sequences whose tail is a combining form
    // of the lexicon ("web-based", "five-minute").
    void MakeCompoundReadings(Dictionary_EX const& lookup, Dictionary_EX special);
    void MakeCompoundReading(Dictionary_EX const& lookup, Dictionary_EX special, std::size_t first, std::size_t last,
                             std::string const& form);
    bool FirstHalfJapanese(std::size_t word, bool counter, std::wstring* japanese);

    // ---- chart_number_word_readings.cpp ----------------------------------
    // One number reading over the words of a number spelt out in several
    // ("six hundred" 六百, "twenty-five" 二十五).
    void MakeNumberWordReadings(Dictionary_EX special);

    // ---- chart_synthetic_readings.cpp ------------------------------------
    void MakeHyphenSeqs(std::vector<PreparsedWord> const& words);
    void HandleSenses(Dictionary_EX special);
    void MakeHyphenSequenceEntries(PreparseSense const& sense, Dictionary_EX special);
    void MakeNumericHyphenSequenceEntries(PreparseSense const& sense, Dictionary_EX special);
    void MakeOneHyphenSequenceEntryAndPutIntoChart(PreparseSense const& sense, char const* posName,
                                                   Dictionary_EX special);
    void CreateAllCapWordEntries(std::vector<PreparsedWord>& words, Dictionary_EX special);
    uint16_t GenerateMissingWordEntries(std::vector<PreparsedWord>& words, Dictionary_EX special,
                                        Dictionary_EX missing);
    // Prose opens a sentence with a capital: the words in lower case that no
    // dictionary knows and that open the sentence, alone or joined by "and",
    // "or" or commas, are names of commands as they are typed ("gencnval
    // converts ...", "deluser and delgroup remove ..."), the subject, and get
    // only the noun of the guesses an unknown word gets.  Before a verb of
    // the third person or a modal, a word the dictionaries know is such a
    // name too ("time displays ...", "clear writes ...", "halt, poweroff,
    // reboot may be used ..."), unless it is a grammatical word ("it") or a
    // verb of the third person itself ("creates and manages files").
    std::vector<bool> FindOpeningNames(std::vector<PreparsedWord> const& words);
    // Whether the word at w is "is", "has", a modal or a verb of the third
    // person singular, in lower case.
    bool IsAThirdPersonPredicate(std::vector<PreparsedWord> const& words, std::size_t w);
    // The noun of the guesses an unknown word gets: its spelling kept.
    void FillNounGuesses(PreparsedWord const& word, int index, Dictionary_EX missing);
    bool CreateInitialSequenceEntries(PreparsedWord const& word, int index, PreparsedWord const* next,
                                      Dictionary_EX missing);
    bool CreateNumericEntries(PreparsedWord const& word, int index, Dictionary_EX special);
    bool CreateInternetName(PreparsedWord const& word, int index, Dictionary_EX special);
    bool CreatePhoneNumber(PreparsedWord const& word, int index, Dictionary_EX special);
    bool CreateIdentifier(PreparsedWord const& word, int index, Dictionary_EX special);
    void CreateUppercaseTemporaryEntries(PreparsedWord const& word, int index, Dictionary_EX missing);

    // ---- chart_always_use.cpp --------------------------------------------
    void FindAUFinePOSForEachCell();
    void AlwaysUse();
    // Clears the readings of the cells related to cell (d, e) as asked: those
    // containing it, crossing it, lying inside it, and the cell itself.
    void ZapInterferingDEsFromChart(int d, int e, bool supersets, bool crossing, bool subsets, bool itself);
    void AlmightySeek();
    void AlmightyVengeance(int d, int e);
    // Whether a cell crossing (d, e) has one of the flags in mask.
    bool IsCellOverlap(int d, int e, uint16_t mask) const;

    // ---- chart_units_and_settings.cpp ------------------------------------
    void MarkForcedUnits();
    void MarkCellsCuttingUnit(int first, int last, int unitStart, int unitEnd);
    void ClearForcedUnits();
    void MarkLiteralBrackets(Dictionary_EX special);
    void MarkChartForSetPOS(Dictionary_EX special);
    void MarkChartForOneSetPOS(Dictionary_EX special, int first, int last, uint16_t code);

    // ---- chart_crate_names.cpp -------------------------------------------
    // Keeps the name between "Rust" and "crate" as written.
    void MarkCrateNames(std::vector<PreparsedWord> const& words, Dictionary_EX special);
    // Two or more capitalised common words that spell one name: a unit
    // whose words are names (chart_capitalised_names.cpp).
    void FindCapitalisedNameRuns();
    // Whether a dictionary reads the words [first, end) as one, or the core
    // lexicon two or more of them.
    bool CompoundInside(std::size_t first, std::size_t end);

    // ---- chart_filters.cpp -----------------------------------------------
    void EliminateEntriesWithAbsentParticles();
    void EliminateEntriesWithNoEnabledParaphrases();
    void InheritFromSD();
    void CountDomains();
    void EliminateAlternateOnlyEntries();

    // ---- chart_name_cues.cpp ---------------------------------------------
    struct WordReadings {
        bool name = false;   // the name reading made for a capitalised word
        bool known = false;  // a reading of a dictionary
        bool core = false;   // a reading of the core lexicon
        bool coreName = false;  // a capitalised noun of the core lexicon beside a common word (Go, go)
        bool coreSoftwareName = false;  // such a noun, or a name alone, of software's texts (Linux)
        bool noun = false;
        bool person = false;  // a noun reading translated as a person
        bool verb = false;
        bool adjective = false;
    };
    WordReadings ReadingsOfWord(std::size_t w);
    // Flags the capitalised words the sentence shows to be names.
    void MarkNamesByContext(std::vector<PreparsedWord> const& words);

    // ---- chart_clause_end_prepositions.cpp --------------------------------
    // Marks the preposition readings of the words that a clause's end or
    // the verb after a subject follows: only those may end a relative
    // clause or an infinitive after a noun ("the file it points to").
    void MarkPrepositionsEndingAClause(std::vector<PreparsedWord> const& words);

    Sentence* GetSentence() const { return fSentence; }
    ParseChart& Chart();

    // The per-word counters of hyphen sequences beginning and ending at each
    // word, kept while the senses are handled.
    struct ForcedUnitCounts {
        uint16_t starts = 0;
        uint16_t ends = 0;
    };
    std::vector<ForcedUnitCounts>& ForcedUnits() { return fForcedUnits; }

private:
    // ---- chart_always_use.cpp: the steps of AlwaysUse --------------------
    // Per start word, the last word of the strongest preferred-always cell
    // starting there, or -1.
    using StartWordList = std::vector<int>;
    void FindStrongestAlwaysUseDEsByStartWord(StartWordList& list);
    void RemoveLosingAlwayUseDEs(StartWordList& list);
    int FindStrongestAlwaysUseDEInList(StartWordList const& list);
    void RemoveOverlappingFromDEColList(StartWordList& list, int start, int end);
    void ZapNonMatchingDEsFromCell(int d, int e);
    void MarkAlwaysUseShadows(std::vector<uint8_t> const& marks);

    // ---- chart_units_and_settings.cpp ------------------------------------
    // Moves to the next word: its counters, or null past the last word.
    ForcedUnitCounts* FUNextWord(int* word);

    Sentence* fSentence;
    std::vector<ForcedUnitCounts> fForcedUnits;  // empty outside HandleSenses
    std::vector<bool> fInNameRun;  // by word: in a run of capitalised words spelling one name
};

// Visitors.
int MarkCellWithFlag(int d, int e, Sentence* sentence, void* flag);  // data: uint16_t*
int ZapDEs(int d, int e, Sentence* sentence, void* unused);

// A synthetic reading: a new entry (or the existing one) of `headword` in
// `dictionary` with one fine part of speech and one paraphrase taken from
// the missing-word table's row `posName`.
Paraphrase_EX CreateParaphraseInTempDict(Dictionary_EX dictionary, std::string const& headword,
                                         std::string const& japanese, char const* posName);
// Scales a synthesised multi-word reading's p-value by its word count,
// saturating at both ends of a short.
void DoctorPValueForSynthesizedMultiWordEntries(FinePOS_EX fp, int words);

// Kept for callers that still set them: the first has no effect, the second
// stores 50.
void SetTDtoSDSemanticAliasing(bool, bool);
void SetPartitionSize(short* size, long requested);
