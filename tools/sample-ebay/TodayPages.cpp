/*
 * Builds an item page as one HTML string, appended from top to bottom: seller, title, prices,
 * quantity, shipping, then two script blocks of data. Much of it is told twice, as visible text
 * and as JSON, so a change to a price, bid or shipping rule has to reach both. Amounts come in
 * cents, and a negative amount means the item has no such price, which leaves out its box or
 * field. The end time and the listing's status stand only in the second script. Nothing is kept
 * between calls: the page follows from the item, the domain and the two times passed in.
 */
#include "TodayPages.h"

#include <ctime>

#include "ItemPages.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"

namespace gavelon::sample {
namespace {

// Handles one target at a time. For JSON it puts a backslash before quotes and backslashes; for
// HTML it replaces & and <. Quotes stay as they are in HTML mode, so that result suits element
// text and not an attribute value. Other characters, control characters included, pass through
// unchanged.
std::string Escaped(std::string_view text, bool forJson) {
    std::string out;
    for (const char c : text) {
        if (forJson && (c == '"' || c == '\\')) {
            out += '\\';
            out += c;
        } else if (!forJson && c == '&') {
            out += "&amp;";
        } else if (!forJson && c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
    return out;
}

// An unquoted HTML attribute ends at the first space, so a list of several classes gets quotes and
// a single class goes without. The text is inserted as markup, so the caller escapes it first.
std::string Span(std::string_view classes, std::string_view text) {
    const std::string attribute = classes.find(' ') == std::string_view::npos
                                      ? std::string(classes)
                                      : "\"" + std::string(classes) + "\"";
    return "<!--F#12[0]--><span class=" + attribute + ">" + std::string(text) + "</span><!--F/-->";
}

// Adding 100 keeps the leading zero of the cents: 8705 gives 87 and 105, whose first digit is
// dropped, so "87.05". Needs an amount of zero or more, since a negative remainder would break the
// three digits this relies on.
std::string Decimal(std::int64_t cents) {
    const std::string fraction = std::to_string(100 + cents % 100).substr(1);
    return std::to_string(cents / 100) + "." + fraction;
}

// The ISO code of the currency the site of `domain` prices in; the United Kingdom's for a
// domain of no site.
std::string SiteCurrency(std::string_view domain) {
    const auto site = SiteOfDomain(FromUtf8(domain));
    return ToUtf8(SiteCurrencies[site.value_or(UnitedKingdomSite)]);
}

// "US $87.50" and "£87.50" on the English sites, "EUR 87.50" on the others.
std::string SiteAmountText(std::int64_t cents, std::string_view domain) {
    // A domain of no site gets the United Kingdom's currency here and so takes the same branch as
    // ebay.co.uk.
    const std::string currency = SiteCurrency(domain);
    if (currency == "USD" || currency == "GBP") {
        return AmountText(cents, currency == "USD");
    }
    return currency + " " + Decimal(cents);
}

// The container name serves as both a class and the data-testid, which tells the bid box from the
// Buy It Now box; the markup inside is the same for both. `extra` is ready-made markup placed
// after the price, still within the box.
std::string PriceBox(std::string_view container, std::int64_t cents, std::string_view domain,
                     std::string_view extra) {
    return "<div class=\"vim " + std::string(container) +
           "\" data-testid=" + std::string(container) +
           "><div class=x-price-primary data-testid=x-price-primary>" +
           Span("ux-textspans", SiteAmountText(cents, domain)) + "</div>" + std::string(extra) +
           "</div>";
}

}  // namespace

// The instant is in whole seconds, so the milliseconds are a fixed ".000". The text takes 24
// characters with a four-digit year, which fits the buffer with its terminator.
std::string IsoUtcText(std::int64_t utc) {
    const std::time_t value = static_cast<std::time_t>(utc);
    std::tm broken{};
    gmtime_r(&value, &broken);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &broken);
    return text;
}

std::string TodayItemPage(const SampleItem& item, std::string_view domain, std::int64_t endUtc,
                          std::int64_t nowUtc) {
    // Decides only between "Shipping:" and "Postage:"; the currency is worked out from the domain
    // separately. The name is the English one on every domain.
    const bool unitedStates = domain == "ebay.com";
    const std::string number(item.number);
    const std::string name(item.names[English]);
    const std::string seller(item.seller);
    const std::string site = "https://www." + std::string(domain);

    std::string page = "<!DOCTYPE html><html lang=en><head><meta charset=utf-8><title>" +
                       Escaped(name, false) + " | eBay</title><link rel=\"canonical\" href=\"" +
                       site + "/itm/" + number + "\" /></head><body>";
    page +=
        "<div class=\"vim x-sellercard-atf_main\"><div class=x-sellercard-atf__info__about-"
        "seller><a href=" +
        site + "/sch/" + seller + "/m.html?item=" + number + " class=ux-action>" +
        Span("ux-textspans ux-textspans--BOLD", seller) +
        "</a><div class=x-sellercard-atf__about-seller><div "
        "class=x-sellercard-atf__about-seller-item>" +
        Span("ux-textspans ux-textspans--SECONDARY", "(" + std::string(item.feedbackScore) + ")") +
        "</div></div></div><div class=x-sellercard-atf__data-item-wrapper><div "
        "class=x-sellercard-atf__data-item>" +
        Span("ux-textspans ux-textspans--PSEUDOLINK",
             std::string(item.feedbackPercent) + "% positive") +
        "</div></div></div>";
    page += "<div class=\"vim x-item-title\"><h1 class=x-item-title__mainTitle><!--F#f_1-->" +
            Span("ux-textspans ux-textspans--BOLD", Escaped(name, false)) + "</h1></div>";
    page += "<div class=\"vim x-price-section\">";
    // The two price boxes are independent, so an auction with Buy It Now shows both. Zero counts
    // as a price, and only a negative amount leaves the box out.
    if (item.bidCents >= 0) {
        page += PriceBox("x-bid-price", item.bidCents, domain,
                         "<div class=x-bid-count>" +
                             Span("ux-textspans ux-textspans--SECONDARY",
                                  "[" + std::to_string(item.bids) + " bids]") +
                             "</div>");
    }
    if (item.buyItNowCents >= 0) {
        page += PriceBox("x-bin-price", item.buyItNowCents, domain, "");
    }
    page += "</div>";
    if (item.quantity > 1) {
        page += "<div class=x-quantity__availability>" +
                Span("ux-textspans ux-textspans--SECONDARY",
                     std::to_string(item.quantity) + " available") +
                "</div>";
    }
    // Three cases: a negative amount writes no row, 0 reads "Free delivery", and 499 on ebay.com
    // reads "US $4.99".
    if (item.shippingCents >= 0) {
        page +=
            "<div class=\"ux-labels-values col-12 ux-labels-values--shipping\">"
            "<div class=\"ux-labels-values__labels col-3\">" +
            Span("ux-textspans", unitedStates ? "Shipping:" : "Postage:") +
            "</div><div class=\"ux-labels-values__values col-9\">" +
            Span("ux-textspans ux-textspans--BOLD",
                 item.shippingCents == 0 ? "Free delivery"
                                         : SiteAmountText(item.shippingCents, domain)) +
            "</div></div>";
    }
    // The JSON offer holds a single price, so the bid goes before Buy It Now: with a bid of 8750
    // and Buy It Now at 12000 it says "87.50", though both boxes are on the page.
    const std::int64_t priceCents = item.bidCents >= 0 ? item.bidCents : item.buyItNowCents;
    page +=
        "<script type=application/ld+json>{\"@type\":\"Product\",\"@context\":\"https://"
        "schema.org\",\"name\":\"" +
        Escaped(name, true) + "\",\"offers\":{\"@type\":\"Offer\",\"priceCurrency\":\"" +
        SiteCurrency(domain) + "\",\"price\":\"" + Decimal(priceCents) + "\"";
    // The offer and product objects are still open here so that the shipping details can join the
    // offer. The braces written below close only the rate and the details; the next block closes
    // the other two.
    if (item.shippingCents >= 0) {
        page +=
            ",\"shippingDetails\":{\"@type\":\"OfferShippingDetails\",\"shippingRate\":{"
            "\"@type\":\"MonetaryAmount\",\"value\":\"" +
            Decimal(item.shippingCents) + "\"}}";
    }
    // Whether the listing has ended is told as eBay tells it: by the data's status, asked now.
    page += "}}</script><script>$MFE={\"listingId\":\"" + number + "\",\"sellerUserName\":\"" +
            seller + "\",\"listingStatus\":\"" + (nowUtc >= endUtc ? "ENDED" : "ACTIVE") + "\"";
    // The bid count follows the same test as the bid box, so a fixed-price item has no bidCount at
    // all instead of a 0.
    if (item.bidCents >= 0) {
        page += ",\"bidCount\":" + std::to_string(item.bids);
    }
    // The reserve has three states: met and not met become true and false, and a reserve that is
    // not shown leaves the field out.
    if (item.reserve != Reserve::NotShown) {
        page += std::string(",\"reservePriceMet\":") +
                (item.reserve == Reserve::Met ? "true" : "false");
    }
    page += ",\"endDate\":{\"value\":\"" + IsoUtcText(endUtc) + "\"}}</script></body></html>";
    return page;
}

}  // namespace gavelon::sample
