/*
 * Shows either a hint or one auction's facts, chart and table of reads, as two pages of one stack.
 * Show fills the three views from the same item and samples and then turns to the item page;
 * ShowNothing turns back to the hint. Which page is current is the sole record here of whether an
 * item is shown.
 */
#include "ui/DetailPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <optional>

namespace gavelon {

DetailPane::DetailPane(QWidget* parent)
    : QWidget(parent),
      m_pages(new QStackedWidget(this)),
      m_hint(new QLabel(QStringLiteral("Select an auction to see its facts and price history."),
                        m_pages)),
      m_item(new QWidget(m_pages)),
      m_facts(new ItemFactsView()),
      m_chart(new HistoryChart()),
      m_samples(new HistorySamplesModel(this)),
      m_table(new QTableView()) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pages);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setEnabled(false);
    m_pages->addWidget(m_hint);
    m_pages->addWidget(m_item);

    auto* factsScroll = new QScrollArea();
    // The scroll area takes ownership of the facts view, which was made without a parent.
    factsScroll->setWidget(m_facts);
    factsScroll->setWidgetResizable(true);
    factsScroll->setFrameShape(QFrame::NoFrame);
    m_table->setModel(m_samples);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    auto* history = new QSplitter(Qt::Vertical);
    history->addWidget(m_chart);
    history->addWidget(m_table);
    history->setStretchFactor(0, 3);
    history->setStretchFactor(1, 1);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(factsScroll);
    split->addWidget(history);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    auto* itemLayout = new QHBoxLayout(m_item);
    itemLayout->setContentsMargins(4, 4, 4, 4);
    itemLayout->addWidget(split);
    ShowNothing();
}

void DetailPane::ShowNothing() {
    // The facts and the chart keep their last content, hidden behind the hint until the next Show
    // overwrites it.
    m_samples->SetSamples({});
    m_pages->setCurrentWidget(m_hint);
}

void DetailPane::Show(const AuctionItem& item, std::vector<PriceSample> samples) {
    // Copied out now, because the samples are moved into the table's model below; the chart is
    // plotted before that move for the same reason.
    const std::optional<PriceSample> last =
        samples.empty() ? std::nullopt : std::optional<PriceSample>(samples.back());
    m_facts->Show(item, last);
    m_chart->Plot(samples, item.TimeInSeconds);
    m_samples->SetSamples(std::move(samples));
    m_table->resizeColumnsToContents();
    // The newest read first in view.
    m_table->scrollToBottom();
    m_pages->setCurrentWidget(m_item);
}

bool DetailPane::ShowsItem() const {
    return m_pages->currentWidget() == m_item;
}

}  // namespace gavelon
