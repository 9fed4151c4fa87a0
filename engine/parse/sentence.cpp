/*
 * Keeps the per-sentence state. The constructor copies the user's options and gives the two
 * temporary dictionaries their IDs, and SetPreparsedWords loads the preparser's output and frees
 * any earlier chart. Source text is rebuilt by walking the source tokens by serial between a first
 * and a last token, and a word's last token is found by counting Shift-JIS bytes. The time limit
 * compares the processor ticks since ResetClock with a limit taken from the speed. FreeDynamicData
 * releases the graph, chart entries, chart and words in that order, and the destructor runs it.
 */
#include "engine/parse/sentence.h"

#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/parse/chart_to_graph.h"
#include "engine/parse/etoj_preparser.h"
#include "engine/parse/processor_clock.h"

// fClock starts as ThreadProcessorTicks. fFourSwitches takes the dialog flag, two sentence flags
// and the glue flag in that order, and GlueSwitch reads index 3.
Sentence::Sentence(SentenceUserOptions const& options)
    : fLearningStrength(options.fLearningStrength),
      fProperNounMode(options.fProperNounMode),
      fThey(options.fThey),
      fArticleFlag(options.fTheOption),
      fPoliteness(options.fPoliteness.GetPolitenessLevel()),
      fYouMode(options.fYouMode),
      fNumericMode(options.fNumericMode),
      fOptionBlock(options.fAuxiliaryVerbs),
      fMaxSavedParses(options.fMaxSavedParses),
      fFourSwitches{options.fDialog, options.fSentenceFlag1, options.fSentenceFlag2, options.fFlag},
      fQuickSynthesisSwitch(options.fSentenceFlag3),
      fSpeed(options.fSpeed),
      fDictionaryPriorities(options.fDictionaryPriorities),
      fClock(&ThreadProcessorTicks) {
    // The two temporary dictionaries get their fixed IDs as soon as the sentence exists.
    fSpecialDictionary.SetID(kSpecialDictionaryID);
    fMissingWordDictionary.SetID(kMissingWordDictionaryID);
}

// Whatever freeing meets, the members are destroyed all the same and nothing
// leaves the destructor.
Sentence::~Sentence() {
    try {
        FreeDynamicData();
    } catch (...) {
    }
}

void Sentence::SetPreparsedWords(std::vector<PreparsedWord> const& words, std::vector<PreparseSense> const& senses,
                                 std::vector<ExtraChartWord> const& extraWords, bool quick) {
    fWords = words;
    fSenses = senses;
    fExtraWords = extraWords;
    fType = quick ? kQuickSentence : kNormalSentence;
    // A chart built for earlier words is freed before the new words are counted.
    fChart.Free();
    fWordCount = 0;
    // General domain mode follows idiom switch 2, which starts at 0.
    fDomains.SetGeneralMode(fIdiomSwitches[2] != 0);
    // Option switch 10 explicitly activates domain 1 as well.
    if (OptionSwitch(kSwitchActivateDomain1)) {
        DomainIDSet domain1;
        domain1.Set(DomainID{1});
        fDomains.ActivateDomainsExplicitly(domain1);
    }
    // The count is capped at 65535; for example, 70000 words give 65535.
    fWordCount = static_cast<uint16_t>(fWords.size() > UINT16_MAX ? UINT16_MAX : fWords.size());
    // Only a quick sentence touches fFlags; a normal one does not clear a kSkipParsing bit that is
    // already set.
    if (quick) fFlags |= kSkipParsing;
}

uint16_t Sentence::SetMaxSavedParses(uint16_t n) {
    uint16_t const previous = fMaxSavedParses;
    fMaxSavedParses = n;
    return previous;
}

// Speeds from 0 to 100 in steps of 10 map to 300, 120, 30, 20 or 10 seconds. Any other value, such
// as 15, gives 0, meaning no limit.
unsigned Sentence::TimeLimitSeconds(unsigned speed) {
    switch (speed) {
        case 0:
        case 10:
            return 300;
        case 20:
        case 30:
            return 120;
        case 40:
        case 50:
            return 30;
        case 60:
        case 70:
        case 80:
            return 20;
        case 90:
        case 100:
            return 10;
        default:
            return 0;
    }
}

// TimeLimitExceeded measures from here; before the first call the start is 0.
void Sentence::ResetClock() { fClockStart = fClock(); }

bool Sentence::TimeLimitExceeded() const {
    unsigned const limit = TimeLimitSeconds(fSpeed);
    if (limit == 0) return false;
    // Unsigned difference: the count may wrap during the sentence.
    uint32_t const used = fClock() - fClockStart;
    // With the header's 100 ticks a second, 3050 ticks used is 30.5 s, which meets a 30 s limit.
    double const elapsed = static_cast<double>(used) / kProcessorTicksPerSecond;
    return elapsed >= limit;
}

bool Sentence::PGetPSense(std::size_t index, PreparseSense* sense) const {
    // On false, *sense is left untouched.
    if (index >= fSenses.size()) return false;
    *sense = fSenses[index];
    return true;
}

ExtraChartWord Sentence::GetExtraChartWord(std::size_t index) const {
    return index < fExtraWords.size() ? fExtraWords[index] : ExtraChartWord();
}

std::wstring Sentence::GetPureE() const {
    std::wstring text;
    // Each word's Shift-JIS text is decoded leniently and appended with no separator.
    for (PreparsedWord const& word : fWords) text += DecodeSJISLenient(word.fText);
    return text;
}

std::wstring Sentence::GetSourceStringWithoutNL(Token first, Token last) const {
    std::wstring text;
    bool inside = false;
    for (Token const token : fSourceTokens) {
        // Tokens are skipped until one has first's serial; if none does, the result is empty.
        if (!inside && TokenSerialOf(token) != TokenSerialOf(first)) continue;
        inside = true;
        // Only translatable and white tokens contribute. A newline becomes one blank, and any
        // other such token adds its text from the string database, or nothing when it has none.
        if (EtoJPreparser::Translatable(TokenTypeOf(token)) || EnglishTokens::IsWhite(token, fStrings)) {
            std::wstring piece;
            if (TokenTypeOf(token) == EnglishTokens::kNewline)
                text += L' ';
            else if (fStrings != nullptr && fStrings->Find(token, &piece))
                text += piece;
        }
        // The last token is included before the walk stops; if last is never met, the text runs to
        // the final token.
        if (TokenSerialOf(token) == TokenSerialOf(last)) break;
    }
    return text;
}

std::wstring Sentence::MakeETrans(std::size_t firstWord, std::size_t lastWord) const {
    // Out-of-range word indexes give just the braces.
    if (firstWord >= fWords.size() || lastWord >= fWords.size()) return L"{}";
    return L"{" + GetSourceStringWithoutNL(fWords[firstWord].fToken, LastSourceTokenOf(lastWord)) + L"}";
}

Token Sentence::LastSourceTokenOf(std::size_t word) const {
    PreparsedWord const& own = fWords[word];
    Token last = own.fToken;
    // Without a string database no offsets can be counted, so the word's own token is its last.
    if (fStrings == nullptr) return last;
    // Offsets count the Shift-JIS bytes of every source token, as the
    // preparser counted them.
    uint32_t offset = 0;
    bool inside = false;
    for (Token const token : fSourceTokens) {
        if (TokenSerialOf(token) == TokenSerialOf(own.fToken)) inside = true;
        // offset is the byte count of all tokens before the current one. For example, with tokens
        // of 3, 2 and 2 bytes and a word starting at the second with fEnd 7, the second and third
        // tokens are taken (offsets 3 and 5), and the walk stops at a fourth (offset 7).
        if (inside && offset >= own.fEnd) break;
        if (inside) last = token;
        std::wstring text;
        if (fStrings->Find(token, &text))
            offset += static_cast<uint32_t>(EncodeSJISLenient(text.data(), text.size()).size());
    }
    return last;
}

void Sentence::PrintSentenceWords(std::vector<PreparsedWord> const& words, std::FILE* out) {
    for (PreparsedWord const& word : words) std::fprintf(out, "%s ", word.fText.c_str());
    std::fputc('\n', out);
}

void Sentence::SetSourceTokens(std::vector<Token> const& tokens, TokenStringDatabase const* strings) {
    fSourceTokens = tokens;
    fStrings = strings;
}

void Sentence::FreePreparseWords() {
    fWords.clear();
    FreePreparseSenses();
}

void Sentence::FreePreparseSenses() { fSenses.clear(); }

void Sentence::FreeParseChartEntries() {
    // Swapping with an empty vector releases each cell's storage, not just its size.
    if (fChart.Exists())
        for (PCHART_CELL& cell : fChart.Cells()) std::vector<ParseChartEntry>().swap(cell.entries);
    fChartEntryHeap.FreeAllData();
}

void Sentence::FreeDynamicData() {
    // The graph is freed through the parse chart, so this runs before the chart's entries and
    // cells are released.
    ChartToGraph(*this).FreeAllPViaParseChart();
    FreeParseChartEntries();
    fChart.Free();
    FreePreparseWords();
    fSettings.clear();
}

bool Sentence::OptionSwitch(unsigned n) const {
    // Switch numbers start at 1; 0 or a number past kFlagCount reads as off.
    return n >= 1 && n <= AuxiliaryVerbsUserOption_J::kFlagCount && fOptionBlock.fFlags[n - 1] != 0;
}

void Sentence::SetStageFlags(bool userDictPreferred, bool posPreferred, bool documentMode) {
    fStageFlags[0] = userDictPreferred ? 1 : 0;
    fStageFlags[1] = posPreferred ? 1 : 0;
    fStageFlags[2] = documentMode ? 1 : 0;
}

// Until this is called, the list length is 0, the score difference 1.0 and the semantic difference
// 3.0e38.
void Sentence::SetPruning(uint16_t listLength, float scoreDifference, float semanticDifference) {
    fPruneListLength = listLength;
    fPruneScoreDifference = scoreDifference;
    fSemanticPruneScoreDifference = semanticDifference;
}
