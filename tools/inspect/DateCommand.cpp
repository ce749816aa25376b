/*
 * Runs one date text through ParseDateTime with a pattern and a site's time zone, and prints the
 * result as JSON. A failed parse still gives status 0; "ok" tells the caller.
 */
#include <cstdint>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "LocalTime.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "base/Utf8.h"
#include "parse/DateTime.h"

namespace gavelon::inspect {

int RunDate(const CommandWords& words) {
    const Arguments arguments(words, {"site"});
    const std::wstring text = FromUtf8(arguments.Positional(0, "TEXT"));
    const std::wstring pattern = FromUtf8(arguments.Positional(1, "PATTERN"));
    arguments.ExpectAtMost(2);
    // The range check comes before the cast, so a negative number can't become a huge index.
    const auto site = static_cast<std::size_t>(
        arguments.IntegerOption("site", 0, SiteCount - 1).value_or(UnitedStatesSite));

    std::int64_t seconds = 0;
    const bool ok = ParseDateTime(text, pattern, MonthNames, SiteTimeZone(site), seconds);
    PrintJson({{"ok", ok}, {"seconds", seconds}, {"local", LocalTimeText(seconds)}});
    return 0;
}

}  // namespace gavelon::inspect
