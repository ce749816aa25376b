#include "parse/SearchPage.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "base/AuctionItem.h"
#include "parse/CardMarkup.h"
#include "parse/PercentEscapes.h"
#include "parse/Price.h"
#include "parse/ShownCurrency.h"
#include "parse/ShownDay.h"
#include "parse/Text.h"
#include "parse/TimeLeftText.h"

namespace gavelon {
namespace {

constexpr std::size_t MostSellerChars = 64;
constexpr std::size_t MostShortChars = 64;
// A real card is about 10,000 characters; a longer one is read only this far.
constexpr std::size_t LongestCard = 256 * 1024;
constexpr std::size_t LongestStartTag = 4096;
// eBay's item numbers have twelve digits today and never had fewer than nine.
constexpr std::size_t ShortestItemNumber = 9;
constexpr std::size_t LongestItemNumber = 19;

struct Card {
    std::size_t begin = 0;  // the li start tag
    std::size_t tagEnd = 0;
    std::size_t end = 0;
    bool older = false;  // li.s-item, the layout before 2025, still served in 2025
};

// npos when `what` does not start at or after `from` and end before `to`.
std::size_t FindWithin(std::wstring_view page, std::wstring_view what, std::size_t from,
                       std::size_t to) {
    return page.substr(0, std::min(to, page.size())).find(what, from);
}

std::wstring DigitsAt(std::wstring_view page, std::size_t at, std::size_t to) {
    std::wstring digits;
    while (at < to && IsAsciiDigit(page[at]) && digits.size() <= LongestItemNumber) {
        digits += page[at++];
    }
    return digits;
}

// The value of data-listingid in the card's start tag, quoted or not.
std::wstring ListingId(std::wstring_view page, const Card& card) {
    constexpr std::wstring_view Attribute = L"data-listingid=";
    std::size_t at = FindWithin(page, Attribute, card.begin, card.tagEnd);
    if (at == std::wstring_view::npos) {
        return {};
    }
    at += Attribute.size();
    if (at < card.tagEnd && (page[at] == L'"' || page[at] == L'\'')) {
        ++at;
    }
    return DigitsAt(page, at, card.tagEnd);
}

// The number of the card's item link, "/itm/N", agreeing with its listing id. Empty for the
// placeholders, whose listing id is not their link's number (/itm/123456).
std::wstring ItemNumber(std::wstring_view page, const Card& card) {
    const std::wstring listingId = ListingId(page, card);
    constexpr std::wstring_view ItemPath = L"/itm/";
    const std::size_t link = FindWithin(page, ItemPath, card.tagEnd, card.end);
    const std::wstring linked = link == std::wstring_view::npos
                                    ? std::wstring()
                                    : DigitsAt(page, link + ItemPath.size(), card.end);
    if (!linked.empty() && !listingId.empty() && linked != listingId) {
        return {};
    }
    const std::wstring& number = linked.empty() ? listingId : linked;
    if (number.size() < ShortestItemNumber || number.size() > LongestItemNumber) {
        return {};
    }
    return number;
}

// The first styled text of the title: a "clipped" span for screen readers may follow it.
// On the older cards the title's text follows a highlighted "New listing" span, if any.
std::wstring Name(std::wstring_view page, const Card& card) {
    const std::size_t title = FindClassToken(page, card.older ? L"s-item__title" : L"s-card__title",
                                             card.tagEnd, card.end);
    if (title == std::wstring_view::npos) {
        return {};
    }
    const std::size_t titleEnd = std::min(FindWithin(page, L"</div", title, card.end), card.end);
    if (card.older) {
        std::wstring name = ElementText(page, title, card.end, LongestItemName * 2);
        const std::size_t badge = FindClassToken(page, L"LIGHT_HIGHLIGHT", title, titleEnd);
        if (badge != std::wstring_view::npos) {
            const std::wstring shown = ElementText(page, badge, titleEnd, MostShortChars);
            if (name.starts_with(shown)) {
                name =
                    std::wstring(TrimPageSpaceView(std::wstring_view(name).substr(shown.size())));
            }
        }
        if (name.size() > LongestItemName) {
            name.resize(LongestItemName);
        }
        return name;
    }
    const std::size_t styled = FindClassToken(page, L"su-styled-text", title, titleEnd);
    return ElementText(page, styled == std::wstring_view::npos ? title : styled, card.end,
                       LongestItemName);
}

// Runs of digits with their group and decimal marks: "EUR 1.234,56" holds one, "$5 to $9" two.
int AmountCount(std::wstring_view text) {
    int count = 0;
    bool inAmount = false;
    for (const wchar_t c : text) {
        const bool digit = IsAsciiDigit(c);
        if (digit && !inAmount) {
            ++count;
        }
        inAmount = digit || (inAmount && (c == L',' || c == L'.'));
    }
    return count;
}

void ReadPrice(std::wstring_view page, const Card& card, std::size_t site, SearchMatch& match,
               bool& range) {
    const std::size_t price = FindClassToken(page, card.older ? L"s-item__price" : L"s-card__price",
                                             card.tagEnd, card.end);
    if (price == std::wstring_view::npos) {
        return;
    }
    const std::wstring text = ElementText(page, price, card.end, MostShortChars);
    // A range is split over three price spans of one row ("$46.95", " to ", "$49.95") or
    // written in one. A price in a later row is an auction's Buy It Now.
    const std::size_t rowEnd =
        std::min(FindWithin(page, L"s-card__attribute-row", price, card.end), card.end);
    range = AmountCount(text) > 1 ||
            FindClassToken(page, L"s-card__price", price + 1, rowEnd) != std::wstring_view::npos;
    if (AmountCount(text) == 0) {
        return;
    }
    std::wstring unit;
    std::wstring amount;
    SplitPrice(text, unit, amount);
    match.Bid = ReadDecimal(amount);
    match.Currency = ShownCurrencyCode(unit, site);
}

std::size_t FindEither(std::wstring_view page, std::wstring_view first, std::wstring_view second,
                       std::size_t from, std::size_t to) {
    const std::size_t at = FindClassToken(page, first, from, to);
    return at != std::wstring_view::npos ? at : FindClassToken(page, second, from, to);
}

// "10 bids", "1.234 Gebote": the digits, their group marks left out.
int CountIn(std::wstring_view text) {
    int count = -1;
    for (const wchar_t c : text) {
        if (IsAsciiDigit(c)) {
            count = std::min(std::max(count, 0) * 10 + (c - L'0'), 1000000);
        } else if (count >= 0 && c != L',' && c != L'.' && c != 0xA0 && c != L'\u202f') {
            break;
        }
    }
    return count;
}

// The bid count stands in the count-down's row, in the first styled text that holds a number;
// a row shows two or three texts before its count-down.
int BidsBefore(std::wstring_view page, const Card& card, std::size_t time) {
    constexpr int MostTexts = 4;
    const std::wstring_view before = page.substr(card.tagEnd, time - card.tagEnd);
    const std::size_t rowAt = before.rfind(L"s-card__attribute-row");
    const std::size_t row = card.tagEnd + (rowAt == std::wstring_view::npos ? 0 : rowAt);
    std::size_t at = FindClassToken(page, L"su-styled-text", row, time);
    for (int text = 0; text < MostTexts && at != std::wstring_view::npos;
         ++text, at = FindClassToken(page, L"su-styled-text", at + 1, time)) {
        const int count = CountIn(ElementText(page, at, time, MostShortChars));
        if (count >= 0) {
            return count;
        }
    }
    return -1;
}

void ReadCountDown(std::wstring_view page, const Card& card, std::int64_t readAtUtc,
                   SearchMatch& match) {
    const std::size_t time =
        FindEither(page, L"s-card__time", L"s-item__time", card.tagEnd, card.end);
    if (time != std::wstring_view::npos && !card.older) {
        match.Auction = true;
        match.Bids = BidsBefore(page, card, time);
    } else {
        match.Auction = time != std::wstring_view::npos;
        const std::size_t bids =
            FindEither(page, L"s-item__bids", L"s-item__bidCount", card.tagEnd, card.end);
        if (bids != std::wstring_view::npos) {
            match.Bids = CountIn(ElementText(page, bids, card.end, MostShortChars));
        }
    }
    match.Auction = match.Auction || match.Bids >= 0;
    const std::size_t left =
        FindEither(page, L"s-card__time-left", L"s-item__time-left",
                   time == std::wstring_view::npos ? card.tagEnd : time, card.end);
    if (left == std::wstring_view::npos) {
        return;
    }
    const auto timeLeft = ReadTimeLeft(ElementText(page, left, card.end, MostShortChars));
    if (!timeLeft) {
        return;
    }
    match.Auction = true;
    std::int64_t end = readAtUtc + timeLeft->Seconds;
    // Without a seconds group the card shows its end to the minute.
    if (timeLeft->Seconds > 0 && !timeLeft->ShowsSeconds) {
        end = (end + 30) / 60 * 60;
    }
    match.EndUtc = end;
}

// A completed listing's caption: a positive text for a sale, a negative one for a listing that
// ended unsold, each with the day it ended. The class tells the outcome in every language.
// The outcome the caption of class `name` shows; false without one.
bool ReadCaptionNamed(std::wstring_view page, const Card& card, std::wstring_view name,
                      SearchMatch& match) {
    const std::size_t caption = FindClassToken(page, name, card.tagEnd, card.end);
    if (caption == std::wstring_view::npos) {
        return false;
    }
    const std::size_t captionEnd =
        std::min(FindWithin(page, L"</div", caption, card.end), card.end);
    // The older cards write the classes in capitals.
    const std::size_t positive = FindEither(page, L"positive", L"POSITIVE", caption, captionEnd);
    const std::size_t negative = FindEither(page, L"negative", L"NEGATIVE", caption, captionEnd);
    const std::size_t text = std::min(positive, negative);
    if (text == std::wstring_view::npos) {
        return false;
    }
    match.Outcome = text == positive ? ListingOutcome::Sold : ListingOutcome::NotSold;
    if (const auto day = ReadShownDay(ElementText(page, text, captionEnd, MostShortChars))) {
        match.EndedOn = *day;
    }
    return true;
}

void ReadCaption(std::wstring_view page, const Card& card, SearchMatch& match) {
    static constexpr std::wstring_view OlderCaptions[] = {
        L"s-item__caption", L"s-item__caption--row", L"s-item__title--tag"};
    if (!card.older) {
        ReadCaptionNamed(page, card, L"s-card__caption", match);
        return;
    }
    for (const std::wstring_view name : OlderCaptions) {
        if (ReadCaptionNamed(page, card, name, match)) {
            return;
        }
    }
}

// A completed card shows no count-down: its bids stand in an attribute row of their own after
// the price, the first text there that begins with a number ("6 bids", "0 enchères"; shipping
// begins with "+", a place with a word).
int BidsOfCompleted(std::wstring_view page, const Card& card) {
    const std::size_t price = FindClassToken(page, L"s-card__price", card.tagEnd, card.end);
    if (price == std::wstring_view::npos) {
        return -1;
    }
    const std::size_t columnEnd =
        std::min(FindClassToken(page, L"su-card-container__attributes__secondary", price, card.end),
                 card.end);
    for (std::size_t row = FindClassToken(page, L"s-card__attribute-row", price, columnEnd);
         row != std::wstring_view::npos;
         row = FindClassToken(page, L"s-card__attribute-row", row + 1, columnEnd)) {
        const std::size_t text = FindClassToken(page, L"su-styled-text", row, columnEnd);
        if (text == std::wstring_view::npos) {
            break;
        }
        const std::wstring shown = ElementText(page, text, columnEnd, MostShortChars);
        if (!shown.empty() && IsAsciiDigit(shown.front()) && AmountCount(shown) == 1) {
            return CountIn(shown);
        }
    }
    return -1;
}

double AmountIn(std::wstring_view text) {
    std::wstring unit;
    std::wstring amount;
    SplitPrice(text, unit, amount);
    return ReadDecimal(amount);
}

// The shipping cost a card adds to its price: the first attribute text that starts with "+"
// and holds an amount ("+$7.00 delivery", "+1 002,88 EUR pour la livraison"); the older cards'
// s-item__shipping text when it holds one. Words alone ("Free delivery") leave it unknown.
double Shipping(std::wstring_view page, const Card& card) {
    if (card.older) {
        const std::size_t shipping =
            FindClassToken(page, L"s-item__shipping", card.tagEnd, card.end);
        if (shipping == std::wstring_view::npos) {
            return -1;
        }
        const std::wstring text = ElementText(page, shipping, card.end, MostShortChars);
        return AmountCount(text) > 0 ? AmountIn(text) : -1;
    }
    const std::size_t price = FindClassToken(page, L"s-card__price", card.tagEnd, card.end);
    if (price == std::wstring_view::npos) {
        return -1;
    }
    const std::size_t columnEnd =
        std::min(FindClassToken(page, L"su-card-container__attributes__secondary", price, card.end),
                 card.end);
    for (std::size_t text = FindClassToken(page, L"su-styled-text", price + 1, columnEnd);
         text != std::wstring_view::npos;
         text = FindClassToken(page, L"su-styled-text", text + 1, columnEnd)) {
        const std::wstring shown = ElementText(page, text, columnEnd, MostShortChars);
        if (!shown.empty() && shown.front() == L'+' && AmountCount(shown) > 0) {
            return AmountIn(shown);
        }
    }
    return -1;
}

// What the listing can be bought for at once: an auction's later price in the card's first
// attribute column (after its bid and count-down), or a live fixed-price listing's one price.
double BuyItNow(std::wstring_view page, const Card& card, const SearchMatch& match, bool range) {
    if (match.Outcome != ListingOutcome::Live) {
        return -1;
    }
    if (!match.Auction) {
        return range ? -1 : match.Bid;
    }
    if (card.older) {
        return -1;
    }
    const std::size_t price = FindClassToken(page, L"s-card__price", card.tagEnd, card.end);
    if (price == std::wstring_view::npos) {
        return -1;
    }
    const std::size_t columnEnd =
        std::min(FindClassToken(page, L"su-card-container__attributes__secondary", price, card.end),
                 card.end);
    const std::size_t rowEnd =
        std::min(FindWithin(page, L"s-card__attribute-row", price, columnEnd), columnEnd);
    const std::size_t later = FindClassToken(page, L"s-card__price", rowEnd, columnEnd);
    if (later == std::wstring_view::npos) {
        return -1;
    }
    const std::wstring text = ElementText(page, later, columnEnd, MostShortChars);
    return AmountCount(text) == 1 ? AmountIn(text) : -1;
}

// The seller's id is the first primary text of the card's second attribute column; a text
// with spaces in it is something else ("Top Rated Plus").
std::wstring Seller(std::wstring_view page, const Card& card) {
    if (card.older) {
        // "lamp_seller (1,234) 99.5%": the id is the first word.
        const std::size_t info =
            FindClassToken(page, L"s-item__seller-info-text", card.tagEnd, card.end);
        if (info == std::wstring_view::npos) {
            return {};
        }
        const std::wstring text = ElementText(page, info, card.end, MostSellerChars + 16);
        const std::size_t space = text.find(L' ');
        const std::wstring seller = text.substr(0, space);
        return space != std::wstring::npos && seller.size() <= MostSellerChars ? seller
                                                                               : std::wstring();
    }
    const std::size_t column =
        FindClassToken(page, L"su-card-container__attributes__secondary", card.tagEnd, card.end);
    if (column == std::wstring_view::npos) {
        return {};
    }
    const std::size_t primary = FindClassToken(page, L"primary", column, card.end);
    if (primary == std::wstring_view::npos) {
        return {};
    }
    std::wstring seller = ElementText(page, primary, card.end, MostSellerChars + 1);
    const bool oneWord = std::none_of(seller.begin(), seller.end(),
                                      [](wchar_t c) { return IsWhiteSpace(c) || c == 0xA0; });
    if (!oneWord || seller.size() > MostSellerChars) {
        return {};
    }
    // Ids that are mail addresses are written as links write them ("time%40keeper.example");
    // the item page's reading and the grid show the "@".
    return DecodePercentEscapes(seller);
}

std::optional<SearchMatch> ReadCard(std::wstring_view page, const Card& card, std::size_t site,
                                    std::int64_t readAtUtc) {
    SearchMatch match;
    match.ItemNumber = ItemNumber(page, card);
    if (match.ItemNumber.empty()) {
        return std::nullopt;
    }
    match.Name = Name(page, card);
    bool range = false;
    ReadPrice(page, card, site, match, range);
    ReadCountDown(page, card, readAtUtc, match);
    ReadCaption(page, card, match);
    if (match.Outcome != ListingOutcome::Live && match.Bids < 0) {
        match.Bids = BidsOfCompleted(page, card);
        match.Auction = match.Bids >= 0;
    }
    if (range) {
        match.Auction = false;
    }
    match.Seller = Seller(page, card);
    match.Shipping = Shipping(page, card);
    match.BuyItNow = BuyItNow(page, card, match, range);
    match.Source = SampleSource::Page;
    return match;
}

bool IsListItemTag(std::wstring_view page, std::size_t at) {
    const std::size_t after = at + 3;
    return after < page.size() && (page[after] == L'>' || IsWhiteSpace(page[after]));
}

}  // namespace

SearchPageReading ReadSearchPage(std::wstring_view page, std::size_t site, std::int64_t readAtUtc) {
    SearchPageReading reading;
    std::unordered_set<std::wstring> seen;
    bool anyCard = false;
    std::size_t next = page.find(L"<li");
    while (next != std::wstring_view::npos && reading.Matches.size() < MostSearchMatches) {
        Card card;
        card.begin = next;
        next = page.find(L"<li", next + 3);
        if (!IsListItemTag(page, card.begin)) {
            continue;
        }
        const std::size_t limit = std::min(next, page.size());
        card.tagEnd =
            FindWithin(page, L">", card.begin, std::min(limit, card.begin + LongestStartTag));
        if (card.tagEnd == std::wstring_view::npos) {
            continue;
        }
        if (FindClassToken(page, L"s-card", card.begin, card.tagEnd + 1) ==
            std::wstring_view::npos) {
            card.older = FindClassToken(page, L"s-item", card.begin, card.tagEnd + 1) !=
                         std::wstring_view::npos;
            if (!card.older) {
                continue;
            }
        }
        // Cards hold no list items of their own: the card ends at its end tag or the next one.
        const std::size_t cardLimit = std::min(limit, card.tagEnd + LongestCard);
        card.end = std::min(FindWithin(page, L"</li", card.tagEnd, cardLimit), cardLimit);
        anyCard = true;
        auto match = ReadCard(page, card, site, readAtUtc);
        if (match && seen.insert(match->ItemNumber).second) {
            reading.Matches.push_back(std::move(*match));
        }
    }
    reading.Readable =
        anyCard || FindClassToken(page, L"srp-results", 0, page.size()) != std::wstring_view::npos;
    return reading;
}

}  // namespace gavelon
