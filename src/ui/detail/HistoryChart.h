#pragma once

#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPointF>
#include <QString>
#include <QValueAxis>

#include <cstdint>
#include <vector>

#include "core/history/PriceHistory.h"

namespace gavelon {

// The points of a step line through the samples' values: each value holds from its read
// until it was last seen, and until the next read changes it. x is milliseconds since 1970.
std::vector<QPointF> StepPoints(const std::vector<PriceSample>& samples,
                                double (*value)(const PriceSample&));
// At most the first and last point of each of `columns` equal spans of time, in order.
std::vector<QPointF> ThinnedSteps(std::vector<QPointF> points, std::size_t columns);

// The time labels' format for a span of `seconds` shown with `ticks` labels: each label
// differs from the next one.
QString TimeLabelFormat(std::int64_t seconds, int ticks);

// The bid over time as a step line, the number of bids on an axis of its own, and the end as
// a vertical line; times in this computer's time zone. The time axis spans the samples, and
// reaches the end only when the end is near, so that a long-running item's reads are not
// squeezed to one side. The wheel zooms in and out about the pointer, a drag zooms to the span
// dragged across, and a double click shows the whole again. The colours follow the palette.
class HistoryChart : public QChartView {
    Q_OBJECT

public:
    explicit HistoryChart(QWidget* parent = nullptr);

    // `endInstant` is 0 when the end is not known. Only the samples in the latest sample's
    // currency are drawn.
    void Plot(const std::vector<PriceSample>& samples, std::int64_t endInstant);
    // What the chart says when earlier samples were in other currencies; empty when none were.
    const QString& CurrencyNote() const { return m_currencyNote; }

    const QLineSeries& BidLine() const { return *m_bid; }
    const QLineSeries& BidsLine() const { return *m_bids; }
    const QLineSeries& EndLine() const { return *m_end; }
    const QDateTimeAxis& TimeAxis() const { return *m_time; }
    const QValueAxis& BidAxis() const { return *m_bidAxis; }
    const QValueAxis& BidsAxis() const { return *m_bidsAxis; }

    // Shows `factor` times the span shown (below 1 zooms in), keeping the time at `x` (a
    // fraction of the plot's width from its left) in place.
    void ZoomTime(qreal factor, qreal x = 0.5);
    // Back to the whole plot.
    void ShowWhole();

protected:
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FollowPalette();
    void ShowTimeSpan(qreal fromMs, qreal toMs);

    QLineSeries* m_bid = nullptr;
    QLineSeries* m_bids = nullptr;
    QLineSeries* m_end = nullptr;
    QDateTimeAxis* m_time = nullptr;
    QValueAxis* m_bidAxis = nullptr;
    QValueAxis* m_bidsAxis = nullptr;
    QString m_currencyNote;
    // The whole plot's time span, in milliseconds since 1970.
    qreal m_wholeFrom = 0;
    qreal m_wholeTo = 0;
};

}  // namespace gavelon
