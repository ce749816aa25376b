// What the watch list does at start-up with a list file it cannot read, and with a program
// folder's list it cannot use: the user is told where the files are, and an unreadable file is
// never touched unless the user agrees to start a new list in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using test::QueryRows;
using test::ReadBytes;
using test::TempFolder;
using testing::WatchListHarness;

constexpr char Garbled[] = "\x13\x37 not a database, nor anything else \x01\x02\x03";

struct UnreadableStartCase {
    const char* name;
    bool answer;
    // Another file takes the kept name while the question is open.
    bool keptNameTaken;
    bool newListStarted;
};

void PrintTo(const UnreadableStartCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableStartTest : public ::testing::TestWithParam<UnreadableStartCase> {};

TEST_P(UnreadableStartTest, TellsWhereTheFileIsAndStartsANewListOnlyOnYes) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    const fs::path keptAs = folder / "Gavelon-unreadable.db";
    std::ofstream(file, std::ios::binary) << Garbled;
    const std::string garbled = ReadBytes(file);

    BackgroundWatchListStore store(
        std::make_unique<TableWatchListStore>([&folder](CItemTbl& items, CSettingTbl& settings) {
            return OpenDatabase(folder.Path(), items, settings);
        }));
    WatchListHarness h(&store);
    h.Messages.Answer = GetParam().answer;
    if (GetParam().keptNameTaken) {
        h.Messages.WhileAsking = [&] { std::ofstream(keptAs) << "taken"; };
    }
    h.Start();
    ASSERT_TRUE(h.List.Loaded());
    ASSERT_EQ(h.Messages.Asked.size(), 1u);
    EXPECT_EQ(h.Messages.Asked[0],
              Question(UnreadableListQuestion{file, {UnreadableReason::NotADatabase, keptAs}}));
    h.List.AddGroup(L"Lamps");

    if (GetParam().newListStarted) {
        EXPECT_TRUE(h.Messages.Shown.empty());
        EXPECT_TRUE(store.Close().Empty());
        EXPECT_EQ(ReadBytes(keptAs), garbled);
        EXPECT_EQ(QueryRows(file, "SELECT Name FROM ItemGroup"), std::vector<std::string>{"Lamps"});
        return;
    }
    const std::vector<Notice> told = GetParam().keptNameTaken
                                         ? std::vector<Notice>{NotSetAside{file, keptAs}}
                                         : std::vector<Notice>();
    EXPECT_EQ(h.Messages.Shown, told);
    store.Close(std::chrono::milliseconds(0));
    EXPECT_EQ(ReadBytes(file), garbled);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
              GetParam().keptNameTaken ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnreadableStartTest,
                         ::testing::Values(UnreadableStartCase{"Yes", true, false, true},
                                           UnreadableStartCase{"No", false, false, false},
                                           UnreadableStartCase{"YesButTheKeptNameIsTaken", true,
                                                               true, false}),
                         [](const ::testing::TestParamInfo<UnreadableStartCase>& info) {
                             return std::string(info.param.name);
                         });

// The program folder's list could not be used: said once, with both paths.
TEST(ListFileStart, APassedOverListIsToldOnce) {
    TempFolder folder;
    const fs::path passedOver = "/opt/gavelon/Gavelon.db";
    TableWatchListStore store([&](CItemTbl& items, CSettingTbl& settings) {
        DatabaseStartup startup = OpenDatabase(folder.Path(), items, settings);
        startup.PassedOver = passedOver;
        return startup;
    });
    WatchListHarness h(&store);
    h.Start();
    h.Ticks(3);
    EXPECT_EQ(h.Messages.Notices,
              (std::vector<Notice>{ListPassedOver{passedOver, folder / "Gavelon.db"}}));
    EXPECT_TRUE(h.Messages.Asked.empty());
}

}  // namespace
}  // namespace gavelon
