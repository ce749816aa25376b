/*
 * Runs ParseDetailsToday through the shared ReadDetails check and also tests the form of the
 * seller's reputation on accepted pages.
 */
#include "DetailsFuzzing.h"
#include "parse/DetailsToday.h"
#include "parse/MarkerSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    fuzz::UseFixedTimeZone();
    return fuzz::ReadDetails(data, size, [](const LoweredPage& page, AuctionItem& item) {
        const bool accepted = ParseDetailsToday(page, item);
        // A reputation is "N/A" or "score | percentage%".
        if (accepted && item.SellerReputation != L"N/A" &&
            (item.SellerReputation.find(L" | ") == std::wstring::npos ||
             !item.SellerReputation.ends_with(L"%"))) {
            fuzz::Broken();
        }
        // Passed on unchanged, because ReadDetails compares the item with its earlier state only
        // after a rejection.
        return accepted;
    });
}
