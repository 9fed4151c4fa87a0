/*
 * Decides whether a word occurrence can take a set's replacement, with a quick test on the
 * Japanese gross class and a full test on the word and its inflection. A full match either finds
 * its inflection already in the set or appends it, so the set grows as matches are found.
 */
#include "engine/transfer/alt_word_replace.h"

#include <cctype>
#include <cstdio>

#include "engine/foundation/english_pos_classes.h"
#include "engine/foundation/pos_class_tests.h"
#include "engine/foundation/string_utils.h"
#include "engine/transfer/inflection_pattern.h"

namespace {

bool EqualIgnoringCase(std::string const& a, std::string const& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Only ASCII letters count, so a word starting with a digit or any other byte is neither upper nor
// lower and passes the case test.
bool StartsUpper(std::string const& s) { return !s.empty() && s[0] >= 'A' && s[0] <= 'Z'; }
bool StartsLower(std::string const& s) { return !s.empty() && s[0] >= 'a' && s[0] <= 'z'; }

// The word is one of the set's source forms, in the source word's case when
// that counts.
bool IsSourceForm(std::string const& word, bool caseSensitive, AW_SET const& set) {
    // The caller must ensure sourceForms is not empty. Case is checked only against the first
    // form, so case-sensitive 'Run' against a first form 'run' fails, while 'RUN' against 'Run'
    // passes.
    std::string const& source = set.sourceForms.front();
    if (caseSensitive && ((StartsUpper(word) && StartsLower(source)) || (StartsLower(word) && StartsUpper(source))))
        return false;
    for (std::string const& form : set.sourceForms)
        if (EqualIgnoringCase(word, form)) return true;
    return false;
}

}  // namespace

bool CAltWordReplaceQuickMatch(DICT_SOURCE const& source, bool force, AW_SET const* set) {
    if (force) return true;
    if (set == nullptr) return false;
    JPOSN const jposn = source.japanesePOS & kJPOSNMask;
    return set->sourceGrossJPOS == static_cast<uint16_t>(FindGrossJPOS(JPOSNToStr(jposn)));
}

bool CAltWordReplaceMatch(std::string word, std::string const& japanese, DICT_SOURCE const& source, bool skipBaseCheck,
                          bool caseSensitive, char const* originalWord, AW_SET* set) {
    if (set == nullptr || set->sourceForms.empty()) return false;
    word = NormalizeInternalWhitespace(word);
    if (originalWord != nullptr && set->sourceForms.front() != originalWord) {
        bool const same = caseSensitive ? word == originalWord : EqualIgnoringCase(word, originalWord);
        if (!same) return false;
    } else if (!IsSourceForm(word, caseSensitive, *set)) {
        return false;
    }
    // An inflection already in the set is accepted without the base-form check and is not added
    // again.
    if (SearchJInflList(*set, japanese, source) != nullptr) return true;
    std::string baseForm;
    std::string tail;
    int16_t const pattern = FindInflectPattern(&baseForm, &tail, japanese.c_str(), source, set->grossJPOS);
    // The base check fails when the Japanese does not reduce to the set's dictionary form; with
    // skipBaseCheck the inflection is recorded anyway.
    if (!skipBaseCheck && baseForm != set->japaneseBaseForm) return false;
    set->inflections.push_back({japanese, tail, pattern, source.japanesePOS, source.translationLength});
    return true;
}

void PeekAWSet(AW_SET const* set) {
    if (set == nullptr) return;
    std::printf("Inflect pattern %d\n", set->inflectionPattern);
    std::printf("Tail is |%s|\n", set->tail.c_str());
}

void PokeAWSet(AW_SET* set, int16_t pattern, char const* tail) {
    if (set == nullptr) return;
    set->inflectionPattern = pattern;
    set->tail = tail != nullptr ? tail : "";
}
