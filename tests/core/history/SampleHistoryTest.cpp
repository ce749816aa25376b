// An item's story as the program keeps it: the sample eBay's rising bid and its auction that
// ends while watched, read through the real pages into the real database on its own thread,
// then printed by gavelon-inspect. Both clocks are the test's, so minutes pass at once.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SampleEbayProxy.h"
#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/refresh/ItemRefresh.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

using test::TempFolder;
using testing::WatchListHarness;

constexpr int RiseSeconds = 7;
// The ending item ends two minutes after the start: its last rise comes at 119 s.
constexpr std::int64_t EndsAfter = 120;
const std::wstring Rising = L"200000000021";
const std::wstring Ending = L"200000000022";

struct Row {
    std::int64_t ReadTime;  // seconds after the start
    std::int64_t SeenUntil;
    double CurrentBid;
    int NumberOfBids;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << "{" << row.ReadTime << ", " << row.SeenUntil << ", " << row.CurrentBid << ", "
         << row.NumberOfBids << "}";
}

std::string RunInspect(const std::string& arguments) {
    std::string output;
    FILE* pipe = popen((std::string(GAVELON_INSPECT) + " " + arguments).c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, got);
    }
    pclose(pipe);
    return output;
}

class SampleHistory : public ::testing::Test {
protected:
    SampleHistory() {
        proxy.Pages().Moments().SetBidRiseSeconds(RiseSeconds);
        proxy.Pages().Moments().SetClock([this] { return clock.load(); });
        h.Now = start;
        // The program's own reads, of the United States pages through the sample eBay.
        h.Ebay.WhileWaiting = [this](const std::wstring& number) {
            AuctionItem read;
            read.eBayItemNumber = number;
            if (RefreshItem(read, SiteTable[UnitedStatesSite]) == RefreshOutcome::Read) {
                h.Ebay.Pages[number] = read;
            } else {
                h.Ebay.Pages.erase(number);
            }
        };
    }

    void MoveTo(std::int64_t secondsAfterStart) {
        h.Now = start + secondsAfterStart;
        clock = h.Now;
    }

    gavelon::ItemId ItemId(const std::wstring& number) const {
        return h.Rows.Rows[h.Rows.RowOf(number)].ItemId;
    }

    std::vector<Row> Rows(const std::wstring& number) {
        std::vector<Row> rows;
        for (const PriceSample& sample : store.ReadHistory(ItemId(number))) {
            rows.push_back({sample.ReadTime - start, sample.SeenUntil - start, sample.CurrentBid,
                            sample.NumberOfBids});
        }
        return rows;
    }

    SampleEbayProxy proxy;
    const std::int64_t start = proxy.StartTime();
    std::atomic<std::int64_t> clock{start};
    TempFolder folder;
    BackgroundWatchListStore store{
        std::make_unique<TableWatchListStore>([this](CItemTbl& items, CSettingTbl& settings) {
            return OpenDatabase(folder.Path(), items, settings);
        })};
    WatchListHarness h{&store};
};

TEST_F(SampleHistory, RisingBidsAndTheEndAreKeptAndPrinted) {
    h.Start();
    h.List.AddEntered(Rising);
    h.List.AddEntered(Ending);
    h.Ticks(1);  // the first cycle finds what the adding read found
    MoveTo(25);
    h.List.RequestRefreshAll();
    MoveTo(27);  // no rise since 21 s: only the rows' SeenUntil moves
    h.List.RequestRefreshAll();
    MoveTo(EndsAfter - 1);
    h.List.RequestRefreshAll();
    h.Ticks(1);  // seen just before its end
    MoveTo(EndsAfter + 10);
    h.Ticks(1);  // the final read, by the watch list itself
    MoveTo(EndsAfter + 80);
    h.List.RequestRefreshAll();

    EXPECT_EQ(
        Rows(Rising),
        (std::vector<Row>{
            {0, 0, 100.0, 1}, {25, 27, 103.0, 4}, {119, 119, 117.0, 18}, {200, 200, 128.0, 29}}));
    // The final read found what the last one before the end found, and is a row of its own.
    EXPECT_EQ(Rows(Ending),
              (std::vector<Row>{
                  {0, 0, 20.0, 2}, {25, 27, 23.0, 5}, {119, 119, 37.0, 19}, {130, 200, 37.0, 19}}));
    const testing::FakeRow& ended = h.Rows.Rows[h.Rows.RowOf(Ending)];
    EXPECT_EQ(ended.TimeLeft, testing::EndedWith(AuctionResult::Sold));
    EXPECT_EQ(ended.Facts.CurrencyUnit, L"US $");
    EXPECT_EQ(ended.Facts.CurrentBid, 37.0);
    ASSERT_TRUE(store.Close().Empty());

    const auto db = nlohmann::json::parse(RunInspect("db " + folder.Path().string()));
    const auto& items = db.at("items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].at("eBayItemNumber"), "200000000022");
    EXPECT_EQ(items[1].at("ResultText"), "Sold");
    const auto history =
        nlohmann::json::parse(RunInspect("history " + folder.Path().string() + " 200000000022"));
    const auto& samples = history.at("samples");
    ASSERT_EQ(samples.size(), 4u);
    EXPECT_EQ(samples[3].at("ReadTime"), start + EndsAfter + 10);
    EXPECT_EQ(samples[3].at("SeenUntil"), start + EndsAfter + 80);
    EXPECT_EQ(samples[3].at("CurrentBid"), 37.0);
    EXPECT_EQ(samples[3].at("NumberOfBids"), 19);
}

}  // namespace
}  // namespace gavelon
