#include "engine/foundation/word_class.h"

#include <algorithm>

bool WordClass::Has(std::string_view word) const {
    return std::any_of(begin(), end(), [&](char const* member) { return word == member; });
}

std::vector<std::wstring> WordClass::WideWords() const {
    std::vector<std::wstring> wide;
    for (std::string_view const word : *this) wide.emplace_back(word.begin(), word.end());
    return wide;
}

bool WordClass::Has(std::wstring_view word) const {
    return std::any_of(begin(), end(), [&](char const* member) {
        std::string_view const spelt(member);
        return word.size() == spelt.size() &&
               std::equal(word.begin(), word.end(), spelt.begin(),
                          [](wchar_t wide, char c) { return wide == static_cast<unsigned char>(c); });
    });
}
