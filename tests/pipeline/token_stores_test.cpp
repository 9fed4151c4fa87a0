/*
 * Checks the pipeline's token stores: a sentence-list store keyed by token serial,
 * dictionary-source and part-of-speech stores keyed by a number, the matching of token lists by
 * type and text, and the token creator's serial limit and reuse. Each test builds its own stores,
 * so no state passes between tests. Tokens come from MakeToken with a serial and a type. Each
 * store is read back through Find, which, for the list stores shown, leaves its output vector as
 * it was when nothing is found.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/foundation/token_string_database.h"
#include "engine/pipeline/compound_token_database.h"
#include "engine/pipeline/pos_database.h"
#include "engine/pipeline/token_dict_source.h"
#include "engine/pipeline/token_vectors_match.h"

namespace {

using Tokens = std::vector<Token>;

// The cases below only need these four numbers to be distinct: kWord against kNewline, and
// kIgnoredEndOfSentence against kEndOfSentence, so that a lookup under another type shows the
// store keys on serial alone.
constexpr TokenTypeID kEndOfSentence = 2;
constexpr TokenTypeID kNewline = 4;
constexpr TokenTypeID kWord = 23;
constexpr TokenTypeID kIgnoredEndOfSentence = 31;

TEST(TokenStores, TokenListsKeepTheFirstListAndFindThroughARetypedToken) {
    SentenceTokensDatabase sentences;
    Token const sentence = MakeToken(7, kEndOfSentence);
    // The list ends with the sentence's own end token, the way the chain files a sentence.
    sentences.Add(sentence, {MakeToken(1, kWord), sentence});
    // Serial 7 again under another type: Add keeps the first list, drops this one and does not
    // throw.
    sentences.Add(MakeToken(7, kWord), {MakeToken(99, kWord)});  // same serial: dropped
    // Extends the list filed under serial 7, giving {1, 7, 8}.
    sentences.AppendToSent(sentence, MakeToken(8, kWord));

    Tokens found;
    // Found even though the type differs from the filed token's, because lookup goes by serial
    // only.
    ASSERT_TRUE(sentences.Find(MakeToken(7, kIgnoredEndOfSentence), &found));
    EXPECT_EQ(found, (Tokens{MakeToken(1, kWord), sentence, MakeToken(8, kWord)}));

    Tokens untouched{MakeToken(5, kWord)};
    // Serial 8 is only an item inside a list, never a key, so nothing is found and the vector
    // keeps its {5}.
    EXPECT_FALSE(sentences.Find(MakeToken(8, kEndOfSentence), &untouched));
    EXPECT_EQ(untouched, Tokens{MakeToken(5, kWord)});

    // Appending to a list never added is refused and creates nothing.
    EXPECT_THROW(sentences.AppendToTokenList(MakeToken(9, kWord), MakeToken(10, kWord)), std::logic_error);
    EXPECT_FALSE(sentences.Find(MakeToken(9, kWord), &found));

    sentences.Erase(sentence);
    // A second Erase of an absent key does not throw.
    sentences.Erase(sentence);
    EXPECT_FALSE(sentences.Find(sentence, &found));
}

TEST(TokenStores, DictionarySourcesReplaceOnInsertAndAppendInOrder) {
    TokenDictSource fresh;
    EXPECT_EQ(fresh.fDictionaryID, kDefaultDictionaryID);
    // The OR is zero only if each of the four fields is zero.
    EXPECT_EQ(fresh.fJapanesePOS | fresh.fTranslationLength | fresh.fEnglishPOS | fresh.fKindFlags, 0u);

    auto source = [](uint16_t id) {
        TokenDictSource s;
        s.fDictionaryID = id;
        return s;
    };
    auto ids = [](std::vector<TokenDictSource> const& list) {
        std::vector<uint16_t> out;
        for (auto const& s : list) out.push_back(s.fDictionaryID);
        return out;
    };

    DictSourceDatabase store;
    std::vector<TokenDictSource> found;
    store.Append(3, {source(1)});  // absent: inserts
    // Appending to an existing list keeps order, giving 1, 2, 3.
    store.Append(3, {source(2), source(3)});
    ASSERT_TRUE(store.Find(3, &found));
    EXPECT_EQ(ids(found), (std::vector<uint16_t>{1, 2, 3}));

    // Insert replaces the whole list instead of appending.
    store.Insert(3, {source(9)});
    ASSERT_TRUE(store.Find(3, &found));
    EXPECT_EQ(ids(found), std::vector<uint16_t>{9});

    store.Erase(3);
    EXPECT_FALSE(store.Find(3, &found));
    // On a miss Find leaves the previous result, {9}, in place.
    EXPECT_EQ(ids(found), std::vector<uint16_t>{9});

    POSDatabase settings;
    settings.Insert(4, {TokenPOS{130, {MakeToken(1, kWord)}}});
    // The second Insert replaces the first entry, including its token list, so exactly one entry
    // remains.
    settings.Insert(4, {TokenPOS{32768 | 22, {}}});
    std::vector<TokenPOS> pos;
    ASSERT_TRUE(settings.Find(4, &pos));
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_EQ(pos[0].pos, 32768 | 22);
    settings.Erase(4);
    EXPECT_FALSE(settings.Find(4, &pos));
}

TEST(TokenStores, TokenListsMatchByTypeAndTextNotBySerial) {
    TokenStringDatabase strings;
    Token const apple = MakeToken(1, kWord);
    Token const appleLower = MakeToken(2, kWord);
    Token const appleAgain = MakeToken(3, kWord);
    Token const bare = MakeToken(4, kWord);
    strings.Insert(apple, L"Apple");
    strings.Insert(appleLower, L"apple");
    strings.Insert(appleAgain, L"Apple");

    struct {
        char const* what;
        Tokens a, b;
        bool match;
    } const cases[] = {
        {"two empty lists", {}, {}, true},
        {"case counts", {apple}, {appleLower}, false},
        {"two newlines without text", {MakeToken(5, kNewline)}, {MakeToken(6, kNewline)}, true},
        {"text against no text", {apple}, {bare}, false},
        {"equal texts, other serials", {apple}, {appleAgain}, true},
        {"other type, same serial", {apple}, {MakeToken(1, kNewline)}, false},
        {"other length", {apple}, {apple, apple}, false},
    };
    for (auto const& c : cases) {
        // Each case is checked in both orders, so a one-sided comparison would show up here.
        EXPECT_EQ(TokenVectorsMatch(&strings, c.a, c.b), c.match) << c.what;
        EXPECT_EQ(TokenVectorsMatch(&strings, c.b, c.a), c.match) << c.what;
    }
    // Without a store no token has text.
    EXPECT_TRUE(TokenVectorsMatch(nullptr, {apple}, {bare}));

    TokenDictSource left;
    left.fSourceTokens = {apple};
    left.fOutputTokens = {appleAgain};
    TokenDictSource right = left;
    // Source and output tokens match by text, so appleAgain stands in for apple despite its other
    // serial.
    EXPECT_TRUE(TokenDictSourceVectorsMatch(&strings, {left}, {right}));
    right.fOutputTokens = {appleLower};
    EXPECT_FALSE(TokenDictSourceVectorsMatch(&strings, {left}, {right}));
    right = left;
    // The flags are compared too: equal tokens with different kind flags do not match.
    right.fKindFlags = 1;
    EXPECT_FALSE(TokenDictSourceVectorsMatch(&strings, {left}, {right}));
}

TEST(TokenStores, SerialsStopAtTheirLimitUnlessTheOldestWereReleased) {
    TokenCreator creator = kMaxTokenSerial - 1;
    // The creator sits one below the limit, so the next serial is the limit itself; one more
    // throws and leaves the creator at the limit.
    EXPECT_EQ(TokenSerialOf(NewToken(&creator, kWord)), kMaxTokenSerial);
    EXPECT_THROW(NewToken(&creator, kWord), std::overflow_error);
    EXPECT_EQ(creator, kMaxTokenSerial);

    // Released serials come round again, up to the oldest still in use.
    creator.Release(2);
    // Age counts serials handed out since this one; the limit serial was the last, so its age is
    // 0.
    EXPECT_EQ(creator.AgeOf(kMaxTokenSerial), 0u);
    EXPECT_EQ(NextTokenSerial(&creator), 1u);
    EXPECT_EQ(NextTokenSerial(&creator), 2u);
    EXPECT_EQ(creator.AgeOf(kMaxTokenSerial), 2u);
    EXPECT_EQ(creator.AgeOf(1), 1u);
    // Serial 3 was never released, so reuse stops after 1 and 2.
    EXPECT_THROW(NextTokenSerial(&creator), std::overflow_error);
    EXPECT_EQ(creator, 2u);
    // Releasing never takes back, nor goes past what was handed out.
    creator.Release(1);
    // A lower release after a higher one leaves Released at 2.
    EXPECT_EQ(creator.Released(), 2u);
    creator.Release(creator.Made() + 10);
    // A release past Made is clamped to Made, which then lets serial 3 be handed out.
    EXPECT_EQ(creator.Released(), creator.Made());
    EXPECT_EQ(NextTokenSerial(&creator), 3u);

    // A store keeps the first list under a serial, never a later one.
    CompoundTokenDatabase compounds;
    // The serial at the limit works as a key like any other.
    compounds.Add(MakeToken(kMaxTokenSerial, kWord), {MakeToken(1, kWord)});
    compounds.Add(MakeToken(kMaxTokenSerial, kWord), {MakeToken(2, kWord)});
    Tokens found;
    ASSERT_TRUE(compounds.Find(MakeToken(kMaxTokenSerial, kWord), &found));
    EXPECT_EQ(found, Tokens{MakeToken(1, kWord)});
}

}  // namespace
