/*
 * Ties the search dialog, the list of saved searches and the sold prices dialog to the WatchList,
 * which holds the saved searches. A search typed in the dialog and a saved one being opened both
 * go through RunInDialog, which works in the background and posts the answer back to the window;
 * runs that fall due are left to m_schedule. Edits go into m_list, whose listener redraws the
 * SearchList.
 */
#include "ui/searches/SearchesController.h"

#include <QPointer>
#include <QVBoxLayout>

#include "core/list/AddReport.h"
#include "ui/window/NoticeWords.h"
#include "ui/window/QtText.h"

namespace gavelon {

// The schedule is built from the members because the parameters have been moved from by then, so
// m_schedule must stay declared after them in the class.
SearchesController::SearchesController(MainWindow& window, WatchList& list, AuctionSearcher search,
                                       BackgroundRunner runInBackground, WindowPoster postToWindow,
                                       std::function<std::int64_t()> ebayNow,
                                       SoldPricesView::Asker askSold)
    : m_window(window),
      m_list(list),
      m_search(std::move(search)),
      m_runInBackground(std::move(runInBackground)),
      m_postToWindow(std::move(postToWindow)),
      m_ebayNow(std::move(ebayNow)),
      m_askSold(std::move(askSold)),
      m_schedule(list, m_search, m_runInBackground, m_postToWindow, m_ebayNow) {
    m_searchList = new SearchList(&window.Groups());
    static_cast<QVBoxLayout*>(window.Groups().layout())->addWidget(m_searchList);
    connect(&window, &MainWindow::FindAuctionsRequested, this, &SearchesController::OpenFind);
    connect(m_searchList, &SearchList::OpenRequested, this, &SearchesController::OpenSaved);
    connect(m_searchList, &SearchList::RunRequested, this,
            [this](int searchId) { m_schedule.RunNow(searchId); });
    connect(m_searchList, &SearchList::SoldPricesRequested, this,
            &SearchesController::ShowSoldPrices);
    connect(m_searchList, &SearchList::DeleteRequested, this,
            [this](int searchId) { m_list.DeleteSearch(searchId); });
    connect(m_searchList, &SearchList::AutoAddChanged, this, [this](int searchId, bool on) {
        // The search is looked up by id and may be gone, in which case nothing changes. The edit
        // is made on a copy and handed back through SaveSearch.
        if (const SavedSearch* kept = m_list.Searches().Find(searchId)) {
            SavedSearch changed = *kept;
            changed.AutoAdd = on;
            m_list.SaveSearch(changed);
        }
    });
    m_list.SetSearchesListener([this] { ShowSearches(); });
    // Shows the searches the list already holds, without waiting for the listener's first call.
    ShowSearches();
}

void SearchesController::ShowSearches() {
    m_searchList->Show(m_list.Searches().All());
}

FindAuctionsDialog& SearchesController::Dialog() {
    // Signals are connected just once, when the dialog is made; doing it on later calls would add
    // or save things twice. The groups below are set on each call, so the box follows the list.
    if (!m_dialog) {
        m_dialog = std::make_unique<FindAuctionsDialog>(
            &m_window,
            [this](const SearchQuery& query, std::function<void(const FoundMatches&)> done) {
                RunInDialog(query, std::move(done));
            },
            m_ebayNow);
        connect(m_dialog.get(), &FindAuctionsDialog::AddRequested, this, &SearchesController::Add);
        connect(m_dialog.get(), &FindAuctionsDialog::SaveRequested, this,
                &SearchesController::Save);
        connect(m_dialog.get(), &FindAuctionsDialog::SoldPricesRequested, this,
                [this](const SearchQuery& query) {
                    SoldPrices().ShowSearch(query, FromWide(query.Keywords));
                });
    }
    m_dialog->SetGroups(m_list.Groups().All());
    return *m_dialog;
}

SoldPricesDialog& SearchesController::SoldPrices() {
    if (!m_soldDialog) {
        m_soldDialog = std::make_unique<SoldPricesDialog>(&m_window, m_askSold);
        connect(&m_soldDialog->View(), &SoldPricesView::OpenListingRequested, this,
                &SearchesController::OpenListingRequested);
    }
    return *m_soldDialog;
}

void SearchesController::ShowSoldPrices(int searchId) {
    if (const SavedSearch* search = m_list.Searches().Find(searchId)) {
        SoldPrices().ShowSearch(search->Query, FromWide(search->Name));
    }
}

void SearchesController::OpenFind() {
    FindAuctionsDialog& dialog = Dialog();
    // OpenSaved may have left a search's name in the title. The form and matches from the last use
    // stay.
    dialog.setWindowTitle(tr("Find Auctions"));
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.Keywords().setFocus();
}

void SearchesController::RunInDialog(const SearchQuery& query,
                                     std::function<void(const FoundMatches&)> done) {
    // The worker gets copies and no `this`, so it reads no controller member off the window's
    // thread. It carries `done` along but leaves calling it to the posted function.
    m_runInBackground([query, find = m_search, post = m_postToWindow, done = std::move(done)] {
        FoundMatches found = find(query);
        post([done, found = std::move(found)] { done(found); });
    });
}

void SearchesController::OpenSaved(int searchId) {
    const SavedSearch* search = m_list.Searches().Find(searchId);
    if (search == nullptr) {
        return;
    }
    FindAuctionsDialog& dialog = Dialog();
    dialog.setWindowTitle(tr("Find Auctions: %1").arg(FromWide(search->Name)));
    dialog.SetQuery(search->Query);
    dialog.Tell(tr("Searching..."));
    dialog.show();
    dialog.raise();
    // The order matters here: the matches are taken first, so that NewMatches and Seen include
    // this run, then the new ones are marked, and the search counts as viewed last. A failed run
    // gives the list nothing.
    RunInDialog(search->Query, [this, searchId, dialog = QPointer<FindAuctionsDialog>(&dialog)](
                                   const FoundMatches& found) {
        if (found.Outcome == SearchOutcome::Found) {
            m_list.TakeSearchMatches(searchId, found.Matches, m_ebayNow());
        }
        // Looked up again by id, since the search may have been deleted or moved while the run was
        // under way.
        const SavedSearch* search = m_list.Searches().Find(searchId);
        std::set<std::wstring> fresh;
        if (search != nullptr) {
            // Seen is kept in the order found: the newest unviewed ones are at its end.
            const auto count = std::min<std::size_t>(static_cast<std::size_t>(search->NewMatches),
                                                     search->Seen.size());
            // With ten numbers in Seen and NewMatches at 3, the last three are fresh. The limit
            // above keeps the start inside Seen: NewMatches at 12 would take all ten.
            fresh.insert(search->Seen.end() - static_cast<std::ptrdiff_t>(count),
                         search->Seen.end());
        }
        if (dialog) {
            dialog->ShowFound(found, fresh);
        }
        m_list.MarkSearchViewed(searchId);
    });
}

void SearchesController::Add(const std::vector<SearchMatch>& matches, int groupId) {
    Dialog().Tell(AddReportWords(m_list.AddMatches(matches, groupId, Dialog().Query().Site)));
}

void SearchesController::Save(const SavedSearch& search) {
    // Null means the search was not kept, and the status line then stays as it was.
    if (m_list.SaveSearch(search) != nullptr) {
        Dialog().Tell(
            tr("Saved as \"%1\"; it runs again every half hour.").arg(FromWide(search.Name)));
    }
}

}  // namespace gavelon
