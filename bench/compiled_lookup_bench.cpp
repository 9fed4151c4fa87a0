// Lookups per second in compiled dictionaries (formats 4.0 and 5.0) of
// 20,000, 100,000 and 200,000 entries (hits, misses and the growing prefixes
// a translator looks up; without a callback, and with the callback a chart
// builder passes to hear of longer headwords), beside the same lookups of the
// same words in an in-memory hash map, the limit of what a lookup can cost.
// The cost of opening a dictionary (with the index its first lookup builds,
// and what that index takes in memory) stands beside that of filling the
// hash map.  The SQLite yardstick is in sqlite_compiled_lookup_bench.cpp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/compiled_bench_formats.h"
#include "bench/compiled_lookup_bench_words.h"
#include "engine/compiled/compiled_reader.h"
#include "engine/foundation/entry.h"
#include "engine/foundation/pos_codes.h"
#include "engine/foundation/temporary_dictionary.h"

namespace {

using namespace compiled_lookup_bench;

// A compiled file of the first `count` headwords in a format, made once per
// format and count and removed at exit.
class CompiledFile {
public:
    CompiledFile(int format, std::size_t count) {
        char pattern[] = "/tmp/compiled_lookup_bench.XXXXXX";
        int const fd = mkstemp(pattern);
        if (fd >= 0) close(fd);
        fPath = pattern;
        Dictionary_EX_Temporary source;
        for (std::string const& word : Headwords(count)) {
            FinePOS_EX finePOS = source.CreateNewEntry(word).CreateNewFinePOS();
            finePOS.SetFinePOS(kCatN);
            finePOS.CreateNewParaphrase().SetCookedTranslation("{x}");
        }
        compiled_bench::Compile(format, source, fPath);
    }
    ~CompiledFile() { unlink(fPath.c_str()); }

    static CompiledFile const& For(int format, std::size_t count) {
        static std::map<std::pair<int, std::size_t>, std::unique_ptr<CompiledFile>> files;
        auto& file = files[{format, count}];
        if (!file) file = std::make_unique<CompiledFile>(format, count);
        return *file;
    }

    std::string const& Path() const { return fPath; }

private:
    std::string fPath;
};

void Report(benchmark::State& state, KeyKind kind, std::size_t found) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kKeysPerRound));
    state.SetLabel(KindName(kind));
    state.counters["found_per_round"] = static_cast<double>(found);
}

// Hears of longer headwords, as the chart builder's callback does.
class LongerHeadwords : public MaybeAnyLongerCallback {
public:
    void FoundOne() override { ++fHeard; }
    int GetCoreSpeed() override { return 0; }
    std::size_t Heard() const { return fHeard; }

private:
    std::size_t fHeard = 0;
};

// Arguments: format, entry count, key kind, whether a callback is passed.
void BM_CompiledLookup(benchmark::State& state) {
    auto const format = static_cast<int>(state.range(0));
    auto const count = static_cast<std::size_t>(state.range(1));
    auto const kind = static_cast<KeyKind>(state.range(2));
    bool const withCallback = state.range(3) != 0;
    std::vector<std::string> const keys = Keys(Headwords(count), kind);
    Dictionary_EX const dictionary = compiled_bench::OpenCompiled(format, CompiledFile::For(format, count).Path());
    LongerHeadwords callback;
    MaybeAnyLongerCallback* const passed = withCallback ? &callback : nullptr;
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (std::string const& key : keys) {
            for (auto it = dictionary.Lookup(key, passed); !it.IsAtEnd(); ++it) ++found;
        }
    }
    Report(state, kind, found);
    if (withCallback) {
        state.SetLabel(std::string(KindName(kind)) + " callback");
        state.counters["heard_per_round"] =
            static_cast<double>(callback.Heard()) / static_cast<double>(state.iterations());
    }
}

// Opening a dictionary and its first lookup, which builds what later
// lookups use.  Arguments: format, entry count.
void BM_CompiledOpenAndFirstLookup(benchmark::State& state) {
    auto const format = static_cast<int>(state.range(0));
    auto const count = static_cast<std::size_t>(state.range(1));
    std::string const& path = CompiledFile::For(format, count).Path();
    std::string const key = Headwords(count).front();
    std::size_t indexBytes = 0;
    for (auto _ : state) {
        Dictionary_EX const dictionary = compiled_bench::OpenCompiled(format, path);
        benchmark::DoNotOptimize(dictionary.Lookup(key, nullptr).IsAtEnd());
        indexBytes = static_cast<CompiledDictionaryRep*>(dictionary.GetRep())->HeadwordIndexBytes();
    }
    state.counters["index_MB"] = static_cast<double>(indexBytes) / (1024.0 * 1024.0);
}

void BM_UnorderedMapLookup(benchmark::State& state) {
    auto const count = static_cast<std::size_t>(state.range(0));
    auto const kind = static_cast<KeyKind>(state.range(1));
    std::vector<std::string> const headwords = Headwords(count);
    std::vector<std::string> const keys = Keys(headwords, kind);
    std::unordered_map<std::string, std::size_t> map;
    for (std::size_t i = 0; i < headwords.size(); ++i) map.emplace(headwords[i], i);
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (std::string const& key : keys) found += map.count(key);
        benchmark::DoNotOptimize(found);
    }
    Report(state, kind, found);
}

// The hash map's counterpart of the open cost: filling it with the
// headwords.  Argument: entry count.
void BM_UnorderedMapFill(benchmark::State& state) {
    std::vector<std::string> const headwords = Headwords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::unordered_map<std::string, std::size_t> map;
        for (std::size_t i = 0; i < headwords.size(); ++i) map.emplace(headwords[i], i);
        benchmark::DoNotOptimize(map.size());
    }
}

void FormatsSizesAndKinds(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"format", "entries", "keys", "callback"});
    for (int const format : compiled_bench::kFormats) {
        for (std::size_t const count : kDictionarySizes) {
            for (KeyKind const kind : {KeyKind::kHits, KeyKind::kMisses, KeyKind::kGrowingPrefixes}) {
                for (int const callback : {0, 1})
                    benchmark->Args({format, static_cast<int64_t>(count), static_cast<int64_t>(kind), callback});
            }
        }
    }
}

void FormatsAndSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"format", "entries"});
    for (int const format : compiled_bench::kFormats) {
        for (std::size_t const count : kDictionarySizes) benchmark->Args({format, static_cast<int64_t>(count)});
    }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"entries"});
    for (std::size_t const count : kDictionarySizes) benchmark->Args({static_cast<int64_t>(count)});
}

BENCHMARK(BM_CompiledLookup)->Apply(FormatsSizesAndKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnorderedMapLookup)->Apply(SizesAndKinds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompiledOpenAndFirstLookup)->Apply(FormatsAndSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnorderedMapFill)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
