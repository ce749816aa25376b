/*
 * Serves price samples to a Qt table view, one row per sample in the order they were given.
 * SetSamples swaps in a whole new vector inside a model reset; after that a view calls data, which
 * checks the index and passes the display role on to Text. Text words the sample's own columns
 * itself and sends the amounts through AmountOf, so that they read as they do in the grid.
 */
#include "ui/detail/HistorySamplesModel.h"

#include <array>

#include "ui/detail/FactWords.h"
#include "ui/list/RowTexts.h"
#include "ui/window/LocalTimeText.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

// In the order of SampleColumn, because headerData indexes this by section. A forgotten entry
// would still compile and leave a null pointer at the end. The macro only marks the texts for
// translation; tr looks them up when a header is asked for.
constexpr std::array<const char*, HistorySamplesModel::SampleColumnCount> Titles{
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Read (local time)"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Seen Until"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Source"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Bid"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Bids"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Buy It Now"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Shipping"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Reserve Met"),
    QT_TRANSLATE_NOOP("gavelon::HistorySamplesModel", "Quantity"),
};

// A sample's amount in the grid's `column`, written as the grid writes an item's.
QString AmountOf(const PriceSample& sample, int column) {
    // The record only points to these locals, so its text has to be made before they go out of
    // scope.
    AuctionItem facts;
    facts.CurrentBid = sample.CurrentBid;
    facts.CurrencyUnit = sample.CurrencyUnit;
    facts.BuyItNowPrice = sample.BuyItNowPrice;
    facts.Shipping = sample.Shipping;
    const ItemChoices none;
    RowRecord record;
    record.Facts = &facts;
    record.Choices = &none;
    return CellText(record, column);
}

}  // namespace

HistorySamplesModel::HistorySamplesModel(QObject* parent) : QAbstractTableModel(parent) {}

void HistorySamplesModel::SetSamples(std::vector<PriceSample> samples) {
    // The old rows must stay in place until the reset has begun, and the new ones be there before
    // it ends, when views ask for everything again.
    beginResetModel();
    m_samples = std::move(samples);
    endResetModel();
}

int HistorySamplesModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_samples.size());
}

int HistorySamplesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : SampleColumnCount;
}

QVariant HistorySamplesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const PriceSample& sample = m_samples[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return Text(sample, index.column());
    }
    // Numbers from the bid onwards line up on the right; the reserve is words and keeps the
    // default alignment.
    if (role == Qt::TextAlignmentRole && index.column() >= SampleBidColumn &&
        index.column() != SampleReserveColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QString HistorySamplesModel::Text(const PriceSample& sample, int column) const {
    switch (column) {
        case SampleReadColumn:
            return LocalTimeText(sample.ReadTime);
        case SampleSeenUntilColumn:
            // A sample read once was seen only then.
            return sample.SeenUntil > sample.ReadTime ? LocalTimeText(sample.SeenUntil) : QString();
        case SampleSourceColumn:
            return SampleSourceWords(sample.Source);
        case SampleBidsColumn:
            return BidCountWords(sample.NumberOfBids);
        case SampleReserveColumn:
            return ReserveWords(sample.ReserveMet);
        case SampleQuantityColumn:
            return QLocale().toString(sample.Quantity);
        default:
            break;
    }
    // The grid's column that writes each of the rest.
    static constexpr std::array<int, SampleColumnCount> GridColumns{
        -1, -1, -1, gavelon::BidColumn, -1, gavelon::BuyItNowColumn, gavelon::ShippingColumn,
        -1, -1};
    // The switch has dealt with the columns marked -1, so the bid, Buy It Now and shipping arrive
    // here: column 5, for example, gives the grid's BuyItNowColumn.
    const int gridColumn = GridColumns[static_cast<std::size_t>(column)];
    if (gridColumn < 0) {
        return QString();
    }
    return AmountOf(sample, gridColumn);
}

QVariant HistorySamplesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers go to the base class, which numbers them from 1.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= SampleColumnCount) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return tr(Titles[static_cast<std::size_t>(section)]);
}

}  // namespace gavelon
