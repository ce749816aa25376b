#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzText.h"
#include "core/sold/SoldFiguresText.h"
#include "core/sold/SoldStatistics.h"

// Reads the input as cards of 20 bytes: the outcome, the currency (one of four, or none), the
// day, then the price and the shipping as doubles (any bits: NaN, infinities, negatives). The
// figures hold together whatever the cards are, and survive being kept as text.
namespace {

using namespace gavelon;

constexpr std::size_t CardBytes = 20;

double DoubleAt(const std::uint8_t* bytes) {
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

bool Ordered(const PriceSpread& spread, int most) {
    return spread.Count >= 1 && spread.Count <= most && spread.Min <= spread.Q1 &&
           spread.Q1 <= spread.Median && spread.Median <= spread.Q3 && spread.Q3 <= spread.Max &&
           std::isfinite(spread.Max) && spread.Min >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr const wchar_t* Currencies[] = {L"USD", L"EUR", L"GBP", L"JPY", L""};
    std::vector<SearchMatch> cards;
    int ended = 0;
    for (std::size_t at = 0; at + CardBytes <= size; at += CardBytes) {
        const std::uint8_t* card = data + at;
        SearchMatch match;
        match.Outcome = static_cast<ListingOutcome>(card[0] % 3);
        match.Currency = Currencies[card[1] % 5];
        match.EndedOn = card[2] == 0
                            ? CalendarDay{}
                            : CalendarDay{2000 + card[2] % 30, 1 + card[3] % 12, 1 + card[2] % 28};
        match.Bid = DoubleAt(card + 4);
        match.Shipping = DoubleAt(card + 12);
        ended += match.Outcome != ListingOutcome::Live ? 1 : 0;
        cards.push_back(match);
    }
    const SoldStatistics statistics = SoldStatisticsOf(cards);
    if (statistics.Sold + statistics.NotSold + statistics.OtherCurrency != ended ||
        (statistics.Prices && !Ordered(*statistics.Prices, statistics.Sold)) ||
        (statistics.WithShipping &&
         (!statistics.Prices || !Ordered(*statistics.WithShipping, statistics.Prices->Count))) ||
        statistics.From > statistics.To || statistics.From.Known() != statistics.To.Known() ||
        (statistics.Sold > 0 && statistics.Currency.empty() && statistics.OtherCurrency > 0)) {
        fuzz::Broken();
    }
    if (ReadSoldFigures(SoldFiguresText(statistics)) != statistics) {
        fuzz::Broken();
    }
    return 0;
}
