#include "ui/detail/HistoryChart.h"

#include <QChart>
#include <QDateTime>
#include <QEvent>
#include <QLegendMarker>
#include <QLocale>
#include <QPen>
#include <QStringList>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "ui/window/QtText.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {
namespace {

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
constexpr int TimeTicks = 5;
// The end is shown when it lies within this share of the samples' span after the last read.
constexpr double NearEndShare = 0.25;
// The narrowest span a zoom shows.
constexpr qreal NarrowestSpanMs = 60 * MillisecondsPerSecond;
constexpr qreal WheelZoomStep = 0.8;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerDay = 86400;

}  // namespace

QString TimeLabelFormat(std::int64_t seconds, int ticks) {
    const std::int64_t step = seconds / std::max(ticks - 1, 1);
    if (step < SecondsPerMinute) {
        return QStringLiteral("HH:mm:ss");
    }
    if (seconds < SecondsPerDay) {
        return QStringLiteral("HH:mm");
    }
    if (step < SecondsPerDay) {
        return QStringLiteral("d MMM HH:mm");
    }
    return QStringLiteral("d MMM yyyy");
}

std::vector<QPointF> ThinnedSteps(std::vector<QPointF> points, std::size_t columns) {
    if (points.size() <= 2 * columns) {
        return points;
    }
    const qreal left = points.front().x();
    const qreal width = std::max<qreal>(points.back().x() - left, 1.0);
    std::vector<QPointF> thinned;
    thinned.reserve(2 * columns + 2);
    std::size_t bucket = columns;  // none yet
    for (std::size_t i = 0; i < points.size(); ++i) {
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
    // Amounts and dates on the axes as the user's locale writes them.
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());

    m_time = new QDateTimeAxis(chart);
    m_time->setTickCount(TimeTicks);
    m_time->setTitleText(tr("Local time"));
    // The legend names what each vertical axis counts: a title along a low plot is cut.
    m_bidAxis = new QValueAxis(chart);
    m_bidAxis->setLabelFormat(QStringLiteral("%.2f"));
    m_bidsAxis = new QValueAxis(chart);
    m_bidsAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_time, Qt::AlignBottom);
    chart->addAxis(m_bidAxis, Qt::AlignLeft);
    chart->addAxis(m_bidsAxis, Qt::AlignRight);

    m_bid = new QLineSeries(chart);
    m_bid->setName(tr("Bid"));
    m_bids = new QLineSeries(chart);
    m_bids->setName(tr("Number of bids"));
    m_end = new QLineSeries(chart);
    m_end->setName(tr("End"));
    for (QLineSeries* series : {m_bid, m_bids, m_end}) {
        chart->addSeries(series);
        series->attachAxis(m_time);
    }
    m_bid->attachAxis(m_bidAxis);
    m_end->attachAxis(m_bidAxis);
    m_bids->attachAxis(m_bidsAxis);
    setRubberBand(QChartView::HorizontalRubberBand);
    // However the span changed (a drag zooms through the chart itself), its labels fit it.
    connect(m_time, &QDateTimeAxis::rangeChanged, this,
            [this](const QDateTime& from, const QDateTime& to) {
                m_time->setFormat(TimeLabelFormat(from.secsTo(to), m_time->tickCount()));
            });
    FollowPalette();
    Plot({}, 0);
}

void HistoryChart::FollowPalette() {
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::Text);
    const QColor base = colours.color(QPalette::Base);
    QChart* chart = this->chart();
    chart->setBackgroundBrush(base);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setLabelColor(text);
    chart->setTitleBrush(text);
    QColor grid = text;
    grid.setAlpha(50);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_time), static_cast<QAbstractAxis*>(m_bidAxis),
          static_cast<QAbstractAxis*>(m_bidsAxis)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
    // The lines keep their hues, light enough on a dark base.
    const bool dark = IsDarkPalette(colours);
    QPen bidPen(dark ? QColor(110, 170, 255) : QColor(0, 90, 170));
    bidPen.setWidth(2);
    m_bid->setPen(bidPen);
    m_bids->setPen(QPen(dark ? QColor(150, 200, 110) : QColor(90, 130, 60), 1, Qt::DotLine));
    m_end->setPen(QPen(dark ? QColor(255, 110, 110) : QColor(200, 0, 0), 1, Qt::DashLine));
}

void HistoryChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FollowPalette();
    }
}

void HistoryChart::ShowTimeSpan(qreal fromMs, qreal toMs) {
    m_time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(fromMs)),
                     QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(toMs)));
}

void HistoryChart::ZoomTime(qreal factor, qreal x) {
    const qreal from = static_cast<qreal>(m_time->min().toMSecsSinceEpoch());
    const qreal to = static_cast<qreal>(m_time->max().toMSecsSinceEpoch());
    const qreal span = std::clamp((to - from) * factor, NarrowestSpanMs,
                                  std::max(m_wholeTo - m_wholeFrom, NarrowestSpanMs));
    const qreal anchor = from + (to - from) * std::clamp<qreal>(x, 0, 1);
    qreal left = anchor - span * std::clamp<qreal>(x, 0, 1);
    // A zoom out stops at the whole plot.
    left = std::clamp(left, m_wholeFrom, std::max(m_wholeFrom, m_wholeTo - span));
    ShowTimeSpan(left, left + span);
}

void HistoryChart::ShowWhole() {
    ShowTimeSpan(m_wholeFrom, m_wholeTo);
}

void HistoryChart::wheelEvent(QWheelEvent* event) {
    const QRectF area = chart()->plotArea();
    const qreal x =
        area.width() > 0 ? (event->position().x() - area.left()) / area.width() : qreal(0.5);
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) {
        event->ignore();
        return;
    }
    ZoomTime(std::pow(WheelZoomStep, steps), x);
    event->accept();
}

void HistoryChart::mouseDoubleClickEvent(QMouseEvent* event) {
    ShowWhole();
    event->accept();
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
    m_bidAxis->setRange(0.0, highestBid > 0 ? highestBid * 1.1 : 1.0);
    m_bidAxis->applyNiceNumbers();
    const double bidTop = m_bidAxis->max();
    // Whole numbers of bids at every tick, at most five steps.
    const int bidsStep = (highestCount + 1 + 4) / 5;
    const int bidsSteps = (highestCount + 1 + bidsStep - 1) / bidsStep;
    m_bidsAxis->setRange(0, bidsStep * bidsSteps);
    m_bidsAxis->setTickCount(bidsSteps + 1);
    m_bid->setName(samples.empty() || samples.back().CurrencyUnit.empty()
                       ? tr("Bid")
                       : tr("Bid (%1)").arg(FromWide(samples.back().CurrencyUnit).trimmed()));
    // A lone read is a dot: a line through one point draws nothing.
    m_bid->setPointsVisible(bid.size() == 1);
    m_bids->setPointsVisible(bids.size() == 1);

    std::int64_t first = samples.empty() ? 0 : samples.front().ReadTime;
    std::int64_t last =
        samples.empty() ? 0 : std::max(samples.back().SeenUntil, samples.back().ReadTime);
    // The end shows when it is near the reads: past them already, or a short way after.
    const std::int64_t span = std::max<std::int64_t>(last - first, LoneSampleMargin);
    const bool endShown =
        endInstant > 0 &&
        (samples.empty() || (endInstant >= first &&
                             endInstant - last <= static_cast<std::int64_t>(
                                                      static_cast<double>(span) * NearEndShare)));
    if (endShown) {
        m_end->replace({QPointF(AxisTime(endInstant), 0.0), QPointF(AxisTime(endInstant), bidTop)});
        first = samples.empty() ? endInstant : std::min(first, endInstant);
        last = std::max(last, endInstant);
    } else {
        m_end->clear();
    }
    if (last <= first) {
        first -= LoneSampleMargin;
        last += LoneSampleMargin;
    }
    m_wholeFrom = AxisTime(first);
    m_wholeTo = AxisTime(last);
    ShowWhole();
}

}  // namespace gavelon
