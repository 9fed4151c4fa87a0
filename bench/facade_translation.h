#pragma once
// Translating one text through a facade once every iteration of a
// benchmark, the translated text read back and dropped.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/pipeline/corvan_if.h"

inline void TranslateEachIteration(benchmark::State& state, CorvanIF& facade, std::string const& text) {
    for (auto _ : state) {
        std::string copy = text;
        if (!facade.Translation(&copy)) state.SkipWithError("the translation failed");
        std::string out;
        facade.GetSink(out, nullptr);
        benchmark::DoNotOptimize(out.data());
    }
}
