/*
 * Carries a sentence from its parse to Japanese text. ExtractAndTrans extracts a tree and then
 * takes one of two paths: the quick synthesis with the analysis rules kept to one constituent, or
 * the full chain of repair, trace filling, conversion codes, synthesis and glue ordering.
 * CTranslate keeps that tree as the sentence's current tree, reads the Japanese and dictionary
 * sources off it, and frees it again when the sentence keeps only one parse.
 */
#include "engine/transfer/transfer_steps.h"

#include "engine/parse/best_tree_extraction.h"
#include "engine/parse/sentence.h"
#include "engine/transfer/analyze_codes.h"
#include "engine/transfer/decimal_numbers.h"
#include "engine/transfer/glue_segment_order.h"
#include "engine/transfer/japanese_extent.h"
#include "engine/transfer/japanese_extraction.h"
#include "engine/transfer/synthesis_tree_rules.h"
#include "engine/transfer/transfer_trace.h"
#include "engine/transfer/transplants.h"

void PerformJSynthesis(PARSED_NODE* tree, Sentence* sentence, uint8_t synthesisFlag) {
    ApplyTransplants(tree);
    PerformJSynTreeCodes(tree);
    // False here, so every analysis rule may act, unlike the quick path.
    AnalyzeCodes(tree, sentence, synthesisFlag, false);
    AdjustDecimalNums(tree);
}

void AnalyzeCodes(PARSED_NODE* tree, Sentence* sentence, uint8_t synthesisFlag, bool singleOnly) {
    PolitenessLevelUserOption politeness;
    politeness.SetPolitenessLevel(sentence->Politeness());
    AnalyzeCodes(tree, politeness, sentence->YouMode(), sentence->OptionBlock(), synthesisFlag != 0, singleOnly);
}

ParsedTree ExtractAndTrans(Sentence* sentence) {
    ParsedTree tree(ParseTreeCreator(sentence).ExtractForTrans());
    // A null tree is handed back as it is, so CTranslate sees no tree and fails.
    if (!tree) return tree;
    if (TransferObserver* const observer = InstalledTransferObserver()) observer->AnalysisChosen(*sentence, tree.get());
    uint8_t const synthesisFlag = sentence->QuickSynthesisSwitch();
    // The quick path skips the repair, trace and conversion steps entirely.
    if (sentence->Flags() & Sentence::kQuickSynthesis) {
        QuickSynthesis(tree.get(), synthesisFlag != 0);
        AnalyzeCodes(tree.get(), sentence, synthesisFlag, true);
        return tree;
    }
    RemoveTempCats(tree.get());
    // Trace filling looks for virtual nodes, so it has to follow the insertion of virtual
    // categories.
    InsertVirtCats(tree.get());
    ReconstructTraces(tree.get());
    UseGenericCCodes(tree.get(), sentence);
    UseJapaneseCCodes(tree.get(), sentence);
    PerformJSynthesis(tree.get(), sentence, synthesisFlag);
    OrderGlueSegments(tree.get(), *sentence);
    return tree;
}

std::string ExtractTranslation(PARSED_NODE* tree, Sentence const& sentence) {
    CapSequenceUserOption capSequence;
    capSequence.value = sentence.ProperNounMode();
    ShowArticlesUserOption showArticles;
    showArticles.show = sentence.ArticleFlag() != 0;
    return ExtractTranslation(tree, capSequence, sentence.Words(), showArticles, sentence.OptionBlock());
}

bool CTranslate(std::string* japanese, std::vector<DICT_SOURCE>* sources, Sentence* sentence) {
    CHOICE_PLATFORM& platform = sentence->Choices();
    // Build the tree only once per current tree; a new tree's Japanese extents are not yet known.
    if (platform.currentTree == nullptr) {
        platform.currentTree = ExtractAndTrans(sentence).release();
        platform.japaneseExtentKnown = 0;
    }
    PARSED_NODE* const tree = platform.currentTree;
    if (tree == nullptr) return false;
    *japanese = ExtractTranslation(tree, *sentence);
    *sources = CreateDictSourceList(tree, sentence);
    // Extents are computed once per tree, and only when a system extent is waiting for them.
    if (platform.systemExtentSet && !platform.japaneseExtentKnown) GetJExtentBounds(*sentence, &platform);
    if (sentence->Flags() & Sentence::kOneParseKept) {
        // With one parse kept, the tree is dropped after use, so the next call extracts it again.
        FreeSubtree(platform.currentTree);
        platform.currentTree = nullptr;
        platform.japaneseExtentKnown = 0;
    }
    return true;
}
