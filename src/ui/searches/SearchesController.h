#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/list/WatchList.h"
#include "core/refresh/RefreshEngine.h"
#include "core/searches/SearchSchedule.h"
#include "ui/detail/SoldPricesView.h"
#include "ui/searches/FindAuctionsDialog.h"
#include "ui/searches/SearchList.h"
#include "ui/searches/SoldPricesDialog.h"
#include "ui/window/MainWindow.h"

namespace gavelon {

// Edit > Find Auctions and the saved searches below the groups: searches run on workers, their
// matches go on the list through the core, and saved ones run again on their own. What a
// search's words sold for is asked through `askSold`.
class SearchesController : public QObject {
    Q_OBJECT

public:
    SearchesController(MainWindow& window, WatchList& list, AuctionSearcher search,
                       BackgroundRunner runInBackground, WindowPoster postToWindow,
                       std::function<std::int64_t()> ebayNow, SoldPricesView::Asker askSold);

    // On the window's tick.
    void StartDueRuns() { m_schedule.StartDueRuns(); }
    void OpenFind();
    // Shows the saved search's query and runs it; its new matches are marked and then count as
    // seen.
    void OpenSaved(int searchId);
    FindAuctionsDialog& Dialog();
    SoldPricesDialog& SoldPrices();
    SearchList& Searches() { return *m_searchList; }

signals:
    // A listing of a search's sold prices was activated.
    void OpenListingRequested(const QString& address);

private:
    void RunInDialog(const SearchQuery& query, std::function<void(const FoundMatches&)> done);
    void Add(const std::vector<SearchMatch>& matches, int groupId);
    void Save(const SavedSearch& search);
    void ShowSearches();
    void ShowSoldPrices(int searchId);

    MainWindow& m_window;
    WatchList& m_list;
    const AuctionSearcher m_search;
    const BackgroundRunner m_runInBackground;
    const WindowPoster m_postToWindow;
    const std::function<std::int64_t()> m_ebayNow;
    const SoldPricesView::Asker m_askSold;
    SearchSchedule m_schedule;
    SearchList* m_searchList = nullptr;  // owned by the group list
    std::unique_ptr<FindAuctionsDialog> m_dialog;
    std::unique_ptr<SoldPricesDialog> m_soldDialog;
};

}  // namespace gavelon
