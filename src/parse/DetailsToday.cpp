#include "parse/DetailsToday.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "parse/DetailReading.h"
#include "parse/DetailsTodayData.h"
#include "parse/DetailsTodayEnd.h"
#include "parse/DetailsTodayMarkup.h"
#include "parse/HtmlEntities.h"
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
constexpr std::wstring_view SellerProfilePath = L"/usr/";
constexpr std::wstring_view SellerItemsQuery = L"_ssn=";
constexpr std::wstring_view StorePath = L"/str/";
constexpr std::wstring_view ErrorPageTitle = L"<title>error page | ebay";
constexpr std::wstring_view SellerCardMark = L"x-sellercard-atf";
// The bid count is a number in one place of the listing data and an object in another; a page
// holds a handful of them.
constexpr std::wstring_view BidCountKey = L"\"bidcount\":";
constexpr int BidCountTries = 8;
// How far past an amount's key its value and currency lie.
constexpr std::size_t AmountLookAhead = 160;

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

// An auction's bid outside of an x-bid-price box: the first primary price that is no Buy It
// Now price.
double ReadLoosePrimaryPrice(const LoweredPage& page, std::wstring& currency) {
    for (auto primary = FindElementByClass(page, PrimaryPrice); primary;
         primary = FindElementByClass(page, PrimaryPrice, primary->end)) {
        const auto buyItNow = FindElementByClass(page, BuyItNowPrice);
        bool insideBuyItNow = false;
        for (auto box = buyItNow; box && box->begin < primary->begin;
             box = FindElementByClass(page, BuyItNowPrice, box->end)) {
            insideBuyItNow = insideBuyItNow || primary->end <= box->end;
        }
        if (insideBuyItNow) {
            continue;
        }
        const auto piece = FindElementByClass(page, TextSpan, *primary);
        return ReadShownPrice(ElementText(page, piece ? *piece : *primary), &currency);
    }
    return -1;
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
    if (!name) {
        return {};
    }
    // The Product data carries the name as the markup writes it, references and runs of spaces
    // and all.
    std::wstring decoded = *name;
    DecodeAllCharacterReferences(decoded);
    return Trim(CollapseHtmlSpace(decoded));
}

int ReadBids(const LoweredPage& page) {
    if (const auto count = FindElementByClass(page, BidCount)) {
        if (const auto bids = FirstCount(ElementText(page, *count))) {
            return *bids;
        }
    }
    std::size_t at = page.Find(BidCountKey);
    for (int tries = 0; tries < BidCountTries && at != NotFound; ++tries) {
        const std::wstring data = JsonScalarAfter(page, L"bidcount", at, at + 1);
        if (!data.empty() && data.find_first_not_of(L"0123456789") == NotFound) {
            return ReadWholeNumber(data);
        }
        at = page.Find(BidCountKey, at + BidCountKey.size());
    }
    return -1;
}

// The listing data's bid: {"value":107.08,"currency":"GBP"} under "currentBidPrice", or one
// level deeper under "bidPrice"; the first numeric "value" near the key is the amount.
double ReadDataBid(const LoweredPage& page, std::wstring& currency) {
    for (const std::wstring_view key : {L"currentbidprice", L"bidprice"}) {
        const std::size_t at = page.Find(L"\"" + std::wstring(key) + L"\":");
        if (at == NotFound) {
            continue;
        }
        const std::size_t limit = at + AmountLookAhead;
        for (std::size_t value = page.Find(L"\"value\":", at); value != NotFound && value < limit;
             value = page.Find(L"\"value\":", value + 1)) {
            const std::wstring amount = JsonScalarAfter(page, L"value", value, value + 1);
            if (!amount.empty() && amount.find_first_not_of(L"0123456789.") == NotFound) {
                if (auto unit = JsonStringAfter(page, L"currency", value, limit)) {
                    currency = std::move(*unit);
                }
                return ReadDecimal(amount);
            }
        }
    }
    return -1;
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

// Whether `text` can be a user id: one word of at most 64 characters.
bool IsUserIdShape(std::wstring_view text) {
    return !text.empty() && text.size() <= 64 &&
           std::none_of(text.begin(), text.end(),
                        [](wchar_t c) { return IsWhiteSpace(c) || c == 0xA0; });
}

// The id that follows `marker` inside `card`, up to the end of its path segment or value.
std::wstring IdAfter(const LoweredPage& page, std::wstring_view marker, ElementSpan card) {
    const std::size_t at = page.Find(marker, card.begin);
    if (at == NotFound || at >= card.end) {
        return {};
    }
    const std::size_t idStart = at + marker.size();
    const std::size_t idEnd = page.Text().find_first_of(L"/?&\"' >", idStart);
    std::wstring id(page.Text().substr(idStart, std::min(idEnd, card.end) - idStart));
    ReplaceAll(id, L"%40", L"@");
    return id;
}

// The user id, which the listing data names; else the seller card's link to the seller's
// items ("/sch/ID/m.html", "_ssn=ID") or profile ("/usr/ID"); else the card's bold name,
// unless the card links to a store, whose shown name is not the user id.
std::wstring ReadSellerId(const LoweredPage& page) {
    if (auto name = JsonStringAfter(page, L"sellerusername"); name && !name->empty()) {
        return *name;
    }
    const auto card = FindElementByClass(page, SellerLink);
    if (!card) {
        return {};
    }
    for (const std::wstring_view marker : {SellerItemsQuery, SellerItemsPath, SellerProfilePath}) {
        std::wstring id = IdAfter(page, marker, *card);
        if (!id.empty() && id != L"i.html" && IsUserIdShape(id)) {
            return id;
        }
    }
    const std::size_t store = page.Find(StorePath, card->begin);
    if (store != NotFound && store < card->end) {
        return {};
    }
    const auto bold = FindElementByClass(page, BoldSpan, *card);
    std::wstring shown = bold ? ElementText(page, *bold) : std::wstring();
    return IsUserIdShape(shown) ? shown : std::wstring();
}

// Whether `text` is a feedback score as the card shows it: "(397)", "(1,523)".
bool IsShownScore(std::wstring_view text) {
    return text.size() > 2 && text.front() == L'(' && text.back() == L')' &&
           text.substr(1, text.size() - 2).find_first_not_of(L"0123456789,.") == NotFound &&
           HasDigit(text);
}

// Whether `text` starts with a percentage: "100% positive", "99.8% positiv".
bool IsShownPercentage(std::wstring_view text) {
    const std::size_t percent = text.find(L'%');
    return percent != NotFound && percent > 0 &&
           text.substr(0, percent).find_first_not_of(L"0123456789,.") == NotFound;
}

// The text of the first span of class `spanClass` from the seller card on (the page's start
// when it has none) that `fits`.
std::wstring FirstSpanShaped(const LoweredPage& page, std::wstring_view spanClass,
                             bool (*fits)(std::wstring_view)) {
    const std::size_t card = page.Find(SellerCardMark);
    for (auto span = FindElementByClass(page, spanClass, card == NotFound ? 0 : card); span;
         span = FindElementByClass(page, spanClass, span->begin)) {
        std::wstring text = ElementText(page, *span);
        if (fits(text)) {
            return text;
        }
    }
    return {};
}

// "397 | 100%" from "(397)" and "100% positive"; "N/A" when either is missing. The card's
// boxes are read first; where they are not whole, the spans of the score's and the
// percentage's shape.
std::wstring ReadSellerReputation(const LoweredPage& page) {
    std::wstring score = InnerText(page, SellerScore, SecondarySpan);
    std::wstring positive = InnerText(page, SellerData, PseudoLinkSpan);
    if (!IsShownScore(score)) {
        score = FirstSpanShaped(page, SecondarySpan, IsShownScore);
    }
    if (!IsShownPercentage(positive)) {
        positive = FirstSpanShaped(page, PseudoLinkSpan, IsShownPercentage);
    }
    if (score.empty() || positive.empty()) {
        return L"N/A";
    }
    return score.substr(1, score.size() - 2) + L" | " + positive.substr(0, positive.find(L'%')) +
           L"%";
}

}  // namespace

bool IsTodayLayout(const LoweredPage& page) {
    return page.Contains(ErrorPageTitle) || HoldsTodayItemMarkers(page);
}

bool HoldsTodayItemMarkers(const LoweredPage& page) {
    return page.Contains(TitleHeading) || FindProductJsonLd(page).has_value();
}

bool ParseDetailsToday(const LoweredPage& page, AuctionItem& item) {
    if (page.Contains(ErrorPageTitle)) {
        return false;
    }
    if (std::wstring name = ReadName(page); !name.empty()) {
        item.ItemName = CutToLongestName(std::move(name));
    }
    if (const auto endUtc = ReadTodayEndUtc(page, item.Domain)) {
        item.AuctionEndTime =
            SiteTimeText(*endUtc, SiteOfDomain(item.Domain).value_or(UnitedStatesSite));
        item.TimeInSeconds = *endUtc;
    }
    std::wstring currency;
    item.NumberOfBids = ReadBids(page);
    item.CurrentBid = ReadContainerPrice(page, BidPrice, currency);
    // Only an auction has a bid to look for elsewhere: a buy box may hold it in a primary
    // price of its own, without the x-bid-price box around it.
    if (item.CurrentBid < 0 && item.NumberOfBids >= 0) {
        item.CurrentBid = ReadLoosePrimaryPrice(page, currency);
    }
    if (item.CurrentBid < 0 && item.NumberOfBids >= 0) {
        item.CurrentBid = ReadDataBid(page, currency);
    }
    item.BuyItNowPrice = ReadContainerPrice(page, BuyItNowPrice, currency);
    if (!currency.empty()) {
        item.CurrencyUnit = std::move(currency);
    }
    item.ReserveMet = ReadReserve(page);
    item.SellerReputation = ReadSellerReputation(page);
    item.Seller = ReadSellerId(page);
    item.PayPalRequired = 0;
    item.Quantity = ReadQuantity(page);
    item.Shipping = ReadShipping(page);
    item.Result = static_cast<int>(ReadTodayResult(page, item));
    item.ListingActive = SaysListingActive(page);
    return true;
}

}  // namespace gavelon
