// A watch list written when times were Pacific wall-clock readings taken as local time is
// converted to UTC instants once, whatever zone the computer is in.
#include "core/clock/InstantConversion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "StoreTestSupport.h"
#include "TimeZone.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;

// 2008-12-14 21:45:00 UTC, and the minute before it.
constexpr std::int64_t EndUtc = 1229291100;
constexpr std::int64_t ReadUtc = EndUtc - 60;

class InstantConversionTest : public testing::TestWithParam<const char*> {
protected:
    InstantConversionTest() : m_zone(GetParam()) {
        std::string pattern = (fs::temp_directory_path() / "gavelon-convert-XXXXXX").string();
        m_folder = mkdtemp(pattern.data());
    }
    ~InstantConversionTest() override {
        std::error_code error;
        fs::remove_all(m_folder, error);
    }

    // A file as the earlier program left it in this zone: the same end in four stored forms.
    void WriteOldFile() {
        // The old footing: 13:45:00 Pacific standard time taken as a local reading.
        const std::int64_t oldEnd = testing_support::LocalSeconds(2008, 12, 14, 13, 45, 0);
        const std::string end = std::to_string(oldEnd);
        const std::string read = std::to_string(oldEnd - 60);
        ASSERT_EQ(
            test::RunSqlite3(
                m_folder / "Gavelon.db",
                "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, "
                "eBayItemNumber TEXT, AuctionEndTime TEXT, Domain TEXT, "
                "TimeInSeconds INTEGER, LastReadTime INTEGER);"
                "CREATE TABLE Setting (SettingID INTEGER PRIMARY KEY AUTOINCREMENT, "
                "CountryIndex INTEGER, RefreshRate INTEGER, NotifyMinutes INTEGER);"
                "INSERT INTO Setting VALUES (1, 0, 15, 5);"
                "INSERT INTO Item VALUES (1, '1', 'Dec-14-08 13:45:00 PST', '', " +
                    end + ", " + read +
                    ");"
                    "INSERT INTO Item VALUES (2, '2', '14.12.08 22:45:00 MEZ', 'ebay.de', 1, " +
                    read +
                    ");"
                    "INSERT INTO Item VALUES (3, '3', '14-d\xc3\xa9"
                    "c.-08 22:45:00', 'ebay.fr', " +
                    end + ", " + read +
                    ");"
                    "INSERT INTO Item VALUES (4, '4', '', '', 0, 0);"),
            0);
    }

    std::map<ItemId, AuctionItem> OpenAsTheProgramDoes() {
        TableWatchListStore store([this](CItemTbl& items, CSettingTbl& settings) {
            return OpenDatabase(m_folder, items, settings);
        });
        EXPECT_TRUE(store.Open());
        std::map<ItemId, AuctionItem> items;
        store.ForEachItem([&](const AuctionItem& item) { items[item.ItemID] = item; });
        return items;
    }

    testing_support::ScopedTimeZone m_zone;
    fs::path m_folder;
};

TEST_P(InstantConversionTest, EveryEndBecomesItsInstantOnce) {
    WriteOldFile();
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "second start");
        std::map<ItemId, AuctionItem> items = OpenAsTheProgramDoes();
        ASSERT_EQ(items.size(), 4u);
        // Read from the text: United States and German forms; the French month is turned back
        // from the old reading.
        for (int id = 1; id <= 3; ++id) {
            EXPECT_EQ(items[id].TimeInSeconds, EndUtc) << id;
            EXPECT_EQ(items[id].LastReadTime, ReadUtc) << id;
        }
        EXPECT_EQ(items[4].TimeInSeconds, 0);
        EXPECT_EQ(items[4].LastReadTime, 0);
        EXPECT_EQ(test::QueryRows(m_folder / "Gavelon.db", "SELECT TimesAreInstants FROM Setting"),
                  std::vector<std::string>{"1"});
    }
}

// A file the program made since then is never touched.
TEST_P(InstantConversionTest, ANewFileIsNotConverted) {
    CItemTbl items;
    CSettingTbl settings;
    ASSERT_FALSE(OpenDatabase(m_folder, items, settings).CanNotCreate);
    items.AddNew();
    AuctionItem item;
    item.eBayItemNumber = L"5";
    item.AuctionEndTime = L"Dec-14-08 13:45:00 PST";
    item.TimeInSeconds = EndUtc + 7;  // as read from a page that said otherwise
    items.ItemToRow(item);
    ASSERT_TRUE(items.Update());
    items.Close();
    settings.Close();
    const std::map<ItemId, AuctionItem> read = OpenAsTheProgramDoes();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.begin()->second.TimeInSeconds, EndUtc + 7);
}

INSTANTIATE_TEST_SUITE_P(Zones, InstantConversionTest,
                         testing::ValuesIn(testing_support::EveryComputerZone));

}  // namespace
}  // namespace gavelon
