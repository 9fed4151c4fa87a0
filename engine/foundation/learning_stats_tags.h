#pragma once
// The names of the learning statistics of compiled dictionaries in the
// engine's keyed form: the data's name and version, and the tags of an entry
// and of its fields.  The text file the engine writes (see
// doc/learning-statistics-format.md) is ordered by fields and needs none of
// them; they name the same things for a keyed writer or reader.
inline constexpr wchar_t kDictionaryUserWeightsData[] = L"DictionaryUserWeightsData";
inline constexpr wchar_t kDictionaryUserWeightsVersion[] = L"version";
inline constexpr wchar_t kDictionaryUserWeightsVersion_Current[] = L"4.0";
inline constexpr wchar_t kEntryTag[] = L"Entry";
inline constexpr wchar_t kSourceTextTag[] = L"SourceText";
inline constexpr wchar_t kSourceFeaturesTag[] = L"SourceFeatures";
inline constexpr wchar_t kTranslationKeyTag[] = L"TranslationKey";
inline constexpr wchar_t kLearningValueTag[] = L"LearningWeight";
