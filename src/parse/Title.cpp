/*
 * Takes an auction's name and end time out of a page's title element. The title is extracted and
 * decoded, then a lowered copy is searched for marker texts, and the pieces between them are cut
 * from the original at the same positions, so their letter case survives. One site has its own
 * built-in markers; the others bring theirs in a TitleMarkers. The name is stored before the end
 * time is settled, so a false result can still come with a new name.
 */
#include "parse/Title.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/SiteTable.h"
#include "parse/EndTimeText.h"
#include "parse/ExtractBetween.h"
#include "parse/HtmlEntities.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

// These are matched against the lowered title, so they must stay in lower case themselves.
constexpr std::wstring_view UnitedStatesNameEnd = L" - ebay (item ";
constexpr std::wstring_view UnitedStatesShortNameEnd = L" (item ";
constexpr std::wstring_view UnitedStatesEndTime = L" end time ";
constexpr std::wstring_view UnitedStatesClose = L")";

// An end time that does not read leaves the one the item had: taken as "now" it would make
// the auction look ended.
bool SetEndTime(bool computeTime, std::wstring endTime, std::wstring_view pattern,
                std::wstring_view domain, AuctionItem& item) {
    // Without `computeTime` the text is stored unchecked. With it, the text is converted before
    // either member is assigned, so AuctionEndTime and TimeInSeconds change together or not at
    // all.
    if (computeTime) {
        const std::optional<std::int64_t> instant = EndTimeInstant(endTime, pattern, domain);
        if (!instant) {
            return false;
        }
        item.TimeInSeconds = *instant;
    }
    item.AuctionEndTime = std::move(endTime);
    return true;
}

std::wstring TrimmedCut(std::wstring_view title, std::size_t from, std::size_t to) {
    return Trim(title.substr(from, to - from));
}

// The name as the title bar shows it: runs of white space as one space.
std::wstring NameCut(std::wstring_view title, std::size_t from, std::size_t to) {
    return CutToLongestName(Trim(CollapseHtmlSpace(title.substr(from, to - from))));
}

bool ReadUnitedStatesTitle(bool computeTime, std::wstring_view title, std::wstring_view lowered,
                           AuctionItem& item) {
    std::size_t nameEnd = FindMarker(lowered, UnitedStatesNameEnd);
    if (nameEnd == NotFound) {
        // The short marker is also the tail of the long one, so it has to come second: tried
        // first, it would leave " - eBay" at the end of the name.
        nameEnd = FindMarker(lowered, UnitedStatesShortNameEnd);
    }
    if (nameEnd == NotFound || nameEnd == 0) {
        return false;
    }
    // After the name: the name itself may say "end time".
    const std::size_t endTime = FindMarker(lowered, UnitedStatesEndTime, nameEnd);
    if (endTime == NotFound) {
        return false;
    }
    // In "Lamp - eBay (item 12 end time X)" the name ends at 4, the end time marker starts at 20
    // and is 10 long, so the time runs from 30 up to the bracket at 31.
    const std::size_t timeStart = endTime + UnitedStatesEndTime.size();
    const std::size_t close = FindMarker(lowered, UnitedStatesClose, timeStart);
    if (close == NotFound) {
        return false;
    }
    item.ItemName = NameCut(title, 0, nameEnd);
    return SetEndTime(computeTime, TrimmedCut(title, timeStart, close), UnitedStatesDatePattern,
                      SiteTable[UnitedStatesSite].Domain, item);
}

bool ReadSiteTitle(bool computeTime, const TitleMarkers& site, std::wstring_view title,
                   std::wstring_view lowered, AuctionItem& item) {
    const std::size_t nameStart = site.TitlePrefix.size();
    const std::size_t nameEnd = FindMarker(lowered, site.NameEndMarker, nameStart);
    if (nameEnd == NotFound) {
        return false;
    }
    // An empty name leaves the item's earlier one in place, and reading goes on to the end time.
    if (nameEnd > nameStart) {
        item.ItemName = NameCut(title, nameStart, nameEnd);
    }
    const std::size_t endTime = FindMarker(lowered, site.EndTimeMarker, nameEnd);
    if (endTime == NotFound) {
        return false;
    }
    const std::size_t timeStart = endTime + site.EndTimeMarker.size();
    const std::size_t close = FindMarker(lowered, site.CloseMarker, timeStart);
    // An empty end time is refused here, before it could replace the item's text.
    if (close == NotFound || close <= timeStart) {
        return false;
    }
    return SetEndTime(computeTime, TrimmedCut(title, timeStart, close), SiteDatePattern,
                      site.Domain, item);
}

bool ReadTitle(bool computeTime, const TitleMarkers& site, std::wstring_view title,
               AuctionItem& item) {
    // Lowering must follow the decoding done by both callers: a decoded reference changes the
    // title's length, and positions in the two copies would no longer agree.
    const std::wstring lowered = LowerAscii(title);
    if (site.Domain == SiteTable[UnitedStatesSite].Domain) {
        return ReadUnitedStatesTitle(computeTime, title, lowered, item);
    }
    return ReadSiteTitle(computeTime, site, title, lowered, item);
}

}  // namespace

bool ParseTitleAndEndTime(bool computeTime, const TitleMarkers& site, std::wstring_view page,
                          AuctionItem& item) {
    std::wstring title;
    ExtractBetween(page, L"<title>", L"</title>", title);
    DecodeOtherCharacterReferences(title);
    return ReadTitle(computeTime, site, title, item);
}

bool ParseTitleAndEndTime(bool computeTime, const TitleMarkers& site, const LoweredPage& page,
                          AuctionItem& item) {
    std::wstring title;
    ExtractBetween(page, L"<title>", L"</title>", title);
    DecodeOtherCharacterReferences(title);
    return ReadTitle(computeTime, site, title, item);
}

}  // namespace gavelon
