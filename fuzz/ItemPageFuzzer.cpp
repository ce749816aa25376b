#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzText.h"
#include "parse/ItemPage.h"
#include "parse/MarkerSearch.h"
#include "parse/Text.h"

// Cleans the input as a downloaded page and reads it with the layout the site and page choose.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    FuzzedDataProvider input(data, size);
    const bool unitedStatesSite = input.ConsumeBool();
    std::wstring page = fuzz::WideText(input.ConsumeRemainingBytesAsString());

    CleanPage(page);
    if (page.find_first_of(L"\n\t") != std::wstring::npos) {
        fuzz::Broken();
    }
    const std::wstring lowered = LowerAscii(page);
    AuctionItem before;
    before.eBayItemNumber = L"110123456789";
    before.ItemName = L"stored name";
    AuctionItem item = before;
    if (!ReadItemDetails(LoweredPage(page, lowered), unitedStatesSite, item) && !(item == before)) {
        fuzz::Broken();
    }
    return 0;
}
