/*
 * Strips a raw page, tells which of three layouts it has, and fills an item through that layout's
 * parser. ReadItemDetails and IsWholeItemPage both go by ChooseLayout, so a page is read and
 * checked as the same layout. CleanPage has to run before the LoweredPage they take is built.
 */
#include "parse/ItemPage.h"

#include "parse/Details.h"
#include "parse/DetailsToday.h"
#include "parse/ItemPhoto.h"

namespace gavelon {

// In place, in one pass: a page may be tens of megabytes, and a cleaned copy beside it would
// double what its reading holds.
void CleanPage(std::wstring& page) {
    wchar_t* const text = page.data();
    const std::size_t size = page.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const wchar_t c = text[i];
        // A lone carriage return stays, so "a\r\n\tb" becomes "ab" but "a\rb" is unchanged. Since
        // kept never passes i, the look ahead still sees original text.
        const bool pairStart = c == L'\r' && i + 1 < size && text[i + 1] == L'\n';
        if (c != L'\n' && c != L'\t' && !pairStart) {
            text[kept++] = c;
        }
    }
    page.resize(kept);
}

PageLayout ChooseLayout(const LoweredPage& cleanedPage) {
    // Today's markers win when a page also holds a v4- id; Classic is the fallback for a page with
    // neither.
    if (IsTodayLayout(cleanedPage)) {
        return PageLayout::Today;
    }
    if (cleanedPage.Contains(L"id=\"v4-")) {
        return PageLayout::Current;
    }
    return PageLayout::Classic;
}

namespace {

bool ReadLayoutDetails(const LoweredPage& cleanedPage, AuctionItem& item) {
    switch (ChooseLayout(cleanedPage)) {
        case PageLayout::Today:
            return ParseDetailsToday(cleanedPage, item);
        case PageLayout::Current:
            return ParseDetailsCurrent(cleanedPage, item);
        case PageLayout::Classic:
            break;
    }
    return ParseDetailsClassic(cleanedPage, item);
}

}  // namespace

bool ReadItemDetails(const LoweredPage& cleanedPage, AuctionItem& item) {
    if (cleanedPage.Text().empty() || !ReadLayoutDetails(cleanedPage, item)) {
        return false;
    }
    // A page that names no photo keeps the one an earlier read found.
    if (std::wstring photo = ReadPhotoAddress(cleanedPage); !photo.empty()) {
        item.PhotoAddress = std::move(photo);
    }
    return true;
}

bool ClosesItsDocument(std::wstring_view page) {
    return FindMarkerIgnoringCase(page, L"</html>") != NotFound;
}

bool IsWholeItemPage(const LoweredPage& cleanedPage) {
    if (!cleanedPage.Contains(L"</html>")) {
        return false;
    }
    // The closing tag alone is not enough: eBay's error page can have it and counts as Today, but
    // holds no item markers.
    switch (ChooseLayout(cleanedPage)) {
        case PageLayout::Today:
            return HoldsTodayItemMarkers(cleanedPage);
        case PageLayout::Current:
            return HoldsCurrentItemMarkers(cleanedPage);
        case PageLayout::Classic:
            break;
    }
    return HoldsClassicItemMarkers(cleanedPage);
}

}  // namespace gavelon
