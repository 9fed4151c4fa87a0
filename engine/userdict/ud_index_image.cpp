/*
 * Turns the first-word index into its file image, keeps that image current after small changes,
 * and reads it back with full checks. UDFirstwordIndex holds each bucket's records sorted by
 * WordCompare. EncodeUDIndexImage writes the whole image in one pass. UDIndexImageEncoder keeps
 * the previous image along with each bucket's size and byte sum; buckets reported through
 * MarkBucketChanged are re-encoded and spliced in, the table words are rewritten, and the checksum
 * is rebuilt from the table plus a running data sum. DecodeUDIndexImage checks the table, the
 * checksum and, through BucketParser, every record before it replaces the caller's index;
 * ReadUDIndex sizes a single read from the last table word.
 */
#include "engine/userdict/ud_index_image.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/foundation/byte_order.h"
#include "engine/foundation/string_compare.h"
#include "engine/userdict/ud_english.h"
#include "engine/userdict/ud_file_io.h"

namespace {

// The checksum sits at +0 and the bucket count at +4, so the bucket table always starts at +8.
constexpr std::size_t kIndexHeaderSize = 8;  // checksum, bucket count

// Changed buckets always spliced in; past them, see Encode.
constexpr std::size_t kSpliceAtMost = 64;

int WordCompare(char const* a, char const* b) {
    return StringCompare_E_Source(reinterpret_cast<unsigned char const*>(a), reinterpret_cast<unsigned char const*>(b));
}

// Holds B + 1 words: one start per bucket plus the end of the data. The default 4001 buckets give
// 4 * 4002 = 16008 bytes.
uint64_t TableSize(uint32_t bucketCount) { return 4 * (uint64_t{bucketCount} + 1); }

void AppendUlong(std::vector<unsigned char>* bytes, uint32_t value) {
    unsigned char word[4];
    ULONGToBuf(word, value);
    bytes->insert(bytes->end(), word, word + 4);
}

// The bytes of one bucket's data: per record the word, its NUL, the IDs and a
// 0 word.
void AppendBucketData(std::vector<fword_t> const& records, std::vector<unsigned char>* data) {
    for (fword_t const& record : records) {
        data->insert(data->end(), record.word.begin(), record.word.end());
        data->push_back('\0');
        for (uint32_t id : record.ids) AppendUlong(data, id);
        AppendUlong(data, 0);
    }
}

// This is the offset of bucket 0's data relative to the index: 8 + 16008 = 16016 for 4001 buckets.
// Table words add indexOffset to it.
uint64_t DataStart(uint32_t bucketCount) { return kIndexHeaderSize + TableSize(bucketCount); }

// Table words are 32-bit absolute offsets, so an end of exactly 0xFFFFFFFF still passes. Callers
// check before casting a start to uint32_t.
void ThrowIfPast4GiB(uint64_t end) {
    if (end > std::numeric_limits<uint32_t>::max())
        throw std::length_error("the first-word index would end past 4 GiB");
}

// How many leading bytes `old` (of `oldSize`) and `now` have in common.
std::size_t CommonPrefix(unsigned char const* old, std::size_t oldSize, std::vector<unsigned char> const& now) {
    // Only the shorter length is compared. So when the new bucket data extends the old without
    // changing it, the result is the old size, and the first changed byte lands right at the old
    // end.
    std::size_t const n = std::min(oldSize, now.size());
    return static_cast<std::size_t>(std::mismatch(now.data(), now.data() + n, old).first - now.data());
}

// Replaces bytes [at, at + oldSize) of `bytes` with `with`.
void Splice(std::vector<unsigned char>* bytes, std::size_t at, std::size_t oldSize,
            std::vector<unsigned char> const& with) {
    auto const position = bytes->begin() + static_cast<std::ptrdiff_t>(at);
    // The gap is resized first, at the old range's end, so the bytes behind the range shift by the
    // size difference. The copy then overwrites the range.
    if (with.size() > oldSize) {
        bytes->insert(position + static_cast<std::ptrdiff_t>(oldSize), with.size() - oldSize, 0);
    } else if (with.size() < oldSize) {
        bytes->erase(position + static_cast<std::ptrdiff_t>(with.size()),
                     position + static_cast<std::ptrdiff_t>(oldSize));
    }
    // The start is recomputed from begin() because insert may reallocate and invalidate
    // `position`.
    std::copy(with.begin(), with.end(), bytes->begin() + static_cast<std::ptrdiff_t>(at));
}

// Parses the records of one bucket, bytes [begin, end) of the image.
class BucketParser {
public:
    BucketParser(unsigned char const* image, uint32_t bucket, uint32_t bucketCount, uint32_t blockCount)
        : fImage(image), fBucket(bucket), fBucketCount(bucketCount), fBlockCount(blockCount) {}

    // Appends the bucket's records to the index.
    bool Parse(std::size_t begin, std::size_t end, UDFirstwordIndex* index) {
        // Records are appended in file order. Each must sort strictly after the one before, so the
        // decoded bucket is in Find's order with no repeated word.
        std::size_t at = begin;
        while (at < end) {
            fword_t record;
            if (!ParseWord(&at, end, &record.word) || !ParseIDs(&at, end, &record.ids)) return false;
            auto const& records = index->Bucket(fBucket);
            // Equal words are rejected here too, not just descending ones. A bucket therefore
            // never holds two records that Find cannot tell apart.
            if (!records.empty() && WordCompare(records.back().word.c_str(), record.word.c_str()) >= 0) return false;
            // A slot equal to the bucket's size appends through InsertRecord, the same path the
            // live index uses.
            UDIndexPosition const endOfBucket{fBucket, records.size(), false};
            index->InsertRecord(endOfBucket, std::move(record.word)).ids = std::move(record.ids);
        }
        return true;
    }

private:
    bool ParseWord(std::size_t* at, std::size_t end, std::string* word) const {
        auto const* begin = fImage + *at;
        // The search is bounded by the bucket's end, so an unterminated word can never borrow
        // bytes from the next bucket.
        auto const* nul = static_cast<unsigned char const*>(std::memchr(begin, '\0', end - *at));
        if (nul == nullptr) return false;
        std::size_t const length = static_cast<std::size_t>(nul - begin);
        // This matches the writers' limit. A word of 80 bytes or more could not have been stored
        // by them.
        if (length >= kUDFirstwordTooLong) return false;
        word->assign(reinterpret_cast<char const*>(begin), length);
        // A word hashed to another bucket would sit where Find never looks, so it is rejected.
        if (DHashFunc(word->c_str(), fBucketCount) != fBucket) return false;
        *at += length + 1;
        return true;
    }

    bool ParseIDs(std::size_t* at, std::size_t end, std::vector<uint32_t>* ids) const {
        for (;;) {
            // At most three bytes remain, so no whole ID or 0 word fits. ParseWord keeps *at at or
            // below end, so this subtraction does not wrap.
            if (end - *at < 4) return false;  // no 0 word before the bucket ends
            uint32_t const id = BufToULONG(fImage + *at);
            *at += 4;
            // The 0 word ends the record. A record that ends before any ID is malformed, because
            // every first word stands for at least one entry.
            if (id == 0) return !ids->empty();
            // IDs are block numbers. Anything at or past the block count points outside the file.
            if (id >= fBlockCount) return false;
            ids->push_back(id);
        }
    }

    unsigned char const* fImage;
    uint32_t fBucket;
    uint32_t fBucketCount;
    uint32_t fBlockCount;
};

// Checks across all records of all buckets, not just within one record. It gathers every ID, sorts
// them, and looks for equal neighbours.
bool HasDuplicateID(UDFirstwordIndex const& index) {
    std::vector<uint32_t> all;
    for (uint32_t bucket = 0; bucket < index.BucketCount(); ++bucket) {
        for (fword_t const& record : index.Bucket(bucket)) all.insert(all.end(), record.ids.begin(), record.ids.end());
    }
    std::sort(all.begin(), all.end());
    return std::adjacent_find(all.begin(), all.end()) != all.end();
}

}  // namespace

UDFirstwordIndex::UDFirstwordIndex(uint32_t bucketCount) {
    if (bucketCount == 0) throw std::invalid_argument("an index needs at least one bucket");
    fBuckets.resize(bucketCount);
}

// lower_bound finds the first record not below the word. That slot is both the match, when
// WordCompare gives 0, and the insert point that keeps the bucket sorted.
UDIndexPosition UDFirstwordIndex::Find(char const* word) const {
    UDIndexPosition position;
    position.bucket = DHashFunc(word, BucketCount());
    auto const& records = fBuckets[position.bucket];
    auto it = std::lower_bound(records.begin(), records.end(), word, [](fword_t const& record, char const* w) {
        return WordCompare(record.word.c_str(), w) < 0;
    });
    position.slot = static_cast<std::size_t>(it - records.begin());
    position.found = it != records.end() && WordCompare(it->word.c_str(), word) == 0;
    return position;
}

fword_t* UDFirstwordIndex::FindFword(char const* word) {
    UDIndexPosition const position = Find(word);
    return position.found ? &Record(position) : nullptr;
}

// Indexes without a bounds check. The position must come from Find with found set, and the bucket
// must not have changed since.
fword_t& UDFirstwordIndex::Record(UDIndexPosition const& position) { return fBuckets[position.bucket][position.slot]; }

// The record starts with no IDs. The caller must add at least one before the index is encoded,
// since DecodeUDIndexImage rejects a record with none.
fword_t& UDFirstwordIndex::InsertRecord(UDIndexPosition const& position, std::string word) {
    auto& records = fBuckets[position.bucket];
    auto it = records.insert(records.begin() + static_cast<std::ptrdiff_t>(position.slot), fword_t{});
    it->word = std::move(word);
    return *it;
}

void UDFirstwordIndex::EraseRecord(UDIndexPosition const& position) {
    auto& records = fBuckets[position.bucket];
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(position.slot));
}

uint32_t UDFirstwordIndex::WordCount() const {
    std::size_t count = 0;
    for (auto const& records : fBuckets) count += records.size();
    // The count is summed in size_t and truncated to 32 bits on return.
    return static_cast<uint32_t>(count);
}

uint32_t UDFirstwordIndex::EntryCount() const {
    std::size_t count = 0;
    for (auto const& records : fBuckets) {
        for (fword_t const& record : records) count += record.ids.size();
    }
    return static_cast<uint32_t>(count);
}

int CompareUDEntryOrder(UDEntryStrings const& a, UDEntryStrings const& b) {
    return CompareUDEntryOrder(UDEntryKey::Of(a), UDEntryKey::Of(b));
}

// First comes a full pass under WordCompare over English, POS and translation. Only if all three
// tie there does a byte pass decide. So strings that WordCompare calls equal but whose bytes
// differ still get a fixed order.
int CompareUDEntryOrder(UDEntryKey const& a, UDEntryKey const& b) {
    using Field = char const* UDEntryKey::*;
    static constexpr Field kKeys[] = {&UDEntryKey::english, &UDEntryKey::pos, &UDEntryKey::translation};
    for (Field key : kKeys) {
        if (int order = WordCompare(a.*key, b.*key)) return order;
    }
    for (Field key : kKeys) {
        if (int order = std::strcmp(a.*key, b.*key)) return order;
    }
    return 0;
}

// The data is built first so that every bucket's absolute start (indexOffset plus the relative
// start) is known before the table is written.
std::vector<unsigned char> EncodeUDIndexImage(UDFirstwordIndex const& index, uint32_t indexOffset) {
    uint32_t const bucketCount = index.BucketCount();
    std::vector<unsigned char> data;
    std::vector<uint64_t> starts;
    starts.reserve(bucketCount + 1);
    uint64_t const dataOffset = uint64_t{indexOffset} + DataStart(bucketCount);
    for (uint32_t bucket = 0; bucket < bucketCount; ++bucket) {
        starts.push_back(dataOffset + data.size());
        AppendBucketData(index.Bucket(bucket), &data);
    }
    starts.push_back(dataOffset + data.size());
    ThrowIfPast4GiB(starts.back());

    std::vector<unsigned char> image;
    image.reserve(static_cast<std::size_t>(starts.back() - indexOffset));
    AppendUlong(&image, 0);  // checksum, filled in below
    AppendUlong(&image, bucketCount);
    for (uint64_t start : starts) AppendUlong(&image, static_cast<uint32_t>(start));
    image.insert(image.end(), data.begin(), data.end());
    // The sum covers the bucket count, the table and all data, which is everything past the
    // checksum word itself.
    ULONGToBuf(image.data(), UDByteSum(image.data() + 4, image.size() - 4));
    return image;
}

void UDIndexImageEncoder::MarkBucketChanged(uint32_t bucket) {
    // Marks are ignored without a kept image, because the next Encode then encodes everything
    // anyway. fIsMarked keeps each bucket at most once in fChanged.
    if (!fHaveImage || bucket >= fIsMarked.size() || fIsMarked[bucket]) return;
    fIsMarked[bucket] = true;
    fChanged.push_back(bucket);
}

void UDIndexImageEncoder::Reset() {
    fHaveImage = false;
    fImage.clear();
    fChanged.clear();
}

std::vector<unsigned char> const& UDIndexImageEncoder::Encode(UDFirstwordIndex const& index, uint32_t indexOffset) {
    try {
        // Splicing moves the data behind each changed bucket: past a quarter
        // of many buckets, encoding the whole image anew costs less.
        bool const manyChanged = fChanged.size() > kSpliceAtMost && fChanged.size() > fBucketSizes.size() / 4;
        if (!fHaveImage || index.BucketCount() != fBucketSizes.size() || manyChanged) {
            EncodeWhole(index, indexOffset);
            fFirstChanged = 0;
        } else {
            fFirstChangedInData = SpliceChangedBuckets(index);
            fFirstChangedInTable = WriteTable(indexOffset);
            // A new offset shifts every table word, so the whole image counts as changed.
            fFirstChanged = indexOffset != fOffset ? 0 : std::min(fFirstChangedInData, fFirstChangedInTable);
            fOffset = indexOffset;
        }
    } catch (...) {
        Reset();  // an image half spliced is no base for the next call
        throw;
    }
    // Written on both paths. WriteChecksum relies on fDataSum and fBucketSizes being current,
    // which both paths ensure.
    WriteChecksum();
    return fImage;
}

std::vector<UDByteRun> UDIndexImageEncoder::ChangedRuns() const {
    // Offsets in the runs are relative to the image. When nothing changed, both first-changed
    // values equal the image size, so no run is returned.
    if (fFirstChanged == 0) return {{0, fImage.size()}};
    auto const dataStart = static_cast<std::size_t>(DataStart(static_cast<uint32_t>(fBucketSizes.size())));
    std::vector<UDByteRun> runs;
    if (fFirstChangedInTable < dataStart) runs.push_back({fFirstChangedInTable, dataStart});
    if (fFirstChangedInData < fImage.size()) {
        // A table run that ends exactly where the data changes is extended rather than split in
        // two.
        if (!runs.empty() && runs.back().end == fFirstChangedInData) {
            runs.back().end = fImage.size();
        } else {
            runs.push_back({fFirstChangedInData, fImage.size()});
        }
    }
    return runs;
}

void UDIndexImageEncoder::EncodeWhole(UDFirstwordIndex const& index, uint32_t indexOffset) {
    uint32_t const bucketCount = index.BucketCount();
    fBucketSizes.assign(bucketCount, 0);
    fBucketSums.assign(bucketCount, 0);
    fIsMarked.assign(bucketCount, false);
    fChanged.clear();
    fDataSum = 0;
    // The final size is computed first so the fresh vector reserves once: per record the word, its
    // NUL, and 4 bytes for each ID and for the 0 word.
    std::size_t size = static_cast<std::size_t>(DataStart(bucketCount));
    for (uint32_t bucket = 0; bucket < bucketCount; ++bucket) {
        for (fword_t const& record : index.Bucket(bucket)) size += record.word.size() + 1 + 4 * (record.ids.size() + 1);
    }
    fImage = std::vector<unsigned char>();
    fImage.reserve(size);
    // The header and table start as zeros. WriteTable fills the table once fBucketSizes is known,
    // and Encode writes the checksum afterwards.
    fImage.assign(static_cast<std::size_t>(DataStart(bucketCount)), 0);
    ULONGToBuf(fImage.data() + 4, bucketCount);
    std::vector<unsigned char> bucketData;
    for (uint32_t bucket = 0; bucket < bucketCount; ++bucket) {
        bucketData.clear();
        AppendBucketData(index.Bucket(bucket), &bucketData);
        fBucketSizes[bucket] = static_cast<uint32_t>(bucketData.size());
        fBucketSums[bucket] = UDByteSum(bucketData.data(), bucketData.size());
        fDataSum += fBucketSums[bucket];
        fImage.insert(fImage.end(), bucketData.begin(), bucketData.end());
    }
    fOffset = indexOffset;
    fHaveImage = true;
    WriteTable(indexOffset);
}

std::size_t UDIndexImageEncoder::SpliceChangedBuckets(UDFirstwordIndex const& index) {
    uint32_t const bucketCount = static_cast<uint32_t>(fBucketSizes.size());
    // Starts are taken from the sizes before any splice. Working in descending bucket order keeps
    // each start valid while the image changes behind it.
    std::vector<uint64_t> starts(uint64_t{bucketCount} + 1);
    starts[0] = DataStart(bucketCount);
    for (uint32_t bucket = 0; bucket < bucketCount; ++bucket)
        starts[bucket + 1] = starts[bucket] + fBucketSizes[bucket];

    // From the last changed bucket down, so that splicing one never moves the
    // data of a bucket still to come.
    std::sort(fChanged.begin(), fChanged.end(), std::greater<>());
    std::size_t first = fImage.size();
    std::vector<unsigned char> bucketData;
    for (uint32_t bucket : fChanged) {
        // The mark is cleared before the bucket is re-encoded, so a later MarkBucketChanged queues
        // the bucket again.
        fIsMarked[bucket] = false;
        bucketData.clear();
        AppendBucketData(index.Bucket(bucket), &bucketData);
        auto const at = static_cast<std::size_t>(starts[bucket]);
        std::size_t const oldSize = fBucketSizes[bucket];
        std::size_t const common = CommonPrefix(fImage.data() + at, oldSize, bucketData);
        // Identical data leaves the image, the sum and the size untouched, and the bucket adds no
        // changed byte.
        if (common == oldSize && common == bucketData.size()) continue;
        Splice(&fImage, at, oldSize, bucketData);
        uint32_t const sum = UDByteSum(bucketData.data(), bucketData.size());
        // Unsigned wraparound keeps the running sum exact mod 2^32. For example, an old sum of 10
        // and a new one of 7 add 2^32 - 3, which lowers fDataSum by 3.
        fDataSum += sum - fBucketSums[bucket];
        fBucketSums[bucket] = sum;
        fBucketSizes[bucket] = static_cast<uint32_t>(bucketData.size());
        // at + common is the first byte that differs. Every later byte may have shifted, and
        // ChangedRuns treats everything from there on as changed.
        first = std::min(first, at + common);
    }
    fChanged.clear();
    return first;
}

// Only words that differ from the expected start are written. The lowest such byte is returned, or
// the image size when no word changed.
std::size_t UDIndexImageEncoder::WriteTable(uint32_t indexOffset) {
    uint32_t const bucketCount = static_cast<uint32_t>(fBucketSizes.size());
    uint64_t start = uint64_t{indexOffset} + DataStart(bucketCount);
    uint64_t end = start;
    for (uint32_t size : fBucketSizes) end += size;
    ThrowIfPast4GiB(end);

    std::size_t first = fImage.size();
    unsigned char* table = fImage.data() + kIndexHeaderSize;
    for (uint32_t i = 0; i <= bucketCount; ++i) {
        unsigned char* word = table + 4 * std::size_t{i};
        if (BufToULONG(word) != start) {
            ULONGToBuf(word, static_cast<uint32_t>(start));
            first = std::min(first, kIndexHeaderSize + 4 * std::size_t{i});
        }
        // Word B gets no size added, so it holds the end of the last bucket's data.
        if (i < bucketCount) start += fBucketSizes[i];
    }
    return first;
}

// Byte sums add up piece by piece. The bucket-count word plus the table, summed here, together
// with fDataSum equal the sum from +4 to the end.
void UDIndexImageEncoder::WriteChecksum() {
    std::size_t const tableSize = static_cast<std::size_t>(TableSize(static_cast<uint32_t>(fBucketSizes.size())));
    uint32_t const sum = UDByteSum(fImage.data() + 4, 4 + tableSize) + fDataSum;
    ULONGToBuf(fImage.data(), sum);
}

unsigned short DecodeUDIndexImage(unsigned char const* image, std::size_t available, uint32_t indexOffset,
                                  uint32_t blockCount, UDFirstwordIndex* index, UDChecksums* checksums) {
    // The checksums are cleared first, so a caller sees nothing valid when the check stops before
    // summing.
    if (checksums != nullptr) *checksums = UDChecksums{};
    if (available < kIndexHeaderSize) return kUDMapOrIndexInvalid;
    uint32_t const bucketCount = BufToULONG(image + 4);
    if (bucketCount == 0) return kUDMapOrIndexInvalid;
    uint64_t const tableEnd = kIndexHeaderSize + TableSize(bucketCount);  // relative to the index
    if (available < tableEnd) return kUDMapOrIndexInvalid;

    // Table words relative to the index; the first must be right behind the
    // table, each no less than the one before, the last within the file.
    std::vector<uint64_t> starts(uint64_t{bucketCount} + 1);
    for (uint32_t i = 0; i <= bucketCount; ++i) {
        // Table words are absolute and are turned into offsets relative to the index. A word below
        // indexOffset would wrap, so it is rejected first.
        uint32_t const word = BufToULONG(image + kIndexHeaderSize + 4 * uint64_t{i});
        if (word < indexOffset) return kUDMapOrIndexInvalid;
        starts[i] = word - indexOffset;
        if (i == 0 ? starts[i] != tableEnd : starts[i] < starts[i - 1]) return kUDMapOrIndexInvalid;
    }
    uint64_t const end = starts[bucketCount];
    // Starts never decrease, so this single check keeps every bucket within the bytes given.
    if (end > available) return kUDMapOrIndexInvalid;

    uint32_t const stored = BufToULONG(image);
    // end is at least the table end (12 bytes or more), so end - 4 cannot underflow.
    uint32_t const computed = UDByteSum(image + 4, static_cast<std::size_t>(end - 4));
    if (checksums != nullptr) *checksums = UDChecksums{true, stored, computed};
    if (stored != computed) return kUDMapOrIndexInvalid;

    // The index is decoded into a local object and moved into *index only after every check
    // passes. A failure therefore leaves the caller's index as it was.
    UDFirstwordIndex decoded(bucketCount);
    for (uint32_t bucket = 0; bucket < bucketCount; ++bucket) {
        BucketParser parser(image, bucket, bucketCount, blockCount);
        if (!parser.Parse(static_cast<std::size_t>(starts[bucket]), static_cast<std::size_t>(starts[bucket + 1]),
                          &decoded)) {
            return kUDMapOrIndexInvalid;
        }
    }
    if (HasDuplicateID(decoded)) return kUDMapOrIndexInvalid;
    *index = std::move(decoded);
    return kUDNoError;
}

unsigned short ReadUDIndex(int fd, uint64_t fileSize, uint32_t indexOffset, uint32_t blockCount,
                           UDFirstwordIndex* index, UDChecksums* checksums) {
    if (checksums != nullptr) *checksums = UDChecksums{};
    if (indexOffset == 0 || fileSize < indexOffset) return kUDMapOrIndexInvalid;
    uint64_t const available = fileSize - indexOffset;
    if (available < kIndexHeaderSize) return kUDMapOrIndexInvalid;

    // Learn the index's length from its last table word before reading it whole.
    uint32_t const bucketCount = UDReadUlongAt(fd, uint64_t{indexOffset} + 4);
    if (bucketCount == 0 || available < kIndexHeaderSize + TableSize(bucketCount)) return kUDMapOrIndexInvalid;
    uint32_t const last = UDReadUlongAt(fd, uint64_t{indexOffset} + kIndexHeaderSize + 4 * uint64_t{bucketCount});
    // An end past the file is refused here, so the buffer allocated below never exceeds the file's
    // remaining bytes.
    if (last < indexOffset || last - indexOffset > available) return kUDMapOrIndexInvalid;
    // A last word that points inside the table still yields a buffer covering the whole table.
    // DecodeUDIndexImage can then read every table word and reject the image itself.
    uint64_t const size = std::max<uint64_t>(last - indexOffset, kIndexHeaderSize + TableSize(bucketCount));

    std::vector<unsigned char> image(static_cast<std::size_t>(size));
    UDReadAt(fd, indexOffset, image.data(), image.size());
    return DecodeUDIndexImage(image.data(), image.size(), indexOffset, blockCount, index, checksums);
}
