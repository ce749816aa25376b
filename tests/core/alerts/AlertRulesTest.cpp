/*
 * Checks which alerts an auction item sets off, first by calling the lead and rule functions
 * directly, then by running the whole watch list on a harness of fakes. The direct tests compare
 * tables of inputs with expected leads, texts and causes. The harness tests move the clock `Now`
 * by hand and then run ticks, since a lead only falls due on a tick that sees the new time. What
 * the fake alert and sleep recorders collected is compared as whole lists, so a repeated, missing
 * or misplaced entry fails.
 */
#include "core/alerts/AlertRules.h"

#include <gtest/gtest.h>

#include "WatchListFakes.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

TEST(AlertLeads, EachLeadOnceNearestLastAndOneAlertForLeadsPassedAtOnce) {
    // NotifyMinutes and MoreLeads become one list: the second 5 merges with the first, 0 and -2
    // are dropped, and the rest is sorted from farthest to nearest.
    const std::vector<int> leads =
        AlertLeads({.RefreshRate = 15, .NotifyMinutes = 5, .MoreLeads = {30, 1, 5, 0, -2}});
    EXPECT_EQ(leads, (std::vector<int>{30, 5, 1}));
    // A lead counts in minutes and the time left in seconds, and an alertedLead of 0 means none
    // has gone yet. With 299 s left and nothing alerted, both 30 (1800 s) and 5 (300 s) are
    // passed, and only the nearer, 5, is due. At zero or below nothing is due, whatever was
    // missed.
    const struct {
        std::int64_t secondsLeft;
        int alertedLead;
        std::optional<int> due;
    } cases[] = {
        {1801, 0, std::nullopt},
        {1799, 0, 30},
        {1799, 30, std::nullopt},
        {299, 30, 5},
        {299, 0, 5},
        {299, 5, std::nullopt},
        {59, 5, 1},
        {59, 1, std::nullopt},
        {0, 0, std::nullopt},
        {-5, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DueLead(leads, c.secondsLeft, c.alertedLead), c.due)
            << c.secondsLeft << " left, " << c.alertedLead << " alerted";
    }
}

TEST(AlertLeads, ReadAsTypedAndAsStored) {
    EXPECT_EQ(ReadLeads(L"5, 30,1"), (std::vector<int>{5, 30, 1}));
    EXPECT_EQ(ReadLeads(L" 10 "), (std::vector<int>{10}));
    // One bad entry refuses the whole text: "5, x" does not become {5}. The full-width digit five
    // is refused like a letter, and 20000 shows that a number which parses well can still be too
    // large.
    for (const wchar_t* wrong :
         {L"", L" , ", L"5, x", L"0", L"-5", L"2.5", L"99999999999", L"\uff15", L"20000"}) {
        EXPECT_EQ(ReadLeads(wrong), std::nullopt) << ::testing::PrintToString(wrong);
    }
    // The text for editing puts NotifyMinutes first and keeps the order of MoreLeads, while the
    // stored form below holds MoreLeads alone.
    EXPECT_EQ(LeadsText({.RefreshRate = 15, .NotifyMinutes = 5, .MoreLeads = {30, 1}}),
              L"5, 30, 1");
    EXPECT_EQ(StoredLeads({30, 1}), "30,1");
    EXPECT_EQ(LeadsFromStored("30,1"), (std::vector<int>{30, 1}));
    EXPECT_EQ(LeadsFromStored(""), std::vector<int>{});
    // Stored text is read leniently, unlike typed text: the empty entry, x and 0 are skipped and
    // the good values around them kept.
    EXPECT_EQ(LeadsFromStored("30,,x,0,2"), (std::vector<int>{30, 2}));
}

TEST(AlertRules, WhatAReadSetsOff) {
    // Every case starts from this state, with the bid below the maximum of 100 and the reserve not
    // met, so a cause can only come from what the case changes.
    AuctionItem before;
    before.CurrentBid = 90;
    before.ReserveMet = 0;
    const ItemChoices max100{.Note = {}, .MyMax = 100, .GroupID = 0, .NoAlerts = false};
    const struct {
        const char* name;
        double bid;
        int reserveMet;
        int result;
        ItemChoices choices;
        int rules;
        bool watchedTheEnd;
        std::vector<AlertCause> causes;
    } cases[] = {
        {"Nothing new", 90, 0, 0, max100, AllAlertRules, false, {}},
        {"Bid passed the maximum",
         101,
         0,
         0,
         max100,
         AllAlertRules,
         false,
         {AlertCause::AboveMyMax}},
        {"Bid at the maximum", 100, 0, 0, max100, AllAlertRules, false, {}},
        {"No maximum set", 500, 0, 0, {}, AllAlertRules, false, {}},
        {"Rule off", 101, 1, 0, max100, EndedRule, false, {}},
        {"Reserve met", 95, 1, 0, {}, AllAlertRules, false, {AlertCause::ReserveMet}},
        {"Ended, watched",
         95,
         0,
         static_cast<int>(AuctionResult::NotSold),
         {},
         AllAlertRules,
         true,
         {AlertCause::Ended}},
        {"Ended, learnt later",
         95,
         0,
         static_cast<int>(AuctionResult::NotSold),
         {},
         AllAlertRules,
         false,
         {}},
        {"All at once",
         120,
         1,
         static_cast<int>(AuctionResult::Sold),
         max100,
         AllAlertRules,
         true,
         {AlertCause::AboveMyMax, AlertCause::ReserveMet, AlertCause::Ended}},
    };
    // Comparing whole vectors also fixes the order of causes: maximum, reserve, end. The maximum
    // must be exceeded, so 101 sets it off and 100 does not.
    for (const auto& c : cases) {
        AuctionItem after = before;
        after.CurrentBid = c.bid;
        after.ReserveMet = c.reserveMet;
        after.Result = c.result;
        EXPECT_EQ(RulesSetOff(before, after, c.choices, c.rules, c.watchedTheEnd), c.causes)
            << c.name;
    }
    AuctionItem sold;
    sold.Result = static_cast<int>(AuctionResult::Sold);
    EXPECT_EQ(RuleText(AlertCause::Ended, sold), L"Ended: Sold");
}

// Leads of 30 and 5 minutes: two alerts for the item, each saying its lead; the bid passing
// the maximum and the watched end raise theirs.
TEST(AlertRules, TheWatchListRaisesEachLeadAndRuleOnce) {
    WatchListHarness h;
    // The 5-minute lead comes from the harness's own settings; this adds a second one and has to
    // be in place before Start.
    h.Store.Settings->Timing.MoreLeads = {30};
    h.Watch(L"111", 3600);
    h.Start();
    const std::int64_t id = h.Rows.Rows[h.Rows.RowOf(L"111")].ItemId;
    h.List.SetMyMax(id, 10);
    // 3600 - 1801 leaves 1799 s, one second inside the 30-minute lead.
    h.Now += 1801;
    h.Ticks(1);
    h.Ebay.Pages[L"111"].CurrentBid = 12;
    h.List.RequestRefreshAll();
    // 199 s are left now, inside the 5-minute lead. The new bid of 12 against a maximum of 10 is
    // expected to be alerted before that lead.
    h.Now += 1600;
    h.Ticks(1);
    h.Now += 300;  // past the end: the final read
    h.Ebay.Pages[L"111"].NumberOfBids = 3;
    h.Ticks(20);
    EXPECT_EQ(h.Alerts.Why, (std::vector<testing::AlertWhy>{
                                testing::LeadAlert(30), testing::RuleAlert(AlertCause::AboveMyMax),
                                testing::LeadAlert(5), testing::EndedAlert(AuctionResult::Sold)}));
    // Each alert gives the bid of its moment; the end's gives the final price.
    ASSERT_EQ(h.Alerts.Bids.size(), 4u);
    EXPECT_EQ(h.Alerts.Bids[1], 12);
    EXPECT_EQ(h.Alerts.Bids[3], 12);
    // Once the end is read, whatever stands about the item is withdrawn, after the result.
    EXPECT_EQ(h.Alerts.Over, std::vector<std::wstring>{L"111"});
}

// The computer is kept awake through an item's last ten minutes and let sleep after its end;
// a silenced item or alerts switched off never hold it.
TEST(KeepAwake, ThroughTheLastTenMinutesOfAnItemWithAlerts) {
    WatchListHarness h;
    h.Watch(L"111", 1200);
    h.Watch(L"222", 700);
    h.Start();
    const std::int64_t silenced = h.Rows.Rows[h.Rows.RowOf(L"222")].ItemId;
    h.List.SetNoAlerts(silenced, true);
    h.Ticks(1);
    EXPECT_FALSE(h.Sleep.Held());
    h.Now += 601;  // 599 s left for 111
    h.Ticks(1);
    EXPECT_TRUE(h.Sleep.Held());
    // 601 + 599 = 1200 s, so exactly zero seconds are left, and that already counts as ended.
    h.Now += 599;
    h.Ticks(1);
    EXPECT_FALSE(h.Sleep.Held());
    // One entry for each switch: a state reported again without a change would make the list
    // longer and fail here.
    EXPECT_EQ(h.Sleep.Changes, (std::vector<bool>{false, true, false}));

    WatchListHarness off;
    // With 300 s left the item is well inside its last ten minutes, so only the switched-off
    // alerts can keep the computer from being held awake.
    off.Store.Settings->Timing.NotifyMinutes = 0;
    off.Watch(L"111", 300);
    off.Start();
    off.Ticks(2);
    EXPECT_FALSE(off.Sleep.Held());
}

// Under two minutes left an alert is critical.
TEST(AlertRules, ALeadUnderTwoMinutesIsCritical) {
    WatchListHarness h;
    h.Store.Settings->Timing.MoreLeads = {1};
    // 200 s is already inside the 5-minute lead, so that alert has to come before the clock moves.
    // After 150 s more, 50 s are left and the 1-minute lead gives the second, critical one.
    h.Watch(L"111", 200);
    h.Start();
    h.Now += 150;
    h.Ticks(1);
    ASSERT_EQ(h.Alerts.Critical.size(), 2u);
    EXPECT_FALSE(h.Alerts.Critical[0]);
    EXPECT_TRUE(h.Alerts.Critical[1]);
}

}  // namespace
}  // namespace gavelon
