#pragma once

#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

#include <vector>

#include "base/AuctionItem.h"
#include "core/history/PriceHistory.h"
#include "ui/detail/HistoryChart.h"
#include "ui/detail/HistorySamplesModel.h"
#include "ui/detail/ItemChoicesFields.h"
#include "ui/detail/ItemFactsView.h"
#include "ui/detail/PhotoView.h"
#include "ui/detail/SoldPricesView.h"

namespace gavelon {

// Below the grid: the chosen item's facts and the user's maximum and note for it, its photo,
// and two tabs: its bid over time and its samples, and what such items sold for. A short hint
// when no item is chosen.
class DetailPane : public QWidget {
    Q_OBJECT

public:
    explicit DetailPane(QWidget* parent = nullptr);

    void ShowNothing();
    void Show(const AuctionItem& item, std::vector<PriceSample> samples);
    // Whether an item shows, rather than the hint.
    bool ShowsItem() const;

    const QLabel& Hint() const { return *m_hint; }
    const ItemFactsView& Facts() const { return *m_facts; }
    PhotoView& Photo() { return *m_photo; }
    ItemChoicesFields& Choices() { return *m_choices; }
    SoldPricesView& Sold() { return *m_sold; }
    // The tabs of the price history and of the sold prices.
    QTabWidget& Tabs() { return *m_tabs; }
    // The plot of the item's bid, made when it is first needed.
    HistoryChart& Chart();
    const HistorySamplesModel& Samples() const { return *m_samples; }
    // The least height that shows the hint.
    int HintHeight() const;

signals:
    // The pane went from the hint to an item or back.
    void ItemShownChanged(bool showsItem);

private:
    void ShowPage(QWidget* page);

    QStackedWidget* m_pages = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_item = nullptr;
    ItemFactsView* m_facts = nullptr;
    PhotoView* m_photo = nullptr;
    ItemChoicesFields* m_choices = nullptr;
    SoldPricesView* m_sold = nullptr;
    HistoryChart* m_chart = nullptr;
    HistorySamplesModel* m_samples = nullptr;
    QSplitter* m_history = nullptr;
    QTableView* m_table = nullptr;
    QTabWidget* m_tabs = nullptr;
};

}  // namespace gavelon
