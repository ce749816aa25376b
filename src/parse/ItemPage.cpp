#include "parse/ItemPage.h"

#include "parse/Details.h"
#include "parse/DetailsToday.h"
#include "parse/Text.h"

namespace gavelon {

void CleanPage(std::wstring& page) {
    ReplaceAll(page, L"\r\n", L"");
    ReplaceAll(page, L"\n", L"");
    ReplaceAll(page, L"\t", L"");
}

PageLayout ChooseLayout(const LoweredPage& cleanedPage) {
    if (IsTodayLayout(cleanedPage)) {
        return PageLayout::Today;
    }
    if (cleanedPage.Contains(L"id=\"v4-")) {
        return PageLayout::Current;
    }
    return PageLayout::Classic;
}

bool ReadItemDetails(const LoweredPage& cleanedPage, AuctionItem& item) {
    if (cleanedPage.Text().empty()) {
        return false;
    }
    switch (ChooseLayout(cleanedPage)) {
        case PageLayout::Today:
            return ParseDetailsToday(cleanedPage, item);
        case PageLayout::Current:
            return ParseDetailsCurrent(cleanedPage.Text(), cleanedPage.Lowered(), item);
        case PageLayout::Classic:
            break;
    }
    return ParseDetailsClassic(cleanedPage.Text(), cleanedPage.Lowered(), item);
}

}  // namespace gavelon
