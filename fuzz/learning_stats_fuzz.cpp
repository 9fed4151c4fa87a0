// Arbitrary bytes as a learning-statistics file: loading must take only
// well-formed lines, a file with lines it did not take must stay as it was,
// and what a load saves must load back to the same text.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/compiled/learning_stats_manager.h"
#include "engine/compiled/learning_stats_text.h"

namespace {

using StatsFile = Dictionary_EX_70Compiled_LearningInterface_Helper::StatsFile;
using StatsFileManager = Dictionary_EX_70Compiled_LearningInterface_Helper::StatsFileManager;

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// A folder of our own holding the file; made on the first run, removed at
// exit.
class ScratchFile {
public:
    ScratchFile() {
        if (mkdtemp(fFolder) == nullptr) std::abort();
        fPath = std::string(fFolder) + "/learning.stats";
    }
    ~ScratchFile() {
        std::remove(fPath.c_str());
        rmdir(fFolder);
    }
    std::string const& Path() const { return fPath; }

private:
    char fFolder[32] = "/tmp/learning_stats_fuzz_XXXXXX";
    std::string fPath;
};

// The file's text as the manager's file exports it after loading, and
// whether it opened read-only; the file is saved when the handle goes.
std::string LoadAndExport(std::string const& path, bool* readOnly) {
    auto handle = std::make_unique<QJShared<StatsFile>>(StatsFileManager::Get()->DoOpen(path.c_str()));
    std::string const text = (*handle)->ExportAllEntries();
    *readOnly = (*handle)->IsReadOnly();
    StatsFileManager::Get()->DoRelease(std::move(handle));
    return text;
}

std::string Contents(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string const bytes(reinterpret_cast<char const*>(data), size);
    std::vector<std::size_t> unread;
    for (LearningStatsLine const& line : ParseLearningStatsText(bytes, &unread)) {
        Check(!line.key.headwordKey.empty() && !line.key.featuresKey.empty() && !line.key.paraphraseKey.empty());
        Check(std::isfinite(line.value));
        std::string const written = FormatLearningStatsLine(line.key, line.value);
        if (written.empty()) continue;
        Check(ParseLearningStatsText(written).size() == 1);
    }

    static ScratchFile const file;
    std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << bytes;
    bool readOnly = false;
    std::string const exported = LoadAndExport(file.Path(), &readOnly);
    Check(readOnly == !unread.empty());
    Check(Contents(file.Path()) == bytes);
    std::ofstream(file.Path(), std::ios::binary | std::ios::trunc) << exported;
    Check(LoadAndExport(file.Path(), &readOnly) == exported);
    Check(!readOnly);
    return 0;
}
