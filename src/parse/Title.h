#pragma once

#include <string_view>

#include "base/AuctionItem.h"
#include "base/SiteTable.h"
#include "parse/MarkerSearch.h"

namespace gavelon {

// The five site texts that the title reader uses, as one site row holds them.
struct TitleMarkers {
    std::wstring_view Domain;
    std::wstring_view TitlePrefix;
    std::wstring_view NameEndMarker;
    std::wstring_view EndTimeMarker;
    std::wstring_view CloseMarker;
};

inline TitleMarkers TitleMarkersOf(const SiteInfo& site) {
    return {site.Domain, site.TitlePrefix, site.NameEndMarker, site.EndTimeMarker,
            site.CloseMarker};
}

// Sets ItemName and AuctionEndTime from the page title when it matches the markers (the
// United States site uses built-in ones), and with `computeTime` also TimeInSeconds, the
// instant the end time stands for. Members the title does not reach keep their values; with
// `computeTime`, an end time that does not read as a time leaves both AuctionEndTime and
// TimeInSeconds as they were. True when the end time was taken.
bool ParseTitleAndEndTime(bool computeTime, const TitleMarkers& site, std::wstring_view page,
                          AuctionItem& item);

// The same, finding the title in the page's lowered copy.
bool ParseTitleAndEndTime(bool computeTime, const TitleMarkers& site, const LoweredPage& page,
                          AuctionItem& item);

}  // namespace gavelon
