#include "parse/ItemPage.h"

#include "parse/Details.h"
#include "parse/Text.h"

namespace gavelon {

void CleanPage(std::wstring& page) {
    ReplaceAll(page, L"\r\n", L"");
    ReplaceAll(page, L"\n", L"");
    ReplaceAll(page, L"\t", L"");
}

bool ReadItemDetails(const LoweredPage& cleanedPage, AuctionItem& item) {
    if (cleanedPage.Text().empty()) {
        return false;
    }
    if (cleanedPage.Contains(L"id=\"v4-")) {
        return ParseDetailsCurrent(cleanedPage.Text(), cleanedPage.Lowered(), item);
    }
    return ParseDetailsClassic(cleanedPage.Text(), cleanedPage.Lowered(), item);
}

}  // namespace gavelon
