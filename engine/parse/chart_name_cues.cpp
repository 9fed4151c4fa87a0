// Capitalised words that the dictionaries know only as a common word but
// that the sentence shows to be the name of a program, a project or a
// company: "Horde is a web application framework.", "the Horde framework",
// "the Valgrind tool Massif", "from KIWI".  Such a word keeps the name reading made for
// it (chart_synthetic_readings.cpp) where the capital expert would prefer
// the common word (experts_dictionary.cpp).
//
// The cues hold by construction, not by the word: a licence's capitalised
// terms (the Program, the Library, Licensor) are core lexicon words and never
// qualify, and an everyday sentence opening with a noun ("Spark plugs wear
// out.") is no technical one.
#include <string>
#include <vector>

#include "engine/compiled/core_lexicon.h"
#include "engine/foundation/active_domains.h"
#include "engine/foundation/common_words.h"
#include "engine/foundation/pos_class_tests.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/word_classes.h"
#include "engine/parse/chart_domains.h"
#include "engine/parse/etoj_preparser.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/reading_headword.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/dictionary_priorities.h"

namespace {

// How far after "is a" the kind of thing may stand ("a fast web
// application framework").
constexpr std::size_t kWordsToTheKind = 4;

// Nouns that say what kind of thing a name beside them names: "the Horde
// framework", "the tool Massif", "the Horde Application Framework".
bool IsNamingNoun(std::string word) {
    if (StartsWithCapital(word)) word[0] = static_cast<char>(word[0] - 'A' + 'a');
    return word_classes::kNamingNouns.Has(word);
}

// Whether a noun's first translation names a person (受取人, 加入者, 職員,
// 作家, 運転手): a licence's parties (Recipient, Subscriber) are roles, not
// programs.
bool TranslatedAsAPerson(FinePOS_EX const& fp) {
    ForwardIterator<Paraphrase_EX> paraphrase = fp.GetParaphraseIterator();
    if (paraphrase.IsAtEnd()) return false;
    std::wstring const japanese = DecodeSJISLenient((*paraphrase).GetRawTranslation());
    std::size_t const last = japanese.find_last_not_of(L"} ");
    if (last == std::wstring::npos) return false;
    return std::wstring(L"者人員家手").find(japanese[last]) != std::wstring::npos;
}

// A name of the core lexicon that counts for software's texts (Linux,
// Python, Macintosh), not a place's or a person's.
bool NamesSoftware(FinePOS_EX const& fp) {
    // The size is cheap to read and spares building the list when empty.
    if (fp.PeekDomainWeightsListSize() == 0) return false;
    for (DomainWeightInfoRecord const& weight : fp.GetDomainWeights())
        if (weight.domain == DomainID{kTechnicalDomain}) return true;
    return false;
}

// What stands between the names of a list: "Linux, Atari and Amiga".
bool SeparatesListedNames(std::string const& word) { return word == "," || word == "and" || word == "or"; }

}  // namespace

// What the one-word cell w says of its word: whether it holds the name
// reading made for a capitalised word or a word in capitals, a reading of a
// dictionary, of the core lexicon, a noun (one of a person), a verb or an
// adjective reading.
ParseChartCreator::WordReadings ParseChartCreator::ReadingsOfWord(std::size_t w) {
    WordReadings found;
    ParseChart const& chart = Chart();
    for (ParseChartEntry const& entry : chart.Cell(0, w).entries) {
        if (entry.kind != ParseChartEntry::kDictionaryReading) continue;
        FinePOS_EX const& fp = chart.FinePOSOf(entry);
        Dictionary_EX const dictionary = fp.GetEntry().GetDictionary();
        std::string const headword = HeadwordOf(fp);
        int const type = GetDictType(dictionary);
        if (type == kMissingWordDictType || type == kSpecialDictType) {
            if (StartsWithCapital(headword)) found.name = true;
            continue;
        }
        found.known = true;
        bool const core = dictionary.GetID() == kCoreLexiconDictionaryID;
        if (core) found.core = true;
        if (IsNounLike(fp.GetFinePOS())) {
            if (core && StartsWithCapital(headword)) {
                found.coreName = true;
                if (NamesSoftware(fp)) found.coreSoftwareName = true;
            }
            found.noun = true;
            if (TranslatedAsAPerson(fp)) found.person = true;
        }
        if (IsVerb1(fp.GetFinePOS())) found.verb = true;
        if (IsAdj1Like(fp.GetFinePOS())) found.adjective = true;
    }
    return found;
}

void ParseChartCreator::MarkNamesByContext(std::vector<PreparsedWord> const& words) {
    ParseChart& chart = Chart();
    std::size_t const n = std::min(words.size(), chart.WordCount());
    std::vector<WordReadings> readings(n);
    for (std::size_t w = 0; w < n; ++w) readings[w] = ReadingsOfWord(w);

    auto const text = [&](std::size_t w) -> std::string const& { return words[w].fText; };
    // A common word of EDICT's, capitalised or in capitals, with the name
    // reading beside it; or a word the core lexicon knows both as a name
    // and as a common word ("Go library for ..." names the language, not
    // an order to go).
    auto const candidate = [&](std::size_t w) {
        WordReadings const& r = readings[w];
        return (r.name && r.known && r.noun && !r.core) || (r.coreName && (r.verb || r.adjective));
    };
    // A capitalised word no dictionary knows: surely a name.
    auto const unknownName = [&](std::size_t w) {
        return w < n && StartsWithCapital(text(w)) && !readings[w].known &&
               !words[w].Has(PreparsedWord::kAllCapitals);
    };
    auto const allCapitals = [&](std::size_t w) { return w < n && words[w].Has(PreparsedWord::kAllCapitals); };
    auto const namingNoun = [&](std::size_t w) { return w < n && IsNamingNoun(text(w)); };
    // What shows a neighbour to be a name: no dictionary knows it, or it is
    // a name of software the core lexicon knows ("Elk Scheme interpreter").
    auto const nameLike = [&](std::size_t w) { return w < n && (unknownName(w) || readings[w].coreSoftwareName); };
    // A capitalised word some dictionary knows, other than a grammatical
    // word opening the sentence ("The"): "the Simple Availability Manager
    // library" is a name of several words, not Manager alone.
    auto const capitalisedWord = [&](std::size_t w) {
        return StartsWithCapital(text(w)) && readings[w].known &&
               !CommonGrammaticalWord(text(w).c_str());
    };
    // "is a ...", "has ...", a modal or a verb in the third person singular.
    auto const predicateFollows = [&](std::size_t w) { return IsAThirdPersonPredicate(words, w + 1); };
    // "X is a fast image viewer", "X, a web application framework": the
    // kind of thing the word names, within the few words after the article.
    auto const aKindOfProgramFollows = [&](std::size_t w) {
        std::size_t const link = w + 1;
        if (link + 2 >= n || (text(link) != "is" && text(link) != ",")) return false;
        if (text(link + 1) != "a" && text(link + 1) != "an") return false;
        for (std::size_t at = link + 2; at < n && at < link + 2 + kWordsToTheKind; ++at) {
            if (namingNoun(at)) return true;
            if (!readings[at].noun && !readings[at].adjective) return false;
        }
        return false;
    };
    // In a list, so does a word in capitals ("MATE") or one already shown to
    // be a name, which shows the next: "GNOME, Unity and Budgie".
    auto const listedName = [&](std::size_t w) {
        return nameLike(w) || (allCapitals(w) && words[w].Has(PreparsedWord::kTrulyCapitalised)) ||
               (chart.Cell(0, w).flags & PCHART_CELL::kNameByContext) != 0;
    };
    bool const technical = fSentence->Domains().GetActiveDomains().Contains(DomainID{kTechnicalDomain});

    for (std::size_t w = 0; w < n; ++w) {
        // A word of a run of capitalised words spelling one name
        // (chart_capitalised_names.cpp), the core lexicon's words too.
        bool const inNameRun = w < fInNameRun.size() && fInNameRun[w];
        if (!candidate(w) && !inNameRun) continue;
        bool const firstOfItsRun = w == 0 || !capitalisedWord(w - 1);
        // Before a naming noun, or after one written in lower case: in "the
        // Java Platform Debugger Architecture" the capitalised noun is a word
        // of the name, not what kind of thing names the next word.
        bool const besideNamingNoun =
            (firstOfItsRun && namingNoun(w + 1)) || (w > 0 && namingNoun(w - 1) && !StartsWithCapital(text(w - 1)));
        // Beside a name, or beside one across the comma or the "and" of a
        // list of names ("Atari, Macintosh, Amiga and Acorn"); a shouted run
        // ("WITHOUT ANY WARRANTY, EXPRESS") is no list of names.
        bool const listed = !allCapitals(w) &&
                            ((w + 2 < n && SeparatesListedNames(text(w + 1)) && listedName(w + 2)) ||
                             (w >= 2 && SeparatesListedNames(text(w - 1)) && listedName(w - 2)));
        bool const besideName = nameLike(w + 1) || (w > 0 && nameLike(w - 1)) || listed;
        bool const subjectOfTechnicalSentence = w == 0 && technical && !readings[w].person && predicateFollows(w);
        // A word in capitals alone inside running text ("all functionality
        // in KIWI"), not one of a shouted run ("WITHOUT ANY WARRANTY").
        // An adjective in capitals qualifies its noun ("RAW files").
        bool const inCapitals = allCapitals(w) && words[w].Has(PreparsedWord::kTrulyCapitalised) &&
                                !readings[w].adjective && !(w > 0 && allCapitals(w - 1)) && !allCapitals(w + 1);
        if (besideNamingNoun || besideName || subjectOfTechnicalSentence || aKindOfProgramFollows(w) || inCapitals ||
            inNameRun)
            chart.Cell(0, w).flags |= PCHART_CELL::kNameByContext;
    }
}
