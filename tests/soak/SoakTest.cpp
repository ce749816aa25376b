// Many items watched for many refresh cycles back to back against the sample eBay: every cycle
// completes, every row and every stored item is right after each, and resident memory after
// the last cycle is within 5% of that after the second (the first ones warm the caches up).
// GAVELON_SOAK_ITEMS and GAVELON_SOAK_CYCLES set the size; GAVELON_SOAK_REPORT names a file
// that receives the figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "FaultSupport.h"
#include "ItemPages.h"
#include "LiveWatchList.h"
#include "SampleEbay.h"
#include "SampleItems.h"
#include "SampleServer.h"
#include "SiteTitles.h"
#include "WallClock.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

std::string Number(int index) {
    return std::to_string(300000000000 + index);
}

std::string Name(int index) {
    return "Soak Item " + std::to_string(index);
}

// Item `index` as its page shows it in `cycle`: the number of bids follows the cycle.
std::string Page(int index, int cycle, std::int64_t startTime) {
    const std::string number = Number(index);
    const std::string name = Name(index);
    sample::SampleItem item{
        .number = number,
        .names = {name, name, name, name, name},
        .endsAfter = 86400 + index,
        .bidCents = 100 + cycle,
        .bids = cycle,
        .shippingCents = 500,
        .seller = "soak_seller",
        .feedbackScore = "42",
        .feedbackPercent = "99.5",
    };
    const std::int64_t end = sample::ItemEndTime(item, startTime);
    return sample::EnglishItemPage(item, sample::UnitedStatesTitle(item, end), true);
}

TEST(Soak, EveryCycleCompletesRightAndMemoryStaysLevel) {
    const int itemCount = Setting("GAVELON_SOAK_ITEMS", 2000);
    const int cycles = Setting("GAVELON_SOAK_CYCLES", 10);
    ASSERT_GE(cycles, 3);
    // Served without a request log, which would grow with every request.
    sample::SampleEbay pages(sample::UtcSeconds(2026, 12, 16, 18, 0, 0));
    sample::SampleServer server(pages);
    ASSERT_GT(server.Start(), 0);
    setenv("http_proxy", server.ProxyUrl().c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    // Memory-backed where there is such a folder: the disk's speed is not what is measured.
    const fs::path memory = "/dev/shm";
    const faults::TemporaryFolder folder(fs::is_directory(memory) ? memory
                                                                  : fs::temp_directory_path());
    const auto serveCycle = [&](int cycle) {
        for (int i = 0; i < itemCount; ++i) {
            pages.SetPage("cgi.ebay.com", "/ws/eBayISAPI.dll?ViewItem&item=" + Number(i) + "&rd=1",
                          {.body = Page(i, cycle, pages.StartTime())});
        }
    };
    {
        faults::LiveWatchList setup(folder.Path(), [&pages] { return pages.Moments().Now(); });
        ASSERT_TRUE(setup.Store.Open());
        for (int i = 0; i < itemCount; ++i) {
            AuctionItem item;
            item.eBayItemNumber = FromUtf8(Number(i));
            ASSERT_TRUE(setup.Store.InsertItem(item));
        }
    }

    faults::LiveWatchList watchList(folder.Path(), [&pages] { return pages.Moments().Now(); });
    watchList.List.Start();
    ASSERT_EQ(watchList.Rows.RowCount(), itemCount + 1);
    std::vector<long> resident;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        serveCycle(cycle);
        watchList.List.RequestRefreshAll();
        resident.push_back(faults::SettledResidentKiB());

        for (int row = 1; row <= itemCount; ++row) {
            ASSERT_EQ(watchList.Rows.Rows[row].Facts.NumberOfBids, cycle) << "row " << row;
        }
        const std::vector<AuctionItem> stored = faults::StoredItems(folder.Path());
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(itemCount));
        for (int i = 0; i < itemCount; ++i) {
            ASSERT_EQ(stored[i].eBayItemNumber, FromUtf8(Number(i)));
            ASSERT_EQ(stored[i].ItemName, FromUtf8(Name(i)));
            ASSERT_EQ(stored[i].NumberOfBids, cycle) << Number(i);
            ASSERT_EQ(stored[i].CurrentBid, (100 + cycle) / 100.0) << Number(i);
        }
    }

    const long second = resident[1];
    const long last = resident.back();
    RecordProperty("Items", itemCount);
    RecordProperty("Cycles", cycles);
    RecordProperty("ResidentAfterSecondKiB", std::to_string(second));
    RecordProperty("ResidentAfterLastKiB", std::to_string(last));
    if (const char* report = std::getenv("GAVELON_SOAK_REPORT")) {
        std::ofstream(report) << itemCount << ' ' << cycles << ' ' << second << ' ' << last << '\n';
    }
    if (faults::MemoryFiguresMeanSomething) {
        EXPECT_LE(last * 100, second * 105) << "after cycle 2: " << second << " KiB, after cycle "
                                            << cycles << ": " << last << " KiB";
    }
}

}  // namespace
}  // namespace gavelon
