// Which entries reading the groups would lose: a group's record holds one
// translation, answer, flags and particle and each form once, so an entry
// that disagrees with its group is damage to be named, not passed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "userdict/ud_entry_groups_helpers.h"
#include "userdict/ud_fixture.h"

namespace {

// A verb entry of the verb group below: translation 取る, particle "wo".
UDEntryStrings VerbForm(std::string const& english, char const* pos, std::string particle = "wo") {
    return MakeEntry(english, pos, SJIS("取る"), "", "N", std::move(particle));
}

TEST(UDEntryGroupsWhole, EachEntryItsGroupCannotHoldIsNamed) {
    struct Case {
        char const* what;
        std::vector<UDEntryStrings> forms;  // one group
        std::vector<std::size_t> lost;      // positions in the group
    } const cases[] = {
        {"a whole noun", {MakeEntry("owl"), MakeEntry("owls", UDPOS_N_PLURAL)}, {}},
        {"a whole verb", {VerbForm("take", UDPOS_VT_INF), VerbForm("took", UDPOS_VT_PAST)}, {}},
        {"a POS string of no form", {MakeEntry("owl"), MakeEntry("owls", "N_PLURAX")}, {1}},
        {"the leader's POS string of no form", {MakeEntry("owl", "NSING"), MakeEntry("owls", UDPOS_N_PLURAL)}, {0}},
        {"a form of another kind", {MakeEntry("owl"), MakeEntry("owls", UDPOS_ADV)}, {1}},
        {"a form of another transitivity", {VerbForm("take", UDPOS_VT_INF), VerbForm("took", UDPOS_VI_PAST)}, {1}},
        {"a form twice", {MakeEntry("owl"), MakeEntry("owls")}, {1}},
        {"forms out of order", {MakeEntry("owls", UDPOS_N_PLURAL), MakeEntry("owl")}, {1}},
        {"another translation", {MakeEntry("owl"), MakeEntry("owls", UDPOS_N_PLURAL, "\x8c\xa3")}, {1}},
        {"another answer", {MakeEntry("owl"), MakeEntry("owls", UDPOS_N_PLURAL, "\x8c\xa2", "x")}, {1}},
        {"other flags", {MakeEntry("owl"), MakeEntry("owls", UDPOS_N_PLURAL, "\x8c\xa2", "", "P")}, {1}},
        {"another particle", {VerbForm("take", UDPOS_VT_INF), VerbForm("took", UDPOS_VT_PAST, "ni")}, {1}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        UDFixture fixture;
        fixture.AddGroup({MakeEntry("ant")});  // a whole group beside it
        std::vector<uint32_t> const ids = fixture.AddGroup(c.forms);
        std::vector<uint32_t> expected;
        for (std::size_t position : c.lost) expected.push_back(ids[position]);

        GroupDictionary d(fixture.Bytes(), false);
        EXPECT_EQ(d.groups.EntriesNotServedWhole(), expected);
        EXPECT_EQ(d.groups.GetCount(), 2u);  // the group is still served, from what it holds
    }
}

// The file layer's own findings are among them: a head a group links to that
// is no entry any more.
TEST(UDEntryGroupsWhole, AnEntryNoGroupServesIsNamedToo) {
    UDFixture fixture;
    std::vector<uint32_t> const ids = fixture.AddGroup({MakeEntry("owl"), MakeEntry("owls", UDPOS_N_PLURAL)});
    Bytes bytes = fixture.Bytes();
    PutUlong(&bytes, fixture.BlockOffset(ids[1]), kUDFreeBlock);
    GroupDictionary d(bytes, false);
    EXPECT_EQ(d.groups.EntriesNotServedWhole(), std::vector<uint32_t>{ids[1]});
}

}  // namespace
