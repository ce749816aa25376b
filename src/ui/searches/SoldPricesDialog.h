#pragma once

#include <QDialog>
#include <QString>

#include "base/AuctionSearch.h"
#include "ui/detail/SoldPricesView.h"

namespace gavelon {

// What a search's words sold for on its site: the detail pane's view of sold prices, for the
// Find dialog's words or a saved search, asked again each time it shows.
class SoldPricesDialog : public QDialog {
    Q_OBJECT

public:
    SoldPricesDialog(QWidget* parent, SoldPricesView::Asker asker);
    ~SoldPricesDialog() override;

    // `name`: what the title calls the search.
    void ShowSearch(const SearchQuery& query, const QString& name);
    SoldPricesView& View() { return *m_view; }

private:
    SoldPricesView* m_view;
};

}  // namespace gavelon
