/*
 * Gives the same bytes to both answer readers and aborts when a result breaks its bounds. Either
 * reader may return nothing, which is a valid outcome and skips its checks.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzText.h"
#include "api/RateLimits.h"
#include "api/SearchFromApi.h"

// The Browse API's search answers and the Analytics API's figures, whatever eBay (or whoever
// answers in its place) sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    if (const auto matches = MatchesFromSearchAnswer(answer)) {
        if (matches->size() > MostApiMatches) {
            fuzz::Broken();
        }
        for (const SearchMatch& match : *matches) {
            // The test for an empty number is needed because all_of is true for an empty range.
            const bool numberFits = !match.ItemNumber.empty() && match.ItemNumber.size() <= 20 &&
                                    std::all_of(match.ItemNumber.begin(), match.ItemNumber.end(),
                                                [](wchar_t c) { return c >= L'0' && c <= L'9'; });
            // A bid is either exactly -1 or finite and not negative, so NaN and infinity fail; a
            // bid count may go down to -1.
            if (!numberFits || match.Name.size() > 400 || match.Seller.size() > 400 ||
                match.Currency.size() > 400 || match.Bids < -1 ||
                !(match.Bid == -1.0 || (std::isfinite(match.Bid) && match.Bid >= 0))) {
                fuzz::Broken();
            }
        }
    }
    if (const auto quota = BrowseQuotaFromAnswer(answer)) {
        if (quota->Limit < 0 || quota->Remaining < 0 || quota->Remaining > quota->Limit) {
            fuzz::Broken();
        }
    }
    return 0;
}
