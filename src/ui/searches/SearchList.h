#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <vector>

#include "base/AuctionSearch.h"

namespace gavelon {

// The saved searches, below the groups, each with its count of new matches. Hidden while
// there are none.
class SearchList : public QWidget {
    Q_OBJECT

public:
    explicit SearchList(QWidget* parent = nullptr);

    void Show(const std::vector<SavedSearch>& searches);
    QListWidget& Entries() { return *m_entries; }
    // "Lamps (3 new)", or the name alone.
    static QString EntryText(const SavedSearch& search);

signals:
    void OpenRequested(int searchId);
    void RunRequested(int searchId);
    void SoldPricesRequested(int searchId);
    void DeleteRequested(int searchId);
    void AutoAddChanged(int searchId, bool on);

private:
    void ShowEntryMenu(const QPoint& position);

    QLabel* m_title = nullptr;
    QListWidget* m_entries = nullptr;
    std::vector<SavedSearch> m_shown;
};

}  // namespace gavelon
