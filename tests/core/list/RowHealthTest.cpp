// What a row says about its facts: never read, read, or kept after a failed refresh.
#include <gtest/gtest.h>

#include <algorithm>

#include "TimeZone.h"
#include "WatchListFakes.h"
#include "core/list/RowHealth.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

// The timeLeft kind is what the row must show after the failure, given that the item's end is
// still ahead.
struct FailedRefreshCase {
    const char* name;
    RefreshOutcome outcome;
    TimeLeftKind timeLeft;
};

class FailedRefreshTest : public ::testing::TestWithParam<FailedRefreshCase> {};

// The item was read at the harness's start time; eBay then answers with the case's outcome.
TEST_P(FailedRefreshTest, KeepsTheFactsAndSaysWhy) {
    testing_support::ScopedTimeZone zone("America/Los_Angeles");
    WatchListHarness h;
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Start();
    h.List.AddEntered(L"111");
    // A copy, not a reference: the refresh below updates this row, and a reference would compare
    // the row with itself.
    const AuctionItem factsBefore = h.Rows.Rows[1].Facts;
    EXPECT_FALSE(h.Rows.Rows[1].Health.Failed());
    EXPECT_EQ(h.Rows.Rows[1].Health.LastRead, 1'300'000'000);

    h.Ebay.Pages.erase(L"111");
    h.Ebay.Outcomes[L"111"] = GetParam().outcome;
    // Moving the clock makes a wrong update visible: if a failed refresh counted as a read,
    // LastRead would be 1'300'000'060 instead of the start time.
    h.Now += 60;
    h.List.RequestRefreshAll();
    const auto& row = h.Rows.Rows[1];
    EXPECT_TRUE(row.Health.Failed());
    EXPECT_EQ(row.Health.Outcome, GetParam().outcome);
    EXPECT_EQ(row.Health.LastRead, 1'300'000'000);
    EXPECT_EQ(row.Facts.ItemName, factsBefore.ItemName);
    EXPECT_EQ(row.Facts.CurrentBid, factsBefore.CurrentBid);
    EXPECT_EQ(row.Facts.TimeInSeconds, factsBefore.TimeInSeconds);
    EXPECT_FALSE(row.NoFacts);
    EXPECT_EQ(row.TimeLeft.Kind, GetParam().timeLeft);
    // The store must agree with the row: old facts and old read time, but the new outcome. The
    // outcome is kept there so that a later start can show the failure again, as the
    // "ReadThenFailed" case further down checks.
    const AuctionItem& stored = h.Store.Items.begin()->second;
    EXPECT_EQ(stored.ItemName, L"Item 111");
    EXPECT_EQ(stored.LastReadTime, 1'300'000'000);
    EXPECT_EQ(stored.LastOutcome, OutcomeCode(GetParam().outcome));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailedRefreshTest,
    ::testing::Values(
        FailedRefreshCase{"Unreachable", RefreshOutcome::Unreachable, TimeLeftKind::Counting},
        FailedRefreshCase{"Unreadable", RefreshOutcome::Unreadable, TimeLeftKind::Counting},
        // Removed or invalid: not shown as an ended auction, nor counted down.
        FailedRefreshCase{"NoLongerShown", RefreshOutcome::NoLongerShown,
                          TimeLeftKind::NoLongerShown},
        // A busy answer that named no time.
        FailedRefreshCase{"AskedToWait", RefreshOutcome::AskedToWait, TimeLeftKind::Counting},
        FailedRefreshCase{"AddressRefused", RefreshOutcome::AddressRefused, TimeLeftKind::Counting},
        FailedRefreshCase{"RedirectRefused", RefreshOutcome::RedirectRefused,
                          TimeLeftKind::Counting},
        FailedRefreshCase{"AccessRefused", RefreshOutcome::AccessRefused, TimeLeftKind::Counting}),
    [](const auto& info) { return info.param.name; });

// eBay asked to wait five minutes: the row holds until when, and no read of the item is made
// before then, by a cycle or by a read of its own; other items go on.
TEST(RowHealth, AnItemEbayAskedToWaitForIsNotReadBeforeThen) {
    testing_support::ScopedTimeZone zone("Europe/Berlin");
    WatchListHarness h;
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.Start();
    h.List.AddEntered(L"111");
    h.List.AddEntered(L"222");
    // The page stays in place; the outcome set here is what the fake answers with for this item.
    h.Ebay.Outcomes[L"111"] = RefreshOutcome::AskedToWait;
    h.Ebay.Waits[L"111"] = 300;
    h.List.RequestRefreshAll();
    // HeldUntil is a point in time, not a length: the time of the answer plus the 300 seconds
    // asked for.
    EXPECT_EQ(h.Rows.Rows[1].Health.HeldUntil, 1'300'000'000 + 300);
    EXPECT_EQ(h.Rows.Rows[1].Health.Outcome, RefreshOutcome::AskedToWait);

    // Counts the calls the fake has logged for one item number, so a read that was skipped shows
    // as an unchanged count.
    const auto readsOf = [&](const std::wstring& number) {
        return std::count_if(
            h.Ebay.Calls.begin(), h.Ebay.Calls.end(),
            [&](const testing::FakeEbay::Call& call) { return call.ItemNumber == number; });
    };
    const auto before = readsOf(L"111");
    // One second before the hold ends. Both ways to a read are tried: the cycle over the list, and
    // a refresh of this item alone.
    h.Now += 299;
    h.List.RequestRefreshAll();
    h.List.RefreshItem(h.List.Items().Order()[0]);
    EXPECT_EQ(readsOf(L"111"), before);
    // One read when it was added and one in each of the two refresh cycles, so the hold on the
    // other item did not stop these.
    EXPECT_EQ(readsOf(L"222"), 3);

    h.Ebay.Outcomes.erase(L"111");
    // Now equals HeldUntil exactly, and the read goes out: the hold covers the time before that
    // second, not the second itself. A good read then sets HeldUntil back to 0.
    h.Now += 1;
    h.List.RequestRefreshAll();
    EXPECT_EQ(readsOf(L"111"), before + 1);
    EXPECT_FALSE(h.Rows.Rows[1].Health.Failed());
    EXPECT_EQ(h.Rows.Rows[1].Health.HeldUntil, 0);
}

TEST(RowHealth, AReadAfterAFailureClearsTheMark) {
    WatchListHarness h;
    h.Start();
    h.List.AddEntered(L"111");
    // The fake has no page for the item yet, so the read on adding it fails. ASSERT stops the test
    // here if it did not, since clearing the mark would then prove nothing.
    ASSERT_TRUE(h.Rows.Rows[1].Health.Failed());
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.List.RequestRefreshAll();
    EXPECT_FALSE(h.Rows.Rows[1].Health.Failed());
    EXPECT_EQ(h.Rows.Rows[1].Facts.ItemName, L"Item 111");
    EXPECT_EQ(h.Store.Items.begin()->second.LastOutcome, OutcomeCode(RefreshOutcome::Read));
}

TEST(RowHealth, AnItemNoLongerShownThatWasNeverReadRaisesNoAlertAndOpensNoSeller) {
    WatchListHarness h;
    h.Ebay.Outcomes[L"404"] = RefreshOutcome::NoLongerShown;
    h.Start();
    h.List.AddEntered(L"404");
    const auto& row = h.Rows.Rows[1];
    EXPECT_EQ(row.TimeLeft.Kind, TimeLeftKind::NoLongerShown);
    EXPECT_TRUE(row.NoFacts);
    EXPECT_EQ(row.Health.Outcome, RefreshOutcome::NoLongerShown);
    EXPECT_EQ(row.Health.LastRead, 0);
    // The row has no facts and so no seller to open; the call must leave the browser alone. The
    // ticks after it give the alerts a chance to be raised wrongly.
    h.List.OpenCell(1, SellerColumn);
    EXPECT_TRUE(h.Browser.Opened.empty());
    h.Ticks(5);
    EXPECT_TRUE(h.Alerts.Raised.empty());
}

// Each case is a stored item and the row it must give right after loading, before any tick of the
// harness.
struct LoadedRowCase {
    const char* name;
    AuctionItem item;
    bool noFacts;
    TimeLeftValue timeLeft;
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
    EXPECT_EQ(row.NoFacts, GetParam().noFacts);
    EXPECT_EQ(row.TimeLeft, GetParam().timeLeft);
    EXPECT_EQ(row.Health.Failed(), GetParam().failed);
}

// The end is one hour after the harness's start time, which is why loaded rows are expected to
// count 3600 seconds. A lastRead of 0 means that no read time was stored.
AuctionItem WithFacts(int lastRead, int outcome) {
    AuctionItem item;
    item.ItemName = L"Lamp";
    item.TimeInSeconds = 1'300'000'000 + 3600;
    item.LastReadTime = lastRead;
    item.LastOutcome = outcome;
    return item;
}

// Whether a row has facts does not hang on the read time alone: with LastReadTime 0, a stored name
// and end still count, while an empty item shows NeverRead. Neither of these is marked as failed,
// because no failure was stored. A stored failure marks the row, but the countdown goes on unless
// the outcome is NoLongerShown.
INSTANTIATE_TEST_SUITE_P(
    Stored, LoadedRowTest,
    ::testing::Values(
        // Stored before read times were kept: its facts count as read.
        LoadedRowCase{"OlderFileWithFacts", WithFacts(0, 0), false, testing::Counting(3600), false},
        LoadedRowCase{
            "OlderFileNeverRead", AuctionItem{}, true, {.Kind = TimeLeftKind::NeverRead}, false},
        LoadedRowCase{"ReadThenFailed",
                      WithFacts(1'299'990'000, OutcomeCode(RefreshOutcome::Unreachable)), false,
                      testing::Counting(3600), true},
        LoadedRowCase{"Removed",
                      WithFacts(1'299'990'000, OutcomeCode(RefreshOutcome::NoLongerShown)),
                      false,
                      {.Kind = TimeLeftKind::NoLongerShown},
                      true}),
    [](const auto& info) { return info.param.name; });

// The same second must give the same text whatever zone the computer is in. 21:02:10 UTC is
// 14:02:10 at seven hours behind, and 07:02:10 on the next day at ten hours ahead, so the date
// changes with the site as well.
TEST(RowHealth, ReadTimesAreShownAsEbayWritesThemInEveryZone) {
    for (const char* zone : testing_support::EveryComputerZone) {
        testing_support::ScopedTimeZone scoped(zone);
        // 2026-04-14 21:02:10 UTC.
        EXPECT_EQ(EbayTimeText(1776200530), L"Apr-14-26 14:02:10 PDT") << zone;
        // An item on the Australian site tells it as that site does.
        EXPECT_EQ(EbayTimeText(1776200530, 1), L"15-Apr-26 07:02:10 AEST") << zone;
    }
}

// A row on the German site tells its times as that site does.
TEST(RowHealth, ARowKnowsTheSiteItsTimesAreToldIn) {
    WatchListHarness h;
    AuctionItem item = h.Item(L"111");
    // The row's site comes from the stored domain, while the read time itself stays plain UTC
    // seconds and is not shifted for the site.
    item.Domain = L"ebay.de";
    item.LastReadTime = 1776200530;
    h.Store.Put(item);
    h.Start();
    EXPECT_EQ(h.Rows.Rows[1].Site, SiteOfDomain(L"ebay.de"));
    EXPECT_EQ(h.Rows.Rows[1].Health.LastRead, 1776200530);
}

}  // namespace
}  // namespace gavelon
