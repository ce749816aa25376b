/*
 * Turns the times of an older list file into UTC instants, once per file. The items are rewritten
 * row by row inside a transaction that also sets the file's mark, so a failure at any step rolls
 * back both. An end time comes from its stored text where that reads, else from undoing the old
 * reading, which is also how the last read time is converted.
 */
#include "core/clock/InstantConversion.h"

#include <ctime>
#include <string>

#include "base/CivilTime.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "parse/EndTimeText.h"
#include "store/TableFilters.h"

namespace gavelon {

std::int64_t InstantOfOldFooting(std::int64_t footing) {
    const auto seconds = static_cast<std::time_t>(footing);
    std::tm local{};
    // Zero and negative values pass through unchanged, so a time that was never set stays unset.
    if (footing <= 0 || localtime_r(&seconds, &local) == nullptr) {
        return footing;
    }
    // The local fields are the Pacific wall clock that was once taken for local time. On a
    // computer in Berlin, 1700000000 breaks down to 23:13:20 on 14 November 2023; read as Pacific
    // time that is nine hours later, 1700032400.
    const CivilTime pacific{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                            local.tm_hour,        local.tm_min,     local.tm_sec};
    return InstantOfWallClock(PacificZone, WallSeconds(pacific));
}

namespace {

// Items of no domain were read from the site chosen for the whole list.
std::wstring SiteDomain(const AuctionItem& item, int countryIndex) {
    if (!item.Domain.empty()) {
        return item.Domain;
    }
    // An index outside the site table falls back to the United States site rather than reading
    // past its end.
    const bool known = countryIndex >= 0 && countryIndex < static_cast<int>(SiteCount);
    return std::wstring(
        SiteTable[known ? static_cast<std::size_t>(countryIndex) : UnitedStatesSite].Domain);
}

bool ConvertItems(CItemTbl& items, int countryIndex) {
    items.SetFilter(std::string(AllRowsFilter));
    if (!items.Requery()) {
        return false;
    }
    for (; !items.IsEOF(); items.MoveNext()) {
        AuctionItem item = items.RowToItem();
        if (item.TimeInSeconds > 0) {
            const auto end =
                StoredEndTimeInstant(item.AuctionEndTime, SiteDomain(item, countryIndex));
            item.TimeInSeconds = end ? *end : InstantOfOldFooting(item.TimeInSeconds);
        }
        item.LastReadTime = InstantOfOldFooting(item.LastReadTime);
        if (!items.Edit()) {
            return false;
        }
        items.ItemToRow(item);
        if (!items.Update()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ConvertOldFootingTimes(CItemTbl& items, CSettingTbl& settings) {
    if (!items.IsOpen() || !settings.IsOpen() || settings.TimesAreInstants != 0) {
        return;
    }
    // The mark goes in with the items, through the items' connection: a file is converted
    // wholly and marked, or left as it was to be converted at the next start.
    if (!items.Execute("BEGIN IMMEDIATE")) {
        return;
    }
    // The chain stops at the first failure, so the mark is written only after every item and the
    // settings in memory change only after the commit.
    if (ConvertItems(items, settings.CountryIndex) &&
        items.Execute("UPDATE [Setting] SET [TimesAreInstants] = 1 WHERE [SettingID] = " +
                      std::to_string(settings.SettingID)) &&
        items.Execute("COMMIT")) {
        settings.TimesAreInstants = 1;
    } else {
        items.Execute("ROLLBACK");
    }
    items.Requery();
}

}  // namespace gavelon
