#include "parse/DetailsToday.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/TimeZones.h"
#include "parse/DetailReading.h"
#include "parse/DetailsTodayData.h"
#include "parse/DetailsTodayMarkup.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr std::wstring_view TitleHeading = L"x-item-title__maintitle";
constexpr std::wstring_view BoldSpan = L"ux-textspans--bold";
constexpr std::wstring_view TextSpan = L"ux-textspans";
constexpr std::wstring_view BidPrice = L"x-bid-price";
constexpr std::wstring_view BuyItNowPrice = L"x-bin-price";
constexpr std::wstring_view PrimaryPrice = L"x-price-primary";
constexpr std::wstring_view BidCount = L"x-bid-count";
constexpr std::wstring_view Availability = L"x-quantity__availability";
constexpr std::wstring_view ShippingRow = L"ux-labels-values--shipping";
constexpr std::wstring_view SellerLink = L"x-sellercard-atf__info__about-seller";
constexpr std::wstring_view SellerScore = L"x-sellercard-atf__about-seller";
constexpr std::wstring_view SellerData = L"x-sellercard-atf__data-item";
constexpr std::wstring_view SecondarySpan = L"ux-textspans--secondary";
constexpr std::wstring_view PseudoLinkSpan = L"ux-textspans--pseudolink";
constexpr std::wstring_view SellerItemsPath = L"/sch/";
constexpr std::wstring_view ErrorPageTitle = L"<title>error page | ebay";
// The end date appears as a plain string (listingLifecycle) or as {"value": …, …}; a page
// holds a handful of "endDate" keys at most, so a few tries suffice.
constexpr std::wstring_view EndDateKey = L"\"enddate\":";
constexpr int EndDateTries = 8;

bool HasDigit(std::wstring_view text) {
    for (const wchar_t c : text) {
        if (IsAsciiDigit(c)) {
            return true;
        }
    }
    return false;
}

// The digits of the first run in `text` as a count; nullopt when there is none.
std::optional<int> FirstCount(std::wstring_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsAsciiDigit(text[i])) {
            return ReadWholeNumber(text.substr(i));
        }
    }
    return std::nullopt;
}

// Amounts follow the seller's currency: "EUR 164,00", "£2,599.00", "US $12.50".
double ReadShownPrice(std::wstring text, std::wstring* currency) {
    if (!HasDigit(text)) {
        return -1;
    }
    ReplaceAll(text, L"\u00a3", L"GBP ");
    ReplaceAll(text, L"\u20ac", L"EUR ");
    return ReadPrice(text, currency);
}

// The primary price inside the container of class `container`, or -1.
double ReadContainerPrice(const LoweredPage& page, std::wstring_view container,
                          std::wstring& currency) {
    const auto box = FindElementByClass(page, container);
    const auto primary = box ? FindElementByClass(page, PrimaryPrice, *box) : std::nullopt;
    if (!primary) {
        return -1;
    }
    // The price is the first piece; the rest is "or Best Offer" and the like.
    const auto piece = FindElementByClass(page, TextSpan, *primary);
    return ReadShownPrice(ElementText(page, piece ? *piece : *primary), &currency);
}

std::wstring ReadName(const LoweredPage& page) {
    if (const auto heading = FindElementByClass(page, TitleHeading)) {
        const auto bold = FindElementByClass(page, BoldSpan, *heading);
        std::wstring name = ElementText(page, bold ? *bold : *heading);
        if (!name.empty()) {
            return name;
        }
    }
    const auto product = FindProductJsonLd(page);
    const auto name =
        product ? JsonStringAfter(page, L"name", product->begin, product->end) : std::nullopt;
    return name ? Trim(*name) : std::wstring();
}

std::optional<std::int64_t> ReadEndUtc(const LoweredPage& page) {
    std::size_t at = page.Find(EndDateKey);
    for (int tries = 0; tries < EndDateTries && at != NotFound; ++tries) {
        const std::size_t value = at + EndDateKey.size();
        const bool object = value < page.Text().size() && page.Text()[value] == L'{';
        const auto text = object ? JsonStringAfter(page, L"value", value + 1, value + 2)
                                 : JsonStringAfter(page, L"enddate", at, at + 1);
        if (const auto utc = text ? ReadIsoUtc(*text) : std::nullopt) {
            return utc;
        }
        at = page.Find(EndDateKey, value);
    }
    return std::nullopt;
}

int ReadBids(const LoweredPage& page) {
    if (const auto count = FindElementByClass(page, BidCount)) {
        if (const auto bids = FirstCount(ElementText(page, *count))) {
            return *bids;
        }
    }
    const std::wstring data = JsonScalarAfter(page, L"bidcount");
    const bool number = !data.empty() && data.find_first_not_of(L"0123456789") == NotFound;
    return number ? ReadWholeNumber(data) : -1;
}

int ReadReserve(const LoweredPage& page) {
    const std::wstring met = JsonScalarAfter(page, L"reservepricemet");
    return met == L"true" ? 1 : met == L"false" ? 0 : -1;
}

int ReadQuantity(const LoweredPage& page) {
    const auto shown = FindElementByClass(page, Availability);
    const auto quantity = shown ? FirstCount(ElementText(page, *shown)) : std::nullopt;
    return quantity && *quantity > 0 ? *quantity : 1;
}

// The row's first bold piece holds the amount; a row without one ("Free next day delivery")
// is free only when the Product data says its rate is zero.
double ReadShipping(const LoweredPage& page) {
    const std::wstring shown = InnerText(page, ShippingRow, BoldSpan);
    if (HasDigit(shown)) {
        return ReadShownPrice(shown, nullptr);
    }
    const auto product = FindProductJsonLd(page);
    if (!product) {
        return -1;
    }
    const std::size_t rate = page.Find(L"\"shippingrate\":", product->begin);
    if (rate == NotFound || rate >= product->end) {
        return -1;
    }
    const std::wstring value = JsonScalarAfter(page, L"value", rate, product->end);
    return HasDigit(value) && ReadDecimal(value) == 0 ? 0 : -1;
}

// The user id, which the listing data names; else the path of the seller's items link. The
// card's bold name may be a store's display name, never read as the seller.
std::wstring ReadSellerId(const LoweredPage& page) {
    if (auto name = JsonStringAfter(page, L"sellerusername"); name && !name->empty()) {
        return *name;
    }
    const auto card = FindElementByClass(page, SellerLink);
    if (!card) {
        return {};
    }
    const std::size_t path = page.Find(SellerItemsPath, card->begin);
    if (path == NotFound || path >= card->end) {
        return {};
    }
    const std::size_t idStart = path + SellerItemsPath.size();
    const std::size_t idEnd = page.Text().find_first_of(L"/?\"' >", idStart);
    std::wstring id(page.Text().substr(idStart, std::min(idEnd, card->end) - idStart));
    ReplaceAll(id, L"%40", L"@");
    return id;
}

// "397 | 100%" from "(397)" and "100% positive"; "N/A" when either is missing.
std::wstring ReadSellerReputation(const LoweredPage& page) {
    std::wstring score = InnerText(page, SellerScore, SecondarySpan);
    const std::wstring positive = InnerText(page, SellerData, PseudoLinkSpan);
    const std::size_t percent = positive.find(L'%');
    if (!HasDigit(score) || percent == NotFound || !HasDigit(positive.substr(0, percent))) {
        return L"N/A";
    }
    ReplaceAll(score, L"(", L"");
    ReplaceAll(score, L")", L"");
    return Trim(score) + L" | " + Trim(positive.substr(0, percent)) + L"%";
}

}  // namespace

bool IsTodayLayout(const LoweredPage& page) {
    return page.Contains(TitleHeading) || page.Contains(ErrorPageTitle) ||
           FindProductJsonLd(page).has_value();
}

bool ParseDetailsToday(const LoweredPage& page, AuctionItem& item) {
    if (page.Contains(ErrorPageTitle)) {
        return false;
    }
    if (std::wstring name = ReadName(page); !name.empty()) {
        item.ItemName = std::move(name);
    }
    if (const auto endUtc = ReadEndUtc(page)) {
        item.AuctionEndTime = PacificTimeText(*endUtc);
        item.TimeInSeconds = ToTimeInSeconds(*endUtc);
    }
    std::wstring currency;
    item.CurrentBid = ReadContainerPrice(page, BidPrice, currency);
    item.BuyItNowPrice = ReadContainerPrice(page, BuyItNowPrice, currency);
    if (!currency.empty()) {
        item.CurrencyUnit = std::move(currency);
    }
    item.NumberOfBids = ReadBids(page);
    item.ReserveMet = ReadReserve(page);
    item.SellerReputation = ReadSellerReputation(page);
    item.Seller = ReadSellerId(page);
    item.PayPalRequired = 0;
    item.Quantity = ReadQuantity(page);
    item.Shipping = ReadShipping(page);
    return true;
}

}  // namespace gavelon
