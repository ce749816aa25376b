#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

#include "base/SoldListing.h"

namespace gavelon {

// The listings of a sold-prices answer as a table, the newest day first (those without a day
// last): the day each ended, its title, price, shipping, bids, and whether it sold.
class SoldListingsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum ListingColumn {
        DayColumn,
        TitleColumn,
        PriceColumn,
        ShippingColumn,
        BidsColumn,
        ResultColumn,
        ListingColumnCount
    };

    explicit SoldListingsModel(QObject* parent = nullptr);

    void SetListings(std::vector<SoldListing> listings);
    // The listing a row shows; null past the rows.
    const SoldListing* ListingAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString Text(const SoldListing& listing, int column) const;

    std::vector<SoldListing> m_listings;
};

}  // namespace gavelon
