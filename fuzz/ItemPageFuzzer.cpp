#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzText.h"
#include "parse/ItemPage.h"
#include "parse/MarkerSearch.h"

// Cleans the input as a downloaded page and reads it with the reader its layout chooses.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    std::wstring page = fuzz::WideText(std::string_view(reinterpret_cast<const char*>(data), size));

    CleanPage(page);
    if (page.find_first_of(L"\n\t") != std::wstring::npos) {
        fuzz::Broken();
    }
    AuctionItem before;
    before.eBayItemNumber = L"110123456789";
    before.ItemName = L"stored name";
    AuctionItem item = before;
    if (!ReadItemDetails(LoweredPage(page), item) && !(item == before)) {
        fuzz::Broken();
    }
    return 0;
}
