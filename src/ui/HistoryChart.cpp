/*
 * Draws the price history of one auction: the bid and the bid count as step lines on separate
 * vertical axes, and the auction's end as an upright line. Plot turns the samples into step
 * corners with StepPoints, cuts them down with ThinnedSteps, hands them to the series and then
 * fits the axes to the same samples. The series and axes are made once in the constructor, and
 * each Plot replaces what they show.
 */
#include "ui/HistoryChart.h"

#include <QChart>
#include <QDateTime>
#include <QPen>
#include <QStringList>

#include <algorithm>

#include "ui/QtText.h"

namespace gavelon {
namespace {

// QDateTimeAxis places points by milliseconds since 1970, while the samples count seconds.
constexpr qreal MillisecondsPerSecond = 1000.0;
// A plot of one instant still spans some time, so that its point is not on the frame.
constexpr std::int64_t LoneSampleMargin = 3600;

qreal AxisTime(std::int64_t instant) {
    return static_cast<qreal>(instant) * MillisecondsPerSecond;
}

double BidOf(const PriceSample& sample) {
    return sample.CurrentBid;
}

double BidCountOf(const PriceSample& sample) {
    return sample.NumberOfBids;
}

// A plot is a few hundred pixels wide: more points than two per pixel column only cost
// painting time.
constexpr std::size_t PlotColumns = 800;

}  // namespace

// Keeps at most the first and last point of each of `columns` equal slices of the time span, so
// 800 columns leave at most 1600 points. The points must be in rising x order and `columns` at
// least 1.
std::vector<QPointF> ThinnedSteps(std::vector<QPointF> points, std::size_t columns) {
    if (points.size() <= 2 * columns) {
        return points;
    }
    const qreal left = points.front().x();
    // At least 1, so that points sharing one instant do not divide by zero.
    const qreal width = std::max<qreal>(points.back().x() - left, 1.0);
    std::vector<QPointF> thinned;
    thinned.reserve(2 * columns + 2);
    std::size_t bucket = columns;  // none yet
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The rightmost point can work out at `columns` itself, and min puts it into the last
        // column: with 800 columns, 800 becomes 799.
        const auto column = std::min(
            columns - 1,
            static_cast<std::size_t>((points[i].x() - left) / width * static_cast<qreal>(columns)));
        const bool lastOfColumn =
            i + 1 == points.size() ||
            std::min(columns - 1, static_cast<std::size_t>((points[i + 1].x() - left) / width *
                                                           static_cast<qreal>(columns))) != column;
        // A column's first and last point keep the steps' shape: bids only rise.
        if (column != bucket || lastOfColumn) {
            thinned.push_back(points[i]);
        }
        bucket = column;
    }
    return thinned;
}

// Gives up to three points a sample. A bid of 5 read at 100 s and seen until 160 s, then 7 read at
// 200 s, becomes (100000, 5), (160000, 5), (200000, 5), (200000, 7): level, then straight up.
std::vector<QPointF> StepPoints(const std::vector<PriceSample>& samples,
                                double (*value)(const PriceSample&)) {
    std::vector<QPointF> points;
    points.reserve(samples.size() * 3);
    for (const PriceSample& sample : samples) {
        const qreal read = AxisTime(sample.ReadTime);
        if (!points.empty()) {
            points.emplace_back(read, points.back().y());
        }
        points.emplace_back(read, value(sample));
        if (sample.SeenUntil > sample.ReadTime) {
            points.emplace_back(AxisTime(sample.SeenUntil), value(sample));
        }
    }
    return points;
}

// Made with its chart: setChart would leave the view's own first chart behind.
HistoryChart::HistoryChart(QWidget* parent) : QChartView(new QChart(), parent) {
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignTop);

    m_time = new QDateTimeAxis(chart);
    m_time->setFormat(QStringLiteral("d MMM HH:mm"));
    m_time->setTitleText(tr("Local time"));
    m_bidAxis = new QValueAxis(chart);
    m_bidAxis->setLabelFormat(QStringLiteral("%.2f"));
    m_bidsAxis = new QValueAxis(chart);
    m_bidsAxis->setLabelFormat(QStringLiteral("%d"));
    m_bidsAxis->setTitleText(tr("Bids"));
    chart->addAxis(m_time, Qt::AlignBottom);
    chart->addAxis(m_bidAxis, Qt::AlignLeft);
    chart->addAxis(m_bidsAxis, Qt::AlignRight);

    m_bid = new QLineSeries(chart);
    m_bid->setName(tr("Bid"));
    m_bids = new QLineSeries(chart);
    m_bids->setName(tr("Number of bids"));
    m_end = new QLineSeries(chart);
    m_end->setName(tr("End"));
    QPen bidPen(QColor(0, 90, 170));
    bidPen.setWidth(2);
    m_bid->setPen(bidPen);
    m_bids->setPen(QPen(QColor(120, 160, 90), 1, Qt::DotLine));
    m_end->setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
    // A series can attach only to an axis of the chart it is already in, so addSeries comes first.
    for (QLineSeries* series : {m_bid, m_bids, m_end}) {
        chart->addSeries(series);
        series->attachAxis(m_time);
    }
    m_bid->attachAxis(m_bidAxis);
    m_end->attachAxis(m_bidAxis);
    m_bids->attachAxis(m_bidsAxis);
    Plot({}, 0);
}

// Amounts in two currencies on one axis would read as a jump in price: only the samples in the
// latest one are drawn, and the chart says which others there were.
void HistoryChart::Plot(const std::vector<PriceSample>& all, std::int64_t endInstant) {
    std::vector<PriceSample> samples;
    QStringList others;
    if (!all.empty()) {
        const std::wstring& latest = all.back().CurrencyUnit;
        samples.reserve(all.size());
        for (const PriceSample& sample : all) {
            if (sample.CurrencyUnit == latest) {
                samples.push_back(sample);
            } else if (const QString other = FromWide(sample.CurrencyUnit);
                       !others.contains(other)) {
                others << other;
            }
        }
    }
    // When there are other currencies, `samples` is not empty: the last read matches its own
    // currency and was kept.
    m_currencyNote =
        others.isEmpty()
            ? QString()
            : tr("Only the reads in %1 are drawn; earlier reads were in %2.")
                  .arg(FromWide(samples.back().CurrencyUnit), others.join(QStringLiteral(", ")));
    chart()->setTitle(m_currencyNote);
    const std::vector<QPointF> bid = ThinnedSteps(StepPoints(samples, BidOf), PlotColumns);
    const std::vector<QPointF> bids = ThinnedSteps(StepPoints(samples, BidCountOf), PlotColumns);
    m_bid->replace(QList<QPointF>(bid.begin(), bid.end()));
    m_bids->replace(QList<QPointF>(bids.begin(), bids.end()));

    double highestBid = 0.0;
    int highestCount = 0;
    for (const PriceSample& sample : samples) {
        highestBid = std::max(highestBid, sample.CurrentBid);
        highestCount = std::max(highestCount, sample.NumberOfBids);
    }
    // A tenth of headroom above the highest bid; the 1.0 keeps the range from being empty when
    // there is no bid.
    m_bidAxis->setRange(0.0, highestBid > 0 ? highestBid * 1.1 : 1.0);
    m_bidAxis->applyNiceNumbers();
    // Read after applyNiceNumbers, which may move the top, so that the end line spans the full
    // height.
    const double bidTop = m_bidAxis->max();
    // Whole numbers of bids at every tick, at most five steps.
    const int bidsStep = (highestCount + 1 + 4) / 5;
    // Both divisions round up. A highest count of 12 gives a step of 3 and 5 steps, an axis from 0
    // to 15 with 6 ticks; a count of 0 gives an axis from 0 to 1.
    const int bidsSteps = (highestCount + 1 + bidsStep - 1) / bidsStep;
    m_bidsAxis->setRange(0, bidsStep * bidsSteps);
    m_bidsAxis->setTickCount(bidsSteps + 1);
    m_bidAxis->setTitleText(
        samples.empty() ? tr("Bid") : tr("Bid (%1)").arg(FromWide(samples.back().CurrencyUnit)));

    std::int64_t first = samples.empty() ? 0 : samples.front().ReadTime;
    std::int64_t last = samples.empty() ? 0 : samples.back().SeenUntil;
    if (endInstant > 0) {
        m_end->replace({QPointF(AxisTime(endInstant), 0.0), QPointF(AxisTime(endInstant), bidTop)});
        // Without samples `first` is still 0, and taking the minimum would stretch the axis back
        // to 1970.
        first = samples.empty() ? endInstant : std::min(first, endInstant);
        last = std::max(last, endInstant);
    } else {
        m_end->clear();
    }
    // One read at 7200 s, not seen later and with no known end, gets an axis from 3600 to 10800 s.
    if (last <= first) {
        first -= LoneSampleMargin;
        last += LoneSampleMargin;
    }
    m_time->setRange(QDateTime::fromSecsSinceEpoch(first), QDateTime::fromSecsSinceEpoch(last));
}

}  // namespace gavelon
