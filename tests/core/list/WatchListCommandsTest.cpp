// The user's commands: add, delete, open pages, site choice and preferences.
#include <gtest/gtest.h>

#include <map>

#include "WatchListFakes.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

struct RejectedEntryCase {
    // gtest builds the test's name from this, so it must be unique in its table and made of
    // letters and digits.
    const char* name;
    std::wstring entry;
};

// Each entry breaks one rule: nothing left after trimming, a character that is not an ASCII digit,
// or too many digits. The full-width pair counts as digits in Unicode and is refused all the same.
// Twenty-three digits is one more than the longest entry AcceptedEntries lets through.
const RejectedEntryCase RejectedEntries[] = {
    {"Empty", L""},
    {"OnlyBlanks", L"  \t "},
    {"Letter", L"12a"},
    {"Sign", L"-5"},
    {"FullWidthDigits", L"\uff11\uff12"},
    {"TwentyThreeDigits", L"12345678901234567890123"},
};

class WatchListRejectedEntry : public ::testing::TestWithParam<RejectedEntryCase> {};

TEST_P(WatchListRejectedEntry, AsksForAValidNumberAndChangesNothing) {
    WatchListHarness h;
    h.Start();
    h.List.AddEntered(GetParam().entry);
    EXPECT_EQ(h.Messages.Shown, std::vector<Notice>{InvalidItemNumber{}});
    EXPECT_EQ(h.Form.Focused, 1);
    // Row 0 is the header, so a count of 1 means an empty list.
    EXPECT_EQ(h.Rows.RowCount(), 1);
    EXPECT_TRUE(h.Store.Items.empty());
    EXPECT_TRUE(h.Ebay.Calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, WatchListRejectedEntry, ::testing::ValuesIn(RejectedEntries),
                         [](const auto& info) { return info.param.name; });

struct AcceptedEntryCase {
    const char* name;
    std::wstring entry;
    std::wstring number;
};

// The stored number is text, not a value: 0123 keeps its zero, and twenty-two digits would not fit
// a 64-bit integer. Blanks, tabs and line ends around an entry are dropped.
const AcceptedEntryCase AcceptedEntries[] = {
    {"Plain", L"123456789012", L"123456789012"},
    {"TrimmedBothEnds", L"  \t123456789012 \r\n", L"123456789012"},
    {"LeadingZeroKept", L"0123", L"0123"},
    {"TwentyTwoDigits", L"1234567890123456789012", L"1234567890123456789012"},
};

class WatchListAcceptedEntry : public ::testing::TestWithParam<AcceptedEntryCase> {};

TEST_P(WatchListAcceptedEntry, AddsAStoredRowAndReadsItsPage) {
    WatchListHarness h;
    h.Store.Settings->CountryIndex = 7;
    // The page has to be there before the entry: without DeferReads the read is over by the time
    // AddEntered returns.
    h.Ebay.Pages[GetParam().number] = h.Item(GetParam().number);
    h.Start();
    h.List.AddEntered(GetParam().entry);
    EXPECT_TRUE(h.Messages.Shown.empty());
    ASSERT_EQ(h.Rows.ItemNumbers(), std::vector<std::wstring>{GetParam().number});
    ASSERT_EQ(h.Store.Items.size(), 1u);
    const AuctionItem& stored = h.Store.Items.begin()->second;
    EXPECT_EQ(stored.eBayItemNumber, GetParam().number);
    EXPECT_EQ(h.Rows.Rows[1].ItemId, stored.ItemID);
    EXPECT_EQ(h.Rows.Rows[1].Facts.ItemName, L"Item " + GetParam().number);
    EXPECT_EQ(
        h.Ebay.Calls,
        (std::vector<testing::FakeEbay::Call>{{GetParam().number, stored.ItemID, L"ebay.de"}}));
    // At the start, for the new row, and for the texts its page brought.
    EXPECT_EQ(h.Rows.Layouts, 3);
}

INSTANTIATE_TEST_SUITE_P(Entries, WatchListAcceptedEntry, ::testing::ValuesIn(AcceptedEntries),
                         [](const auto& info) { return info.param.name; });

// The window stays usable: the row is there at once and fills when its page comes back.
TEST(WatchListAdd, ShowsTheRowAtOnceAndFillsItWhenThePageArrives) {
    WatchListHarness h;
    h.Start();
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    // Reads wait from here until FinishReads, which lets the test look at the row between its
    // making and its filling.
    h.DeferReads = true;
    h.List.AddEntered(L"222");
    ASSERT_EQ(h.Rows.RowCount(), 2);
    EXPECT_EQ(h.Rows.Rows[1].Facts.eBayItemNumber, L"222");
    EXPECT_TRUE(h.Rows.Rows[1].ReadingNow);
    EXPECT_TRUE(h.Rows.Rows[1].NoFacts);
    EXPECT_EQ(h.Rows.Rows[1].TimeLeft.Kind, TimeLeftKind::NeverRead);
    // The record is written before the page is asked for, so an entry is kept even if no page ever
    // comes.
    EXPECT_EQ(h.Store.Items.size(), 1u);
    EXPECT_TRUE(h.Ebay.Calls.empty());

    h.FinishReads();
    EXPECT_FALSE(h.Rows.Rows[1].ReadingNow);
    EXPECT_FALSE(h.Rows.Rows[1].NoFacts);
    EXPECT_EQ(h.Rows.Rows[1].Facts.ItemName, L"Item 222");
    EXPECT_EQ(h.Store.Items.begin()->second.ItemName, L"Item 222");
}

TEST(WatchListAdd, ADuplicateIsRefusedAndLeavesOneRow) {
    WatchListHarness h;
    h.Start();
    h.List.AddEntered(L"123");
    // The blanks are trimmed before the comparison, so this is 123 again. The first entry has no
    // page in the fake, and an item whose read failed still counts as present.
    h.List.AddEntered(L" 123 ");
    EXPECT_EQ(h.Messages.Shown, std::vector<Notice>{DuplicateItem{}});
    EXPECT_EQ(h.Form.Focused, 1);
    EXPECT_EQ(h.Rows.ItemNumbers(), std::vector<std::wstring>{L"123"});
    EXPECT_EQ(h.Store.Items.size(), 1u);
    EXPECT_EQ(h.Ebay.Calls.size(), 1u);
}

TEST(WatchListAdd, AnItemWhosePageCannotBeReadShowsItWasNeverRead) {
    WatchListHarness h;
    h.Start();
    h.List.AddEntered(L"999");
    ASSERT_EQ(h.Rows.RowCount(), 2);
    const auto& row = h.Rows.Rows[1];
    EXPECT_EQ(row.Facts.eBayItemNumber, L"999");
    // No empty name, 0.00, FREE or Ended that would pass for an ended auction.
    EXPECT_TRUE(row.NoFacts);
    EXPECT_FALSE(row.ReadingNow);
    EXPECT_EQ(row.TimeLeft.Kind, TimeLeftKind::NeverRead);
    EXPECT_TRUE(row.Health.Failed());
    EXPECT_EQ(row.Health.Outcome, RefreshOutcome::Unreachable);
    EXPECT_EQ(row.Health.LastRead, 0);
    // A failed first read does not undo the add: the record stays, with the outcome written to it,
    // and a later cycle can fill it.
    ASSERT_EQ(h.Store.Items.size(), 1u);
    EXPECT_EQ(h.Store.Items.begin()->second.LastOutcome, OutcomeCode(RefreshOutcome::Unreachable));
    // An item with no known end must not look like one about to end, so ticking past it raises
    // nothing.
    h.Ticks(3);
    EXPECT_TRUE(h.Alerts.Raised.empty());
}

TEST(WatchListAdd, AnItemThatCannotBeStoredIsReportedAndNotShown) {
    WatchListHarness h;
    h.Start();
    h.Store.Refusal = SaveRefusal::Unwritable;
    // The page exists, so the empty call list at the end shows that no read was begun, not that
    // one failed.
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.List.AddEntered(L"111");
    EXPECT_EQ(h.Messages.Shown, std::vector<Notice>{ItemNotSaved{}});
    EXPECT_EQ(h.Rows.RowCount(), 1);
    EXPECT_EQ(h.List.Items().Size(), 0u);
    EXPECT_TRUE(h.Ebay.Calls.empty());
}

// Watches the numbers 111, 222 and so on, then starts. On a fresh harness item i has id i and sits
// in row i, which the tests below rely on when they select by row and expect ids.
WatchListHarness& WithItems(WatchListHarness& h, int count) {
    for (int i = 1; i <= count; ++i) {
        h.Watch(std::to_wstring(i * 111));
    }
    h.Start();
    return h;
}

TEST(WatchListDelete, RemovesTheSelectedItemsTogether) {
    WatchListHarness h;
    WithItems(h, 6);
    h.Rows.Rows[2].Selected = true;
    h.Rows.Rows[5].Selected = true;
    h.List.DeleteSelected();
    EXPECT_EQ(h.Messages.Asked, std::vector<Question>{DeleteSelectedQuestion{}});
    EXPECT_EQ(h.Rows.RemovedItems, (std::vector<std::int64_t>{2, 5}));
    EXPECT_EQ(h.Store.DeletedIds, (std::vector<ItemId>{2, 5}));
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"333", L"444", L"666"}));
    EXPECT_EQ(h.Store.Items.size(), 4u);
    // One layout at the start and one for the whole deletion, not one per removed row.
    EXPECT_EQ(h.Rows.Layouts, 2);
}

TEST(WatchListDelete, NoAnswerOrNoSelectionKeepsEverything) {
    WatchListHarness h;
    WithItems(h, 3);
    h.List.DeleteSelected();
    EXPECT_TRUE(h.Messages.Asked.empty());
    h.Rows.Rows[1].Selected = true;
    h.Messages.Answer = false;
    h.List.DeleteSelected();
    EXPECT_EQ(h.Messages.Asked.size(), 1u);
    EXPECT_EQ(h.Rows.RowCount(), 4);
    EXPECT_EQ(h.Store.Items.size(), 3u);
}

TEST(WatchListDelete, ARefusedDeleteKeepsEveryRowAndSaysSo) {
    WatchListHarness h;
    WithItems(h, 3);
    h.Rows.Rows[1].Selected = true;
    h.Rows.Rows[3].Selected = true;
    // The rows may go only once the store has taken the deletion; otherwise the list would show
    // less than the file still holds.
    h.Store.Refusal = SaveRefusal::Locked;
    h.List.DeleteSelected();
    EXPECT_EQ(h.Messages.Shown, std::vector<Notice>{ItemNotRemoved{}});
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"222", L"333"}));
    EXPECT_EQ(h.Store.Items.size(), 3u);
}

TEST(WatchListDelete, ARowWithoutAStoredItemStillGoes) {
    WatchListHarness h;
    WithItems(h, 2);
    // Takes record 1 away behind the list's back. Having nothing to delete is no refusal, or the
    // row could never be got rid of.
    h.Store.Items.erase(1);
    h.Rows.Rows[1].Selected = true;
    h.List.DeleteSelected();
    EXPECT_EQ(h.Rows.ItemNumbers(), std::vector<std::wstring>{L"222"});
}

TEST(WatchListOpenInBrowser, OpensTheFirstSelectedRowOnly) {
    WatchListHarness h;
    WithItems(h, 3);
    h.List.OpenSelectedInBrowser();
    EXPECT_TRUE(h.Browser.Opened.empty());
    // Selected from the bottom up: the first row in the list's order wins, not the first one
    // selected.
    h.Rows.Rows[3].Selected = true;
    h.Rows.Rows[1].Selected = true;
    h.List.OpenSelectedInBrowser();
    EXPECT_EQ(h.Browser.Opened, std::vector<std::wstring>{L"https://www.ebay.com/itm/111"});
}

struct GridClickCase {
    const char* name;
    std::int64_t itemId;
    int column;
    std::vector<std::wstring> opened;
};

// Id 1 has no site of its own, id 2 is on ebay.co.uk. Ids 0 and 3 name nothing in the list and
// open nothing, as do columns without a page.
const GridClickCase GridClicks[] = {
    {"ItemNumber", 2, ItemNumberColumn, {L"https://www.ebay.co.uk/itm/222"}},
    {"Seller", 2, SellerColumn, {L"https://www.ebay.co.uk/usr/seller%20two"}},
    {"ReputationOpensTheSellersFeedback",
     2,
     SellerReputationColumn,
     {L"https://www.ebay.co.uk/fdbk/feedback_profile/seller%20two"}},
    {"AnItemStoredWithoutSiteIsOnTheOneSelectedAtLoad",
     1,
     ItemNumberColumn,
     {L"https://www.ebay.com/itm/111"}},
    {"ItemName", 2, ItemNameColumn, {}},
    {"TimeLeft", 2, TimeLeftColumn, {}},
    {"NoItem", 0, ItemNumberColumn, {}},
    {"ADeletedItem", 3, ItemNumberColumn, {}},
};

class WatchListGridClick : public ::testing::TestWithParam<GridClickCase> {};

TEST_P(WatchListGridClick, OpensThePageOfTheCellOnTheItemsOwnSite) {
    WatchListHarness h;
    AuctionItem first = h.Item(L"111");
    first.Seller = L"seller one";
    AuctionItem second = h.Item(L"222");
    second.Seller = L"seller two";  // stored decoded, escaped again in the address
    second.SellerReputation = L"1234 (99.5%)";
    second.Domain = L"ebay.co.uk";
    h.Store.Put(first);
    h.Store.Put(second);
    h.Start();
    // A change of the site box after loading must not move either item; if it did, item 1 would
    // open on ebay.de instead of ebay.com.
    h.List.SelectSite(7);
    h.List.OpenCell(GetParam().itemId, GetParam().column);
    EXPECT_EQ(h.Browser.Opened, GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Cells, WatchListGridClick, ::testing::ValuesIn(GridClicks),
                         [](const auto& info) { return info.param.name; });

// Texts read in a cycle change the columns' widths: they are laid out once, at its end.
TEST(WatchListRefresh, LaysTheColumnsOutOnceWhenTheCycleEnds) {
    WatchListHarness h;
    WithItems(h, 3);
    const int before = h.Rows.Layouts;
    h.List.RequestRefreshAll();
    ASSERT_EQ(h.Ebay.Calls.size(), 3u);
    EXPECT_EQ(h.Rows.Layouts, before + 1);
}

// The site box chooses the site of new entries only: the list stays on the sites it was on.
TEST(WatchListSiteChange, IsWrittenToTheSettingRowAndGivesNewEntriesTheirSite) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.Start();
    h.List.SelectSite(7);
    EXPECT_EQ(h.Store.Settings->CountryIndex, 7);
    EXPECT_EQ(h.Store.SettingWrites, 1);
    EXPECT_TRUE(h.Ebay.Calls.empty());
    h.List.AddEntered(L"222");
    h.List.RequestRefreshAll();
    h.RunPosted();
    // Keeps the last site per number, so a number read more than once, as 222 can be, counts once.
    std::map<std::wstring, std::wstring> readFrom;
    for (const auto& call : h.Ebay.Calls) {
        readFrom[call.ItemNumber] = call.Domain;
    }
    EXPECT_EQ(readFrom,
              (std::map<std::wstring, std::wstring>{{L"111", L"ebay.com"}, {L"222", L"ebay.de"}}));
}

TEST(WatchListSiteChange, ANewSettingRowIsMadeWhenMissingAndNoSelectionIsIgnored) {
    WatchListHarness h;
    h.Store.Settings.reset();
    h.Start();
    h.List.SelectSite(-1);
    // -1 is a box with no selection; it must neither write nor make the missing row.
    EXPECT_EQ(h.Store.SettingWrites, 0);
    h.List.SelectSite(3);
    ASSERT_TRUE(h.Store.Settings);
    EXPECT_EQ(h.Store.Settings->CountryIndex, 3);
}

struct PreferencesCase {
    const char* name;
    std::optional<Preferences> accepted;
    int writes;
    Preferences stored;
};

// The pairs are refresh rate, then alert lead. An empty answer is a cancelled dialog; the
// unchanged {15, 5} costs no write either, and a change in one of the two is enough for one.
const PreferencesCase PreferencesCases[] = {
    {"Cancelled", std::nullopt, 0, {15, 5}},
    {"Unchanged", Preferences{15, 5}, 0, {15, 5}},
    {"RefreshRateChanged", Preferences{1, 5}, 1, {1, 5}},
    {"AlertLeadChanged", Preferences{15, 30}, 1, {15, 30}},
};

class WatchListPreferences : public ::testing::TestWithParam<PreferencesCase> {};

TEST_P(WatchListPreferences, AreWrittenOnlyWhenChanged) {
    WatchListHarness h;
    h.Start();
    h.Editor.Result = GetParam().accepted;
    h.List.EditPreferences();
    EXPECT_EQ(h.Editor.Shown, (std::vector<Preferences>{Preferences{15, 5}}));
    EXPECT_EQ(h.Store.SettingWrites, GetParam().writes);
    EXPECT_EQ(h.Store.Settings->Timing, GetParam().stored);
    // The list's own copy has to move with the stored row, or the timing in use would differ from
    // the one on file.
    EXPECT_EQ(h.List.Settings().Timing, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Answers, WatchListPreferences, ::testing::ValuesIn(PreferencesCases),
                         [](const auto& info) { return info.param.name; });

TEST(WatchListPreferences, DoNothingWithoutASettingRow) {
    WatchListHarness h;
    h.Store.Settings.reset();
    h.Start();
    // An answer is ready, but the editor is never opened: unlike SelectSite, which makes a missing
    // row, EditPreferences leaves things as they are and the defaults stay.
    h.Editor.Result = Preferences{1, 1};
    h.List.EditPreferences();
    EXPECT_TRUE(h.Editor.Shown.empty());
    EXPECT_EQ(h.List.Settings().Timing, Preferences{});
}

}  // namespace
}  // namespace gavelon
