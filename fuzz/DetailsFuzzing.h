#pragma once

#include <cstdint>
#include <string>

#include "FuzzText.h"
#include "base/AuctionItem.h"
#include "parse/MarkerSearch.h"

namespace gavelon::fuzz {

// Runs one detail reader on the input as a page: a page it rejects must leave the item as it
// was, since the refresh then keeps the stored facts.
template <typename Reader>
int ReadDetails(const std::uint8_t* data, std::size_t size, Reader reader) {
    const std::wstring page = WideText({reinterpret_cast<const char*>(data), size});
    AuctionItem before;
    before.eBayItemNumber = L"110123456789";
    before.ItemName = L"stored name";
    before.CurrentBid = 3.5;
    AuctionItem item = before;
    if (!reader(LoweredPage(page), item) && !(item == before)) {
        Broken();
    }
    return 0;
}

}  // namespace gavelon::fuzz
