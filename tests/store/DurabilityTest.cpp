/*
 * Forks a writer that inserts and updates items without end, kills it with SIGKILL after a random
 * time, reopens the database and looks for each write the writer had reported. The pipe decides
 * what must be there: a report is sent only after Update has returned true. The parent keeps the
 * highest reported bids per item and accepts higher ones on disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "StoreTestSupport.h"
#include "store/DatabaseStartup.h"
#include "store/TableFilters.h"

namespace gavelon {
namespace {

// One finished write, as the writer reports it: an insert of `number`, or an update that
// set the row of `number` to `bids`.
struct Report {
    int number;
    int bids;  // 0 for an insert
};

void WriteForever(const std::filesystem::path& folder, int reportPipe) {
    CItemTbl items;
    CSettingTbl settings;
    OpenDatabase(folder, items, settings);
    for (int number = 1;; ++number) {
        AuctionItem item;
        item.eBayItemNumber = std::to_wstring(number);
        item.ItemName = L"item " + item.eBayItemNumber;
        items.AddNew();
        items.ItemToRow(item);
        if (items.Update()) {
            // If the report is lost, the write is just not checked. Writes this short go into a
            // pipe whole, so the parent does not read half a report.
            const Report report{number, 0};
            (void)!write(reportPipe, &report, sizeof report);
        }
        // Never above `number`, so the insert of that row has already been tried: 1 gives 1, 2 and
        // 3 give 2, 4 and 5 give 3. A second update of a row raises its bids.
        const int updated = number / 2 + 1;
        items.SetFilter(ItemNumberFilter(std::to_wstring(updated)).value());
        if (items.Requery() && items.Edit()) {
            AuctionItem row = items.RowToItem();
            row.NumberOfBids = number;
            items.ItemToRow(row);
            if (items.Update()) {
                const Report report{updated, number};
                (void)!write(reportPipe, &report, sizeof report);
            }
        }
    }
}

TEST(Durability, EveryReportedWriteSurvivesSigkill) {
    test::TempFolder folder;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(pipeEnds[0]);
        WriteForever(folder.Path(), pipeEnds[1]);
        _exit(0);
    }
    // If the parent kept this write end, the reading loop below would wait forever instead of
    // seeing the end.
    close(pipeEnds[1]);

    std::map<int, int> reported;  // number -> highest reported bids
    Report report{};
    // Waits for the first insert, so the kill cannot come before the database exists.
    ASSERT_EQ(read(pipeEnds[0], &report, sizeof report), static_cast<ssize_t>(sizeof report));
    reported[report.number] = report.bids;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 400)(random)));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    // Reports the writer sent before it died are still in the pipe.
    while (read(pipeEnds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
        int& bids = reported[report.number];
        bids = std::max(bids, report.bids);
    }
    close(pipeEnds[0]);

    const auto file = folder / "Gavelon.db";
    EXPECT_EQ(test::QueryRows(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    CItemTbl items;
    CSettingTbl settings;
    ASSERT_FALSE(OpenDatabase(folder.Path(), items, settings).CanNotCreate);
    ASSERT_TRUE(items.IsOpen());
    for (const auto& [number, bids] : reported) {
        items.SetFilter(ItemNumberFilter(std::to_wstring(number)).value());
        ASSERT_TRUE(items.Requery());
        ASSERT_EQ(items.m_nRowCount, 1) << "item " << number;
        // A later write may have finished without being reported, never an earlier one lost.
        EXPECT_GE(items.NumberOfBids, bids) << "item " << number;
    }
}

}  // namespace
}  // namespace gavelon
