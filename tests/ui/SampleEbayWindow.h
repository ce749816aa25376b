#pragma once

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RecordingOpener.h"
#include "SampleEbayProxy.h"
#include "SampleItems.h"
#include "core/photo/KeptPhotos.h"
#include "core/refresh/ItemReader.h"
#include "core/refresh/ItemRefresh.h"
#include "core/searches/AuctionFinder.h"
#include "core/sold/SoldPricesOnFile.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/window/WatchListWindow.h"

// The whole program on the sample eBay: real page reading through the HTTP agent (by way of
// http_proxy), the real database in a folder of its own on its own thread, the window
// offscreen.
namespace gavelon::testing {

class SampleEbayWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::int64_t EndOf(const char* number) const {
        return sample::ItemEndTime(*sample::FindSampleItem(number), m_proxy.StartTime());
    }

    // A window on the test's folder whose eBay clock reads `now` until moved on with m_now.
    // With `reader`, reads, searches and the API budget go through it, as in the program.
    std::unique_ptr<WatchListWindow> Open(std::int64_t now, int width = 1100,
                                          std::shared_ptr<ItemReader> reader = nullptr) {
        m_now = now;
        WatchListSources sources;
        const std::filesystem::path folder = m_folder.path().toStdString();
        sources.Store = std::make_unique<BackgroundWatchListStore>(
            std::make_unique<TableWatchListStore>([folder, sold = m_soldPrices, photos = m_photos](
                                                      CItemTbl& items, CSettingTbl& settings) {
                DatabaseStartup startup = OpenDatabase(folder, items, settings);
                if (sold && !startup.File.empty() && !startup.Unreadable) {
                    sold->SetDatabase(startup.File.string());
                }
                if (photos && !startup.File.empty() && !startup.Unreadable) {
                    photos->SetDatabase(startup.File);
                }
                return startup;
            }));
        sources.SoldPrices = m_soldPrices;
        sources.Photos = m_photos;
        sources.EbayNow = [this] { return m_now; };
        // Without a reader of the test's, as the program reads without developer keys.
        if (!reader) {
            reader = std::make_shared<ItemReader>([this] { return m_now; });
        }
        sources.Refresh = [reader](AuctionItem& item, const SiteInfo& site) {
            return reader->Read(item, site);
        };
        sources.ApiBudget = [reader] { return reader->BudgetFigures(); };
        // Searches run on workers: they take eBay's time as it read at opening, never the
        // test's clock while the test moves it.
        sources.Searcher = [now, reader](const SearchQuery& query) {
            return FindAuctions(query, now, reader->Access());
        };
        sources.StartClockSync = [] {};
        auto opener = std::make_unique<RecordingOpener>();
        m_opener = opener.get();
        sources.Browser = std::move(opener);
        auto window = std::make_unique<WatchListWindow>(std::move(sources));
        window->Window().resize(width, 400);
        window->Start();
        EXPECT_TRUE(window->WaitUntilLoaded());
        return window;
    }

    // Types the number or address into the entry and presses Return; the read runs on.
    static void Enter(WatchListWindow& window, const char* text) {
        QLineEdit& entry = window.Window().Panel().ItemNumberEntry();
        entry.clear();
        QTest::keyClicks(&entry, QString::fromLatin1(text));
        QTest::keyClick(&entry, Qt::Key_Return);
    }

    static void Add(WatchListWindow& window, const char* text) {
        Enter(window, text);
        WaitForReads(window);
    }

    // Pages are read on worker threads; their results arrive as events.
    static void WaitForReads(WatchListWindow& window) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Logic().Engine().Busy(); }, 10000));
    }

    static WatchListGrid& Grid(WatchListWindow& window) { return window.Window().Panel().Grid(); }

    // Watch-list row `row` (1 on) as the grid shows it.
    static std::wstring Cell(WatchListWindow& window, int row, int column) {
        return Grid(window).ShownText(row - 1, column);
    }

    // Watch-list row `row` (1 on) as the grid's model holds it.
    static bool Failed(WatchListWindow& window, int row) {
        return Grid(window).Shown().IsFailed(row - 1);
    }

    static std::wstring ItemNumberTip(WatchListWindow& window, int row) {
        WatchListGrid& grid = Grid(window);
        return grid.ToolTipAt(grid.Shown().index(row - 1, ItemNumberColumn)).toStdWString();
    }

    SampleEbayProxy m_proxy;
    QTemporaryDir m_folder;
    RecordingOpener* m_opener = nullptr;
    std::int64_t m_now = 0;
    // What the detail pane asks for sold prices; nothing is asked when null.
    SoldPricesOnFile* m_soldPrices = nullptr;
    // Where the detail pane's photos are kept; none are shown when null.
    KeptPhotos* m_photos = nullptr;
};

}  // namespace gavelon::testing
