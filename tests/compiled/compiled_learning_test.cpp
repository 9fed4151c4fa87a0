/*
 * Checks the learning interface of compiled dictionaries, which keeps a value for each fine POS
 * and paraphrase pair in a stats file. Until SetUseLearning names a file, every change is ignored
 * and every query answers false. Once it is on, values can be set, raised and read, and two
 * dictionaries given the same path share one set of values. The file is written only when the last
 * dictionary using it leaves, and a path that cannot be opened throws and leaves learning off.
 */
#include "engine/compiled/compiled_learning.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "compiled/learning_test_support.h"
#include "engine/foundation/file_errors.h"

namespace {

using learning_test::kNoun;

class CompiledLearningTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so fDir exists before fPath names a file in it, and
    // fReadings exists before fRun is made from it.
    learning_test::ScratchDir fDir;
    std::string const fPath = fDir.File("system.stats");
    learning_test::Readings fReadings;
    learning_test::Readings::Reading const fRun = fReadings.MakeReading("run", kNoun, 1);
    Dictionary_EX_40Compiled_LearningInterface fLearning;
};

TEST_F(CompiledLearningTest, WhileLearningIsOffNothingIsRecordedAndNothingFails) {
    EXPECT_FALSE(fLearning.GetUseLearning());
    fLearning.SetLearningValue(fRun.finePOS, fRun.paraphrase, 1.0f);
    fLearning.BumpUpLearning(fRun.finePOS, fRun.paraphrase);
    fLearning.ClearLearningValue(fRun.finePOS, fRun.paraphrase);
    fLearning.DeleteAllStats();
    fLearning.FlushAllStats();
    // Preset to 7 so the check below shows that a failed read leaves the output untouched.
    float value = 7.0f;
    EXPECT_FALSE(fLearning.GetLearningValue(fRun.finePOS, fRun.paraphrase, &value));
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(fLearning.IsRecorded(fRun.finePOS, fRun.paraphrase));
    EXPECT_FALSE(fLearning.IsPrefferred(fRun.finePOS, fRun.paraphrase));
    EXPECT_FALSE(fLearning.IsDisabled(fRun.finePOS, fRun.paraphrase));
    EXPECT_TRUE(fLearning.IsReadOnly());
}

TEST_F(CompiledLearningTest, RaisingMovesAValueTowardsOneAndNeverPast) {
    fLearning.SetUseLearning(fPath.c_str());
    ASSERT_TRUE(fLearning.GetUseLearning());
    EXPECT_FALSE(fLearning.IsReadOnly());
    float value = 0.0f;
    // A first raise from no value gives 0.0025, and a raise from 1.0 still leaves the pair
    // preferred.
    fLearning.BumpUpLearning(fRun.finePOS, fRun.paraphrase);
    ASSERT_TRUE(fLearning.GetLearningValue(fRun.finePOS, fRun.paraphrase, &value));
    EXPECT_EQ(value, 0.0025f);
    fLearning.SetLearningValue(fRun.finePOS, fRun.paraphrase, 1.0f);
    fLearning.BumpUpLearning(fRun.finePOS, fRun.paraphrase);
    EXPECT_TRUE(fLearning.IsPrefferred(fRun.finePOS, fRun.paraphrase));
}

TEST_F(CompiledLearningTest, DictionariesOnOneFileShareValuesAndTheLastToLeaveSaves) {
    Dictionary_EX_50Compiled_LearningInterface other;
    fLearning.SetUseLearning(fPath.c_str());
    other.SetUseLearning(fPath.c_str(), nullptr);
    fLearning.SetLearningValue(fRun.finePOS, fRun.paraphrase, -1.0f);
    EXPECT_TRUE(other.IsDisabled(fRun.finePOS, fRun.paraphrase));

    // Moving fLearning to another file does not write the first one while other still uses it, and
    // the pair has no value in the new file.
    fLearning.SetUseLearning(fDir.File("elsewhere.stats").c_str());
    EXPECT_NE(access(fPath.c_str(), F_OK), 0) << "not saved while the other dictionary holds it";
    EXPECT_FALSE(fLearning.IsRecorded(fRun.finePOS, fRun.paraphrase));
    other.SetUseLearning(nullptr);
    EXPECT_FALSE(other.GetUseLearning());
    // The saved line is tab-separated and ends with the value written with six decimals.
    EXPECT_EQ(ReadWholeFile(fPath), "run\t[<\t1\t-1.000000\n");

    other.SetUseLearning(fPath.c_str());
    EXPECT_TRUE(other.IsDisabled(fRun.finePOS, fRun.paraphrase)) << "read back from the file";
}

TEST_F(CompiledLearningTest, AFileThatCannotBeOpenedLeavesLearningOff) {
    fLearning.SetUseLearning(fPath.c_str());
    // Learning that was on before the failed switch ends off.
    EXPECT_THROW(fLearning.SetUseLearning(fDir.File("missing/system.stats").c_str()), FileException);
    EXPECT_FALSE(fLearning.GetUseLearning());
}

}  // namespace
