// Input no writer means, beside prose of the same size, through the whole
// translation road over the core lexicon: NUL bytes among the words, a list
// that never ends, commas alone, bytes of no text.  Each must cost a small
// multiple of the prose (at most three times); the figure to compare is
// bytes per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/facade_translation.h"
#include "bench/repeated_text.h"
#include "engine/compiled/core_lexicon.h"
#include "engine/pipeline/corvan_if.h"
#include "engine/transfer/sentence_translation.h"

namespace {

constexpr std::size_t kSize = 14000;

// Sentences of a licence and a README, long and short.
std::string Prose() {
    return RepeatedToSize<std::string>(
        "The licenses for most software are designed to take away your freedom to share and change it. "
        "By contrast, the General Public License is intended to guarantee your freedom to share and change "
        "free software, to make sure the software is free for all its users. "
        "When we speak of free software, we are referring to freedom, not price. "
        "To build the program, run make in the top folder; the tests run with make test. "
        "If the file cannot be read, the program says why and stops. "
        "You may copy and distribute verbatim copies of the source code as you receive it, in any medium, "
        "provided that you publish on each copy an appropriate copyright notice.\n",
        kSize);
}

std::string WithNuls() {
    std::string text;
    while (text.size() < kSize) text += std::string("I eat\0 an apple. ", 17);
    text.resize(kSize);
    return text;
}

std::string EndlessList() { return RepeatedToSize<std::string>("apple, ", kSize); }

std::string Commas() { return std::string(kSize, ','); }

std::string RandomBytes() {
    std::string text;
    uint32_t state = 2463534242u;
    while (text.size() < kSize) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        text += static_cast<char>(state & 0xFF);
    }
    return text;
}

void TranslateText(benchmark::State& state, std::string const& text) {
    InstallSentenceTranslation();
    CorvanIF facade;
    if (facade.AddSysDict(CoreLexiconPath()) <= 0) state.SkipWithError("the core lexicon did not open");
    TranslateEachIteration(state, facade, text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_OddInput_Prose(benchmark::State& state) { TranslateText(state, Prose()); }
void BM_OddInput_NulsAmongWords(benchmark::State& state) { TranslateText(state, WithNuls()); }
void BM_OddInput_EndlessList(benchmark::State& state) { TranslateText(state, EndlessList()); }
void BM_OddInput_CommasAlone(benchmark::State& state) { TranslateText(state, Commas()); }
void BM_OddInput_RandomBytes(benchmark::State& state) { TranslateText(state, RandomBytes()); }

BENCHMARK(BM_OddInput_Prose)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OddInput_NulsAmongWords)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OddInput_EndlessList)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OddInput_CommasAlone)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OddInput_RandomBytes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
