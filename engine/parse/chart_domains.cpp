// Domain counting over the chart.  Every cell adds, per domain, the largest
// weight its readings give it.  A word met again counts once more, but only
// its readings' weights of 1; met a third time it counts no more, so that a
// repeated word cannot activate a domain on its own.  The particle of a
// verb read apart from it counts nothing.
#include "engine/parse/chart_domains.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/foundation/atom_databases.h"
#include "engine/foundation/sjis_chars.h"
#include "engine/parse/grammar_ids.h"
#include "engine/parse/parse_chart_creator.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/dictionary_priorities.h"

// Only whether it is above 0 is read here: any positive value turns on the clear-and-restore steps
// of CountDomains.
int gDomainClearThreshold = 0;

namespace {

// As a word one of whose translations is weakly of the domain: a sentence
// needs more than one such name, or another word of software, to be
// technical.
constexpr uint32_t kUnknownNameWeight = 1;

// The words recorded while counting one sentence.
constexpr std::size_t kMaxRecordedWords = 40;
// A longer word is counted but never recorded, so each meeting of it counts in full; the same
// holds for new words once 40 are recorded.
constexpr std::size_t kMaxRecordedWordLength = 20;

std::string NameOf(DomainID domain) { return gDomainIDNameDBase().GetName(domain); }

// A word already counted in a one-word cell. seenAgain marks that its second meeting has been
// counted, so a third meeting is skipped.
struct RecordedWord {
    std::string text;
    bool seenAgain = false;
};

// Compares ASCII case-insensitively, so "Apache" and "APACHE" are one word; words of different
// lengths always differ.
bool SameWordIgnoringCase(std::string const& a, std::string const& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ASCIIToLower(x) == ASCIIToLower(y); });
}

bool IsReadingOf(ParseChart const& chart, ParseChartEntry const& entry, uint16_t category) {
    return entry.kind == ParseChartEntry::kDictionaryReading && chart.FinePOSOf(entry).GetFinePOS() == category;
}

// The particles the sentence's verbs read apart from their particle need
// ("turn" of "turn the offer down" needs "down").
std::set<std::string> ParticlesOfVerbsReadApart(ParseChart const& chart) {
    // Feature set 2 of each kVT05 reading in a one-word cell is taken as the particle that verb
    // needs; the set merges duplicates.
    std::set<std::string> particles;
    for (std::size_t e = 0; e < chart.WordCount(); ++e)
        for (ParseChartEntry const& entry : chart.Cell(0, e).entries)
            if (IsReadingOf(chart, entry, grammar::kVT05)) particles.insert(chart.FinePOSOf(entry).GetFeatureSets(2));
    return particles;
}

// A word that may be such a verb's particle says nothing of the text's
// subject: "down" of "turn the offer down" is no software's ダウン.
bool IsParticleOfAVerbReadApart(ParseChart const& chart, std::size_t word, std::set<std::string> const& particles) {
    // The word is skipped when any of its kADV02 readings has a feature set 0 among the collected
    // particles.
    for (ParseChartEntry const& entry : chart.Cell(0, word).entries)
        if (IsReadingOf(chart, entry, grammar::kADV02) && particles.count(chart.FinePOSOf(entry).GetFeatureSets(0)) != 0)
            return true;
    return false;
}

}  // namespace

bool DomainCounterForChartCell::CountDomainsForFinePOS(FinePOS_EX const& fp, bool secondInstance) {
    if (fp.PeekDomainWeightsListSize() == 0) return false;
    bool counted = false;
    for (DomainWeightInfoRecord const& weight : fp.GetDomainWeights()) {
        if (!DomainIDSet::IsValid(weight.domain)) continue;
        // Domain numbers start at 1, so domain 1 is kept in fCounts[0].
        uint32_t& count = fCounts[static_cast<std::size_t>(weight.domain) - 1];
        // Keeps the largest weight per domain. If readings weigh a domain 3 then 2, the count
        // stays 3. The counter is fresh for each cell, so on a second instance a weight of 1
        // raises the count from 0 to 1, while a weight of 2 adds nothing.
        if (weight.weight <= count || (secondInstance && weight.weight != 1)) continue;
        count = weight.weight;
        counted = true;
        if (!gbTrackDomainActivation) continue;
        std::string const text = fp.GetEntry().GetSrcText();
        std::string const name = NameOf(weight.domain);
        if (secondInstance) {
            std::printf("Second instance of '%s' adds another %d for %s\n", text.c_str(), weight.weight, name.c_str());
        } else {
            std::printf("DOMAINS: ");
            std::printf("'%s' adds %d for %s\n", text.c_str(), weight.weight, name.c_str());
        }
    }
    return counted;
}

// Only raises a technical count of 0 to 1; a larger weight already counted from the cell's
// readings is left as it was.
void DomainCounterForChartCell::CountUnknownNameOfSoftware(std::string const& text) {
    uint32_t& count = fCounts[static_cast<std::size_t>(kTechnicalDomain) - 1];
    if (count >= kUnknownNameWeight) return;
    count = kUnknownNameWeight;
    if (gbTrackDomainActivation)
        std::printf("DOMAINS: unknown '%s' adds %u for %s\n", text.c_str(), kUnknownNameWeight,
                    NameOf(DomainID{kTechnicalDomain}).c_str());
}

bool LooksLikeANameOfSoftware(std::string const& text) {
    bool letter = false, digit = false, inside = false, capitalInside = false, lowerAnywhere = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char const c = text[i];
        bool const lower = c >= 'a' && c <= 'z';
        bool const upper = c >= 'A' && c <= 'Z';
        letter = letter || lower || upper;
        lowerAnywhere = lowerAnywhere || lower;
        digit = digit || (c >= '0' && c <= '9');
        // The separator must be neither first nor last: "a/b" and "x_y" qualify. "/usr" is
        // accepted only through its leading slash, and "file." is not accepted by this test.
        if (i > 0 && i + 1 < text.size() && (c == '/' || c == '_' || c == '.')) inside = true;
        // A capital right after a lower-case letter, as the R of "LibRaw".
        if (upper && i > 0 && text[i - 1] >= 'a' && text[i - 1] <= 'z') capitalInside = true;
    }
    // Texts with no letter, such as "42" or "--", are never names.
    if (!letter) return false;
    char const first = text[0];
    // A single capital such as "A" is not enough, while "SDK" passes. "Tanaka" fails every test:
    // it has a capital first, lower case, no digit, no separator inside and no inner capital.
    bool const inCapitals = !lowerAnywhere && text.size() >= 2;
    return (first >= 'a' && first <= 'z') || digit || inside || first == '-' || first == '/' || capitalInside ||
           inCapitals;
}

uint32_t DomainCounterForChartCell::Count(DomainID domain) const {
    return DomainIDSet::IsValid(domain) ? fCounts[static_cast<std::size_t>(domain) - 1] : 0;
}

void DomainCounterForChartCell::AddTo(ActiveDomains& domains) const {
    // Zero counts are skipped, so a cell whose readings counted nothing leaves the sentence's
    // counts unchanged.
    for (uint32_t domain = 1; domain <= kDomainCount; ++domain) {
        uint32_t const count = fCounts[domain - 1];
        if (count != 0) domains.AddToDomainCount(DomainID{domain}, static_cast<int32_t>(count));
    }
}

std::size_t FindListOfActiveDomains(ActiveDomains& domains, DomainList& list, bool clear) {
    DomainIDSet const active = domains.GetActiveDomains();
    std::size_t count = 0;
    // Starts at 2: the technical domain is never listed and never cleared here. The list comes out
    // in ascending order.
    for (uint32_t domain = 2; domain <= kDomainCount; ++domain) {
        if (!active.Contains(DomainID{domain})) continue;
        list[count++] = domain;
        if (clear) domains.ClearDomainCountAndDeactivate(DomainID{domain});
    }
    return count;
}

void ParseChartCreator::CountDomains() {
    ActiveDomains& domains = fSentence->Domains();
    DomainList before = {};
    std::size_t beforeCount = 0;
    // Takes a snapshot of the domains active before this sentence and clears them, so that only
    // this sentence's words can activate them again.
    if (gDomainClearThreshold > 0) beforeCount = FindListOfActiveDomains(domains, before, true);

    std::vector<RecordedWord> recorded;
    ParseChart const& chart = Chart();
    std::vector<PreparsedWord> const& words = fSentence->Words();
    std::size_t const n = chart.WordCount();
    std::set<std::string> const particles = ParticlesOfVerbsReadApart(chart);
    for (std::size_t d = 0; d < n; ++d) {
        // Only one-word cells (d of 0) have a word text. Repeats are tracked, and particles
        // skipped, only there; cells spanning several words always count in full.
        for (std::size_t e = d; e < n; ++e) {
            if (d == 0 && !particles.empty() && IsParticleOfAVerbReadApart(chart, e, particles)) continue;
            bool secondInstance = false;
            // Guards against a chart holding more words than the sentence.
            std::string const* word = d == 0 && e < words.size() ? &words[e].fText : nullptr;
            RecordedWord* seen = nullptr;
            if (word != nullptr) {
                auto const found = std::find_if(recorded.begin(), recorded.end(), [word](RecordedWord const& r) {
                    return SameWordIgnoringCase(r.text, *word);
                });
                if (found != recorded.end()) seen = &*found;
            }
            if (seen != nullptr) {
                // Third meeting: the cell is skipped entirely. Second meeting: only weights of 1
                // count.
                if (seen->seenAgain) continue;
                seen->seenAgain = true;
                secondInstance = true;
            }
            DomainCounterForChartCell counter;
            bool counted = false;
            // Unknown: read only by the readings made for words no
            // dictionary holds (a word an idiom covers has none left).
            bool known = false, unknown = false;
            for (ParseChartEntry const& entry : chart.Cell(d, e).entries) {
                if (entry.kind != ParseChartEntry::kDictionaryReading) continue;
                FinePOS_EX const& fp = chart.FinePOSOf(entry);
                // Dictionary types below kMissingWordDictType count as known; the readings made
                // for missing words, and types above them, count as unknown.
                if (GetDictType(fp.GetEntry().GetDictionary()) < kMissingWordDictType)
                    known = true;
                else
                    unknown = true;
                if (counter.CountDomainsForFinePOS(fp, secondInstance)) counted = true;
            }
            // The cell must have at least one unknown reading and no known one. An idiom's cell
            // has no text here, so it never qualifies.
            if (word != nullptr && unknown && !known && LooksLikeANameOfSoftware(*word)) {
                counter.CountUnknownNameOfSoftware(*word);
                counted = true;
            }
            counter.AddTo(domains);
            // A word is recorded only on a first meeting that counted something. A word whose
            // first meeting counted nothing stays unrecorded, so later meetings of it count in
            // full.
            if (counted && word != nullptr && seen == nullptr && recorded.size() < kMaxRecordedWords &&
                word->size() <= kMaxRecordedWordLength)
                recorded.push_back({*word, false});
        }
    }

    if (gDomainClearThreshold > 0) {
        DomainList after = {};
        std::size_t const afterCount = FindListOfActiveDomains(domains, after, false);
        // Domain 1 is in neither list, so it never counts as new. With before {3,7}: after {3} is
        // no change, and both 3 and 7 get kActiveCount again. After {3,9} brings 9, and 7 stays
        // cleared.
        bool const anyNew = std::any_of(after, after + afterCount, [&](uint32_t domain) {
            return std::find(before, before + beforeCount, domain) == before + beforeCount;
        });
        if (!anyNew) {
            for (std::size_t i = 0; i < beforeCount; ++i) {
                domains.AddToDomainCount(DomainID{before[i]}, ActiveDomains::kActiveCount);
                if (gbTrackDomainActivation)
                    std::printf("Reactivating because no new domain(s): %s\n", NameOf(DomainID{before[i]}).c_str());
            }
        }
    }

    if (gbTrackDomainActivation) {
        // Reports every active domain, domain 1 included, after counting and any reactivation.
        std::printf("ACTIVE domains:");
        DomainIDSet const active = domains.GetActiveDomains();
        for (uint32_t domain = 1; domain <= kDomainCount; ++domain)
            if (active.Contains(DomainID{domain})) std::printf(" %s", NameOf(DomainID{domain}).c_str());
        std::printf("\n");
    }
}
