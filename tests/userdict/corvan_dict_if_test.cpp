// The dictionary facade on user dictionaries: opening and creating files,
// words of every kind in and out through the records, changing, erasing,
// numbering and the write lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cp932.h"
#include "engine/foundation/file_errors.h"
#include "engine/userdict/corvan_dict_if.h"
#include "engine/userdict/corvan_dict_state.h"
#include "support/scratch_folder.h"

namespace {

// One user word with every field any record carries; the fields of other
// kinds stay empty.
struct Word {
    // The kind picks which record Add and Read use, and so which of the other fields go to and
    // come back from the engine. Fields of other kinds keep their defaults on both sides, so two
    // Words compare equal through Describe.
    short kind = 0;
    std::string genkei;
    std::string yakugo;
    std::string plural;
    // Only Verb sets jita, and only a verb record reads it back. Every other kind keeps
    // eJitaNotSpecified on both the built and the read side.
    JITA_status jita = eJitaNotSpecified;
    std::string past, participle, third, ing, japanesePast, joshi;
    std::string sourceVerb;
    std::string youhou;

    // All fields are joined in a fixed order with '|' between them. Sorted can then compare whole
    // lists as strings, and a failing expectation prints every field of both words.
    std::string Describe() const {
        std::ostringstream out;
        out << kind << '|' << genkei << '|' << yakugo << '|' << plural << '|' << jita << '|' << past << '|'
            << participle << '|' << third << '|' << ing << '|' << japanesePast << '|' << joshi << '|' << sourceVerb
            << '|' << youhou;
        return out.str();
    }
};

// The English headword and plural go in as given. The translation is converted with CP932 so it
// matches the bytes the records give back. An empty plural means the noun has none.
Word Noun(char const* genkei, char const* yakugo, char const* plural = "") {
    Word word;
    word.kind = eUserWordNoun;
    word.genkei = genkei;
    word.yakugo = CP932(yakugo);
    word.plural = plural;
    return word;
}

// The forms are taken by value and padded to five with empty strings. So {"study"} gives empty
// past, participle, third-person and -ing forms. The three Japanese fields are converted with
// CP932, like the translation.
Word Verb(JITA_status jita, std::vector<char const*> forms, char const* yakugo, char const* japanesePast,
          char const* joshi) {
    forms.resize(5, "");
    Word word;
    word.kind = eUserWordVerb;
    word.jita = jita;
    word.genkei = forms[0];
    word.past = forms[1];
    word.participle = forms[2];
    word.third = forms[3];
    word.ing = forms[4];
    word.yakugo = CP932(yakugo);
    word.japanesePast = CP932(japanesePast);
    word.joshi = CP932(joshi);
    return word;
}

// Adverbs, conjunctions, adjectives and prepositional phrases (source verb),
// prepositions (usage).
Word Other(short kind, char const* genkei, char const* yakugo, std::string const& extra = "") {
    Word word;
    word.kind = kind;
    word.genkei = genkei;
    word.yakugo = CP932(yakugo);
    // The source verb is converted with CP932 like the translation, while the usage is stored as
    // given. For adverbs and conjunctions the extra text goes nowhere.
    if (kind == eUserWordAdjective || kind == eUserWordPrepPhrase) word.sourceVerb = CP932(extra);
    if (kind == eUserWordPreposition) word.youhou = extra;
    return word;
}

// A record of the word's kind is filled from the Word and handed, with dictionary number n, to the
// matching AddUser* call. The engine's result code comes back unchanged. A kind outside the six
// throws rather than returning a code, so a wrong test word cannot pass as a refusal.
short Add(Word const& word, short n = 0) {
    switch (word.kind) {
        case eUserWordNoun: {
            CorvanUserNoun record;
            record.SetGenkei(word.genkei.c_str());
            record.SetFukusuukei(word.plural.c_str());
            record.SetYakugo(word.yakugo.c_str());
            return gCorvanEngine.AddUserNoun(n, &record, 1);
        }
        case eUserWordVerb: {
            CorvanUserVerb record;
            record.SetGenkei(word.genkei.c_str());
            record.SetKakokei(word.past.c_str());
            record.SetKakobunshi(word.participle.c_str());
            record.SetSannin(word.third.c_str());
            record.SetIngkei(word.ing.c_str());
            record.SetJiTadoushi(word.jita);
            record.SetYakugo(word.yakugo.c_str());
            record.SetYakugoKakokei(word.japanesePast.c_str());
            record.SetJoshi(word.joshi.c_str());
            return gCorvanEngine.AddUserVerb(n, &record, 1);
        }
        // Adjectives and prepositional phrases share one record type; only the engine call
        // differs.
        case eUserWordAdjective:
        case eUserWordPrepPhrase: {
            CorvanUserAdj record;
            record.SetGenkei(word.genkei.c_str());
            record.SetYakugo(word.yakugo.c_str());
            record.SetMotoninaruDoushi(word.sourceVerb.c_str());
            return word.kind == eUserWordAdjective ? gCorvanEngine.AddUserAdj(n, &record, 1)
                                                   : gCorvanEngine.AddUserPPhrase(n, &record, 1);
        }
        // Adverbs and conjunctions share one record type with no field beyond headword and
        // translation.
        case eUserWordAdverb:
        case eUserWordConjunction: {
            CorvanUserAdv record;
            record.SetGenkei(word.genkei.c_str());
            record.SetYakugo(word.yakugo.c_str());
            return word.kind == eUserWordAdverb ? gCorvanEngine.AddUserAdv(n, &record, 1)
                                                : gCorvanEngine.AddUserConj(n, &record, 1);
        }
        case eUserWordPreposition: {
            CorvanUserPrepos record;
            record.SetGenkei(word.genkei.c_str());
            record.SetYakugo(word.yakugo.c_str());
            record.SetYouhou(word.youhou.c_str());
            return gCorvanEngine.AddUserPrepos(n, &record, 1);
        }
        default:
            throw std::logic_error("no such kind");
    }
}

// Entry group i read back through ReadUser* of its kind, which must answer 1.
Word Read(short n, unsigned long i, short kind) {
    // result stays 0 for an unknown kind, so the check after the switch fails as well as the
    // ADD_FAILURE. The word keeps only its kind's fields, matching what the builders set.
    Word word;
    word.kind = kind;
    short result = 0;
    switch (kind) {
        case eUserWordNoun: {
            CorvanUserNoun record;
            result = gCorvanEngine.ReadUserNoun(n, i, &record);
            word.genkei = record.GetGenkei();
            word.yakugo = record.GetYakugo();
            word.plural = record.GetFukusuukei();
            break;
        }
        case eUserWordVerb: {
            CorvanUserVerb record;
            result = gCorvanEngine.ReadUserVerb(n, i, &record);
            word.genkei = record.GetGenkei();
            word.yakugo = record.GetYakugo();
            word.jita = record.GetJiTadoushi();
            word.past = record.GetKakokei();
            word.participle = record.GetKakobunshi();
            word.third = record.GetSannin();
            word.ing = record.GetIngkei();
            word.japanesePast = record.GetYakugoKakokei();
            word.joshi = record.GetJoshi();
            break;
        }
        case eUserWordAdjective:
        case eUserWordPrepPhrase: {
            CorvanUserAdj record;
            result = kind == eUserWordAdjective ? gCorvanEngine.ReadUserAdj(n, i, &record)
                                                : gCorvanEngine.ReadUserPPhrase(n, i, &record);
            word.genkei = record.GetGenkei();
            word.yakugo = record.GetYakugo();
            word.sourceVerb = record.GetMotoninaruDoushi();
            break;
        }
        case eUserWordAdverb:
        case eUserWordConjunction: {
            CorvanUserAdv record;
            result = kind == eUserWordAdverb ? gCorvanEngine.ReadUserAdv(n, i, &record)
                                             : gCorvanEngine.ReadUserConj(n, i, &record);
            word.genkei = record.GetGenkei();
            word.yakugo = record.GetYakugo();
            break;
        }
        case eUserWordPreposition: {
            CorvanUserPrepos record;
            result = gCorvanEngine.ReadUserPrepos(n, i, &record);
            word.genkei = record.GetGenkei();
            word.yakugo = record.GetYakugo();
            word.youhou = record.GetYouhou();
            break;
        }
        default:
            ADD_FAILURE() << "kind " << kind;
    }
    // The answer is checked once for every kind, with the index so a failure names the entry.
    EXPECT_EQ(result, 1) << "entry " << i;
    return word;
}

// Every entry of user dictionary n, read through GetSimpleUserWord (which
// must agree with the record) and the record of its kind.
std::vector<Word> ReadAll(short n = 0) {
    // The count is read once, then entries 0 to count-1 are fetched. The kind GetSimpleUserWord
    // reports chooses the record Read uses, and the short form's headword and translation must
    // equal the record's. If the short form fails, kind stays 0 and Read reports it.
    std::vector<Word> words;
    unsigned long const count = gCorvanEngine.CountUserDictEntry(n);
    for (unsigned long i = 0; i < count; ++i) {
        char word[kUserWordFieldSize];
        char japanese[kUserWordFieldSize];
        short kind = 0;
        EXPECT_TRUE(gCorvanEngine.GetSimpleUserWord(n, i, word, sizeof word, &kind, japanese, sizeof japanese));
        words.push_back(Read(n, i, kind));
        EXPECT_EQ(words.back().genkei, word);
        EXPECT_EQ(words.back().yakugo, japanese);
    }
    return words;
}

// Entries come back in the dictionary's order, not the order they were added. Both lists are
// described and sorted before comparing, so only their contents must match.
std::vector<std::string> Sorted(std::vector<Word> const& words) {
    std::vector<std::string> described;
    for (Word const& word : words) described.push_back(word.Describe());
    std::sort(described.begin(), described.end());
    return described;
}

class CorvanDictIFTest : public ::testing::Test {
protected:
    // Every test starts and ends with nothing listed. Numbering then starts at 0, and dictionaries
    // or locks a failed test left open do not reach the next test.
    void SetUp() override { gCorvanEngine.RemoveAllDict(); }
    void TearDown() override { gCorvanEngine.RemoveAllDict(); }

    // The dictionary at fPath with the words, closed again.
    void MakeDictionaryWith(std::vector<Word> const& words) {
        // An ASSERT here ends only this helper. The calling test goes on, and its own checks fail
        // afterwards.
        ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
        for (Word const& word : words) ASSERT_EQ(Add(word), kUserWordAdded) << word.Describe();
        // Closing leaves the words in the file. Tests then reopen it or read its bytes directly.
        gCorvanEngine.RemoveAllDict();
    }

    // Members are initialised in declaration order: fDir and fPath are taken from fFolder, so it
    // must stay declared first.
    ScratchFolder fFolder{"corvan_dict_if_test"};
    std::string const fDir = fFolder.Path();
    std::string const fPath = fFolder / "user.dic";
};

// Every kind and transitivity, one word each.
std::vector<Word> EveryKind() {
    // Thirteen words: two nouns, four verbs, two adjectives and two prepositions, plus one adverb,
    // one conjunction and one prepositional phrase. The lock test counts on that number.
    return {
        Noun("book", "本", "books"),
        Noun("furniture", "家具"),
        Verb(eJitaNotSpecified, {"write", "wrote", "written", "writes", "writing"}, "書く", "書いた", "に"),
        Verb(eJitaTransitive, {"take", "took", "taken", "takes", "taking"}, "取る", "", "を"),
        // An intransitive verb's particle is "を" as the converter sets it
        // (the file stores none and reads back the first particle).
        Verb(eJitaIntransitive, {"go", "went", "gone", "goes", "going"}, "行く", "", "を"),
        Verb(eJitaTransitive, {"study"}, "勉強する", "勉強した", "で"),
        Other(eUserWordAdjective, "tasty", "おいしい"),
        Other(eUserWordAdjective, "cool", "格好いい"),
        Other(eUserWordAdverb, "slowly", "ゆっくり"),
        Other(eUserWordPreposition, "around", "について", YouhouFukushi),
        Other(eUserWordPreposition, "about", "について", YouhouKeiyoushi),
        Other(eUserWordConjunction, "however", "しかし"),
        Other(eUserWordPrepPhrase, "on the table", "の上で"),
    };
}

}  // namespace

// The words are written, the file closed and reopened, then every entry is read back. The count
// must equal the list's size and the contents must match in any order.
TEST_F(CorvanDictIFTest, EveryKindReadsBackAsItWasAdded) {
    std::vector<Word> const words = EveryKind();
    MakeDictionaryWith(words);
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    ASSERT_EQ(gCorvanEngine.CountUserDictEntry(0), words.size());
    EXPECT_EQ(Sorted(ReadAll()), Sorted(words));
}

TEST_F(CorvanDictIFTest, AddResultsTellWhyAWordWasRefused) {
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    struct Case {
        char const* name;
        Word word;
        short result;
    };
    // The order matters. The second "book" is refused only because the first was added, and a new
    // translation makes a separate entry. So only the two "book" nouns are counted at the end.
    Case const cases[] = {
        {"new noun", Noun("book", "本"), kUserWordAdded},
        {"the same noun again", Noun("book", "本"), kUserWordAlreadyRegistered},
        {"same headword, other translation", Noun("book", "帳簿"), kUserWordAdded},
        {"English not ASCII", Noun("b\x82\xa0k", "本"), kUserWordNonASCIIEnglish},
        {"empty translation", Noun("pen", ""), kUserWordRefused},
        {"transitive verb without particle", Verb(eJitaTransitive, {"hold"}, "取る", "", ""), kUserWordRefused},
        {"verb translation with no verb ending", Verb(eJitaIntransitive, {"sit"}, "本", "", ""), kUserWordRefused},
    };
    for (Case const& c : cases) EXPECT_EQ(Add(c.word), c.result) << c.name;
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 2u);
}

TEST_F(CorvanDictIFTest, AddUserDictCreatesOnlyMissingFilesAndReportsHowItOpened) {
    // A missing file asked read-only is not created.
    EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, true), kUserDictOpenFailed);
    // access failing shows no file was created by the refused open.
    EXPECT_NE(access(fPath.c_str(), F_OK), 0);
    // A failed open lists nothing, so even dictionary 0 is out of range.
    EXPECT_THROW(gCorvanEngine.CountUserDictEntry(0), std::out_of_range) << "nothing was listed";

    // A missing file asked read-write is created as an empty dictionary.
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 0u);
    ASSERT_EQ(Add(Noun("book", "本")), kUserWordAdded);
    gCorvanEngine.RemoveAllDict();

    // An existing dictionary is opened as it is, never emptied.
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 1u);
    gCorvanEngine.RemoveAllDict();

    // Asked read-only: 1, and nothing can be added.
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, true), kUserDictOpenedReadOnly);
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 1u);
    // A read-only dictionary refuses an added word by throwing, not with a result code.
    EXPECT_THROW(Add(Noun("pen", "ペン")), FileAccessDenied);
    gCorvanEngine.RemoveAllDict();
}

TEST_F(CorvanDictIFTest, AddUserDictAnswersReadOnlyWhenOnlyReadingIsAllowed) {
    MakeDictionaryWith({Noun("book", "本")});
    // The folder stays readable and the file becomes read-only for everyone. The only way to write
    // is as its owner or as root, which the child gives up.
    ASSERT_EQ(chmod(fDir.c_str(), 0755), 0);
    ASSERT_EQ(chmod(fPath.c_str(), 0444), 0);
    // In a child process, as a user without write access (root may write
    // to any file).
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(65534) != 0) _exit(99);
            short const opened = gCorvanEngine.AddUserDict(fPath, false);
            bool const counted = opened != kUserDictOpenFailed && gCorvanEngine.CountUserDictEntry(0) == 1;
            _exit(counted ? 10 + opened : 98);
        },
        ::testing::ExitedWithCode(10 + kUserDictOpenedReadOnly), "");
    // The owner gets write access back once the child has exited.
    EXPECT_EQ(chmod(fPath.c_str(), 0644), 0);
}

TEST_F(CorvanDictIFTest, AddUserDictFailuresLeaveFilesAndListsAlone) {
    std::string const garbagePath = fDir + "/garbage.dic";
    // 600 bytes of one letter make a file that exists but is no dictionary.
    std::string const garbage(600, 'g');
    {
        std::ofstream out(garbagePath, std::ios::binary);
        out << garbage;
    }
    // The cases are: a non-dictionary file, a folder that does not exist, a path that goes through
    // a regular file as if it were a folder, and an empty path.
    std::string const cases[] = {garbagePath, fDir + "/no such directory/user.dic", garbagePath + "/user.dic", ""};
    // Each failed open must list nothing, so both count and file name find no dictionary 0.
    for (std::string const& path : cases) {
        EXPECT_EQ(gCorvanEngine.AddUserDict(path, false), kUserDictOpenFailed) << path;
        EXPECT_THROW(gCorvanEngine.CountUserDictEntry(0), std::out_of_range) << path;
        std::string name;
        EXPECT_EQ(gCorvanEngine.GetDictFileName(0, &name), 0) << path;
    }
    EXPECT_EQ(ReadWholeFile(garbagePath), garbage) << "a file that is no dictionary is left as it was";
}

// Block n of a file's bytes, and its kind in the low 4 bits of its first
// (big-endian) word.
std::size_t BlockAt(uint32_t n) { return 512 + std::size_t{64} * n; }
// Four bytes are read starting at `at`, most significant first. For example 00 00 01 02 gives
// 0x102, which is 258. The cast keeps bytes of 0x80 and above from sign-extending.
uint32_t BigEndianAt(std::string const& bytes, std::size_t at) {
    uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
    return word;
}

// The first entry head whose text goes on in a continuation block.
uint32_t FirstHeadWithAContinuation(std::string const& bytes) {
    // The first word of block 0 is taken as the number of blocks. The scan starts at 1, so 0 can
    // only mean no block had a kind nibble of 2 and a nonzero second word. For example, a first
    // word of 0x12 still gives kind 2 after the mask.
    uint32_t const blockCount = BigEndianAt(bytes, BlockAt(0));
    for (uint32_t n = 1; n < blockCount; ++n) {
        if ((BigEndianAt(bytes, BlockAt(n)) & 0xF) == 2 && BigEndianAt(bytes, BlockAt(n) + 4) != 0) return n;
    }
    return 0;
}

// Blocks no writer leaves make a dictionary that is refused for writing and
// left byte for byte, while reading it still serves what it can; what an
// interrupted writer leaves (no valid map and index) opens and is mended.
TEST_F(CorvanDictIFTest, ADamagedDictionaryIsNeverWrittenTo) {
    // The 40-byte translation is there so that some entry needs a continuation block; the
    // ASSERT_NE below checks that one was found.
    MakeDictionaryWith({Noun("book", "本"), Noun("pen", std::string(40, 'a').c_str()), Noun("cup", "カップ")});
    std::string const whole = ReadWholeFile(fPath);
    uint32_t const head = FirstHeadWithAContinuation(whole);
    ASSERT_NE(head, 0u);
    // The head's second word links to its continuation block.
    uint32_t const continuation = BigEndianAt(whole, BlockAt(head) + 4);
    struct Case {
        char const* what;
        std::size_t at;  // the byte changed
        char value;
        bool damaged;
    };
    // Byte 3 of a block is the low byte of its first word, where the kind nibble sits. Writing
    // 0x7F into the head's link byte 4 makes the link at least 0x7F000000, far past the blocks of
    // this small file.
    Case const cases[] = {
        {"a block of no kind", BlockAt(continuation) + 3, 7, true},
        {"a continuation marked free", BlockAt(continuation) + 3, 1, true},
        {"a link past the last block", BlockAt(head) + 4, char(0x7F), true},
        {"no valid map or index", 12, 0, false},
    };
    // Each case starts from a fresh copy of the unchanged file.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = whole;
        bytes[c.at] = c.value;
        if (!c.damaged) std::fill_n(bytes.begin() + 12, 8, '\0');  // header words 12 and 16
        // The unnamed stream writes and closes at the end of the statement, before the engine
        // opens the file.
        std::ofstream(fPath, std::ios::binary | std::ios::trunc) << bytes;
        // Refused for writing, listed nowhere and left byte for byte. Read-only it still opens,
        // and counts at least two of the three words. Even then an added word gets a refusal code,
        // not an exception.
        if (c.damaged) {
            EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictDamaged);
            EXPECT_THROW(gCorvanEngine.CountUserDictEntry(0), std::out_of_range);
            EXPECT_TRUE(ReadWholeFile(fPath) == bytes);
            EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, true), kUserDictOpenedReadOnly);
            EXPECT_GE(gCorvanEngine.CountUserDictEntry(0), 2u);
            EXPECT_EQ(Add(Noun("ink", "インク")), kUserWordRefused);
        } else {
            EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
            EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 3u);
            EXPECT_EQ(Add(Noun("ink", "インク")), kUserWordAdded);
        }
        gCorvanEngine.RemoveAllDict();
        // Closing the read-only dictionary must not write to the file either.
        if (c.damaged) {
            EXPECT_TRUE(ReadWholeFile(fPath) == bytes) << "the file was written";
        }
    }
}

// A header word that differs from the format's (here the block area one
// block on) would have every block read and written at the wrong bytes: the
// file is corrupt for reading and writing alike, and left as it is.
TEST_F(CorvanDictIFTest, AFixedHeaderWordThatDiffersMakesTheDictionaryCorrupt) {
    MakeDictionaryWith({Noun("book", "本"), Noun("pen", "ペン")});
    std::string bytes = ReadWholeFile(fPath);
    bytes[10] = 0x03;
    std::ofstream(fPath, std::ios::binary | std::ios::trunc) << bytes;
    // Both modes must refuse the file and list nothing.
    for (bool readOnly : {false, true}) {
        EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, readOnly), kUserDictDamaged) << readOnly;
        EXPECT_THROW(gCorvanEngine.CountUserDictEntry(0), std::out_of_range);
    }
    EXPECT_TRUE(ReadWholeFile(fPath) == bytes) << "the file was written";
}

// One writer at a time, whether the other one is in this process or another:
// the second is refused before it reads a byte; readers are not.
TEST_F(CorvanDictIFTest, ASecondWriterIsRefusedUntilTheFirstClosesTheDictionary) {
    MakeDictionaryWith({Noun("book", "本")});
    // In one process: the second writer is refused, and a reader opened after it still gets in.
    // The refused writer was never listed, so the writer is 0, the reader is 1 and 2 is out of
    // range.
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictInUse);
    EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, true), kUserDictOpenedReadOnly);
    EXPECT_THROW(gCorvanEngine.CountUserDictEntry(2), std::out_of_range);
    gCorvanEngine.RemoveAllDict();

    // A separate open of the file holding an exclusive flock is the other writer. The engine must
    // answer kUserDictInUse, list nothing and write nothing.
    int const other = open(fPath.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    std::string const bytes = ReadWholeFile(fPath);
    EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictInUse);
    EXPECT_THROW(gCorvanEngine.CountUserDictEntry(0), std::out_of_range);
    // Closing the descriptor drops the flock, after which a writer opens the file again.
    close(other);
    EXPECT_TRUE(ReadWholeFile(fPath) == bytes) << "the file was written";
    EXPECT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
}

TEST_F(CorvanDictIFTest, UserDictionariesAreNumberedInOpeningOrderUntilAllAreRemoved) {
    std::string const otherPath = fDir + "/other.dic";
    // Numbers follow the order of opening: fPath is 0 and other.dic is 1. The noun goes only into
    // 1.
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    ASSERT_EQ(gCorvanEngine.AddUserDict(otherPath, false), kUserDictOpenedReadWrite);
    ASSERT_EQ(Add(Noun("book", "本"), 1), kUserWordAdded);
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 0u);
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(1), 1u);

    std::string name = "old";
    // A listed number answers 1 and overwrites name, here with an empty string. Unlisted numbers 2
    // and -1 answer 0.
    EXPECT_EQ(gCorvanEngine.GetDictFileName(1, &name), 1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(gCorvanEngine.GetDictFileName(2, &name), 0);
    EXPECT_EQ(gCorvanEngine.GetDictFileName(-1, &name), 0);
    EXPECT_THROW(gCorvanEngine.CountUserDictEntry(2), std::out_of_range);
    EXPECT_THROW(gCorvanEngine.CountUserDictEntry(-1), std::out_of_range);
    EXPECT_THROW(Add(Noun("pen", "ペン"), 2), std::out_of_range);

    // After removing all dictionaries, every way of reaching dictionary 0 finds nothing, each in
    // its own style: an exception, false or 0.
    gCorvanEngine.RemoveAllDict();
    EXPECT_THROW(gCorvanEngine.CountUserDictEntry(0), std::out_of_range);
    char word[kUserWordFieldSize];
    char japanese[kUserWordFieldSize];
    short kind = 0;
    EXPECT_FALSE(gCorvanEngine.GetSimpleUserWord(0, 0, word, sizeof word, &kind, japanese, sizeof japanese));
    EXPECT_EQ(gCorvanEngine.GetDictFileName(0, &name), 0);

    // Numbering starts again at 0.
    ASSERT_EQ(gCorvanEngine.AddUserDict(otherPath, false), kUserDictOpenedReadWrite);
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 1u);
}

TEST_F(CorvanDictIFTest, AnIndexAtOrPastTheCountFindsNoEntry) {
    MakeDictionaryWith({Noun("book", "本"), Noun("pen", "ペン")});
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    CorvanUserNoun noun;
    noun.SetGenkei("cup");
    noun.SetYakugo(CP932("カップ").c_str());
    // With two entries, indexes 2, 3 and 1000000 all find nothing. The short form answers false,
    // reading throws, and changing or erasing answers 0 without touching the count.
    for (unsigned long i : {2ul, 3ul, 1000000ul}) {
        SCOPED_TRACE(i);
        char word[kUserWordFieldSize] = "";
        char japanese[kUserWordFieldSize] = "";
        short kind = 0;
        EXPECT_FALSE(gCorvanEngine.GetSimpleUserWord(0, i, word, sizeof word, &kind, japanese, sizeof japanese));
        EXPECT_THROW(gCorvanEngine.ReadUserNoun(0, i, &noun), std::out_of_range);
        EXPECT_EQ(gCorvanEngine.ModUserNoun(0, i, &noun), 0);
        EXPECT_EQ(gCorvanEngine.DelUserItem(0, i), 0);
    }
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 2u);
}

TEST_F(CorvanDictIFTest, EntriesAreReplacedAndErasedByIndex) {
    MakeDictionaryWith({Noun("apple", "りんご"), Noun("book", "本"), Noun("cup", "カップ")});
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);

    // The groups are in English order: book is entry 1.
    CorvanUserPrepos preposition;
    preposition.SetGenkei("beside");
    preposition.SetYakugo(CP932("のそばに").c_str());
    preposition.SetYouhou(YouhouKeiyoushi);
    // The replacement can change the entry's kind: the noun "book" becomes a preposition.
    EXPECT_EQ(gCorvanEngine.ModUserPrepos(0, 1, &preposition), 1);
    EXPECT_EQ(Sorted(ReadAll()), Sorted({Noun("apple", "りんご"), Noun("cup", "カップ"),
                                         Other(eUserWordPreposition, "beside", "のそばに", YouhouKeiyoushi)}));

    // Entry 0 is "apple", so "beside" and "cup" remain.
    EXPECT_EQ(gCorvanEngine.DelUserItem(0, 0), 1);
    EXPECT_EQ(Sorted(ReadAll()),
              Sorted({Noun("cup", "カップ"), Other(eUserWordPreposition, "beside", "のそばに", YouhouKeiyoushi)}));

    // A replacement the dictionary refuses leaves the entry.
    CorvanUserNoun empty;
    empty.SetGenkei("cup");
    // In English order "beside" is now entry 0 and "cup" is entry 1. A noun with no translation is
    // refused, as Add refuses one, so the count stays at 2.
    EXPECT_EQ(gCorvanEngine.ModUserNoun(0, 1, &empty), 0);
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), 2u);
}

TEST_F(CorvanDictIFTest, StoredTextsLongerThanAFieldAreCutAndReported) {
    // A translation of 1,023 bytes is valid in the file; the records hold 255.
    std::string const kanji = CP932("本");
    // CP932 gives two bytes for this character, so the translation is 1 + 511 × 2 = 1023 bytes.
    std::string longTranslation = "a";
    for (int i = 0; i < 511; ++i) longTranslation += kanji;
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    UDEntryGroupInfo_EX group;
    group.Set_Noun("furniture", "");
    group.translation = longTranslation;
    // The group is written directly, so Add's checks are never applied to it.
    UserDictAt(0).GetGroups().CreateNew(group, false);

    CorvanUserNoun noun;
    // ReadUserNoun answers 0 when a field was cut, but still fills the record. 255 bytes are "a"
    // plus 127 characters, which ends between characters.
    EXPECT_EQ(gCorvanEngine.ReadUserNoun(0, 0, &noun), 0);
    EXPECT_STREQ(noun.GetGenkei(), "furniture");
    EXPECT_EQ(noun.GetYakugo(), longTranslation.substr(0, 255));

    char word[kUserWordFieldSize];
    char japanese[kUserWordFieldSize];
    short kind = 0;
    // The short form answers true for the same cut text.
    ASSERT_TRUE(gCorvanEngine.GetSimpleUserWord(0, 0, word, sizeof word, &kind, japanese, sizeof japanese));
    EXPECT_EQ(kind, eUserWordNoun);
    EXPECT_EQ(japanese, longTranslation.substr(0, 255));

    // Small buffers are filled to their size, between characters.
    char shortWord[5];
    char shortJapanese[5];
    ASSERT_TRUE(
        gCorvanEngine.GetSimpleUserWord(0, 0, shortWord, sizeof shortWord, &kind, shortJapanese, sizeof shortJapanese));
    // Five bytes hold four letters and the terminator. For the Japanese, "a" and one character
    // take three bytes; a second character would need five, leaving no room for the terminator.
    EXPECT_STREQ(shortWord, "furn");
    EXPECT_EQ(std::string(shortJapanese), "a" + kanji);
}

TEST_F(CorvanDictIFTest, TheWriteLockIsHeldFromLockToUnlockOrRemoveAll) {
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    SimpleFileLock_* lock = UserDictAt(0).GetDictionary().GetLockingInterface();
    ASSERT_NE(lock, nullptr);

    // Each lock call leaves one lock held, so words added until the unlock are written under it.
    gCorvanEngine.LockUserDict(0);
    EXPECT_EQ(lock->GetWriteLockCount(), 1u);
    gCorvanEngine.LockUserDict(0);
    EXPECT_EQ(lock->GetWriteLockCount(), 1u) << "locking again releases the lock held first";
    std::vector<Word> const words = EveryKind();
    for (Word const& word : words) ASSERT_EQ(Add(word), kUserWordAdded);
    gCorvanEngine.UnlockUserDict();
    EXPECT_EQ(lock->GetWriteLockCount(), 0u);
    gCorvanEngine.UnlockUserDict();  // nothing held: nothing happens

    // A lock still held when all dictionaries are removed is released, and the global lock pointer
    // is cleared.
    gCorvanEngine.LockUserDict(0);
    ASSERT_EQ(Add(Noun("cup", "カップ")), kUserWordAdded);
    gCorvanEngine.RemoveAllDict();
    EXPECT_EQ(fEJUserDictLock, nullptr);

    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    // All thirteen words and "cup" are in the file: fourteen entries. Only dictionary 0 is listed,
    // so locking 1 throws.
    EXPECT_EQ(gCorvanEngine.CountUserDictEntry(0), words.size() + 1);
    EXPECT_THROW(gCorvanEngine.LockUserDict(1), std::out_of_range);
}

TEST_F(CorvanDictIFTest, RemovingAllDictionariesDropsTheBrowseState) {
    ASSERT_EQ(gCorvanEngine.AddUserDict(fPath, false), kUserDictOpenedReadWrite);
    // The browse globals are filled by hand. Removing all dictionaries must empty them together
    // with the list of open dictionaries.
    fUDIterator.Set(UserDictAt(0).GetGroups().GetIterator_start());
    nEntryNum = 3;
    nDictType.push_back(0);
    gCorvanEngine.RemoveAllDict();
    EXPECT_TRUE(fUDIterator.IsNull()) << "no position into a closed dictionary is kept";
    EXPECT_EQ(nEntryNum, 0);
    EXPECT_TRUE(nDictType.empty());
    EXPECT_TRUE(fOpenDictionaries.empty());
}
