/*
 * Draws listings as points over the day each ended, with level lines for the current bid and the
 * user's maximum. The constructor makes the axes and the four series once; after that Plot only
 * replaces their points, ranges and labels. Days lie on the axis as milliseconds since the epoch,
 * which DayX works out. Colours are kept apart from the data: FollowPalette sets them at the start
 * and again when changeEvent reports a new palette.
 */
#include "ui/detail/SoldPricesChart.h"

#include <QChart>
#include <QDateTime>
#include <QEvent>
#include <QLegendMarker>
#include <QLocale>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "ui/window/ThemeColours.h"

namespace gavelon {
namespace {

constexpr qreal MillisecondsPerDay = 86400.0 * 1000.0;
// At most this many steps between the days labelled.
constexpr int MostDaySteps = 5;
constexpr qreal MarkerSize = 9.0;

// The legend names only the lines that are drawn.
void ShowWithLegend(QChart& chart, QXYSeries& series, bool shown) {
    series.setVisible(shown);
    for (QLegendMarker* marker : chart.legend()->markers(&series)) {
        marker->setVisible(shown);
    }
}

}  // namespace

// Takes the year out of the locale's short date format unless it is wanted: "M/d/yy" becomes "M/d"
// and "yyyy-MM-dd" becomes "MM-dd".
QString DayLabelFormat(const QLocale& locale, bool withYear) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    if (withYear) {
        return format;
    }
    // The year with the separator between it and the rest: after the rest when the year ends
    // the date, before it when the year leads.
    static const QRegularExpression yearLast(QStringLiteral("[^dMy]*y+[^dMy]*$"));
    static const QRegularExpression yearFirst(QStringLiteral("^[^dMy]*y+[^dMy]*"));
    QString shorter = format;
    shorter.remove(yearLast);
    // The second pattern is tried only when the first removed nothing.
    if (shorter == format) {
        shorter.remove(yearFirst);
    }
    // A format that has lost its day or month is given back whole. One with the year in the middle
    // matches neither pattern and also stays as it is.
    return shorter.contains(u'd') && shorter.contains(u'M') ? shorter : format;
}

// Noon in local time leaves twelve hours either way, so a clock change of an hour cannot move a
// point into the neighbouring day. The day must be a known one.
qreal SoldPricesChart::DayX(const CalendarDay& day) {
    return static_cast<qreal>(
        QDateTime(QDate(day.Year, day.Month, day.Day), QTime(12, 0)).toMSecsSinceEpoch());
}

// Made with its chart: setChart would leave the view's own first chart behind.
SoldPricesChart::SoldPricesChart(QWidget* parent) : QChartView(new QChart(), parent) {
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = this->chart();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());

    m_days = new QDateTimeAxis(chart);
    m_prices = new QValueAxis(chart);
    m_prices->setLabelFormat(QStringLiteral("%.2f"));
    chart->addAxis(m_days, Qt::AlignBottom);
    chart->addAxis(m_prices, Qt::AlignLeft);

    m_sold = new QScatterSeries(chart);
    m_sold->setName(tr("Sold"));
    m_sold->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    m_unsold = new QScatterSeries(chart);
    m_unsold->setName(tr("Ended unsold"));
    m_unsold->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    m_bid = new QLineSeries(chart);
    m_bid->setName(tr("Current bid"));
    m_myMax = new QLineSeries(chart);
    m_myMax->setName(tr("My Max"));
    for (QScatterSeries* points : {m_sold, m_unsold}) {
        points->setMarkerSize(MarkerSize);
    }
    // A series has to be in the chart before an axis can be attached to it, and the axes were
    // added above for the same reason.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{m_sold, m_unsold, m_bid, m_myMax}) {
        chart->addSeries(series);
        series->attachAxis(m_days);
        series->attachAxis(m_prices);
    }
    // Both calls use the axes and series, so they come last. The empty plot gives the axes a range
    // and hides the two lines with their legend entries.
    FollowPalette();
    Plot({}, {}, std::nullopt, std::nullopt, 0);
}

void SoldPricesChart::FollowPalette() {
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::Text);
    QChart* chart = this->chart();
    chart->setBackgroundBrush(colours.color(QPalette::Base));
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->setLabelColor(text);
    QColor grid = text;
    grid.setAlpha(50);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_days), static_cast<QAbstractAxis*>(m_prices)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
    // The marks keep their hues, light enough on a dark base.
    const bool dark = IsDarkPalette(colours);
    const QColor sold = dark ? QColor(110, 170, 255) : QColor(0, 90, 170);
    const QColor unsold = dark ? QColor(190, 190, 190) : QColor(120, 120, 120);
    m_sold->setColor(sold);
    m_sold->setBorderColor(sold.darker(130));
    m_unsold->setColor(unsold);
    m_unsold->setBorderColor(unsold.darker(130));
    QPen bidPen(dark ? QColor(150, 200, 110) : QColor(60, 130, 40));
    bidPen.setWidth(2);
    m_bid->setPen(bidPen);
    QPen maxPen(dark ? QColor(255, 110, 110) : QColor(200, 0, 0), 2, Qt::DashLine);
    m_myMax->setPen(maxPen);
}

void SoldPricesChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FollowPalette();
    }
}

// Replaces all that is drawn. `readAt` is in seconds since the epoch and matters only when no
// listing can be plotted. `bid` and `myMax` are drawn without a currency check, so they must
// already be in `currency`.
void SoldPricesChart::Plot(const std::vector<SoldListing>& listings, const std::wstring& currency,
                           std::optional<double> bid, std::optional<double> myMax,
                           std::int64_t readAt) {
    QList<QPointF> sold;
    QList<QPointF> unsold;
    qreal first = 0;
    qreal last = 0;
    double highest = 0;
    for (const SoldListing& listing : listings) {
        // Prices in another currency cannot share the axis, a negative price is no amount to plot,
        // and a listing without a day has no place along the bottom.
        if (listing.Currency != currency || listing.Price < 0 || !listing.EndedOn.Known()) {
            continue;
        }
        const qreal x = DayX(listing.EndedOn);
        (listing.Sold ? sold : unsold).append(QPointF(x, listing.Price));
        // The sizes are read after the append, so a sum of 1 means the first point: it replaces
        // the starting 0, which would otherwise win every min and stretch the axis back to 1970.
        first = sold.size() + unsold.size() == 1 ? x : std::min(first, x);
        last = std::max(last, x);
        highest = std::max(highest, listing.Price);
    }
    if (sold.isEmpty() && unsold.isEmpty()) {
        // With no points the axis centres on the time of reading, so the bid and maximum lines
        // still have a span to cross.
        first = last = static_cast<qreal>(readAt) * 1000.0;
    }
    // A day's margin each side keeps the outer points off the frame; the labels fall on the
    // noons of whole days, the same number of days apart.
    first -= MillisecondsPerDay;
    last += MillisecondsPerDay;
    // Rounding absorbs the hour that a clock change adds or takes. The margins make this at least
    // 2 days, so step is never 0. Points 11 days apart give 13 days: step is 17 / 5 = 3, steps is
    // 15 / 3 = 5, and the axis grows to 15 days with 6 labels.
    const auto days = static_cast<int>(std::lround((last - first) / MillisecondsPerDay));
    const int step = (days + MostDaySteps - 1) / MostDaySteps;
    const int steps = (days + step - 1) / step;
    last = first + static_cast<qreal>(steps * step) * MillisecondsPerDay;
    m_days->setTickCount(steps + 1);
    // Days of one year are labelled without it; the title names it.
    const QDate from = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)).date();
    const QDate to = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last)).date();
    const bool oneYear = from.year() == to.year();
    m_days->setFormat(DayLabelFormat(QLocale(), !oneYear));
    m_days->setTitleText(oneYear ? tr("Day it ended, %1").arg(QLocale().toString(from, u"yyyy"))
                                 : tr("Day it ended"));
    m_sold->replace(sold);
    m_unsold->replace(unsold);
    // Must follow the widening of `last`, since the lines run the full width of the axis, and come
    // before the price range, since a level above all the points raises `highest`. An absent or
    // zero level clears its line.
    for (const auto& [line, level] : {std::pair{m_bid, bid}, std::pair{m_myMax, myMax}}) {
        const bool shown = level && *level > 0;
        if (shown) {
            line->replace({QPointF(first, *level), QPointF(last, *level)});
            highest = std::max(highest, *level);
        } else {
            line->clear();
        }
        ShowWithLegend(*chart(), *line, shown);
    }
    // A tenth of headroom keeps the highest mark off the top edge: 200 gives about 220 before the
    // rounding to even steps. With nothing above 0 the range is 0 to 1, so that it is never empty.
    m_prices->setRange(0.0, highest > 0 ? highest * 1.1 : 1.0);
    m_prices->applyNiceNumbers();
    m_days->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first)),
                     QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last)));
}

}  // namespace gavelon
