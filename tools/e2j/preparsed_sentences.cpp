/*
 * Drives the subcommands that look at preparsed sentences, and renders engine text for display.
 * ForEachPreparsedSentence opens the dictionaries and splits the text into sentences with a
 * SentenceChain. For each sentence it prints a "# " header, preparses it and builds a Sentence,
 * which it passes to the callback along with the dictionary lookup. A sentence too long to
 * preparse is reported and skipped, and the status becomes failure, while later sentences go on.
 */
#include "tools/e2j/preparsed_sentences.h"

#include <iostream>

#include "engine/compiled/rewriting_composite_dictionary.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/temporary_dictionary.h"
#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/parse/etoj_preparser.h"
#include "engine/parse/hit_limit_exception.h"
#include "engine/parse/preparsed_text.h"
#include "engine/parse/sentence.h"
#include "engine/pipeline/sentence_chain.h"
#include "tools/e2j/dictionaries.h"
#include "tools/e2j/text_io.h"

namespace {

EnglishTokens const sEnglishTokens;

}  // namespace

// Newline, carriage return and tab become two-character escapes, so a shown text never breaks the
// one-line, tab-separated records its callers print.
std::string ShownText(std::wstring const& text, bool sjis) {
    std::wstring escaped;
    for (wchar_t c : text) {
        if (c == L'\n')
            escaped += L"\\n";
        else if (c == L'\r')
            escaped += L"\\r";
        else if (c == L'\t')
            escaped += L"\\t";
        else
            escaped += c;
    }
    return UserTextFromEngine(EncodeSJISLenient(escaped.data(), escaped.size()), sjis);
}

// The Shift-JIS text is decoded leniently first, then escaped and re-encoded like wide text.
std::string ShownText(std::string const& sjisText, bool sjis) { return ShownText(DecodeSJISLenient(sjisText), sjis); }

int ForEachPreparsedSentence(Invocation& invocation, std::vector<std::string> const& textWords, char const* subcommand,
                             std::function<void(Sentence& sentence, Dictionary_EX const& lookup)> const& each,
                             SentenceUserOptions const& options) {
    // The preparser asks the dictionaries' word lists, and later stages look
    // words up, through the rewriting composite the translator uses.
    std::vector<Dictionary_EX> const dictionaries = OpenDictionaries(DictionaryPaths(invocation.options));
    // With no dictionaries, an empty temporary dictionary serves as the lookup, and the preparser
    // below is given no dictionary at all.
    Dictionary_EX const lookup = dictionaries.empty() ? Dictionary_EX(Dictionary_EX_Temporary())
                                                      : Dictionary_EX(mkRewritingCompositeDictionary(dictionaries));

    bool const sjis = invocation.options.sjis;
    std::string const text = EngineTextFromUser(ReadUserText(textWords, invocation), sjis);
    SentenceChain chain(text);
    if (!dictionaries.empty()) chain.Finder().SetDictionaries(dictionaries);
    int status = kExitOk;
    for (std::vector<Token> tokens; chain.NextSentence(&tokens);) {
        std::wstring source;
        for (Token const part : tokens) {
            std::wstring piece;
            // A token whose string the database does not find adds nothing to the header text.
            if (chain.Strings().Find(part, &piece)) source += piece;
        }
        invocation.out << "# " << ShownText(source, sjis) << "\n";

        PreparsedSentence preparsed;
        try {
            PreparseSentence(chain, tokens, dictionaries.empty() ? nullptr : &lookup, &preparsed);
        } catch (HitLimitException const&) {
            invocation.err << "e2j " << subcommand << ": a sentence is too long to preparse (over "
                           << EtoJPreparser::kMaxSentenceBytes << " bytes); it is left out\n";
            status = kExitFailure;
            continue;
        }
        Sentence sentence{options};
        // Readings that keep the English (words in capitals) take it from
        // the source tokens.
        sentence.SetSourceTokens(tokens, &chain.Strings());
        sentence.SetPreparsedWords(preparsed.words, preparsed.senses, preparsed.extra, false);
        // The callback runs once for each sentence that preparsed; skipped sentences never reach
        // it.
        each(sentence, lookup);
    }
    return status;
}
