// Nothing of the text a user gives vanishes on its way through a chain:
// tags (known or not), references and odd characters come back where they
// stood, untranslated or around a translation, and every road cuts the text
// into the same sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/sjis_wide_text.h"
#include "engine/foundation/token_string_database.h"
#include "engine/foundation/token_types.h"
#include "engine/pipeline/basic_translator.h"
#include "engine/pipeline/chain_description.h"
#include "engine/pipeline/corvan_if.h"
#include "engine/pipeline/sentence_chain.h"
#include "engine/pipeline/text_stages.h"
#include "engine/pipeline/translation_host_hooks.h"
#include "untranslating_work.h"

namespace {

// What a chain of pass-through stages gives back for the text.
std::string Echo(std::string const& text) {
    // The terminal reads each token's text from the translator's string database, so it is given
    // that database before TranslateAll runs.
    CharacterTokenProducer source(text);
    TextCollectingTerminal terminal;
    BasicTranslator translator(&source, &terminal, BasicTranslationOptions());
    terminal.SetTokenStringDatabase(&translator.GetTokenStringDatabase());
    translator.TranslateAll();
    return terminal.GetText();
}

TEST(MarkupPassThrough, EchoGivesBackEveryTextByteForByte) {
    std::string const texts[] = {
        "<b>The dog</b> runs.",
        "<p>One.</p>\n<p>Two.</p>\n",
        "<!-- a comment --> Hi.",
        "<!DOCTYPE html><html><body>Text.</body></html>",
        "<?xml version=\"1.0\"?>\n<note>Hi.</note>",
        "<unknown>Hi</unknown> there.",
        "<a href=\"x.html\">link</a>.",
        "<br/>Line<br />next.",
        "Fish &amp; chips &#233; here.",
        "&lt;tag&gt; and &nbsp;.",
        "Wait ~~~ then.",
        "~~~~~~~~\nTitle\n~~~~~~~~\n",
        "a < b > c",
        "x <y z",
        "x >> y << z.",
        "<",
        ">",
        "<b>",
        "</b> Trailing.",
        "<pre>\nx = 1;\n  y\n</pre>\nShort title\nThe next line is here.",
        "Mail <bug@example.org> or <https://example.org/>.",
        "  Leading blanks. <i>Italic</i>  ",
    };
    // Lone brackets, unclosed tags, entities and runs of tildes must all come back unchanged, byte
    // for byte.
    for (std::string const& text : texts) EXPECT_EQ(Echo(text), text);
}

// Translates each sentence that has a word to one word, "J".
class OneWordWork final : public EtoJSentenceWork {
public:
    // Installing in the constructor and uninstalling in the destructor ties the work to the
    // object's lifetime, so only translations made while it lives use it.
    OneWordWork() { EtoJTranslator::InstallSentenceWork(this); }
    ~OneWordWork() override { EtoJTranslator::InstallSentenceWork(nullptr); }
    bool Translate(EtoJTranslator& stage, std::vector<Token>* out, std::vector<TokenDictSource>* sources,
                   bool /*quick*/, std::vector<Token> const& source) override {
        // The first word found turns the whole sentence into "J" and ends the search; a sentence
        // with no word returns false and leaves out untouched.
        for (Token const token : source) {
            if (TokenTypeOf(token) != EnglishTokens::kWord) continue;
            stage.TranslationToTokens(out, sources, L"J", {}, source);
            return true;
        }
        return false;
    }
};

TEST(MarkupPassThrough, TagsStayAroundTheTranslation) {
    // Made before any facade, so every case in the loop is translated by it.
    OneWordWork const work;
    struct {
        std::string text, translation;
    } const cases[] = {
        {"<b>The dog</b> runs.", "<b>J</b>"},
        {"<p>The dog runs.</p>", "<p>J</p>"},
        // The tags before a sentence's first word stay before its
        // translation, those after it follow.
        {"<p>It rains. <i>It pours.</i></p>", "<p>J <i>J</i></p>"},
        {"<!-- note --> It rains.", "<!-- note --> J"},
        {"It <em>really</em> rains.", "J<em></em>"},
    };
    for (auto const& c : cases) {
        // Each case gets its own facade, so no sink text carries over from the case before.
        CorvanIF facade;
        std::string text = c.text;
        ASSERT_TRUE(facade.Translation(&text)) << c.text;
        std::string out;
        facade.GetSink(out, nullptr);
        EXPECT_EQ(out, c.translation) << c.text;
    }
}

// Records, after the translator, the text of each sentence it hands on.
class SentenceRecorder final : public PassThroughFilter {
public:
    SentenceRecorder() : PassThroughFilter("sentences") {}
    // Each token is passed on unchanged; if the database holds its text, that text is added to the
    // current sentence in Shift-JIS, and an end-of-sentence token closes the sentence into
    // fSentences. Without a database nothing is collected.
    Token Produce() override {
        Token const token = PullUpstream();
        std::wstring text;
        if (fTokenStringDatabase != nullptr && fTokenStringDatabase->Find(token, &text))
            fCurrent += EncodeSJISLenient(text.data(), text.size());
        if (TokenTypeOf(token) == EnglishTokens::kEndOfSentence) {
            fSentences.push_back(fCurrent);
            fCurrent.clear();
        }
        return token;
    }
    std::vector<std::string> fSentences;

private:
    // Text gathered since the last sentence end; text after the final end token never reaches
    // fSentences.
    std::string fCurrent;
};

std::vector<std::string> ListedSentences(std::string const& text) { return SentenceTextsOf(text); }

std::vector<std::string> JudgedSentences(std::string text) {
    CorvanIF facade;
    std::vector<ScanIF*> spans;
    EXPECT_TRUE(facade.JudgeTranslate(&text, &spans));
    std::vector<std::string> sentences;
    // A span's length is end minus start, so the span {4, 9} of "One. Two." gives " Two.".
    for (ScanIF const* span : spans) sentences.push_back(text.substr(span->start, span->end - span->start));
    DeleteScanIFs(spans);
    return sentences;
}

std::vector<std::string> TranslatedSentences(std::string text) {
    UntranslatingWork const work;
    CorvanIF facade;
    SentenceRecorder recorder;
    // The callback gets the recorder as its filter argument and hooks it after the translator of
    // the chain the facade builds.
    SetTranslatorBuiltCallback(
        [](BasicTranslator& translator, void* filter) {
            translator.AddHookFilter(BasicTranslator::kAfterTranslator, static_cast<Filter*>(filter));
        },
        &recorder);
    EXPECT_TRUE(facade.Translation(&text));
    // Cleared because the recorder is local and goes out of scope when the function returns; later
    // chains must not hook it.
    SetTranslatorBuiltCallback(nullptr, nullptr);
    return recorder.fSentences;
}

TEST(SentenceCuts, ListingJudgingAndTranslatingCutATextAlike) {
    std::string const texts[] = {
        "<pre>\nx\n</pre>\nShort title\nThe next line is here.",
        "Short title\nThe next line is here.",
        "<b>The dog</b> runs. It barks.",
        "<p>First one.</p>\n<p>Second one.</p>\n",
        "He said \"Go.\" <i>She</i> went.",
        "<script>\na = 1;\nb = 2;\n</script> Done. Next.",
        "<style>\np { x: 1 }\n</style>\nTitle\nBody text here.",
        "One. Two? Three!",
    };
    for (std::string const& text : texts) {
        std::vector<std::string> const listed = ListedSentences(text);
        // Listing is the reference; an empty list would let the other two comparisons pass on
        // empty results, so it must be non-empty.
        EXPECT_FALSE(listed.empty()) << text;
        EXPECT_EQ(JudgedSentences(text), listed) << text;
        EXPECT_EQ(TranslatedSentences(text), listed) << text;
    }
}

}  // namespace
