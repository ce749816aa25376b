#include "parse/Title.h"

#include <cstdint>
#include <limits>
#include <string>

#include "base/SiteTable.h"
#include "parse/DateTime.h"
#include "parse/ExtractBetween.h"
#include "parse/HourOffset.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr std::wstring_view UnitedStatesNameEnd = L" - ebay (item ";
constexpr std::wstring_view UnitedStatesShortNameEnd = L" (item ";
constexpr std::wstring_view UnitedStatesEndTime = L" end time ";
constexpr std::wstring_view UnitedStatesClose = L")";
constexpr std::wstring_view UnitedStatesDatePattern = L"mmm-dd-yy HH:MM:SS Z";
constexpr std::wstring_view SiteDatePattern = L"dd-mmm-yy HH:MM:SS Z";

// TimeInSeconds has 32 bits. An end time past January 2038 keeps the largest value rather
// than wrapping round to a time long past, which would make the item look ended.
int ToTimeInSeconds(std::int64_t seconds) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(seconds < low ? low : seconds > high ? high : seconds);
}

std::int64_t ReadEndTime(std::wstring_view endTime, std::wstring_view pattern) {
    std::int64_t seconds = 0;
    ParseDateTime(endTime, pattern, MonthNames, seconds);  // on failure: the current time
    return seconds;
}

std::wstring TrimmedCut(std::wstring_view title, std::size_t from, std::size_t to) {
    return Trim(title.substr(from, to - from));
}

void ReadUnitedStatesTitle(bool computeTime, std::wstring_view title, std::wstring_view lowered,
                           AuctionItem& item) {
    std::size_t nameEnd = FindMarker(lowered, UnitedStatesNameEnd);
    if (nameEnd == NotFound) {
        nameEnd = FindMarker(lowered, UnitedStatesShortNameEnd);
    }
    const std::size_t endTime = FindMarker(lowered, UnitedStatesEndTime);
    if (nameEnd == NotFound || nameEnd == 0 || endTime == NotFound || endTime == 0) {
        return;
    }
    const std::size_t timeStart = endTime + UnitedStatesEndTime.size();
    const std::size_t close = FindMarker(lowered, UnitedStatesClose, timeStart);
    if (close == NotFound) {
        return;
    }
    item.ItemName = TrimmedCut(title, 0, nameEnd);
    item.AuctionEndTime = TrimmedCut(title, timeStart, close);
    if (computeTime) {
        item.TimeInSeconds =
            ToTimeInSeconds(ReadEndTime(item.AuctionEndTime, UnitedStatesDatePattern));
    }
}

void ReadSiteTitle(bool computeTime, const TitleMarkers& site, std::wstring_view title,
                   std::wstring_view lowered, AuctionItem& item) {
    const std::size_t nameStart = site.TitlePrefix.size();
    const std::size_t nameEnd = FindMarker(lowered, site.NameEndMarker, nameStart);
    if (nameEnd == NotFound) {
        return;
    }
    if (nameEnd > nameStart) {
        item.ItemName = TrimmedCut(title, nameStart, nameEnd);
    }
    const std::size_t endTime = FindMarker(lowered, site.EndTimeMarker, nameEnd);
    if (endTime == NotFound) {
        return;
    }
    const std::size_t timeStart = endTime + site.EndTimeMarker.size();
    const std::size_t close = FindMarker(lowered, site.CloseMarker, timeStart);
    if (close == NotFound || close <= timeStart) {
        return;
    }
    item.AuctionEndTime = TrimmedCut(title, timeStart, close);
    if (computeTime) {
        const std::int64_t hours = HourOffset.load();
        item.TimeInSeconds =
            ToTimeInSeconds(ReadEndTime(item.AuctionEndTime, SiteDatePattern) - hours * 3600);
    }
}

void ReadTitle(bool computeTime, const TitleMarkers& site, std::wstring_view title,
               AuctionItem& item) {
    const std::wstring lowered = LowerAscii(title);
    if (site.Domain == SiteTable[UnitedStatesSite].Domain) {
        ReadUnitedStatesTitle(computeTime, title, lowered, item);
    } else {
        ReadSiteTitle(computeTime, site, title, lowered, item);
    }
}

}  // namespace

bool ParseTitleAndEndTime(bool computeTime, const TitleMarkers& site, std::wstring_view page,
                          AuctionItem& item) {
    std::wstring title;
    ExtractBetween(page, L"<title>", L"</title>", title);
    ReadTitle(computeTime, site, title, item);
    return true;
}

bool ParseTitleAndEndTime(bool computeTime, const TitleMarkers& site, const LoweredPage& page,
                          AuctionItem& item) {
    std::wstring title;
    ExtractBetween(page, L"<title>", L"</title>", title);
    ReadTitle(computeTime, site, title, item);
    return true;
}

}  // namespace gavelon
