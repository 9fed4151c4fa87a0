// The maps of the entry-group interface, group positions and iteration, and
// the lookups that give a position.
#include "engine/userdict/ud35_entry_groups.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <typeinfo>

#include "engine/foundation/file_errors.h"

// ---- The interface: maps and positions -------------------------------------

UD35EntryGroupInterface_EJ::UD35EntryGroupInterface_EJ(ud_t& file) : fFile(file), fReadLock(&file) {
    // The maps are built as soon as the interface exists, so the generation stamp that
    // EnsureMapsCurrent compares against is set before the first lookup.
    BuildInOrderMap();
}

UD35EntryGroupInterface_EJ::~UD35EntryGroupInterface_EJ() = default;

// A head that cannot be read is skipped rather than thrown: the file layer
// keeps such an entry's blocks and warns about it, and every other group of
// the dictionary stays usable.
void UD35EntryGroupInterface_EJ::BuildInOrderMap() {
    // The flag stays set until the pass has finished, so a read that throws partway leaves the
    // maps marked stale and the next access rebuilds them.
    fMapsOutOfDate = true;
    fForms.clear();
    fGroups.Clear();
    // A fresh vector drops every stored hash, so TranslationDiffers answers false for every leader
    // until NoteTranslation records it again.
    fTranslationHashes = std::vector<uint32_t>();
    // Each head block is one entry; only blocks from 1 upward are surveyed, and blocks of any
    // other type are passed over.
    for (uint32_t n = 1; n < fFile.GetBlockCount(); ++n) {
        if (fFile.ReadDataBlockType(n) != kUDHeadBlock) continue;
        ud_entry_t entry;
        if (fFile.ReadEntry(n, &entry) != kUDNoError) continue;
        AddForm(entry.strings.english, n);
        // Every head's English goes to the forms map, but only an entry with no predecessor
        // (prevID 0) starts a group, so fGroups holds leaders only.
        if (entry.prevID == 0) fGroups.Insert(entry.strings.english, n);
    }
    fMapsOutOfDate = false;
    // The stamp is taken only after a complete pass; a later change of the file's cache generation
    // makes EnsureMapsCurrent rebuild.
    fMapsBuiltAt = fFile.GetCacheGeneration();
}

UDWordMap const& UD35EntryGroupInterface_EJ::Forms() {
    // Forms are kept only once somebody asks for them: the first call turns keeping on and forces
    // a rebuild, because AddForm discarded every form before then.
    if (!fFormsKept) {
        fFormsKept = true;
        fMapsOutOfDate = true;
    }
    EnsureMapsCurrent();
    return fForms;
}

void UD35EntryGroupInterface_EJ::AddForm(std::string const& english, uint32_t id) {
    if (fFormsKept) fForms.emplace(english, id);
}

void UD35EntryGroupInterface_EJ::EnsureMapsCurrent() {
    // Rebuilds when a rebuild was requested or the file's caches have moved on since the last
    // build; every read of Order or Forms goes through here.
    if (fMapsOutOfDate || fFile.GetCacheGeneration() != fMapsBuiltAt) BuildInOrderMap();
}

UD35GroupOrder& UD35EntryGroupInterface_EJ::Order() {
    EnsureMapsCurrent();
    return fGroups;
}

UDEntryGroupIterator UD35EntryGroupInterface_EJ::At(uint32_t leader) {
    return UDEntryGroupIterator(new InOrderGroupIteratorRep_EJ_35UserDict(*this, leader));
}

uint32_t UD35EntryGroupInterface_EJ::LeaderOf(UDEntryGroupIterator const& position) {
    // Only an iterator made by this same interface is accepted; any other rep, or one of another
    // dictionary, throws bad_cast.
    auto const* rep = dynamic_cast<InOrderGroupIteratorRep_EJ_35UserDict const*>(position.GetRep());
    if (rep == nullptr || &rep->GetInterface() != this) throw std::bad_cast();
    uint32_t const leader = rep->GetLeaderID();
    // The end position is always valid, but a leader erased since the iterator was made is
    // rejected rather than read.
    if (leader != UD35GroupOrder::kEnd && !Order().Contains(leader)) {
        throw std::invalid_argument("the entry group at this position is no longer in the dictionary");
    }
    return leader;
}

uint32_t UD35EntryGroupInterface_EJ::GroupAt(UDEntryGroupIterator const& position) {
    uint32_t const leader = LeaderOf(position);
    if (leader == UD35GroupOrder::kEnd) throw std::out_of_range("no entry group at the end");
    return leader;
}

void UD35EntryGroupInterface_EJ::RequireWritable() const {
    // Damage is checked first, so a damaged file opened read-write reports corruption instead of
    // access denied.
    if (fFile.IsDamaged()) ThrowIfError(kUDFileCorrupt);
    if (!fFile.IsWritable()) throw FileAccessDenied(kUDFileName);
}

bool UD35EntryGroupInterface_EJ::IsReadOnly() { return !fFile.IsWritable(); }

// ---- Iteration -----------------------------------------------------------------

UDEntryGroupIterator UD35EntryGroupInterface_EJ::GetIterator_start() { return At(Order().First()); }

UDEntryGroupIterator UD35EntryGroupInterface_EJ::GetIterator_end() { return At(UD35GroupOrder::kEnd); }

uint32_t UD35EntryGroupInterface_EJ::GetCount() { return Order().Count(); }

UDEntryGroupIterator UD35EntryGroupInterface_EJ::GetIthEntry(uint32_t index) { return At(Order().LeaderAt(index)); }

uint32_t UD35EntryGroupInterface_EJ::GetIndexOf(UDEntryGroupIterator const& position) {
    return Order().IndexOf(LeaderOf(position));
}

InOrderGroupIteratorRep_EJ_35UserDict* InOrderGroupIteratorRep_EJ_35UserDict::Clone() const {
    return new InOrderGroupIteratorRep_EJ_35UserDict(*this);
}

UDEntryGroupInfo_EX InOrderGroupIteratorRep_EJ_35UserDict::Current() const {
    if (fLeaderID == UD35GroupOrder::kEnd) throw std::out_of_range("no entry group at the end");
    // Group membership is checked again on each read, because the group may have been erased since
    // this iterator was placed on it.
    if (!fGroups->Order().Contains(fLeaderID)) {
        throw std::invalid_argument("the entry group at this position is no longer in the dictionary");
    }
    return fGroups->ExtractInfoFrom(fLeaderID);
}

void InOrderGroupIteratorRep_EJ_35UserDict::GoForward() { fLeaderID = fGroups->Order().After(fLeaderID); }

void InOrderGroupIteratorRep_EJ_35UserDict::GoBack() { fLeaderID = fGroups->Order().Before(fLeaderID); }

bool InOrderGroupIteratorRep_EJ_35UserDict::Equal(BidirectionalIteratorRep_<UDEntryGroupInfo_EX> const& other) const {
    auto const* group = dynamic_cast<InOrderGroupIteratorRep_EJ_35UserDict const*>(&other);
    // Iterators of another kind compare unequal; equal ones share both the interface and the
    // leader.
    return group != nullptr && group->fGroups == fGroups && group->fLeaderID == fLeaderID;
}

// Compared with the order's current first leader, so the answer follows inserts and erasures made
// in front of this position.
bool InOrderGroupIteratorRep_EJ_35UserDict::IsAtStart() const { return fLeaderID == fGroups->Order().First(); }

bool InOrderGroupIteratorRep_EJ_35UserDict::IsAtEnd() const { return fLeaderID == UD35GroupOrder::kEnd; }

uint32_t GetCurrentEntryGroup(UDEntryGroupIterator const& position) {
    auto const* rep = dynamic_cast<InOrderGroupIteratorRep_EJ_35UserDict const*>(position.GetRep());
    // Only the rep's type is checked here; GroupAt then checks that it belongs to its interface
    // and is not at the end.
    if (rep == nullptr) throw std::bad_cast();
    return rep->GetInterface().GroupAt(position);
}

// ---- Lookups -------------------------------------------------------------------

// The first form not less than the prefix is the first that can begin with
// it; its group is found from its leader's position, wherever the leader's
// own English sorts ("childr" finds "child" through "children").
UDEntryGroupIterator UD35EntryGroupInterface_EJ::LookupPrefix(std::string const& prefix) {
    UDWordMap const& forms = Forms();
    // The map's order folds case, and StringCompare_E_Source over the prefix's length confirms the
    // match: "childr" lands on "children", which begins with it, while "childz" lands past every
    // "child…" form and yields the end.
    auto const form = forms.lower_bound(prefix);
    if (form == forms.end() || StringCompare_E_Source(form->first, prefix.c_str(), prefix.size()) != 0) {
        return GetIterator_end();
    }
    uint32_t const leader = fFile.FindLeader(form->second);
    // Forms() above has already made the maps current, so fGroups is read directly; a leader that
    // is not a group gives the end.
    return At(fGroups.Contains(leader) ? leader : UD35GroupOrder::kEnd);
}

UDEntryGroupIterator UD35EntryGroupInterface_EJ::GetIterator_fromhere(Entry_EX const& entry) {
    auto const* view = dynamic_cast<UD35EntryOfFile_ const*>(entry.GetRep());
    // The entry must be a view into this very file; its id may belong to any member of a group,
    // and FindLeader maps it to the group's leader.
    if (view == nullptr || view->GetUDFile() != &fFile) throw std::bad_cast();
    uint32_t const leader = fFile.FindLeader(view->GetUDEntryID());
    return At(Order().Contains(leader) ? leader : UD35GroupOrder::kEnd);
}

UDEntryGroupIterator UD35EntryGroupInterface_EJ::LookupMatching(UDEntryGroupInfo_EX const& record) {
    return LookUpInfo(AsStored(record), &EntryGroupsMatchEnufForLookupInfo);
}

// Only groups whose leader's English equals the base form byte for byte can
// match: the maps' order folds case, so the equal range is narrowed further.
UDEntryGroupIterator UD35EntryGroupInterface_EJ::LookUpInfo(UDEntryGroupInfo_EX const& record,
                                                            bool (*match)(UDEntryGroupInfo_EX const&,
                                                                          UDEntryGroupInfo_EX const&)) {
    for (uint32_t leader : Order().LeadersSpelled(record.GetBaseForm())) {
        // The stored hash is a cheap filter: only when it differs is the group skipped without
        // extracting its full record.
        if (TranslationDiffers(leader, record.translation)) continue;
        if (match(ExtractInfoFrom(leader), record)) return At(leader);
    }
    return GetIterator_end();
}

// ---- Translations known by leader ----------------------------------------------

namespace {

// Never 0, which stands for a translation not known.
uint32_t TranslationHash(std::string const& translation) {
    uint32_t hash = 2166136261u;
    // The 32-bit FNV-1a hash, one byte at a time.
    for (unsigned char c : translation) hash = (hash ^ c) * 16777619u;
    // 0 is reserved for "not known", so a hash of 0 is moved to 1.
    return hash == 0 ? 1 : hash;
}

}  // namespace

void UD35EntryGroupInterface_EJ::NoteTranslation(uint32_t leader, std::string const& translation) {
    if (leader >= fTranslationHashes.size()) {
        // Grows to at least leader + 1, or to half as much again, whichever is larger: with size
        // 10 and leader 12, max(13, 15) gives 15. New slots are 0, meaning not known.
        fTranslationHashes.resize(std::max<std::size_t>(std::size_t{leader} + 1, fTranslationHashes.size() * 3 / 2), 0);
    }
    fTranslationHashes[leader] = TranslationHash(translation);
}

bool UD35EntryGroupInterface_EJ::TranslationDiffers(uint32_t leader, std::string const& translation) const {
    // An unknown hash never rules a group out, so the full comparison in LookUpInfo decides.
    if (leader >= fTranslationHashes.size() || fTranslationHashes[leader] == 0) return false;
    return fTranslationHashes[leader] != TranslationHash(translation);
}
