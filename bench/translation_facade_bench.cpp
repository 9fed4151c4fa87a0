// The translation facade: a megabyte of English through a whole normal
// translation (its peak memory as a counter), and clearing what was learnt of
// a word in three compiled dictionaries with learning files.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/compiled_bench_formats.h"
#include "bench/compiled_lookup_bench_words.h"
#include "bench/facade_translation.h"
#include "bench/repeated_text.h"
#include "engine/foundation/entry.h"
#include "engine/foundation/pos_codes.h"
#include "engine/foundation/temporary_dictionary.h"
#include "engine/pipeline/corvan_if.h"

namespace {

// The paragraph mixes abbreviations, prices, times, a phone number, decimals, quotes, dashes and
// blank lines, and RepeatedToSize repeats it to the requested size.
std::string Prose(std::size_t size) {
    std::string const paragraph =
        "Mr. Green paid $5 at 12:30, then called (555) 123-4567 about the 3.5km walk. "
        "\"Don't worry,\" she said; the U.S.A. office opens at 9am.\n"
        "The report -- all 1,250 pages of it -- arrived by e-mail! Did it? Fig. 3 shows why.\n\n";
    return RepeatedToSize(paragraph, size);
}

// This reads the whole process's peak since it started, not just the current benchmark's, so
// earlier runs in the same process can raise it; ru_maxrss is in kilobytes on Linux, hence the
// division by 1024.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Argument: the text's size in megabytes.
void BM_FacadeTranslation(benchmark::State& state) {
    // The argument is shifted by 20 to turn megabytes into bytes: 1 gives 1,048,576 bytes and 4
    // gives 4,194,304.
    std::string const text = Prose(static_cast<std::size_t>(state.range(0)) << 20);
    // No dictionary is added to this facade, unlike the lexicon benchmarks.
    CorvanIF facade;
    TranslateEachIteration(state, facade, text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["peak_MB"] = PeakMegabytes();
}
// One iteration per size, since each pass translates megabytes of text.
BENCHMARK(BM_FacadeTranslation)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

// Three compiled dictionaries of 20,000 headwords, each learning into a file
// of its own.
class LearningDictionaries {
public:
    LearningDictionaries() {
        char pattern[] = "/tmp/facade_bench.XXXXXX";
        // If mkdtemp fails, the files go straight into /tmp.
        fFolder = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        Dictionary_EX_Temporary source;
        for (std::string const& word : compiled_lookup_bench::Headwords(20000)) {
            FinePOS_EX finePOS = source.CreateNewEntry(word).CreateNewFinePOS();
            finePOS.SetFinePOS(kCatN);
            finePOS.CreateNewParaphrase().SetCookedTranslation("{x}");
        }
        for (int i = 0; i < 3; ++i) {
            fFiles.push_back(fFolder + "/dict" + std::to_string(i) + ".cdict");
            compiled_bench::Compile(50, source, fFiles.back());
        }
    }
    // Each dictionary's ".stats" learning file is removed along with it, then the folder.
    ~LearningDictionaries() {
        for (std::string const& file : fFiles) {
            unlink(file.c_str());
            unlink((file + ".stats").c_str());
        }
        rmdir(fFolder.c_str());
    }
    std::vector<std::string> const& Files() const { return fFiles; }

private:
    std::string fFolder;
    std::vector<std::string> fFiles;
};

void BM_FacadeClearLearning(benchmark::State& state) {
    // Static, so the three files are compiled on the first run only and removed at exit.
    static LearningDictionaries const dictionaries;
    CorvanIF facade;
    for (std::string const& file : dictionaries.Files())
        if (facade.AddTechDict(file, file + ".stats") == 0) state.SkipWithError("a dictionary did not open");
    // Headwords uses a fixed seed, so these 1000 words are the first 1000 of the 20,000 in every
    // dictionary, and each one is found.
    std::vector<std::string> const words = compiled_lookup_bench::Headwords(1000);
    for (auto _ : state) {
        for (std::string const& word : words) facade.ClearLearning(word);
    }
    // Each iteration clears 1000 words, so items are iterations times 1000.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
    facade.RemoveAllDict();
}
BENCHMARK(BM_FacadeClearLearning)->Unit(benchmark::kMillisecond);

}  // namespace
