#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/AuctionSearch.h"
#include "base/ItemChoices.h"
#include "core/searches/FoundMatches.h"

namespace gavelon {

// Edit > Find Auctions: the words, site, highest price, latest end and kind of listing to look
// for; the matches with their bid, bids, time left and seller; Add and Add All put them on the
// list (into the group chosen where the list has groups); Save Search keeps the search; Sold
// Prices asks what such listings went for.
class FindAuctionsDialog : public QDialog {
    Q_OBJECT

public:
    // Runs a search in the background; `done` is called on the window's thread.
    using Searcher =
        std::function<void(const SearchQuery&, std::function<void(const FoundMatches&)> done)>;

    FindAuctionsDialog(QWidget* parent, Searcher search, std::function<std::int64_t()> ebayNow);

    void SetGroups(const std::vector<ItemGroup>& groups);
    void SetQuery(const SearchQuery& query);
    SearchQuery Query() const;
    // Asks eBay; the matches replace the shown ones when they come.
    void StartSearch();
    // `fresh`: the item numbers to mark as not seen before.
    void ShowFound(const FoundMatches& found, const std::set<std::wstring>& fresh = {});
    const std::vector<SearchMatch>& Matches() const { return m_matches; }
    // What adding or saving did, in the dialog's status line.
    void Tell(const QString& text);

    QLineEdit& Keywords() { return *m_keywords; }
    QTableWidget& Results() { return *m_results; }
    QPushButton& SearchButton() { return *m_searchButton; }
    QPushButton& SoldPricesButton() { return *m_soldButton; }
    QPushButton& AddButton() { return *m_add; }
    QPushButton& AddAllButton() { return *m_addAll; }
    QPushButton& SaveButton() { return *m_save; }
    QCheckBox& AutoAddBox() { return *m_autoAdd; }

signals:
    void AddRequested(const std::vector<SearchMatch>& matches, int groupId);
    void SaveRequested(const SavedSearch& search);
    void SoldPricesRequested(const SearchQuery& query);

private:
    void BuildForm();
    void BuildResults();
    void AddChosen(bool all);
    void AskNameAndSave();
    int ChosenGroup() const;

    Searcher m_search;
    std::function<std::int64_t()> m_ebayNow;
    std::vector<SearchMatch> m_matches;
    // Answers to an earlier search are dropped.
    std::uint64_t m_searchNumber = 0;

    QLineEdit* m_keywords = nullptr;
    QComboBox* m_site = nullptr;
    QDoubleSpinBox* m_maxPrice = nullptr;
    QSpinBox* m_endingWithin = nullptr;
    QCheckBox* m_auctionsOnly = nullptr;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_soldButton = nullptr;
    QTableWidget* m_results = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_groupLabel = nullptr;
    QComboBox* m_group = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_addAll = nullptr;
    QCheckBox* m_autoAdd = nullptr;
    QPushButton* m_save = nullptr;
};

}  // namespace gavelon
