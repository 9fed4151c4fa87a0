// e2j translate over texts of growing length, each run as a program of its
// own: its peak memory, which stays the same at every length (a run keeps
// what the sentences in hand need, reads its text a piece at a time and
// keeps its translation in a temporary file), and its time, which grows
// with the length and no faster (bytes_per_second and, steadier on a busy
// machine, the processor time per kilobyte stay the same).  The text: the
// licences the system ships, real prose, repeated to each length.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "child_program.h"
#include "repeated_text.h"

namespace {

std::string LicenceProse() {
    std::string text;
    for (char const* name : {"Apache-2.0", "GPL-2", "GPL-3", "LGPL-2.1", "MPL-2.0", "Artistic", "BSD"}) {
        std::ifstream in(std::string("/usr/share/common-licenses/") + name, std::ios::binary);
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return text.empty() ? SampleProse(1 << 16) : text;
}

// Argument: the text's length in kilobytes.
void BM_TranslationMemoryByLength(benchmark::State& state) {
    std::size_t const length = static_cast<std::size_t>(state.range(0)) << 10;
    std::string const build = bench_child::BuildFolder();
    std::string const e2j = build + "/tools/e2j";
    char pattern[] = "/tmp/translation_memory.XXXXXX";
    if (access(e2j.c_str(), X_OK) != 0 || access((build + "/bench/measure_run").c_str(), X_OK) != 0 ||
        !mkdtemp(pattern)) {
        state.SkipWithError("e2j, measure_run or a temporary folder is missing");
        return;
    }
    std::string const folder = pattern;
    std::string const textPath = folder + "/text.txt";
    std::ofstream(textPath, std::ios::binary) << RepeatedToSize(LicenceProse(), length);

    double peak = 0;
    double processor = 0;
    for (auto _ : state) {
        // The shell gives e2j its input and becomes it, so the peak is e2j's.
        bench_child::MeasuredRun const run = bench_child::MeasureChild(
            "/bin/sh", {"-c", "exec \"$0\" translate < \"$1\"", e2j, textPath}, folder + "/figures");
        if (run.exitStatus != 0) {
            state.SkipWithError("e2j translate failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMB);
        processor += run.cpuSeconds;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
    state.counters["peak_MB"] = peak;
    if (processor > 0)
        state.counters["cpu_ms_per_KB"] =
            processor * 1000 / (static_cast<double>(length >> 10) * static_cast<double>(state.iterations()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TranslationMemoryByLength)
    ->Arg(64)
    ->Arg(256)
    ->Arg(1024)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
