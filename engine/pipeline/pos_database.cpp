/*
 * Keeps part-of-speech settings per sentence serial in an ordered map. Insert replaces a serial's
 * whole list, Find copies a list out, and Forget drops a range of serials, which
 * QWEJBTranslator::ForgetSerials calls to shrink the store.
 */
#include "engine/pipeline/pos_database.h"

void POSDatabase::Insert(uint32_t serial, std::vector<TokenPOS> const& settings) {
    std::vector<TokenPOS> copy(settings);  // built aside: a failed copy changes nothing
    // operator[] first makes an empty list for a new serial, and the swap then puts the copy in
    // its place.
    fSettings[serial].swap(copy);
}

bool POSDatabase::Find(uint32_t serial, std::vector<TokenPOS>* out) const {
    auto const found = fSettings.find(serial);
    if (found == fSettings.end()) return false;
    *out = found->second;
    return true;
}

void POSDatabase::Erase(uint32_t serial) { fSettings.erase(serial); }

void POSDatabase::Forget(uint32_t first, uint32_t end) { EraseSerials(fSettings, first, end); }

void POSDatabase::VisitNamedTokens(NamedTokenVisitor const& named) const {
    // Visits serials in ascending order; a setting with no tokens makes no call.
    for (auto const& [serial, settings] : fSettings)
        for (TokenPOS const& setting : settings)
            for (Token const token : setting.tokens) named(serial, token);
}
