#include "core/list/ItemGroups.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

std::vector<std::wstring> Names(const ItemGroups& groups) {
    std::vector<std::wstring> names;
    for (const ItemGroup& group : groups.All()) {
        names.push_back(group.Name);
    }
    return names;
}

TEST(ItemGroups, NamesAreTrimmedUniqueAndKeptInNameOrder) {
    ItemGroups groups;
    groups.Load({{4, L"Lenses"}, {2, L"Cameras"}});
    EXPECT_EQ(Names(groups), (std::vector<std::wstring>{L"Cameras", L"Lenses"}));

    const auto added = groups.Add(L"  Flashes ");
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, (ItemGroup{5, L"Flashes"}));
    EXPECT_EQ(Names(groups), (std::vector<std::wstring>{L"Cameras", L"Flashes", L"Lenses"}));

    const struct {
        const wchar_t* name;
        bool taken;
    } cases[] = {{L"", true},
                 {L" \t", true},
                 {L"cameras", true},
                 {L"LENS\u00c9S", true},
                 {L"Tripods", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(!groups.Add(c.name).has_value(), c.taken) << testing::PrintToString(c.name);
    }
}

// A name from a file, or a group stored by an older version, may have spaces around it.
TEST(ItemGroups, NamedFindsTheGroupTrimmedIgnoringCaseAndAccents) {
    ItemGroups groups;
    groups.Load({{1, L"Home"}, {2, L" Caf\u00e9 "}});
    const struct {
        const wchar_t* name;
        int groupId;
    } cases[] = {{L" Home", 1},     {L"Home ", 1}, {L"\thome\n", 1}, {L"cafe", 2},
                 {L"Caf\u00e9", 2}, {L"Hom", 0},   {L" ", 0}};
    for (const auto& c : cases) {
        const ItemGroup* found = groups.Named(c.name);
        EXPECT_EQ(found != nullptr ? found->GroupID : 0, c.groupId)
            << testing::PrintToString(c.name);
    }
    EXPECT_FALSE(groups.Add(L"CAFE"));
}

TEST(ItemGroups, RenameAndRemove) {
    ItemGroups groups;
    groups.Load({{1, L"Cameras"}, {2, L"Lenses"}});
    EXPECT_FALSE(groups.Rename(1, L"lenses"));
    EXPECT_FALSE(groups.Rename(9, L"Other"));
    EXPECT_FALSE(groups.Rename(1, L" "));
    // Its own name in another case is a rename.
    EXPECT_EQ(groups.Rename(1, L"CAMERAS"), (ItemGroup{1, L"CAMERAS"}));
    EXPECT_EQ(groups.Rename(1, L"Zooms"), (ItemGroup{1, L"Zooms"}));
    EXPECT_EQ(Names(groups), (std::vector<std::wstring>{L"Lenses", L"Zooms"}));
    EXPECT_TRUE(groups.Remove(2));
    EXPECT_FALSE(groups.Remove(2));
    EXPECT_EQ(groups.Find(2), nullptr);
    // Ids are not handed out again in the same run.
    EXPECT_EQ(groups.Add(L"Lenses")->GroupID, 3);
}

// A deleted group's id may still be named somewhere (a saved search, an older file).
TEST(ItemGroups, IdsGivenBeforeAreNotGivenAgain) {
    ItemGroups groups;
    groups.Load({{2, L"Cameras"}}, 7);
    EXPECT_EQ(groups.Add(L"Lenses")->GroupID, 8);
}

}  // namespace
}  // namespace gavelon
