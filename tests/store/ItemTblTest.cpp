/*
 * Checks that an AuctionItem survives the way through CItemTbl into a SQLite file and back. Insert
 * and Load are the shared halves: one fills a new row from an item, the other selects a row by its
 * number and turns it into an item again. The files are either created by the table itself or made
 * beforehand by the sqlite3 program with other sets of columns, and QueryRows looks into them
 * without going through CItemTbl. The filters that select rows are also checked on their own.
 */
#include "store/ItemTbl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "base/RefreshOutcome.h"
#include "base/Utf8.h"
#include "store/TableFilters.h"

namespace gavelon {
namespace {

using test::QueryRows;
using test::RunSqlite3;
using test::TempFolder;

// Every member differs from its value after construction, so a lost column shows.
AuctionItem SampleItem(const std::wstring& number, const std::wstring& name) {
    // ItemID is not set here: the table gives it on insertion, so a test must enter the expected
    // one before it compares whole items.
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = name;
    item.CurrentBid = 12.5;
    item.ReserveMet = 1;
    item.BuyItNowPrice = 99.99;
    item.NumberOfBids = 7;
    item.AuctionEndTime = L"Mar-08-11 17:42:51 PST";
    item.CurrencyUnit = L"US $";
    item.SellerReputation = L"1234 (99.5%)";
    item.Quantity = 3;
    item.Shipping = -1.0;
    item.Seller = L"brass@seller";
    item.PayPalRequired = 1;
    item.TimeInSeconds = 1299634971;
    item.LastReadTime = 1299600000;
    // Stored as a number, like Result below. The LackingColumns case expects 2 for both, so
    // renumbering either enumeration would change what existing lists mean.
    item.LastOutcome = OutcomeCode(RefreshOutcome::Unreachable);
    item.Result = static_cast<int>(AuctionResult::NotSold);
    item.PhotoAddress = L"https://i.ebayimg.com/images/g/lamp/s-l400.jpg";
    return item;
}

// The order matters: AddNew begins a row, ItemToRow copies the item into the table's members, and
// Update writes them and tells whether that worked.
bool Insert(CItemTbl& table, const AuctionItem& item) {
    table.AddNew();
    table.ItemToRow(item);
    return table.Update();
}

// The stored row of `number`, as the watch list loads it.
AuctionItem Load(CItemTbl& table, const std::wstring& number) {
    // value() throws for a number that is not made of digits. The filter takes effect with
    // Requery, and the row found stays the current one after the call, which a following Edit
    // relies on. The checks are EXPECT_ because ASSERT_ needs a function that returns void.
    table.SetFilter(ItemNumberFilter(number).value());
    EXPECT_TRUE(table.Requery());
    EXPECT_EQ(table.m_nRowCount, 1);
    return table.RowToItem();
}

struct StoredTableCase {
    std::string name;
    std::string schema;  // made with the sqlite3 program, with one row "111"
    std::string check;   // a query on the file after one item was written
    // One text for each row, its columns joined by | and NULL shown as <null>.
    std::vector<std::string> expected;
};

class StoredItemTableTest : public testing::TestWithParam<StoredTableCase> {};

TEST_P(StoredItemTableTest, ReadsTheOldRowAndWritesNewOnesIntoTheRightColumns) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    ASSERT_EQ(RunSqlite3(file, GetParam().schema), 0);

    CItemTbl table;
    ASSERT_TRUE(table.Open(file.string()));
    // What the old row must read as; members not set here keep their constructed values.
    // ReserveMet is 0 both where its column was lacking and where it held NULL.
    AuctionItem old;
    old.ItemID = 1;
    old.eBayItemNumber = L"111";
    old.ItemName = L"Old lamp";
    old.CurrentBid = 2.5;
    old.ReserveMet = 0;
    // Open already stands on the first row, so it is read without a Requery.
    EXPECT_EQ(table.RowToItem(), old);

    const AuctionItem item = SampleItem(L"222", L"New lamp");
    ASSERT_TRUE(Insert(table, item));
    // The old lamp has ItemID 1, so the new row gets 2.
    AuctionItem stored = item;
    stored.ItemID = 2;
    EXPECT_EQ(Load(table, L"222"), stored);
    // Asks SQLite by column name, since a mix-up shared by writing and reading would cancel out in
    // the comparison above.
    EXPECT_EQ(QueryRows(file, GetParam().check), GetParam().expected);
}

// Names its columns, so that one statement fits tables with more columns, another order or other
// letter case.
constexpr const char* OldRow =
    "INSERT INTO Item (ItemID, eBayItemNumber, ItemName, CurrentBid) "
    "VALUES (1, '111', 'Old lamp', 2.5);";

// The cases cover columns that are lacking, unknown, reversed or spelled in other letter case.
// With the order reversed, writing by position would put values into the wrong columns, yet
// Seller, Quantity and ItemName must give brass@seller|3|New lamp. In the last case the query must
// find itemname alone; a second hit would mean that ItemName had been added beside it.
INSTANTIATE_TEST_SUITE_P(
    Schemas, StoredItemTableTest,
    testing::Values(
        StoredTableCase{
            "LackingColumns",
            std::string("CREATE TABLE Item (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, "
                        "eBayItemNumber TEXT, ItemName TEXT, CurrentBid DOUBLE);") +
                OldRow,
            // Added columns are filled with their empty value in the old row: no read time
            // and no outcome, result or photo recorded.
            "SELECT typeof(Seller), typeof(TimeInSeconds), Shipping, LastReadTime, LastOutcome, "
            "Result, PhotoAddress FROM Item ORDER BY ItemID",
            {"text|integer|0.0|0|0|0|",
             "text|integer|-1.0|1299600000|2|2|https://i.ebayimg.com/images/g/lamp/s-l400.jpg"}},
        StoredTableCase{
            "ExtraColumn",
            std::string(
                "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, "
                "eBayItemNumber TEXT, Remark TEXT, ItemName TEXT, CurrentBid DOUBLE, "
                "ReserveMet INTEGER, BuyItNowPrice DOUBLE, NumberOfBids INTEGER, "
                "AuctionEndTime TEXT, CurrencyUnit TEXT, Domain TEXT, SellerReputation TEXT, "
                "Quantity INTEGER, Shipping DOUBLE, Seller TEXT, PayPalRequired INTEGER, "
                "TimeInSeconds INTEGER);") +
                OldRow,
            "SELECT ItemName, Remark FROM Item WHERE ItemID = 2",
            {"New lamp|<null>"}},
        StoredTableCase{
            "ColumnsOutOfOrder",
            std::string("CREATE TABLE Item (TimeInSeconds INTEGER, PayPalRequired INTEGER, "
                        "Seller TEXT, Shipping DOUBLE, Quantity INTEGER, "
                        "SellerReputation TEXT, Domain TEXT, CurrencyUnit TEXT, "
                        "AuctionEndTime TEXT, NumberOfBids INTEGER, BuyItNowPrice DOUBLE, "
                        "ReserveMet INTEGER, CurrentBid DOUBLE, ItemName TEXT, "
                        "eBayItemNumber TEXT, ItemID INTEGER PRIMARY KEY AUTOINCREMENT);") +
                OldRow,
            "SELECT Seller, Quantity, ItemName FROM Item WHERE ItemID = 2",
            {"brass@seller|3|New lamp"}},
        StoredTableCase{// SQLite's names ignore letter case: "itemname" is the ItemName column.
                        "ColumnNamesInOtherLetterCase",
                        std::string("CREATE TABLE Item (itemid INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "EBAYITEMNUMBER TEXT, itemname TEXT, currentbid DOUBLE);") +
                            OldRow,
                        "SELECT name FROM pragma_table_info('Item') WHERE name LIKE 'itemname'",
                        {"itemname"}}),
    [](const testing::TestParamInfo<StoredTableCase>& info) { return info.param.name; });

class ItemTextTest : public testing::TestWithParam<std::wstring> {};

TEST_P(ItemTextTest, TextsAreStoredAsUtf8AndComeBackUnchanged) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    CItemTbl table;
    ASSERT_TRUE(table.Create(file.string()));
    // The same text goes through three columns; the end time is plain text to the table and need
    // not look like a date.
    AuctionItem item = SampleItem(L"123", GetParam());
    item.Seller = GetParam();
    item.AuctionEndTime = GetParam();
    ASSERT_TRUE(Insert(table, item));

    item.ItemID = 1;
    EXPECT_EQ(Load(table, L"123"), item);
    // The count is 1 because a text that contains a DELETE statement must be stored, not run.
    EXPECT_EQ(QueryRows(file, "SELECT count(*), ItemName FROM Item"),
              std::vector<std::string>{"1|" + ToUtf8(GetParam())});
}

// Quotes, brackets and semicolons mean something in SQL, so they would upset a statement pieced
// together from the text. Other texts go beyond ASCII, up to a character of four UTF-8 bytes, and
// one holds U+FFFD itself, which must not be mistaken for a failed conversion.
INSTANTIATE_TEST_SUITE_P(Texts, ItemTextTest,
                         testing::Values(L"Say \"hello\" to Tom's lamp", L"[ItemName]] [x",
                                         L"a;b; c;", L"'); DELETE FROM Item; --",
                                         L"\u041a\u0443\u043a\u043b\u0430 \u043c\u0430\u0442",
                                         L"\u4e2d\u6587 \u65e5\u672c\u8a9e",
                                         L"\u0639\u0631\u0628\u064a \U0001F600", L"stays \uFFFD",
                                         L""));

// A list kept by the Windows program: its texts are Windows-1252 bytes, which are no UTF-8.
TEST(ItemTbl, WindowsListTextsAreReadAsWindows1252AndRewrittenOnlyWithTheirRow) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    // CAST of a hex blob puts the bytes into a TEXT column unchanged. The columns end at
    // TimeInSeconds, so opening has later ones to add and must still leave these texts alone.
    ASSERT_EQ(
        RunSqlite3(file,
                   "CREATE TABLE [Item] ( [ItemID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
                   "[eBayItemNumber] TEXT,[ItemName] TEXT,[CurrentBid] DOUBLE,[ReserveMet] "
                   "INTEGER,[BuyItNowPrice] DOUBLE,[NumberOfBids] INTEGER,[AuctionEndTime] TEXT,"
                   "[CurrencyUnit] TEXT,[Domain] TEXT,[SellerReputation] TEXT,[Quantity] "
                   "INTEGER,[Shipping] DOUBLE,[Seller] TEXT,[PayPalRequired] INTEGER,"
                   "[TimeInSeconds] INTEGER);"
                   "INSERT INTO Item (eBayItemNumber, ItemName, CurrencyUnit, Seller) VALUES "
                   "('111', CAST(X'436166E9206C616D702096206272617373' AS TEXT), "
                   "CAST(X'A3' AS TEXT), CAST(X'8093FC' AS TEXT)),"
                   "('222', CAST(X'436166E9206C616D702096206272617373' AS TEXT), "
                   "CAST(X'A3' AS TEXT), 'plain');"),
        0);
    CItemTbl table;
    ASSERT_TRUE(table.Open(file.string()));
    AuctionItem first = Load(table, L"111");
    // 0xE9 becomes U+00E9 and 0x96 the dash U+2013. In UTF-8 0xE9 would have to begin a sequence
    // of three bytes, but a space follows it.
    EXPECT_EQ(first.ItemName, L"Caf\u00e9 lamp \u2013 brass");
    EXPECT_EQ(first.CurrencyUnit, L"\u00a3");
    // 0x80 and 0x93 tell Windows-1252 from Latin-1, where they are control characters and not the
    // euro sign and a quotation mark.
    EXPECT_EQ(first.Seller, L"\u20ac\u201c\u00fc");
    EXPECT_EQ(Load(table, L"222").ItemName, L"Caf\u00e9 lamp \u2013 brass");

    // Loading wrote nothing; a refresh writes its row as UTF-8.
    EXPECT_EQ(QueryRows(file, "SELECT hex(ItemName) FROM Item ORDER BY ItemID"),
              (std::vector<std::string>{"436166E9206C616D702096206272617373",
                                        "436166E9206C616D702096206272617373"}));
    // The load of 222 above moved the table to that row, so 111 is made current again before Edit.
    Load(table, L"111");
    ASSERT_TRUE(table.Edit());
    first.NumberOfBids = 4;
    table.ItemToRow(first);
    ASSERT_TRUE(table.Update());
    // In the first row 0xE9 has become C3 A9 and 0x96 has become E2 80 93; the second row still
    // has its single bytes.
    EXPECT_EQ(QueryRows(file,
                        "SELECT ItemName, CurrencyUnit, hex(ItemName) FROM Item ORDER BY "
                        "ItemID"),
              (std::vector<std::string>{
                  ToUtf8(L"Caf\u00e9 lamp \u2013 brass|\u00a3|") +
                      "436166C3A9206C616D7020E28093206272617373",
                  "Caf\xe9 lamp \x96 brass|\xa3|436166E9206C616D702096206272617373"}));
}

TEST(ItemTbl, EmptyDomainIsStoredAsEmptyText) {
    TempFolder folder;
    CItemTbl table;
    ASSERT_TRUE(table.Create((folder / "Gavelon.db").string()));
    ASSERT_TRUE(Insert(table, SampleItem(L"1", L"lamp")));
    // For NULL typeof would give null; text of length 0 is an empty string that was really
    // written.
    EXPECT_EQ(QueryRows(folder / "Gavelon.db", "SELECT typeof(Domain), length(Domain) FROM Item"),
              std::vector<std::string>{"text|0"});
    EXPECT_EQ(Load(table, L"1").Domain, L"");
}

TEST(ItemTbl, EditWritesARefreshedItemIntoItsRow) {
    TempFolder folder;
    CItemTbl table;
    ASSERT_TRUE(table.Create((folder / "Gavelon.db").string()));
    ASSERT_TRUE(Insert(table, SampleItem(L"5", L"first")));
    ASSERT_TRUE(Insert(table, SampleItem(L"6", L"second")));
    AuctionItem refreshed = Load(table, L"6");
    refreshed.CurrentBid = 20.0;
    refreshed.NumberOfBids = 8;

    // Edit works on the current row, so the row is first selected afresh by its ItemID.
    table.SetFilter(ItemIdFilter(refreshed.ItemID));
    ASSERT_TRUE(table.Requery());
    ASSERT_TRUE(table.Edit());
    table.ItemToRow(refreshed);
    ASSERT_TRUE(table.Update());
    EXPECT_EQ(Load(table, L"6"), refreshed);
    // The other row still has the 12.5 from SampleItem, so Update did not spread to it.
    EXPECT_EQ(Load(table, L"5").CurrentBid, 12.5);
}

TEST(TableFilters, ItemNumbersMatchTheirOwnRowOnly) {
    TempFolder folder;
    CItemTbl table;
    ASSERT_TRUE(table.Create((folder / "Gavelon.db").string()));
    // As integers the first two would be equal, and the third, with 25 digits, does not fit into
    // 64 bits. Compared as text, each finds its own row.
    const std::wstring numbers[] = {L"123", L"0123", L"1234567890123456789012345"};
    for (const auto& number : numbers) {
        ASSERT_TRUE(Insert(table, SampleItem(number, number)));
    }
    for (const auto& number : numbers) {
        EXPECT_EQ(Load(table, number).ItemName, number);
    }
}

TEST(TableFilters, OnlyDigitsMakeAnItemNumberFilter) {
    EXPECT_EQ(ItemNumberFilter(L"130496077314"), "[eBayItemNumber]='130496077314'");
    // The filter becomes part of an SQL statement, where the quote in 1'-- would end the literal
    // early. The full-width digits are refused too, although Unicode counts them as digits.
    for (const wchar_t* bad : {L"", L"12a", L"1 2", L"1'--", L"\uff11\uff12", L"-5"}) {
        EXPECT_FALSE(ItemNumberFilter(bad).has_value()) << ToUtf8(bad);
    }
    // ItemID is compared as a number, so it stands without quotes.
    EXPECT_EQ(ItemIdFilter(42), "[ItemID]=42");
}

}  // namespace
}  // namespace gavelon
