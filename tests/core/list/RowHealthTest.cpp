// What a row says about its facts: never read, read, or kept after a failed refresh.
#include <gtest/gtest.h>

#include <algorithm>

#include "TimeZone.h"
#include "WatchListFakes.h"
#include "core/list/RowHealth.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

struct FailedRefreshCase {
    const char* name;
    RefreshOutcome outcome;
    std::wstring tip;
    std::wstring timeLeft;
};

class FailedRefreshTest : public ::testing::TestWithParam<FailedRefreshCase> {};

// The item was read at the harness's start time; eBay then answers with the case's outcome.
TEST_P(FailedRefreshTest, KeepsTheFactsAndSaysWhy) {
    testing_support::ScopedTimeZone zone("America/Los_Angeles");
    WatchListHarness h;
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Start();
    h.List.AddEntered(L"111");
    const auto factsBefore = h.Rows.Rows[1].Texts;
    EXPECT_FALSE(h.Rows.Rows[1].Failed);
    EXPECT_EQ(h.Rows.Rows[1].HealthTip, L"Last read Mar-12-11 23:06:40 PST.");

    h.Ebay.Pages.erase(L"111");
    h.Ebay.Outcomes[L"111"] = GetParam().outcome;
    h.Now += 60;
    h.List.RequestRefreshAll();
    const auto& row = h.Rows.Rows[1];
    EXPECT_TRUE(row.Failed);
    EXPECT_EQ(row.HealthTip, L"The last refresh failed: " + GetParam().tip +
                                 L".\nLast read Mar-12-11 23:06:40 PST.");
    for (int column = 0; column < TimeLeftColumn; ++column) {
        EXPECT_EQ(row.Texts[column], factsBefore[column]) << column;
    }
    EXPECT_EQ(row.Texts[TimeLeftColumn], GetParam().timeLeft);
    const AuctionItem& stored = h.Store.Items.begin()->second;
    EXPECT_EQ(stored.ItemName, L"Item 111");
    EXPECT_EQ(stored.LastReadTime, 1'300'000'000);
    EXPECT_EQ(stored.LastOutcome, OutcomeCode(GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailedRefreshTest,
    ::testing::Values(FailedRefreshCase{"Unreachable", RefreshOutcome::Unreachable,
                                        L"eBay could not be reached", L"2d 23h 59m"},
                      FailedRefreshCase{"Unreadable", RefreshOutcome::Unreadable,
                                        L"the page could not be read", L"2d 23h 59m"},
                      // Removed or invalid: not shown as an ended auction, nor counted down.
                      FailedRefreshCase{"NoLongerShown", RefreshOutcome::NoLongerShown,
                                        L"eBay no longer shows this item", L"No longer on eBay"},
                      // A busy answer that named no time.
                      FailedRefreshCase{"AskedToWait", RefreshOutcome::AskedToWait,
                                        L"eBay asked to wait", L"2d 23h 59m"},
                      FailedRefreshCase{"AddressRefused", RefreshOutcome::AddressRefused,
                                        L"eBay refused the address", L"2d 23h 59m"},
                      FailedRefreshCase{"RedirectRefused", RefreshOutcome::RedirectRefused,
                                        L"eBay sent the read to an address that is not a web page",
                                        L"2d 23h 59m"},
                      FailedRefreshCase{"AccessRefused", RefreshOutcome::AccessRefused,
                                        L"eBay asked for a password, and none was given",
                                        L"2d 23h 59m"}),
    [](const auto& info) { return info.param.name; });

// eBay asked to wait five minutes: the tip says until when, in this computer's time, and no
// read of the item is made before then, by a cycle or by a read of its own; other items go on.
TEST(RowHealth, AnItemEbayAskedToWaitForIsNotReadBeforeThen) {
    testing_support::ScopedTimeZone zone("Europe/Berlin");
    WatchListHarness h;
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.Start();
    h.List.AddEntered(L"111");
    h.List.AddEntered(L"222");
    h.Ebay.Outcomes[L"111"] = RefreshOutcome::AskedToWait;
    h.Ebay.Waits[L"111"] = 300;
    h.List.RequestRefreshAll();
    // 1'300'000'000 + 300 is 2011-03-13 07:11:40 UTC, 08:11 in Berlin.
    EXPECT_EQ(h.Rows.Rows[1].HealthTip,
              L"The last refresh failed: eBay asked to wait until "
              L"08:11.\nLast read Mar-12-11 23:06:40 PST.");
    EXPECT_TRUE(h.Rows.Rows[1].Failed);

    const auto readsOf = [&](const std::wstring& number) {
        return std::count_if(
            h.Ebay.Calls.begin(), h.Ebay.Calls.end(),
            [&](const testing::FakeEbay::Call& call) { return call.ItemNumber == number; });
    };
    const auto before = readsOf(L"111");
    h.Now += 299;
    h.List.RequestRefreshAll();
    h.List.RefreshItem(h.List.Items().Order()[0]);
    EXPECT_EQ(readsOf(L"111"), before);
    EXPECT_EQ(readsOf(L"222"), 3);

    h.Ebay.Outcomes.erase(L"111");
    h.Now += 1;
    h.List.RequestRefreshAll();
    EXPECT_EQ(readsOf(L"111"), before + 1);
    EXPECT_FALSE(h.Rows.Rows[1].Failed);
}

TEST(RowHealth, AReadAfterAFailureClearsTheMark) {
    WatchListHarness h;
    h.Start();
    h.List.AddEntered(L"111");
    ASSERT_TRUE(h.Rows.Rows[1].Failed);
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.List.RequestRefreshAll();
    EXPECT_FALSE(h.Rows.Rows[1].Failed);
    EXPECT_EQ(h.Rows.Rows[1].Texts[ItemNameColumn], L"Item 111");
    EXPECT_EQ(h.Store.Items.begin()->second.LastOutcome, OutcomeCode(RefreshOutcome::Read));
}

TEST(RowHealth, AnItemNoLongerShownThatWasNeverReadRaisesNoAlertAndOpensNoSeller) {
    WatchListHarness h;
    h.Ebay.Outcomes[L"404"] = RefreshOutcome::NoLongerShown;
    h.Start();
    h.List.AddEntered(L"404");
    const auto& row = h.Rows.Rows[1];
    EXPECT_EQ(row.Texts[TimeLeftColumn], L"No longer on eBay");
    EXPECT_EQ(row.Texts[BidColumn], L"\u2014");
    EXPECT_EQ(row.HealthTip, L"Not read yet: eBay no longer shows this item.");
    h.List.OpenCell(1, SellerColumn);
    EXPECT_TRUE(h.Browser.Opened.empty());
    h.Ticks(5);
    EXPECT_TRUE(h.Alerts.Raised.empty());
}

struct LoadedRowCase {
    const char* name;
    AuctionItem item;
    std::wstring nameText;
    std::wstring timeLeft;
    bool failed;
};

class LoadedRowTest : public ::testing::TestWithParam<LoadedRowCase> {};

TEST_P(LoadedRowTest, ShowsWhatTheStoreKnows) {
    WatchListHarness h;
    AuctionItem item = GetParam().item;
    item.eBayItemNumber = L"123";
    h.Store.Put(item);
    h.Start();
    const auto& row = h.Rows.Rows[1];
    EXPECT_EQ(row.Texts[ItemNameColumn], GetParam().nameText);
    EXPECT_EQ(row.Texts[TimeLeftColumn], GetParam().timeLeft);
    EXPECT_EQ(row.Failed, GetParam().failed);
}

AuctionItem WithFacts(int lastRead, int outcome) {
    AuctionItem item;
    item.ItemName = L"Lamp";
    item.TimeInSeconds = 1'300'000'000 + 3600;
    item.LastReadTime = lastRead;
    item.LastOutcome = outcome;
    return item;
}

INSTANTIATE_TEST_SUITE_P(
    Stored, LoadedRowTest,
    ::testing::Values(
        // Stored before read times were kept: its facts count as read.
        LoadedRowCase{"OlderFileWithFacts", WithFacts(0, 0), L"Lamp", L"01h 00m", false},
        LoadedRowCase{"OlderFileNeverRead", AuctionItem{}, L"\u2014", L"Not read yet", false},
        LoadedRowCase{"ReadThenFailed",
                      WithFacts(1'299'990'000, OutcomeCode(RefreshOutcome::Unreachable)), L"Lamp",
                      L"01h 00m", true},
        LoadedRowCase{"Removed",
                      WithFacts(1'299'990'000, OutcomeCode(RefreshOutcome::NoLongerShown)), L"Lamp",
                      L"No longer on eBay", true}),
    [](const auto& info) { return info.param.name; });

TEST(RowHealth, ReadTimesAreShownAsEbayWritesThemInEveryZone) {
    for (const char* zone : testing_support::EveryComputerZone) {
        testing_support::ScopedTimeZone scoped(zone);
        // 2026-04-14 21:02:10 UTC.
        EXPECT_EQ(EbayTimeText(1776200530), L"Apr-14-26 14:02:10 PDT") << zone;
        // An item on the Australian site tells it as that site does.
        EXPECT_EQ(EbayTimeText(1776200530, 1), L"15-Apr-26 07:02:10 AEST") << zone;
    }
}

// The "Last read" tooltip of a row on the German site, in that site's time.
TEST(RowHealth, TheLastReadTipTellsTheItemsSiteTime) {
    WatchListHarness h;
    AuctionItem item = h.Item(L"111");
    item.Domain = L"ebay.de";
    item.LastReadTime = 1776200530;
    h.Store.Put(item);
    h.Start();
    EXPECT_EQ(h.Rows.Rows[1].HealthTip, L"Last read 14.04.26 23:02:10 MESZ.");
}

}  // namespace
}  // namespace gavelon
