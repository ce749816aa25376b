#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include <vector>

#include "ui/detail/HistorySamplesModel.h"

namespace gavelon {
namespace {

PriceSample Sample(std::int64_t readTime, double bid, int bids) {
    PriceSample sample;
    sample.ReadTime = readTime;
    sample.SeenUntil = readTime + 60;
    sample.Source = SampleSource::Page;
    sample.CurrentBid = bid;
    sample.CurrencyUnit = L"$";
    sample.NumberOfBids = bids;
    return sample;
}

// Qt's own checks of the model's answers while its samples are filled, replaced and emptied, as
// the detail pane does when another item is chosen.
TEST(HistorySamplesModelTest, KeepsQtsModelRulesAsItsSamplesChange) {
    HistorySamplesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const std::int64_t start = 1'798'000'000;
    model.SetSamples({Sample(start, 10.0, 1), Sample(start + 600, 12.5, 2)});
    EXPECT_EQ(model.rowCount(), 2);
    model.SetSamples(
        {Sample(start, 3.0, 0), Sample(start + 60, 4.0, 1), Sample(start + 120, 5.0, 2)});
    EXPECT_EQ(model.rowCount(), 3);
    model.SetSamples({});
    EXPECT_EQ(model.rowCount(), 0);
    for (int column = 0; column < model.columnCount(); ++column) {
        EXPECT_FALSE(
            model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
    }
}

}  // namespace
}  // namespace gavelon
