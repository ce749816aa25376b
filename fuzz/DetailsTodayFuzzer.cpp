#include <string_view>

#include "DetailsFuzzing.h"
#include "parse/DetailsToday.h"
#include "parse/MarkerSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    fuzz::UseFixedTimeZone();
    return fuzz::ReadDetails(
        data, size, [](std::wstring_view page, std::wstring_view lowered, AuctionItem& item) {
            const bool accepted = ParseDetailsToday(LoweredPage(page, lowered), item);
            // A reputation is "N/A" or "score | percentage%".
            if (accepted && item.SellerReputation != L"N/A" &&
                (item.SellerReputation.find(L" | ") == std::wstring::npos ||
                 !item.SellerReputation.ends_with(L"%"))) {
                fuzz::Broken();
            }
            return accepted;
        });
}
