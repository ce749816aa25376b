/*
 * Shows the facts of one auction as a form of titled, selectable texts. The constructor makes one
 * row per title, and Show fills them from the grid's row cells, the item itself and the last
 * sample. A Fact's number serves as index into the titles, the labels and the form's rows at once,
 * so all three must keep the same order.
 */
#include "ui/ItemFactsView.h"

#include <array>

#include "core/ListingResult.h"
#include "core/RowHealth.h"
#include "core/RowTexts.h"
#include "core/SampleSourceText.h"
#include "ui/LocalTimeText.h"
#include "ui/QtText.h"

namespace gavelon {
namespace {

const std::array<QString, ItemFactsView::FactCount> Titles{
    QStringLiteral("Name"),       QStringLiteral("Item number"), QStringLiteral("Site"),
    QStringLiteral("Seller"),     QStringLiteral("Current bid"), QStringLiteral("Bids"),
    QStringLiteral("Buy It Now"), QStringLiteral("Shipping"),    QStringLiteral("Ends"),
    QStringLiteral("Result"),     QStringLiteral("Last read"),
};

}  // namespace

ItemFactsView::ItemFactsView(QWidget* parent) : QWidget(parent), m_form(new QFormLayout(this)) {
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setLabelAlignment(Qt::AlignRight);
    for (const QString& title : Titles) {
        auto* value = new QLabel(this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        m_form->addRow(title + QLatin1Char(':'), value);
        m_values.push_back(value);
    }
}

void ItemFactsView::Set(Fact fact, const QString& text) {
    m_values[static_cast<std::size_t>(fact)]->setText(text);
}

QString ItemFactsView::Text(Fact fact) const {
    return m_values[static_cast<std::size_t>(fact)]->text();
}

void ItemFactsView::Show(const AuctionItem& item, const std::optional<PriceSample>& last) {
    auto cells = MakeRowCells(item);
    // As in the grid: nothing that could pass for a fact before the first read.
    if (IsNeverRead(item)) {
        // Stops before TimeLeftColumn, so that column's text stays as it was made.
        for (int column = ItemNameColumn; column < TimeLeftColumn; ++column) {
            cells[column].Text = NoFactText;
        }
    }
    const auto cell = [&cells](int column) { return FromWide(cells[column].Text); };
    Set(Name, cell(ItemNameColumn));
    Set(Number, FromWide(item.eBayItemNumber));
    Set(Site, FromWide(item.Domain));
    const QString reputation = cell(SellerReputationColumn);
    // The two-argument form fills both places in one pass, so a seller name containing %2 stays as
    // it is.
    Set(Seller, reputation.isEmpty()
                    ? cell(SellerColumn)
                    : QStringLiteral("%1 (%2)").arg(cell(SellerColumn), reputation));
    Set(CurrentBid, cell(BidColumn));
    Set(Bids, cell(NumberOfBidsColumn));
    Set(BuyItNow, cell(BuyItNowColumn));
    Set(Shipping, cell(ShippingColumn));
    // eBay's words, and the same instant on this computer's clock.
    Set(Ends, item.TimeInSeconds > 0
                  ? QStringLiteral("%1 \u2014 %2 (local time)")
                        .arg(cell(EndTimeColumn), LocalTimeText(item.TimeInSeconds))
                  : cell(EndTimeColumn));
    const std::optional<std::wstring_view> result = ResultText(item.Result);
    Set(Result, result ? FromWide(*result) : QString());
    // Without a result the whole row goes, title included, and a later item with one brings it
    // back.
    m_form->setRowVisible(Result, result.has_value());
    QString lastRead;
    // The text stays empty for an item without a read time. The source is added only when a last
    // sample is given and its source has a text.
    if (item.LastReadTime > 0) {
        lastRead = LocalTimeText(item.LastReadTime) + QStringLiteral(" (local time)");
        const QString source = last ? FromWide(SampleSourceText(last->Source)) : QString();
        if (!source.isEmpty()) {
            lastRead += QStringLiteral(", from the ") + source;
        }
    }
    Set(LastRead, lastRead);
}

}  // namespace gavelon
