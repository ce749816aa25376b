#include "ui/detail/DetailPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace gavelon {

namespace {

constexpr int SampleRowsMeasured = 50;

}  // namespace
namespace {

constexpr int FactsWidth = 340;

}  // namespace

DetailPane::DetailPane(QWidget* parent)
    : QWidget(parent),
      m_pages(new QStackedWidget(this)),
      m_hint(new QLabel(tr("Select an auction to see its facts and price history."), m_pages)),
      m_item(new QWidget(m_pages)),
      m_facts(new ItemFactsView()),
      m_photo(new PhotoView()),
      m_choices(new ItemChoicesFields()),
      m_sold(new SoldPricesView()),
      m_samples(new HistorySamplesModel(this)),
      m_history(new QSplitter(Qt::Vertical)),
      m_table(new QTableView()),
      m_tabs(new QTabWidget()) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setEnabled(false);
    m_pages->addWidget(m_hint);
    m_pages->addWidget(m_item);

    m_table->setModel(m_samples);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Columns fit the rows in view and a few more: measuring years of samples would hold up
    // every selection.
    m_table->horizontalHeader()->setResizeContentsPrecision(SampleRowsMeasured);
    m_history->setChildrenCollapsible(false);
    m_history->addWidget(m_table);
    // The facts and choices take a column of their own width, scrolled when the pane is low;
    // the item's history or what such items sold for the rest.
    auto* factsColumn = new QWidget();
    auto* factsLayout = new QVBoxLayout(factsColumn);
    factsLayout->setContentsMargins(0, 0, 0, 0);
    factsLayout->addWidget(m_facts);
    factsLayout->addWidget(m_choices);
    factsLayout->addStretch(1);
    auto* factsScroll = new QScrollArea();
    factsScroll->setWidget(factsColumn);
    factsScroll->setWidgetResizable(true);
    factsScroll->setFrameShape(QFrame::NoFrame);
    factsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that came and went would leave the column laid out for the width without
    // it, its right edge cut off under the bar.
    factsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    factsScroll->setFixedWidth(FactsWidth);
    auto* itemLayout = new QHBoxLayout(m_item);
    itemLayout->setContentsMargins(4, 4, 4, 4);
    itemLayout->addWidget(factsScroll);
    itemLayout->addWidget(m_photo);
    m_tabs->addTab(m_history, tr("Price history"));
    m_tabs->addTab(m_sold, tr("Sold prices"));
    itemLayout->addWidget(m_tabs, 1);
    m_item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pages->setCurrentWidget(m_hint);
}

void DetailPane::ShowNothing() {
    m_samples->SetSamples({});
    ShowPage(m_hint);
}

void DetailPane::ShowPage(QWidget* page) {
    if (m_pages->currentWidget() == page) {
        return;
    }
    // The item's page asks for room only while it shows, so that the hint may stay low.
    m_item->setSizePolicy(page == m_item ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                          page == m_item ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    m_pages->setCurrentWidget(page);
    emit ItemShownChanged(page == m_item);
}

int DetailPane::HintHeight() const {
    return m_hint->sizeHint().height() + 2 * fontMetrics().height();
}

void DetailPane::Show(const AuctionItem& item, std::vector<PriceSample> samples) {
    const std::optional<PriceSample> last =
        samples.empty() ? std::nullopt : std::optional<PriceSample>(samples.back());
    m_facts->Show(item, last);
    Chart().Plot(samples, item.TimeInSeconds);
    m_samples->SetSamples(std::move(samples));
    m_table->resizeColumnsToContents();
    // The newest read first in view.
    m_table->scrollToBottom();
    ShowPage(m_item);
}

HistoryChart& DetailPane::Chart() {
    // Made when the first item shows: a list looked at only in the grid loads no chart.
    if (m_chart == nullptr) {
        m_chart = new HistoryChart();
        m_history->insertWidget(0, m_chart);
        m_history->setStretchFactor(0, 2);
        m_history->setStretchFactor(1, 1);
        m_history->setSizes({2 * FactsWidth, FactsWidth});
    }
    return *m_chart;
}

bool DetailPane::ShowsItem() const {
    return m_pages->currentWidget() == m_item;
}

}  // namespace gavelon
