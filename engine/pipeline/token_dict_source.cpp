/*
 * Keeps, per output-token serial, an ordered map of dictionary-source lists that are replaced,
 * copied out or dropped whole, and compares two such lists record by record, with token lists
 * matched through the string store.
 */
#include "engine/pipeline/token_dict_source.h"

#include "engine/pipeline/token_vectors_match.h"

// Each change builds the new list aside and swaps it in, so a failed
// allocation leaves the store as it was.
void DictSourceDatabase::Insert(uint32_t serial, std::vector<TokenDictSource> const& sources) {
    std::vector<TokenDictSource> copy(sources);
    fSources[serial].swap(copy);
}

void DictSourceDatabase::Append(uint32_t serial, std::vector<TokenDictSource> const& sources) {
    auto const found = fSources.find(serial);
    if (found == fSources.end()) {
        Insert(serial, sources);
        return;
    }
    std::vector<TokenDictSource> joined(found->second);
    joined.insert(joined.end(), sources.begin(), sources.end());
    found->second.swap(joined);
}

bool DictSourceDatabase::Find(uint32_t serial, std::vector<TokenDictSource>* out) const {
    auto const found = fSources.find(serial);
    if (found == fSources.end()) return false;
    *out = found->second;
    return true;
}

void DictSourceDatabase::Erase(uint32_t serial) { fSources.erase(serial); }

void DictSourceDatabase::Forget(uint32_t first, uint32_t end) { EraseSerials(fSources, first, end); }

void DictSourceDatabase::VisitNamedTokens(NamedTokenVisitor const& named) const {
    for (auto const& [serial, records] : fSources)
        for (TokenDictSource const& record : records) {
            // A record's source tokens are reported before its output tokens, and serials come in
            // ascending order because the map is ordered.
            for (Token const token : record.fSourceTokens) named(serial, token);
            for (Token const token : record.fOutputTokens) named(serial, token);
        }
}

bool TokenDictSourceVectorsMatch(TokenStringDatabase const* strings, std::vector<TokenDictSource> const& a,
                                 std::vector<TokenDictSource> const& b) {
    // Lists of different lengths never match; equal-length lists are compared position by
    // position, so the same records in another order do not match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        TokenDictSource const& x = a[i];
        TokenDictSource const& y = b[i];
        if (x.fDictionaryID != y.fDictionaryID || x.fJapanesePOS != y.fJapanesePOS ||
            x.fTranslationLength != y.fTranslationLength || x.fEnglishPOS != y.fEnglishPOS ||
            x.fKindFlags != y.fKindFlags)
            return false;
        // The numeric fields are checked first, so any difference there returns false before the
        // token lists are compared through the string store.
        if (!TokenVectorsMatch(strings, x.fSourceTokens, y.fSourceTokens)) return false;
        if (!TokenVectorsMatch(strings, x.fOutputTokens, y.fOutputTokens)) return false;
    }
    return true;
}
