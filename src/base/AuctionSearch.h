#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/AuctionItem.h"

namespace gavelon {

// What the user asks eBay to find.
struct SearchQuery {
    std::wstring Keywords{};
    std::size_t Site = 0;       // index into SiteTable
    double MaxPrice = 0.0;      // 0: any price
    int EndingWithinHours = 0;  // 0: any end
    bool AuctionsOnly = true;

    bool operator==(const SearchQuery&) const = default;
};

// How a listing a search found stands: still running, or ended with or without a sale.
enum class ListingOutcome { Live, Sold, NotSold };

// A day on the calendar as a page shows it, with no zone; Year 0 when not known.
struct CalendarDay {
    int Year = 0;
    int Month = 0;  // 1 to 12
    int Day = 0;    // 1 to 31

    bool Known() const { return Year != 0; }
    auto operator<=>(const CalendarDay&) const = default;
};

// One listing a search found. Amounts and counts use -1 for "not shown".
struct SearchMatch {
    std::wstring ItemNumber{};
    std::wstring Name{};
    double Bid = -1.0;        // the current bid, or the price of a fixed-price listing
    std::wstring Currency{};  // ISO 4217 where known ("USD", "SGD")
    int Bids = -1;
    std::int64_t EndUtc = 0;  // the end, a UTC instant in seconds; 0 when not known
    std::wstring Seller{};
    bool Auction = false;
    SampleSource Source = SampleSource::Unknown;
    double Shipping = -1.0;  // the first shipping option's cost; -1 when not known
    double BuyItNow = -1.0;  // an auction's Buy It Now price; -1 when it has none or not known
    // On a search of completed listings: whether it sold, and the day it ended as the card
    // shows it. Bids above is then the count it ended with.
    ListingOutcome Outcome = ListingOutcome::Live;
    CalendarDay EndedOn{};

    bool operator==(const SearchMatch&) const = default;
};

// A search the user keeps; it runs again on its own.
struct SavedSearch {
    int SearchID = 0;
    std::wstring Name{};
    SearchQuery Query{};
    // New matches go on the list by themselves, into AutoAddGroup (0: no group).
    bool AutoAdd = false;
    int AutoAddGroup = 0;
    // When it last ran, a UTC instant; 0: never.
    std::int64_t LastRunUtc = 0;
    // Matches found since the user last looked.
    int NewMatches = 0;
    // The item numbers it has found so far, the newest last.
    std::vector<std::wstring> Seen{};

    bool operator==(const SavedSearch&) const = default;
};

}  // namespace gavelon
