#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "core/history/PriceHistory.h"

namespace gavelon {

// An item's samples as a table, oldest first: when each was read and seen until (local
// time), where from, and what it found.
class HistorySamplesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum SampleColumn {
        SampleReadColumn,
        SampleSeenUntilColumn,
        SampleSourceColumn,
        SampleBidColumn,
        SampleBidsColumn,
        SampleBuyItNowColumn,
        SampleShippingColumn,
        SampleReserveColumn,
        SampleQuantityColumn,
        SampleColumnCount
    };

    explicit HistorySamplesModel(QObject* parent = nullptr);

    void SetSamples(std::vector<PriceSample> samples);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString Text(const PriceSample& sample, int column) const;

    std::vector<PriceSample> m_samples;
};

}  // namespace gavelon
