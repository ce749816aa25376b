// The status bar's refresh progress and eBay time.
#include <gtest/gtest.h>

#include "TimeZone.h"
#include "WatchListFakes.h"
#include "core/list/StatusTexts.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

TEST(Status, ProgressCountsTheCycleThenSaysReady) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Watch(L"222");
    h.DeferReads = true;
    h.Start();
    h.Ticks(1);
    EXPECT_EQ(h.Status.Progress.back(), (std::pair{0, 2}));
    h.FinishReads();
    EXPECT_EQ(h.Status.Progress.back(), (std::pair{0, 0}));
    EXPECT_NE(std::find(h.Status.Progress.begin(), h.Status.Progress.end(), std::pair{1, 2}),
              h.Status.Progress.end());
}

TEST(Status, ClockStateIsShownWhenItChanges) {
    WatchListHarness h;
    h.ClockSettled = false;
    h.Start();
    h.Ticks(3);
    EXPECT_EQ(h.Status.ClockTexts, std::vector<std::wstring>{L"Reading eBay time\u2026"});
    h.ClockSettled = true;
    h.Ticks(1);
    EXPECT_EQ(h.Status.ClockTexts.back(),
              L"eBay time not read: counting with this computer's clock");
    EXPECT_NE(h.Status.ClockTip.find(L"could not be read"), std::wstring::npos);
}

struct DifferenceCase {
    std::int64_t difference;
    const wchar_t* text;
};

class ClockTextTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(ClockTextTest, SaysTheDifferenceToThisComputer) {
    testing_support::ScopedTimeZone zone("Asia/Tokyo");
    std::tm local{};
    local.tm_year = 126;
    local.tm_mon = 3;
    local.tm_mday = 14;
    local.tm_hour = 14;
    local.tm_min = 2;
    local.tm_isdst = -1;
    const ClockState state{.Settled = true,
                           .Reading = EbayTimeReading{.Taken = ClockSource::TimePage,
                                                      .ReadFrom = ClockSource::TimePage,
                                                      .ReadAt = std::mktime(&local),
                                                      .Difference = GetParam().difference}};
    EXPECT_EQ(ClockStatusText(state), std::wstring(L"eBay time read 14:02, ") + GetParam().text);
    ClockState fromDate = state;
    fromDate.Reading->Taken = fromDate.Reading->ReadFrom = ClockSource::DateHeader;
    EXPECT_EQ(ClockStatusText(fromDate),
              std::wstring(L"eBay time read 14:02 from its server, ") + GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Differences, ClockTextTest,
    ::testing::Values(DifferenceCase{0, L"the same as this computer's clock"},
                      DifferenceCase{3, L"3 s ahead of this computer's clock"},
                      DifferenceCase{-45, L"45 s behind this computer's clock"},
                      DifferenceCase{-600, L"10 min behind this computer's clock"},
                      DifferenceCase{8 * 3600, L"480 min ahead of this computer's clock"},
                      DifferenceCase{-1827 * 86400 + 40,
                                     L"1827 days behind this computer's clock"}));

struct SaveTextCase {
    const char* name;
    UnsavedWrites unsaved;
    std::wstring statusText;
    std::wstring closingText;
};

class SaveTextTest : public ::testing::TestWithParam<SaveTextCase> {};

TEST_P(SaveTextTest, SaysWhatIsNotSavedAndWhy) {
    EXPECT_EQ(SaveStateText(GetParam().unsaved), GetParam().statusText);
    EXPECT_EQ(UnsavedAtCloseText(GetParam().unsaved), GetParam().closingText);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, SaveTextTest,
    ::testing::Values(
        SaveTextCase{"Saved", {}, L"", L""},
        // Written now, not refused: nothing to say while the program runs.
        SaveTextCase{"BeingWritten",
                     {.ItemFacts = 1},
                     L"",
                     L"These changes to the watch list were not saved, as the watch list file "
                     L"cannot be written: 1 refreshed item."},
        SaveTextCase{"Locked",
                     {.AddedItems = 2, .DeletedItems = 1, .Why = SaveRefusal::Locked},
                     L"Not saved yet: the watch list file is locked by another program",
                     L"These changes to the watch list were not saved, as the watch list file is "
                     L"locked by another program: 2 items added, 1 deletion."},
        SaveTextCase{"Unwritable",
                     {.ItemFacts = 3, .Settings = 2, .Why = SaveRefusal::Unwritable},
                     L"Not saved yet: the watch list file cannot be written",
                     L"These changes to the watch list were not saved, as the watch list file "
                     L"cannot be written: 3 refreshed items, the settings."},
        SaveTextCase{"Choices",
                     {.Settings = 1, .Choices = 1, .Why = SaveRefusal::Locked},
                     L"Not saved yet: the watch list file is locked by another program",
                     L"These changes to the watch list were not saved, as the watch list file is "
                     L"locked by another program: 1 change to notes or groups, the settings."}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
