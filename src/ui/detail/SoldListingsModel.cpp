/*
 * Presents sold-price listings as a table, sorted once when they are set. SetListings orders its
 * own copy and swaps it in during a model reset, so a row number is also an index into m_listings
 * until the next call. ListingAt turns a row into its listing for data as well as for outside
 * callers, and Text makes the words of each cell.
 */
#include "ui/detail/SoldListingsModel.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

#include "ui/window/QtText.h"

namespace gavelon {
namespace {

// A negative amount gives an empty text, while 0 is written out. In an English locale 12.5 in
// "USD" becomes "12.50 USD".
QString Money(double amount, const std::wstring& currency) {
    if (amount < 0) {
        return {};
    }
    return QLocale().toString(amount, 'f', 2) + u' ' + FromWide(currency);
}

}  // namespace

SoldListingsModel::SoldListingsModel(QObject* parent) : QAbstractTableModel(parent) {}

void SoldListingsModel::SetListings(std::vector<SoldListing> listings) {
    // Stable: listings of one day keep the page's order.
    std::stable_sort(
        listings.begin(), listings.end(),
        [](const SoldListing& a, const SoldListing& b) { return a.EndedOn > b.EndedOn; });
    // Sorting is finished by now, so the old rows stay valid for views right up to the swap.
    beginResetModel();
    m_listings = std::move(listings);
    endResetModel();
}

const SoldListing* SoldListingsModel::ListingAt(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_listings.size()
               ? &m_listings[static_cast<std::size_t>(row)]
               : nullptr;
}

int SoldListingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_listings.size());
}

int SoldListingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ListingColumnCount;
}

QString SoldListingsModel::Text(const SoldListing& listing, int column) const {
    switch (column) {
        case DayColumn:
            // The date is built only from a known day; the others leave the cell empty.
            return listing.EndedOn.Known()
                       ? QLocale().toString(QDate(listing.EndedOn.Year, listing.EndedOn.Month,
                                                  listing.EndedOn.Day),
                                            QLocale::ShortFormat)
                       : QString();
        case TitleColumn:
            return FromWide(listing.Title);
        case PriceColumn:
            return Money(listing.Price, listing.Currency);
        case ShippingColumn:
            // Exactly 0 reads as free; a negative cost goes on to Money, which leaves the cell
            // blank.
            return listing.Shipping == 0 ? tr("free") : Money(listing.Shipping, listing.Currency);
        case BidsColumn:
            // A negative count is left blank, but 0 bids shows as a number.
            return listing.Bids < 0 ? QString() : QLocale().toString(listing.Bids);
        case ResultColumn:
            return listing.Sold ? tr("sold") : tr("not sold");
        default:
            return {};
    }
}

QVariant SoldListingsModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1, for which ListingAt returns null, so this one test covers both
    // bad indexes and rows past the end.
    const SoldListing* listing = ListingAt(index.row());
    if (listing == nullptr) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return Text(*listing, index.column());
    }
    // Gives the whole title even where the column is too narrow for it.
    if (role == Qt::ToolTipRole && index.column() == TitleColumn) {
        return FromWide(listing->Title);
    }
    // Covers price, shipping and bids, and relies on those three standing together in
    // ListingColumn.
    if (role == Qt::TextAlignmentRole && index.column() >= PriceColumn &&
        index.column() <= BidsColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant SoldListingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row numbers and the other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case DayColumn:
            return tr("Ended");
        case TitleColumn:
            return tr("Title");
        case PriceColumn:
            return tr("Price");
        case ShippingColumn:
            return tr("Shipping");
        case BidsColumn:
            return tr("Bids");
        case ResultColumn:
            return tr("Result");
        default:
            return {};
    }
}

}  // namespace gavelon
