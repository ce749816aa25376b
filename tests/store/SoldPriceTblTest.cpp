// A kept sold-prices answer comes back with its listings, and a file from before the listings
// were kept opens with its answers whole.
#include "store/SoldPriceTbl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTestSupport.h"

namespace gavelon {
namespace {

using test::QueryRows;
using test::RunSqlite3;
using test::TempFolder;

// Site, words and auctions only: the same three values as the primary key of the row that the last
// test writes by hand.
const SoldPriceTbl::Key Lamp{7, "messinglampe", true};

// Tests pick entries by index, so the order counts. The third listing has real zeros for shipping
// and bids, which must not come back as the second one's "not shown".
std::vector<SoldListing> SomeListings() {
    return {
        {.ItemNumber = L"110000000001",
         .Title = L"Messinglampe \u00e4lter, \u6f22\u5b57",
         .Price = 24.5,
         .Currency = L"EUR",
         .Shipping = 4.99,
         .Bids = 7,
         .EndedOn = {2026, 12, 30},
         .Sold = true},
        // Nothing shown but the title: every amount and the day stay "not shown".
        {.ItemNumber = L"110000000002", .Title = L"Lampe", .Sold = true},
        {.ItemNumber = L"110000000003",
         .Title = L"Lampe mit Schirm",
         .Price = 9,
         .Currency = L"USD",
         .Shipping = 0,
         .Bids = 0,
         .EndedOn = {2026, 11, 2},
         .Sold = false},
    };
}

TEST(SoldPriceTblTest, AnAnswersListingsComeBackInTheirOrderAndAreReplacedWithIt) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    ASSERT_EQ(RunSqlite3(file, "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY);"), 0);
    {
        // The inner scope closes the table, so what the reopened one finds can only come from the
        // file.
        SoldPriceTbl table;
        ASSERT_TRUE(table.Open(file.string()));
        ASSERT_TRUE(table.Put(Lamp, {"{}", 100, SomeListings()}));
        // A second key with one listing of its own, to show later that replacing Lamp's answer
        // leaves other answers alone.
        ASSERT_TRUE(table.Put({7, "tin robot", true}, {"{}", 100, {SomeListings()[1]}}));
    }
    SoldPriceTbl reopened;
    ASSERT_TRUE(reopened.Open(file.string()));
    const auto kept = reopened.Find(Lamp);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->listings, SomeListings());

    // A newer answer's listings stand alone: none of the older ones stay behind.
    ASSERT_TRUE(reopened.Put(Lamp, {"{}", 200, {SomeListings()[2]}}));
    // Lamp had three listings and the new answer brings one, so exactly one must be found, with
    // the new time 200.
    const auto newer = reopened.Find(Lamp);
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->readAt, 200);
    EXPECT_EQ(newer->listings, std::vector<SoldListing>{SomeListings()[2]});
    const auto other = reopened.Find({7, "tin robot", true});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->listings, std::vector<SoldListing>{SomeListings()[1]});
}

// The file is written with an answers table only and nothing for listings. Opening it must neither
// fail nor lose the row, and an answer without stored listings is found with an empty list, not
// reported as missing.
TEST(SoldPriceTblTest, AFileFromBeforeListingsKeepsItsAnswersWithoutListings) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    ASSERT_EQ(
        RunSqlite3(file,
                   "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY);"
                   "CREATE TABLE SoldPrices (Site INTEGER NOT NULL, Words TEXT NOT NULL, "
                   "AuctionsOnly INTEGER NOT NULL, Figures TEXT NOT NULL, ReadAt INTEGER "
                   "NOT NULL, PRIMARY KEY (Site, Words, AuctionsOnly));"
                   "INSERT INTO SoldPrices VALUES (7, 'messinglampe', 1, '{\"sold\":2}', 50);"),
        0);
    SoldPriceTbl table;
    ASSERT_TRUE(table.Open(file.string()));
    const auto kept = table.Find(Lamp);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->figures, "{\"sold\":2}");
    EXPECT_EQ(kept->readAt, 50);
    EXPECT_TRUE(kept->listings.empty());
    // Counted through a separate connection: the old row is still there, once.
    EXPECT_EQ(QueryRows(file, "SELECT COUNT(*) FROM SoldPrices"), std::vector<std::string>{"1"});
    // Putting the same key again gives the old answer its listings, so the opened file can now
    // hold them like a new one.
    ASSERT_TRUE(table.Put(Lamp, {"{}", 60, SomeListings()}));
    EXPECT_EQ(table.Find(Lamp)->listings, SomeListings());
}

}  // namespace
}  // namespace gavelon
