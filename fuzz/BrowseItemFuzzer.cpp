#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzText.h"
#include "api/BrowseItem.h"
#include "net/HttpDate.h"

namespace {

bool AmountFits(double amount) {
    return amount == -1.0 || (std::isfinite(amount) && amount >= 0.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    static const bool zoneSet = (fuzz::UseFixedTimeZone(), true);
    (void)zoneSet;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    ReadHttpDate(answer);

    AuctionItem before;
    before.eBayItemNumber = L"200000000001";
    before.ItemName = L"Before";
    AuctionItem item = before;
    if (!ApplyBrowseItem(answer, item)) {
        // A refused answer leaves every fact as it was.
        if (!(item == before)) {
            fuzz::Broken();
        }
        return 0;
    }
    // Whatever eBay answers, the item holds values the table can store and the grid can show.
    if (!AmountFits(item.CurrentBid) || !AmountFits(item.BuyItNowPrice) ||
        !AmountFits(item.Shipping) || item.Quantity < 1 || item.ReserveMet < -1 ||
        item.ReserveMet > 1 || item.SellerReputation.empty()) {
        fuzz::Broken();
    }
    return 0;
}
