#pragma once

#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/SoldListing.h"

namespace gavelon {

// How `locale` writes a short date, without its year when `withYear` is false: "M/d" in the
// United States, "dd.MM" in Germany, "MM-dd" in Sweden.
QString DayLabelFormat(const QLocale& locale, bool withYear);

// Each sold price over the day it sold, the listings that ended unsold apart with a marker of
// their own, and horizontal lines at the item's current bid and its My Max. Only the listings
// in the answer's currency with a price and a day are drawn. Days show as the user's locale
// writes them; the colours follow the palette.
class SoldPricesChart : public QChartView {
    Q_OBJECT

public:
    // x of a day's points: milliseconds since 1970 at its noon here, so that its label is that
    // day in any time zone.
    static qreal DayX(const CalendarDay& day);

    explicit SoldPricesChart(QWidget* parent = nullptr);

    // `bid` and `myMax` draw no line when empty; without a point to draw, the days span the
    // moment `readAt` (UTC seconds) the answer was read.
    void Plot(const std::vector<SoldListing>& listings, const std::wstring& currency,
              std::optional<double> bid, std::optional<double> myMax, std::int64_t readAt);

    const QScatterSeries& SoldPoints() const { return *m_sold; }
    const QScatterSeries& UnsoldPoints() const { return *m_unsold; }
    const QLineSeries& BidLine() const { return *m_bid; }
    const QLineSeries& MyMaxLine() const { return *m_myMax; }
    const QDateTimeAxis& DayAxis() const { return *m_days; }
    const QValueAxis& PriceAxis() const { return *m_prices; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void FollowPalette();

    QScatterSeries* m_sold = nullptr;
    QScatterSeries* m_unsold = nullptr;
    QLineSeries* m_bid = nullptr;
    QLineSeries* m_myMax = nullptr;
    QDateTimeAxis* m_days = nullptr;
    QValueAxis* m_prices = nullptr;
};

}  // namespace gavelon
