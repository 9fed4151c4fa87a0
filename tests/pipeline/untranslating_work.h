#pragma once
#include <memory>
#include <vector>

#include "engine/pipeline/etoj_alt_translator.h"
#include "engine/pipeline/etoj_translator.h"

// Sentence work that translates nothing: every sentence takes the
// untranslated road, so what comes back shows the chain's own handling of
// the text.  The pipeline's tests link no parsing or transfer, so a facade
// there has no sentence work of its own; this work, and alternate work that
// offers no choice, are installed while the object lives.
class UntranslatingWork final : public EtoJSentenceWork {
public:
    UntranslatingWork() {
        EtoJTranslator::InstallSentenceWork(this);
        EtoJAltTranslator::InstallAltSentenceWorkMaker(
            []() -> std::unique_ptr<EtoJAltSentenceWork> { return std::make_unique<NoChoices>(); });
    }
    ~UntranslatingWork() override {
        EtoJTranslator::InstallSentenceWork(nullptr);
        EtoJAltTranslator::InstallAltSentenceWorkMaker(nullptr);
    }
    bool Translate(EtoJTranslator& /*stage*/, std::vector<Token>* /*out*/, std::vector<TokenDictSource>* /*sources*/,
                   bool /*quick*/, std::vector<Token> const& /*source*/) override {
        return false;
    }

private:
    class NoChoices final : public EtoJAltSentenceWork {
    public:
        uint16_t Prepare(EtoJTranslator& /*stage*/, std::vector<Token> const& /*source*/, bool /*quick*/,
                         uint32_t /*start*/, uint32_t /*end*/) override {
            return 0;
        }
        bool TranslateChoice(EtoJTranslator& /*stage*/, uint16_t /*choice*/, bool /*selectChoice*/,
                             std::wstring* /*japanese*/, std::vector<DICT_SOURCE>* /*pieces*/) override {
            return false;
        }
    };
};
