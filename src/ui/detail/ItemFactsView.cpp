/*
 * Shows one item's facts as a form of titled labels whose text can be selected. The constructor
 * makes a label for each title, and Set and Text later find it by its Fact value. Show rewrites
 * the labels on each call, taking names and times from the row's cells, amounts from the grid's
 * CellText, and the remaining words from the helpers for bids, results and sources.
 */
#include "ui/detail/ItemFactsView.h"

#include <array>

#include "core/list/RowHealth.h"
#include "core/list/RowTexts.h"
#include "ui/detail/FactWords.h"
#include "ui/list/RowTexts.h"
#include "ui/window/LocalTimeText.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

// In the order of Fact: the constructor builds the rows from this list, so a title out of place
// would stand beside another fact's value.
constexpr std::array<const char*, ItemFactsView::FactCount> Titles{
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Name"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Item number"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Site"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Seller"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Current bid"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Bids"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Buy It Now"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Shipping"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Ends"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Result"),
    QT_TRANSLATE_NOOP("gavelon::ItemFactsView", "Last read"),
};

}  // namespace

ItemFactsView::ItemFactsView(QWidget* parent) : QWidget(parent), m_form(new QFormLayout(this)) {
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setLabelAlignment(Qt::AlignRight);
    for (const char* title : Titles) {
        auto* value = new QLabel(this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        // A wrapped label asks for a width of its own liking, wider than the facts' column:
        // it takes the column's width instead and wraps to it.
        QSizePolicy fits(QSizePolicy::Ignored, QSizePolicy::Preferred);
        fits.setHeightForWidth(true);
        value->setSizePolicy(fits);
        m_form->addRow(tr("%1:").arg(tr(title)), value);
        // Labels are kept in row order, which makes a Fact both the index here and the row number
        // in the form.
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
    const bool neverRead = IsNeverRead(item);
    // As in the grid: nothing that could pass for a fact before the first read.
    if (neverRead) {
        // Done before the first label is set, so that later reads of these cells find NoFactText
        // too.
        for (int column = ItemNameColumn; column < TimeLeftColumn; ++column) {
            cells[column].Text = NoFactText;
        }
    }
    // eBay's own words (name, seller, end time) pass as they are.
    const auto cell = [&cells](int column) { return FromWide(cells[column].Text); };
    Set(Name, FromWide(cells[ItemNameColumn].Text));
    // Number and site come from the item itself and not from the cells, so they show even before
    // the first read.
    Set(Number, FromWide(item.eBayItemNumber));
    Set(Site, FromWide(item.Domain));
    const QString reputation = cell(SellerReputationColumn);
    // A seller "abc" with reputation "120" becomes "abc (120)". Both texts go into one arg call,
    // so a "%2" within the name is not taken for a place marker.
    Set(Seller, reputation.isEmpty() ? FromWide(cells[SellerColumn].Text)
                                     : QStringLiteral("%1 (%2)").arg(
                                           FromWide(cells[SellerColumn].Text), reputation));
    // CellText takes a whole record, so empty choices stand in for the user's; both locals must
    // outlive the calls to amount below.
    const ItemChoices none;
    RowRecord record;
    record.Facts = &item;
    record.Choices = &none;
    record.NoFacts = neverRead;
    const auto amount = [&](int column) { return CellText(record, column); };
    Set(CurrentBid, amount(BidColumn));
    // The count is a plain number in the item, so the unread case has to be caught here.
    Set(Bids, neverRead ? FromWide(NoFactText) : BidCountWords(item.NumberOfBids));
    Set(BuyItNow, amount(BuyItNowColumn));
    Set(Shipping, amount(ShippingColumn));
    // eBay's words, and the same instant on this computer's clock.
    Set(Ends, item.TimeInSeconds > 0
                  ? tr("%1 \u2014 %2 (local time)")
                        .arg(cell(EndTimeColumn), LocalTimeText(item.TimeInSeconds))
                  : cell(EndTimeColumn));
    const QString result = ResultWords(item.Result);
    Set(Result, result);
    // The row is addressed by the Fact value: Result is 9, the tenth row. It comes back when an
    // item with a result is shown.
    m_form->setRowVisible(Result, !result.isEmpty());
    QString lastRead;
    if (item.LastReadTime > 0) {
        const QString when = LocalTimeText(item.LastReadTime);
        const QString source = last ? SampleSourceWords(last->Source) : QString();
        lastRead = source.isEmpty() ? tr("%1 (local time)").arg(when)
                                    : tr("%1 (local time), from the %2").arg(when, source);
    }
    // Set even when empty, or the time of the item shown before would stay.
    Set(LastRead, lastRead);
}

}  // namespace gavelon
