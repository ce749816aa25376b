#pragma once

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/RefreshOutcome.h"
#include "core/list/RowRecords.h"
#include "core/list/WatchListPorts.h"

namespace gavelon {

// What the grid's cells show of a row's record, in the window's language: the one place that
// knows each column's title, text and sort value.

QString ColumnTitle(int column);

// A cell's text: eBay's and the user's words as they are, amounts and counts as `locale`
// writes numbers, the rest worded here.
QString CellText(const RowRecord& record, int column, const QLocale& locale = QLocale());

// The value a cell orders its column by; none for a cell that sorts after every value, by its
// text.
std::optional<double> CellSortValue(const RowRecord& record, int column);

// "2d 03h 04m", "03h 04m", "04m 05s"; the words for an end, a listing without one, and an item
// that was never read or is gone.
QString TimeLeftText(const TimeLeftValue& value);
// The colour of a time left as urgent as `urgency`.
Rgb UrgencyColour(Urgency urgency);

// "Last read Apr-14-26 14:02:10 PDT." as the item's site tells times, or why the last refresh
// failed; empty for an item never read whose refreshes did not fail.
QString HealthTip(const RowHealthState& health, std::size_t site);
// Why a refresh failed; empty for a read. `heldUntil`: the instant before which eBay asked not
// to be asked again, 0 when it named none.
QString FailureReasonText(RefreshOutcome outcome, std::int64_t heldUntil = 0);

// The end in this computer's time zone, its day and month as `locale` writes them: "Ends 16 Dec
// 2026 14:05:09 (local time)"; empty without an end.
QString LocalEndTip(std::int64_t endInstant, const QLocale& locale = QLocale());

// A cell's tooltip: the row's health on "Item Number", the end in local time on "End Time",
// the mark's meaning on "Bid" above My Max; empty for none.
QString CellTip(const RowRecord& record, int column);

}  // namespace gavelon
