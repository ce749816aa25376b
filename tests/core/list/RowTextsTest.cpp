/*
 * Checks how an item's facts and the user's choices become the text of a row's cells, and the
 * number a column sorts by. MakeRowCells turns an AuctionItem into cells indexed by column, each
 * with a Text and an optional SortValue. NoteCell does the same for the user's note, and
 * BidAboveMyMax compares the facts with the user's maximum. The last test runs MakeRowCells under
 * a locale with a decimal comma, because the texts must not follow the process's locale.
 */
#include "core/list/RowTexts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "TimeZone.h"

namespace gavelon {
namespace {

// The set function changes just the fields its case is about, on an item that already has a
// currency. A sortValue of nullopt means the cell offers no number to sort by.
struct RowTextCase {
    const char* name;
    std::function<void(AuctionItem&)> set;
    int column;
    std::wstring text;
    std::optional<double> sortValue;
};

// Amount cells put the currency unit in front of the number, so the cases start from an item that
// has one.
AuctionItem ItemInDollars() {
    AuctionItem item;
    item.CurrencyUnit = L"$";
    return item;
}

// For amounts and bid counts, -1 means not shown: the text is N/A and there is no sort value. Zero
// is a real value and sorts as 0.0, though for shipping it reads FREE. Rounding touches the text
// alone: 99.999 shows as $100.00 but sorts as 99.999. A reputation sorts by number when the whole
// text is one, with grouping commas allowed, so "20,711" gives 20711.0 and "12 stars" gives none.
const RowTextCase RowTextCases[] = {
    {"ItemNumber", [](AuctionItem& i) { i.eBayItemNumber = L"0123"; }, ItemNumberColumn, L"0123",
     std::nullopt},
    {"ItemName", [](AuctionItem& i) { i.ItemName = L"Stra\u00dfe & \u65e5\u672c"; }, ItemNameColumn,
     L"Stra\u00dfe & \u65e5\u672c", std::nullopt},
    {"EndTime", [](AuctionItem& i) { i.AuctionEndTime = L"14.12.2008 13:45:00 MEZ"; },
     EndTimeColumn, L"14.12.2008 13:45:00 MEZ", std::nullopt},
    {"Currency", [](AuctionItem&) {}, CurrencyColumn, L"$", std::nullopt},
    {"BidTwoDecimals", [](AuctionItem& i) { i.CurrentBid = 12.5; }, BidColumn, L"$12.50", 12.5},
    {"BidRoundsUp", [](AuctionItem& i) { i.CurrentBid = 99.999; }, BidColumn, L"$100.00", 99.999},
    {"BidWithoutGrouping", [](AuctionItem& i) { i.CurrentBid = 1234567.891; }, BidColumn,
     L"$1234567.89", 1234567.891},
    {"BidZero", [](AuctionItem& i) { i.CurrentBid = 0; }, BidColumn, L"$0.00", 0.0},
    {"BidNotShown", [](AuctionItem& i) { i.CurrentBid = -1; }, BidColumn, L"N/A", std::nullopt},
    {"BidInPounds",
     [](AuctionItem& i) {
         i.CurrencyUnit = L"\u00a3";
         i.CurrentBid = 3;
     },
     BidColumn, L"\u00a33.00", 3.0},
    {"NoBids", [](AuctionItem& i) { i.NumberOfBids = 0; }, NumberOfBidsColumn, L"0", 0.0},
    {"Bids", [](AuctionItem& i) { i.NumberOfBids = 17; }, NumberOfBidsColumn, L"17", 17.0},
    {"PurchasesNotBids", [](AuctionItem& i) { i.NumberOfBids = -1; }, NumberOfBidsColumn, L"N/A",
     std::nullopt},
    {"ReserveNotMet", [](AuctionItem& i) { i.ReserveMet = 0; }, ReserveMetColumn, L"No",
     std::nullopt},
    {"ReserveMet", [](AuctionItem& i) { i.ReserveMet = 1; }, ReserveMetColumn, L"Yes",
     std::nullopt},
    {"NoReserve", [](AuctionItem& i) { i.ReserveMet = -1; }, ReserveMetColumn, L"No Reserve",
     std::nullopt},
    {"ReserveOtherValue", [](AuctionItem& i) { i.ReserveMet = 7; }, ReserveMetColumn, L"No Reserve",
     std::nullopt},
    {"BuyItNow", [](AuctionItem& i) { i.BuyItNowPrice = 25; }, BuyItNowColumn, L"$25.00", 25.0},
    {"NoBuyItNow", [](AuctionItem& i) { i.BuyItNowPrice = -1; }, BuyItNowColumn, L"N/A",
     std::nullopt},
    {"Shipping", [](AuctionItem& i) { i.Shipping = 4.5; }, ShippingColumn, L"$4.50", 4.5},
    {"FreeShipping", [](AuctionItem& i) { i.Shipping = 0; }, ShippingColumn, L"FREE", 0.0},
    {"ShippingNotShown", [](AuctionItem& i) { i.Shipping = -1; }, ShippingColumn, L"N/A",
     std::nullopt},
    {"Seller", [](AuctionItem& i) { i.Seller = L"a@b"; }, SellerColumn, L"a@b", std::nullopt},
    {"Reputation", [](AuctionItem& i) { i.SellerReputation = L"N/A"; }, SellerReputationColumn,
     L"N/A", std::nullopt},
    // Scores sort by number, not by text: 410 before 1523 before 20711.
    {"ReputationCount", [](AuctionItem& i) { i.SellerReputation = L"20711"; },
     SellerReputationColumn, L"20711", 20711.0},
    {"ReputationGrouped", [](AuctionItem& i) { i.SellerReputation = L"20,711"; },
     SellerReputationColumn, L"20,711", 20711.0},
    {"ReputationNegative", [](AuctionItem& i) { i.SellerReputation = L"-2"; },
     SellerReputationColumn, L"-2", -2.0},
    {"ReputationWords", [](AuctionItem& i) { i.SellerReputation = L"12 stars"; },
     SellerReputationColumn, L"12 stars", std::nullopt},
};

class RowTexts : public ::testing::TestWithParam<RowTextCase> {};

TEST_P(RowTexts, ShowTheColumnsValue) {
    AuctionItem item = ItemInDollars();
    GetParam().set(item);
    // The cells are made for the whole row, then the case looks at its own column by index.
    const auto cells = MakeRowCells(item);
    EXPECT_EQ(cells[GetParam().column].Text, GetParam().text);
    EXPECT_EQ(cells[GetParam().column].SortValue, GetParam().sortValue);
}

INSTANTIATE_TEST_SUITE_P(Columns, RowTexts, ::testing::ValuesIn(RowTextCases),
                         [](const auto& info) { return info.param.name; });

// The note as the user wrote it, on one line: a cell shows one line.
struct NoteCellCase {
    const char* name;
    std::wstring note;
    std::wstring shown;
};

// Line breaks and tabs each become one space, character by character: "\r\n" leaves two spaces
// between "two" and "three". Markup is passed through as typed, neither removed nor escaped.
const NoteCellCase NoteCellCases[] = {
    {"NothingSet", L"", L""},
    {"NoteIsTextNotMarkup", L"<b>shutter</b> & \u00e9tat", L"<b>shutter</b> & \u00e9tat"},
    {"NoteOfSeveralLinesOnOne", L"line one\nline two\r\nthree\tend",
     L"line one line two  three end"},
};

class NoteCells : public ::testing::TestWithParam<NoteCellCase> {};

TEST_P(NoteCells, ShowTheUsersNoteOnOneLine) {
    ItemChoices choices;
    choices.Note = GetParam().note;
    EXPECT_EQ(NoteCell(choices).Text, GetParam().shown);
    // A note has no number to sort by, even when it is empty.
    EXPECT_FALSE(NoteCell(choices).SortValue);
}

INSTANTIATE_TEST_SUITE_P(Choices, NoteCells, ::testing::ValuesIn(NoteCellCases),
                         [](const auto& info) { return info.param.name; });

ItemChoices WithMax(double myMax) {
    ItemChoices choices;
    choices.MyMax = myMax;
    return choices;
}

// The comparison is strict: 10.01 is past a maximum of 10, but 10 is not. A maximum of 0 means
// none is set, so a bid of 500 is not past it, and a bid of -1 was not shown and is past nothing.
TEST(BidAboveMyMax, OnlyABidPastASetMaximum) {
    struct Case {
        double bid;
        double myMax;
        bool above;
    };
    for (const Case c : {Case{10.01, 10, true}, Case{10, 10, false}, Case{9.99, 10, false},
                         Case{500, 0, false}, Case{-1, 10, false}}) {
        AuctionItem item;
        item.CurrentBid = c.bid;
        EXPECT_EQ(BidAboveMyMax(item, WithMax(c.myMax)), c.above)
            << "bid " << c.bid << ", maximum " << c.myMax;
    }
}

TEST(RowTextsLocale, AmountsKeepTheFullStopUnderACommaLocale) {
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null when the system lacks this locale and then changes nothing, so the
    // test fails here rather than passing under the old locale.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    AuctionItem item = ItemInDollars();
    item.CurrentBid = 1234.5;
    item.BuyItNowPrice = 0.25;
    item.Shipping = 7;
    item.NumberOfBids = 1000;
    const auto cells = MakeRowCells(item);
    // The locale belongs to the whole process, so it is put back as soon as the cells are made and
    // before the checks; other tests then run under the locale they expect.
    std::setlocale(LC_ALL, previous.c_str());
    // Number formatting that followed the German locale would write 1234,50 here. The bid count of
    // 1000 checks that no grouping mark slips in either.
    EXPECT_EQ(cells[BidColumn].Text, L"$1234.50");
    EXPECT_EQ(cells[BuyItNowColumn].Text, L"$0.25");
    EXPECT_EQ(cells[ShippingColumn].Text, L"$7.00");
    EXPECT_EQ(cells[NumberOfBidsColumn].Text, L"1000");
}

}  // namespace
}  // namespace gavelon
