/*
 * Serves lookups, prefix searches, entry iteration and named interfaces over a read-only compiled
 * dictionary file. The constructor decodes the header and refuses a file whose tables do not fit
 * in it. Exact and prefix lookups first ask Index(), which builds a CompiledHeadwordIndex once, on
 * first use and only for a mapped file. Without an index they go through
 * LookupPrefixHelper_lowerbound, which either continues from the last key's slot when the new key
 * extends that key, or runs SearchLowerBound, a binary search over the headword string table.
 * Found runs of equal headwords become entry iterators in EntriesOf. Interfaces are made lazily
 * under fInterfaceLock, and every change method throws read-only.
 */
#include "engine/compiled/compiled_reader.h"

#include <algorithm>
#include <vector>

#include "engine/compiled/compiled_entry.h"
#include "engine/compiled/compiled_iterators.h"
#include "engine/compiled/compiled_reader_interfaces.h"
#include "engine/foundation/dictionary_errors.h"
#include "engine/foundation/dictionary_learning.h"
#include "engine/foundation/lower_case_words.h"
#include "engine/foundation/string_compare.h"
#include "engine/foundation/word_list_interfaces.h"

namespace {

// The first 11 levels of the binary search are kept in memory: 2,047
// headwords.  Below them a window of at most this many slots is read from
// the table in one read, leaving one string read per remaining level.
constexpr std::size_t kSearchTopNodes = std::size_t{1} << 11;
// Example: once the search is below the kept levels and low 300, high 340 remain, the 40 offsets
// (160 bytes) are read at once, and every later probe lies inside them because the range only
// shrinks.
constexpr uint32_t kSearchWindowSlots = 64;

}  // namespace

// ---- Opening -------------------------------------------------------------------------

CompiledDictionaryRep::CompiledDictionaryRep(int fd, CompiledFormatTraits const& traits)
    : CompiledDictionaryRep(CompiledFileAccess(fd), traits) {}

CompiledDictionaryRep::CompiledDictionaryRep(CompiledFileAccess const& file, CompiledFormatTraits const& traits)
    : fTraits(traits), fFile(file) {
    // Keys are never longer: remembering one never allocates.
    fCachedKey.reserve(kMaxKeyLength);
    // Capped at the file's size, so a file shorter than a header is never read past its end.
    Bytes header(std::min<uint64_t>(traits.headerSize, fFile.Size()));
    fFile.Read(0, header.data(), header.size());
    fHeader = DecodeCompiledHeader(ByteView(header), traits);
    // Checked at opening, so a header that names a table past the end of the file fails here
    // rather than at some later lookup.
    CheckTablesFit();
}

CompiledDictionaryRep::~CompiledDictionaryRep() = default;

void CompiledDictionaryRep::CheckTablesFit() const {
    // Each table is its values and a terminating 0.
    auto const fits = [this](uint32_t table, uint32_t count) {
        // A table of count values needs 4 * (count + 1) bytes: count 3 needs 16 bytes from the
        // table's offset. The 64-bit size cannot overflow, even for a count of UINT32_MAX.
        return fFile.Contains(table, 4 * (uint64_t{count} + 1));
    };
    // The grammatical-form table and the idiom index are optional: offset 0 means absent, and each
    // is checked only when present.
    if (!fits(fHeader.entryOrderTable, fHeader.entryCount) ||
        !fits(fHeader.headwordEntryTable, fHeader.headwordCount) ||
        !fits(fHeader.headwordStringTable, fHeader.headwordCount) ||
        (fHeader.grammaticalFormTable != 0 && !fits(fHeader.grammaticalFormTable, fHeader.grammaticalFormCount)) ||
        (fHeader.idiomIndex != 0 && !fFile.Contains(fHeader.idiomIndex, kIdiomIndexSize)))
        ThrowCorruptDictionary("compiled dictionary: a table lies past the end of the file");
}

// ---- Tables ----------------------------------------------------------------------------

uint32_t CompiledDictionaryRep::EntryOrderAt(uint32_t slot) const {
    // The slot is widened to 64 bits so that table + 4 * slot cannot wrap around.
    return fFile.ReadUInt32(fHeader.entryOrderTable + 4 * uint64_t{slot});
}

uint32_t CompiledDictionaryRep::HeadwordEntryAt(uint32_t slot) const {
    return fFile.ReadUInt32(fHeader.headwordEntryTable + 4 * uint64_t{slot});
}

std::string CompiledDictionaryRep::HeadwordAt(uint32_t slot) const {
    return fFile.ReadString(fFile.ReadUInt32(fHeader.headwordStringTable + 4 * uint64_t{slot}));
}

std::string_view CompiledDictionaryRep::HeadwordView(uint32_t slot, char* buffer, std::size_t limit) const {
    return fFile.StringView(fFile.ReadUInt32(fHeader.headwordStringTable + 4 * uint64_t{slot}), buffer, limit);
}

Entry_EX CompiledDictionaryRep::GetEntryObjectForEntryIDAt(uint32_t entryID) {
    return Entry_EX(new CompiledEntryRep(*this, entryID));
}

// ---- Lookup ----------------------------------------------------------------------------

CompiledHeadwordIndex const* CompiledDictionaryRep::Index() {
    // The acquire load pairs with the release store below. Once fIndexTried reads true, fIndex is
    // set and never changes, so it is read without the lock.
    if (!fIndexTried.load(std::memory_order_acquire)) {
        AutoCriticalSection locked(fLookupLock);
        // Reading every headword of a file that is not mapped would cost more
        // than the searches it saves.
        if (!fIndexTried.load(std::memory_order_relaxed) && fFile.IsMapped())
            fIndex = CompiledHeadwordIndex::Build(fFile, fHeader.headwordStringTable, fHeader.headwordEntryTable,
                                                  fHeader.headwordCount);
        // Set even when the build failed or the file is not mapped, so a failed build is not
        // retried; lookups then keep searching the file.
        fIndexTried.store(true, std::memory_order_release);
    }
    return fIndex.get();
}

std::size_t CompiledDictionaryRep::HeadwordIndexBytes() const {
    // Reports 0 before Index() has run and when no index was built. The acquire keeps fIndex from
    // being read before it is published.
    if (!fIndexTried.load(std::memory_order_acquire) || !fIndex) return 0;
    return fIndex->MemoryBytes();
}

uint32_t CompiledDictionaryRep::LookupPrefixHelper_lowerbound(char const* key, unsigned long length) {
    // The index path takes no lock and leaves the cached key untouched.
    if (CompiledHeadwordIndex const* index = Index()) return index->LowerBound(key, length);
    AutoCriticalSection locked(fLookupLock);
    uint32_t const end = fHeader.headwordCount;
    std::size_t const cached = fCachedKey.size();
    // The cache applies when the cached key has at least 4 bytes and the new key begins with it;
    // the first comparison follows from the second. Example: with "abcd" cached at slot 120, the
    // key "abcde" starts scanning at 120.
    bool const cacheApplies =
        cached >= 4 && length >= cached &&
        StringCompare_E_Source(fCachedKey.data(), fCachedKey.data() + cached, key, key + length) <= 0 &&
        StringCompare_E_Source(key, key + cached, fCachedKey.data(), fCachedKey.data() + cached) == 0;
    uint32_t slot = 0;
    if (cacheApplies) {
        // Every headword before the cached position is below the cached key,
        // and so below a key that begins with it.
        slot = fCachedSlot;
        char buffer[CompiledFileAccess::kStringReadSize];
        while (slot < end && CompareHeadwordPrefix(HeadwordView(slot, buffer, length + 1), key, length) < 0) ++slot;
        // Running off the table leaves the earlier key cached.
        if (slot == end) return end;
    } else {
        slot = SearchLowerBound(key, length);
    }
    // Both callers limit the length to kMaxKeyLength, the capacity reserved in the constructor, so
    // this assign does not allocate.
    fCachedKey.assign(key, length);
    fCachedSlot = slot;
    return slot;
}

std::string_view CompiledDictionaryRep::SearchTopHeadword(std::size_t node, uint32_t slot, char* buffer,
                                                          std::size_t limit) {
    // A mapped file is as quick to read as a copy of it.
    if (fFile.IsMapped()) return HeadwordView(slot, buffer, limit);
    // Only unmapped files ever allocate the 2,047 kept headwords.
    if (fSearchTop.empty()) {
        fSearchTop.resize(kSearchTopNodes);
        fSearchTopRead.resize(kSearchTopNodes);
    }
    // The headword is kept whole rather than cut to the limit, so it serves later keys of any
    // length. The flag, not the string, records whether it was read.
    if (!fSearchTopRead[node]) {
        fSearchTop[node] = HeadwordAt(slot);
        fSearchTopRead[node] = true;
    }
    return fSearchTop[node];
}

uint32_t CompiledDictionaryRep::SearchLowerBound(char const* key, unsigned long length) {
    uint32_t low = 0;
    uint32_t high = fHeader.headwordCount;
    // Node of the search tree: the root is 1, the children of n are 2n and
    // 2n + 1; the slots of the first levels are the same for every key.
    std::size_t node = 1;
    // The string offsets of a small window [windowStart, windowStart + size).
    uint32_t windowStart = 0;
    std::size_t windowSize = 0;
    uint8_t window[4 * kSearchWindowSlots];
    char buffer[CompiledFileAccess::kStringReadSize];
    // Ordering needs no more of a headword than the key's length.
    std::size_t const limit = length + 1;
    while (low < high) {
        // The window is taken once: past the kept levels, and when at most kSearchWindowSlots
        // slots remain.
        if (windowSize == 0 && node >= kSearchTopNodes && high - low <= kSearchWindowSlots) {
            windowStart = low;
            windowSize = 4 * std::size_t{high - low};
            fFile.Read(fHeader.headwordStringTable + 4 * uint64_t{low}, window, windowSize);
        }
        // Node n stands for the same slot for every key, because low and high depend only on the
        // path. With 1,000 headwords, node 1 is slot 500 and node 2 is slot 250.
        uint32_t const middle = low + (high - low) / 2;
        std::string_view headword;
        if (node < kSearchTopNodes)
            headword = SearchTopHeadword(node, middle, buffer, limit);
        else if (windowSize != 0)
            headword = fFile.StringView(GetLE32(&window[4 * std::size_t{middle - windowStart}]), buffer, limit);
        else
            headword = HeadwordView(middle, buffer, limit);
        // A headword below the key moves the search right (child 2n + 1), otherwise left (child
        // 2n). low ends at the first slot not below the key.
        bool const below = CompareHeadwordPrefix(headword, key, length) < 0;
        low = below ? middle + 1 : low;
        high = below ? high : middle;
        node = 2 * node + (below ? 1 : 0);
    }
    return low;
}

ForwardIterator<Entry_EX> CompiledDictionaryRep::Lookup(char const* key, unsigned long length,
                                                        MaybeAnyLongerCallback* callback) {
    // A null key or one longer than kMaxKeyLength misses without any search.
    if (key == nullptr || length > kMaxKeyLength) return EmptyForwardIterator<Entry_EX>();
    if (CompiledHeadwordIndex const* index = Index()) return IndexedLookup(*index, key, length, callback);
    uint32_t const end = fHeader.headwordCount;
    uint32_t const lowerBound = LookupPrefixHelper_lowerbound(key, length);
    if (lowerBound == end) return EmptyForwardIterator<Entry_EX>();

    // Nothing is allocated until an entry is found: most lookups miss.
    // Matching needs no more of a headword than one byte past the key.
    char buffer[CompiledFileAccess::kStringReadSize];
    // One byte past the key is enough to tell an equal headword from a longer one.
    std::string_view const first = HeadwordView(lowerBound, buffer, length + 1);
    if (!HeadwordEquals(first, key, length)) {
        // A headword that begins with the key sorts at the lower bound if any does, so checking
        // this one tells the callback that a longer headword exists.
        if (callback != nullptr && CompareHeadwordPrefix(first, key, length) == 0) callback->FoundOne();
        return EmptyForwardIterator<Entry_EX>();
    }
    if (callback != nullptr) callback->FoundOne();
    uint32_t matchEnd = lowerBound + 1;
    while (matchEnd < end && HeadwordEquals(HeadwordView(matchEnd, buffer, length + 1), key, length)) ++matchEnd;
    return EntriesOf(CompiledHeadwordRun{lowerBound, matchEnd, HeadwordEntryAt(lowerBound)});
}

ForwardIterator<Entry_EX> CompiledDictionaryRep::IndexedLookup(CompiledHeadwordIndex const& index, char const* key,
                                                               unsigned long length, MaybeAnyLongerCallback* callback) {
    CompiledHeadwordRun run{};
    // The run and its first entry come from the index's cell, without a search of the file.
    if (index.FindEqual(key, length, &run)) {
        if (callback != nullptr) callback->FoundOne();
        return EntriesOf(run);
    }
    // Only the callback needs to know whether a longer headword may begin
    // with the key.
    if (callback != nullptr && index.AnyBeginsWith(key, length)) callback->FoundOne();
    return EmptyForwardIterator<Entry_EX>();
}

ForwardIterator<Entry_EX> CompiledDictionaryRep::EntriesOf(CompiledHeadwordRun const& run) {
    // A run of one headword needs no vector.
    if (run.end == run.first + 1)
        return SingleEltForwardIterator<Entry_EX>(GetEntryObjectForEntryIDAt(run.firstEntryID));
    std::vector<Entry_EX> found;
    found.reserve(run.end - run.first);
    // The run carries only the first entry, so each slot's own entry is read from the headword
    // entry table.
    for (uint32_t slot = run.first; slot < run.end; ++slot)
        found.push_back(GetEntryObjectForEntryIDAt(HeadwordEntryAt(slot)));
    return VectorByValueForwardIterator<Entry_EX>(found);
}

ForwardIterator<Entry_EX> CompiledDictionaryRep::LookupByPrefix(std::string const& prefix) {
    if (prefix.size() > kMaxKeyLength) return EmptyForwardIterator<Entry_EX>();
    // This also takes the index path when an index exists, and the cached-key path otherwise.
    uint32_t const lowerBound = LookupPrefixHelper_lowerbound(prefix.data(), prefix.size());
    if (lowerBound == fHeader.headwordCount) return EmptyForwardIterator<Entry_EX>();
    return ForwardIterator<Entry_EX>(new CompiledPrefixIteratorRep(*this, prefix, lowerBound));
}

// ---- Iteration ---------------------------------------------------------------------------

BidirectionalIterator<Entry_EX> CompiledDictionaryRep::GetEntryIterator_start() {
    return BidirectionalIterator<Entry_EX>(new CompiledEntryIteratorRep(*this, 0));
}

BidirectionalIterator<Entry_EX> CompiledDictionaryRep::GetEntryIterator_end() {
    return BidirectionalIterator<Entry_EX>(new CompiledEntryIteratorRep(*this, fHeader.entryCount));
}

BidirectionalIterator<Entry_EX> CompiledDictionaryRep::GetEntryIterator_from(Entry_EX const& entry) {
    // An entry that is not compiled, or that belongs to another dictionary, gets the end iterator.
    auto const* compiled = dynamic_cast<CompiledEntryRep const*>(entry.GetRep());
    uint32_t slot = 0;
    if (compiled == nullptr || compiled->GetDictionary().GetRep() != this) {
        slot = fHeader.entryCount;
    } else {
        // A linear scan of the entry-order table. It stops at the matching ID or at a 0 value, and
        // reaching entryCount gives the end iterator.
        for (; slot < fHeader.entryCount; ++slot) {
            uint32_t const id = EntryOrderAt(slot);
            if (id == 0 || id == compiled->GetEntryID()) break;
        }
    }
    return BidirectionalIterator<Entry_EX>(new CompiledEntryIteratorRep(*this, slot));
}

// ---- Named interfaces -------------------------------------------------------------------

DictionaryInterface_* CompiledDictionaryRep::GetNamedInterface(std::string const& name) {
    struct Named {
        char const* name;
        Slot slot;
    };
    // Built once and shared. A name is matched by string comparison, so a name not in the table
    // yields null.
    static Named const kNames[] = {
        {DictionaryLearningInterface_<FinePOS_EX, Paraphrase_EX>::kInterfaceName, kLearning},
        {Dictionary<Entry_EX>::MiscelaneousDictionaryInfoInterface_::kInterfaceName, kMiscInfo},
        {AlmightyIdiomInterface_::kInterfaceName, kAlmightyIdiom},
        {GrammaticalFormWordsInterface_::kInterfaceName, kGrammaticalForm},
        {LowerCaseWordsInterface_::kInterfaceName, kLowerCase},
        {CannotBeginSentInterface_::kInterfaceName, kCannotBegin},
        {CannotEndSentInterface_::kInterfaceName, kCannotEnd},
        {CannotBeginAndEndSentInterface_::kInterfaceName, kCannotBeginAndEnd},
        {CanUseUpPeriodInterface_::kInterfaceName, kCanUseUpPeriod},
        {SingleWordsWithPeriodsInterface_::kInterfaceName, kSingleWordsWithPeriods},
    };
    auto const named = std::find_if(std::begin(kNames), std::end(kNames),
                                    [&name](Named const& candidate) { return name == candidate.name; });
    if (named == std::end(kNames)) return nullptr;

    AutoCriticalSection locked(fInterfaceLock);
    // The flag is kept apart from the pointer because MakeInterface can return null, and a null
    // result is remembered rather than made again.
    if (!fInterfaceMade[named->slot]) {
        fInterfaces[named->slot] = MakeInterface(named->slot);
        fInterfaceMade[named->slot] = true;
    }
    return fInterfaces[named->slot].get();
}

std::unique_ptr<DictionaryInterface_> CompiledDictionaryRep::MakeInterface(Slot slot) {
    switch (slot) {
        case kLearning:
            return MakeLearningInterface();
        case kMiscInfo:
            return MakeMiscInfoInterface(fHeader.entryCount, static_cast<unsigned long>(fFile.Size()));
        case kAlmightyIdiom:
            // A dictionary without an idiom index serves no idiom interface.
            if (fHeader.idiomIndex == 0) return nullptr;
            return std::make_unique<CompiledAlmightyIdiomInterface>(fFile, fHeader.idiomIndex);
        case kGrammaticalForm:
            return std::make_unique<CompiledGrammaticalFormInterface>(fFile, fHeader.grammaticalFormTable,
                                                                      fHeader.grammaticalFormCount);
        case kLowerCase:
            return std::make_unique<LowerCaseWordsInterface_Lookup>(this);
        case kCannotBegin:
            return std::make_unique<CannotBeginSentInterface_Lookup>(this);
        case kCannotEnd:
            return std::make_unique<CannotEndSentInterface_Lookup>(this);
        case kCannotBeginAndEnd:
            // Only formats that store the flag serve the list.
            if (fTraits.cannotBeginAndEndBit == 0) return nullptr;
            return std::make_unique<CannotBeginAndEndSentInterface_Lookup>(this);
        case kCanUseUpPeriod:
            return std::make_unique<CanUseUpPeriodInterface_Lookup>(this);
        case kSingleWordsWithPeriods:
            return std::make_unique<SingleWordsWithPeriodsInterface_Lookup>(this);
        // kSlotCount counts the slots and names no interface.
        case kSlotCount:
            break;
    }
    return nullptr;
}

std::unique_ptr<DictionaryInterface_> CompiledDictionaryRep::MakeMiscInfoInterface(unsigned long entryCount,
                                                                                   unsigned long fileSize) const {
    return std::make_unique<CompiledMiscDictInfoIface>(entryCount, fileSize);
}

Dictionary<Entry_EX>::MiscelaneousDictionaryInfoInterface_& CompiledDictionaryRep::MiscInfo() {
    // MakeInterface always makes an object for kMiscInfo, so this pointer is not null.
    return *static_cast<Dictionary<Entry_EX>::MiscelaneousDictionaryInfoInterface_*>(
        GetNamedInterface(Dictionary<Entry_EX>::MiscelaneousDictionaryInfoInterface_::kInterfaceName));
}

// ---- Reported values ----------------------------------------------------------------------

short CompiledDictionaryRep::FinePOSPValue(CompiledFinePOSRecord const& record) { return record.pValue; }

IdiomType CompiledDictionaryRep::FinePOSIdiomType(CompiledFinePOSRecord const& record) {
    return static_cast<IdiomType>(record.idiomType);
}

// ---- Changes ---------------------------------------------------------------------------------

void CompiledDictionaryRep::SetID(unsigned short) { ThrowReadOnly(*this); }
void CompiledDictionaryRep::SetDomainIDSet(DomainIDSet const&) { ThrowReadOnly(*this); }
Entry_EX CompiledDictionaryRep::CreateNewEntry(std::string const&) { ThrowReadOnly(*this); }
void CompiledDictionaryRep::RemoveEntry(Entry_EX const&) { ThrowReadOnly(*this); }
