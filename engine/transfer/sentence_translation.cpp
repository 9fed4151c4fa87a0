/*
 * Translates one English sentence from tokens to Japanese tokens. The tokens' text is rebuilt and
 * preparsed into a Sentence, which is then parsed and translated; the Japanese and its
 * dictionary-source pieces go back to the stage as tokens. Translate drives these steps, retrying
 * at a higher speed when the parser hits a limit, and restores the stage's speed on every exit.
 * Piece offsets come back from CTranslate as Shift-JIS byte offsets and are turned into character
 * offsets before the tokens are made. InstallSentenceTranslation registers one static instance
 * with the translator.
 */
#include "engine/transfer/sentence_translation.h"

#include <algorithm>
#include <new>

#include "engine/compiled/rewriting_composite_dictionary.h"
#include "engine/foundation/engine_exceptions.h"
#include "engine/foundation/file_errors.h"
#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/temporary_dictionary.h"
#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/parse/etoj_preparser.h"
#include "engine/parse/hit_limit_exception.h"
#include "engine/parse/pos_setting.h"
#include "engine/parse/sentence.h"
#include "engine/parse/sjis_offsets.h"
#include "engine/pipeline/user_canceled.h"
#include "engine/transfer/domain_carry.h"
#include "engine/transfer/post_edit_alternate_words.h"
#include "engine/transfer/transfer_steps.h"

namespace {

// Answers of a parse beyond the parser's own.
constexpr uint16_t kParseStoppedByUser = 81;
// ParseSentence treats kParsedInPart as a successful parse, and kParseStoppedByUser as a stop
// reported to the caller.
constexpr uint16_t kParsedInPart = 83;

// The top of the speed ladder: RaisedSpeed's last step and the speed of the second retry.
constexpr uint16_t kTopSpeed = 100;

// Puts the stage's speed back however the sentence ends.
class SpeedRestorer {
public:
    // The speed is saved on construction and written back on destruction, so a raised speed never
    // outlives the call, even when an exception leaves it. Copying is deleted so the restore
    // happens once.
    explicit SpeedRestorer(SentenceUserOptions& options) : fOptions(options), fSaved(options.fSpeed) {}
    ~SpeedRestorer() { fOptions.fSpeed = fSaved; }
    SpeedRestorer(SpeedRestorer const&) = delete;
    SpeedRestorer& operator=(SpeedRestorer const&) = delete;

private:
    SentenceUserOptions& fOptions;
    uint16_t fSaved;
};

// The character offset of Shift-JIS byte `offset` of the text.
uint16_t CharacterOffset(std::string const& text, std::size_t offset) {
    // The byte offset is clamped to the text's size, so a piece running past the end maps to the
    // last position. The result is cut to 16 bits.
    return static_cast<uint16_t>(MapSJISToWideCharOffsets(text.data(), std::min(offset, text.size())));
}

void ReportUnknownWord(std::string const& text, uint16_t offset, void* list) {
    // Adapts the missing-word callback to the translator's static handler, passing the list
    // pointer through unchanged.
    EtoJTranslator::StaticMissingWord(text.c_str(), offset, list);
}

// The instance InstallSentenceTranslation hands to the translator.
EtoJSentenceTranslation sInstalled;

}  // namespace

void InstallSentenceTranslation() {
    EtoJTranslator::InstallSentenceWork(&sInstalled);
    InstallPostEditAlternateWords();
}

// With no token string database the text is empty; a token whose text is not found adds nothing.
std::wstring EtoJSentenceTranslation::SentenceText(EtoJTranslator const& stage, std::vector<Token> const& source) {
    std::wstring text;
    TokenStringDatabase const* strings = stage.GetTokenStringDatabase();
    if (strings == nullptr) return text;
    for (Token const token : source) {
        std::wstring piece;
        if (strings->Find(token, &piece)) text += piece;
    }
    return text;
}

// The length is measured in Shift-JIS bytes, the unit the preparser's offsets use.
bool EtoJSentenceTranslation::TooLong(std::wstring const& text) {
    // Offsets into the sentence are 16-bit.
    return EncodeSJISLenient(text.data(), text.size()).size() > EtoJPreparser::kMaxSentenceBytes;
}

Dictionary_EX EtoJSentenceTranslation::LookupDictionary(EtoJTranslator const& stage) {
    std::vector<Dictionary_EX> const& dictionaries = stage.GetDictionary();
    // With no stage dictionaries a temporary dictionary is used; otherwise one composite over all
    // of them.
    return dictionaries.empty() ? Dictionary_EX(Dictionary_EX_Temporary())
                                : Dictionary_EX(mkRewritingCompositeDictionary(dictionaries));
}

uint16_t EtoJSentenceTranslation::ByteOffset(std::wstring const& text, uint32_t offset) {
    // The wide-character offset is clamped to the text's length, and the byte offset it maps to is
    // clamped to 16 bits.
    std::size_t const n = std::min<std::size_t>(offset, text.size());
    return static_cast<uint16_t>(std::min<std::size_t>(MapWideToSJISCharOffsets(text.data(), n), UINT16_MAX));
}

// The ladder maps 0–20 to 50, 30–50 to 80 and 60–90 to 100. Any other value, 100 included, comes
// back unchanged, which makes Translate give up.
uint16_t EtoJSentenceTranslation::RaisedSpeed(uint16_t speed) {
    switch (speed) {
        case 0:
        case 10:
        case 20:
            return 50;
        case 30:
        case 40:
        case 50:
            return 80;
        case 60:
        case 70:
        case 80:
        case 90:
            return kTopSpeed;
        default:
            return speed;
    }
}

bool EtoJSentenceTranslation::Translate(EtoJTranslator& stage, std::vector<Token>* out,
                                        std::vector<TokenDictSource>* sources, bool quick,
                                        std::vector<Token> const& source) {
    // The options are mutable because each retry's Sentence is built from them, so a raised speed
    // takes effect on the next try.
    SentenceUserOptions& options = stage.MutableSentenceUserOptions();
    SpeedRestorer const restore(options);
    // A limit at the first speed climbs one step of the ladder, a limit there
    // goes to the top speed; every try fails or succeeds alike, so that no
    // sentence is lost to a failure that would only have cost it at the
    // first speed.
    for (int attempt = 0;; ++attempt) {
        try {
            // Outputs are cleared at the start of every try, so nothing from a failed try is left
            // behind.
            out->clear();
            sources->clear();
            bool notTranslated = false;
            // Translate does not use the not-translated flag.
            return CreateSentenceAndTranslate(stage, out, sources, quick, source, &notTranslated);
        } catch (HitLimitException const&) {
            // For example, starting at 30: the first limit raises the speed to 80, the second to
            // 100, and the third returns false. Starting at 90: 100, then false. Starting at 100:
            // false at once.
            uint16_t const raised = attempt == 0 ? RaisedSpeed(options.fSpeed) : kTopSpeed;
            if (attempt >= 2 || raised == options.fSpeed) return false;
            options.fSpeed = raised;
        } catch (xalloc_dead_core const&) {
            return false;
        } catch (std::bad_alloc const&) {
            return false;
        } catch (LockAttemptFailed const&) {
            // Lock failures, silent exits and user cancels are passed to the caller; every other
            // exception is a plain failure.
            throw;
        } catch (SilentExitException const&) {
            throw;
        } catch (UserCanceledException const&) {
            throw;
        } catch (...) {
            return false;
        }
    }
}

bool EtoJSentenceTranslation::CreateSentenceAndTranslate(EtoJTranslator& stage, std::vector<Token>* out,
                                                         std::vector<TokenDictSource>* sources, bool quick,
                                                         std::vector<Token> const& source, bool* notTranslated) {
    std::wstring const text = SentenceText(stage, source);
    // A sentence too long for 16-bit offsets is reported as not translated and fails.
    if (TooLong(text)) {
        *notTranslated = true;
        return false;
    }
    Dictionary_EX const dictionary = LookupDictionary(stage);
    Sentence sentence(stage.GetSentenceUserOptions());
    // Domains are started before preparsing. They are carried forward only once translation has
    // been tried, so early failures carry nothing.
    StartSentenceDomains(stage, &sentence, dictionary);

    if (!TokensToSentence(stage, &sentence, source, text, quick, dictionary)) {
        *notTranslated = true;
        return false;
    }
    // In word-check-only mode the work stops after preparsing and reports success with no output.
    if (stage.GetWordCheckOnly()) {
        *notTranslated = true;
        return true;
    }
    *notTranslated = false;
    bool const translated = TranslateSentence(stage, out, sources, &sentence, source, text);
    CarryDomainsForward(sentence);
    return translated;
}

bool EtoJSentenceTranslation::TokensToSentence(EtoJTranslator& stage, Sentence* sentence,
                                               std::vector<Token> const& source, std::wstring const& text, bool quick,
                                               Dictionary_EX const& dictionary) {
    EtoJPreparser preparser(stage.GetTokenCreator());
    preparser.SetTokenStringDatabase(stage.GetTokenStringDatabase());
    preparser.SetPreparserTokenSet(stage.GetPreparserTokenSet());
    if (!stage.GetDictionary().empty()) preparser.SetDictionary(dictionary);
    // Source tokens are given to the sentence only when the last token ends the sentence.
    if (!source.empty() && TokenTypeOf(source.back()) == EnglishTokens::kEndOfSentence)
        sentence->SetSourceTokens(source, stage.GetTokenStringDatabase());

    std::vector<PreparsedWord> words;
    std::vector<PreparseSense> senses;
    std::vector<ExtraChartWord> extra;
    preparser.CreatePreparsedWords(&words, &senses, &extra, source);
    sentence->SetPreparsedWords(words, senses, extra, quick);
    ApplyPOSSettings(stage, sentence, text);

    // A sentence without words skips BeforeParse and goes on only if it is a quick sentence.
    if (sentence->WordCount() > 0) return BeforeParse(stage, sentence, dictionary);
    // Without words only a quick sentence goes on.
    return sentence->Type() == Sentence::kQuickSentence;
}

void EtoJSentenceTranslation::ApplyPOSSettings(EtoJTranslator const& stage, Sentence* sentence,
                                               std::wstring const& text) const {
    for (POSMarkupRange const& range : stage.POSSettings()) {
        POS_SETTING request;
        request.code = range.value;
        // Markup ranges are in wide characters, and they are turned into the Shift-JIS byte
        // offsets the sentence uses.
        request.start = ByteOffset(text, range.start);
        request.end = ByteOffset(text, range.end);
        POS_SETTING result;
        // The result the call fills in is not read.
        CSetPOS(sentence, &result, &request);
    }
}

bool EtoJSentenceTranslation::BeforeParse(EtoJTranslator& stage, Sentence* sentence, Dictionary_EX const& dictionary) {
    // Readings made for unknown words (status 56) still make a chart.
    CBeforeParse(sentence, ReportUnknownWord, stage.MissingWordList(), false, dictionary);
    // BeforeParse always succeeds.
    return true;
}

bool EtoJSentenceTranslation::TranslateSentence(EtoJTranslator& stage, std::vector<Token>* out,
                                                std::vector<TokenDictSource>* sources, Sentence* sentence,
                                                std::vector<Token> const& source, std::wstring const& text) {
    // The result stays false unless both parsing and translation succeed.
    bool result = false;
    try {
        bool stopped = false;
        if (ParseSentence(sentence, &stopped)) {
            result = DoTranslateGraph(stage, out, sources, sentence, source, text);
        } else if (stopped) {
            // A parse stopped by the user yields a single cancel token and a false result.
            out->push_back(NewToken(stage.GetTokenCreator(), EnglishTokens::kUserCancel));
        }
    } catch (SilentExitException const&) {
        throw;
    } catch (HitLimitException const&) {
        // Limit exceptions are rethrown so Translate can retry at a higher speed; any other
        // exception not listed here makes the result false.
        throw;
    } catch (LockAttemptFailed const&) {
        throw;
    } catch (UserCanceledException const&) {
        throw;
    } catch (...) {
        result = false;
    }
    // Choices are committed unless the sentence keeps only one parse. A failure while committing
    // is swallowed so the result stands.
    if (!(sentence->Flags() & Sentence::kOneParseKept)) {
        try {
            sentence->Choices().CCommitChoices(sentence);
        } catch (...) {
        }
    }
    return result;
}

bool EtoJSentenceTranslation::ParseSentence(Sentence* sentence, bool* stopped) {
    Parser parser(sentence);
    // When a limits function is installed, the limits follow the sentence's speed, so a raised
    // speed loosens or changes them on retry.
    if (fLimits) parser.SetLimits(fLimits(sentence->Speed()));
    uint16_t const status = parser.CParse();
    if (status == kParseStoppedByUser) *stopped = true;
    // Three statuses count as a parse; any other means failure.
    return status == kParsed || status == kQuickOrPartial || status == kParsedInPart;
}

bool EtoJSentenceTranslation::DoTranslateGraph(EtoJTranslator& stage, std::vector<Token>* out,
                                               std::vector<TokenDictSource>* sources, Sentence* sentence,
                                               std::vector<Token> const& source, std::wstring const& text) {
    sentence->Choices().CMakeChoicePlatform();
    return DoTranslate(stage, out, sources, sentence, source, text);
}

bool EtoJSentenceTranslation::DoTranslate(EtoJTranslator& stage, std::vector<Token>* out,
                                          std::vector<TokenDictSource>* sources, Sentence* sentence,
                                          std::vector<Token> const& source, std::wstring const& text) {
    std::wstring japanese;
    std::vector<DICT_SOURCE> pieces;
    if (!TranslatedText(sentence, text, &japanese, &pieces)) return false;
    stage.TranslationToTokens(out, sources, japanese, pieces, source);
    return true;
}

bool EtoJSentenceTranslation::TranslatedText(Sentence* sentence, std::wstring const& text, std::wstring* japanese,
                                             std::vector<DICT_SOURCE>* pieces) {
    std::string sjis;
    if (!CTranslate(&sjis, pieces, sentence)) return false;
    // Offsets into the Japanese are 16-bit as well.
    if (sjis.size() > UINT16_MAX) return false;
    // The English is encoded again so that piece offsets, which are in Shift-JIS bytes, can be
    // mapped to character offsets.
    std::string const sjisSource = EncodeSJISLenient(text.data(), text.size());
    for (DICT_SOURCE& piece : *pieces) {
        uint16_t const englishStart = CharacterOffset(sjisSource, piece.englishStart);
        // The end is computed in size_t so that start plus length cannot wrap. For example, start
        // 10 and length 4 over two double-byte characters become a character length of 2.
        uint16_t const englishEnd = CharacterOffset(sjisSource, std::size_t{piece.englishStart} + piece.englishLength);
        uint16_t const japaneseStart = CharacterOffset(sjis, piece.japaneseStart);
        uint16_t const japaneseEnd = CharacterOffset(sjis, std::size_t{piece.japaneseStart} + piece.japaneseLength);
        piece.englishStart = englishStart;
        piece.englishLength = static_cast<uint16_t>(englishEnd - englishStart);
        piece.japaneseStart = japaneseStart;
        piece.japaneseLength = static_cast<uint16_t>(japaneseEnd - japaneseStart);
    }
    *japanese = DecodeSJISLenient(sjis);
    return true;
}
