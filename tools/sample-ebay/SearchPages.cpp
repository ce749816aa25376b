/*
 * Turns a search address into a SampleSearch, and a list of matches into a results page.
 * SearchResultPage joins one Card for each match; a card takes its language and money style from
 * the site row and its count-down from the end time less `nowUtc`. The tables are indexed directly
 * by site row or by Language value, so their order is part of their meaning. Nothing is kept
 * between calls.
 */
#include "SearchPages.h"

#include <algorithm>

#include "SiteTitles.h"

namespace gavelon::sample {
namespace {

// How a site writes an amount: its currency before it and its decimal mark.
struct MoneyStyle {
    std::string_view before;
    char decimalMark;
};

// The rows stand in the same order as the title table in SiteTitles.cpp, so a site added there
// needs its entry here too. A row past the end gets the dollar style of row 0.
MoneyStyle MoneyStyleOf(std::size_t site) {
    constexpr MoneyStyle Styles[] = {
        {"$", '.'},    {"AU $", '.'}, {"EUR ", ','}, {"EUR ", ','}, {"EUR ", ','},
        {"C $", '.'},  {"EUR ", ','}, {"EUR ", ','}, {"Rs. ", '.'}, {"EUR ", '.'},
        {"EUR ", ','}, {"S$ ", '.'},  {"EUR ", ','}, {"CHF ", '.'}, {"\u00a3", '.'},
    };
    return site < std::size(Styles) ? Styles[site] : Styles[0];
}

std::string Money(std::size_t site, std::int64_t cents) {
    const MoneyStyle style = MoneyStyleOf(site);
    // Adding 100 and dropping the first digit keeps a leading zero: 1205 cents leave 5, then 105,
    // then "05", so site row 6 shows "EUR 12,05". The amount must not be negative, which Card
    // checks first.
    const std::string fraction = std::to_string(100 + cents % 100).substr(1);
    return std::string(style.before) + std::to_string(cents / 100) + style.decimalMark + fraction;
}

// The words around counts and count-downs in each language.
struct CardWords {
    // Both bid words start with a space, because the count is put directly before them.
    std::string_view bid;
    std::string_view bids;
    std::string_view before;    // before the count-down
    std::string_view units[4];  // days, hours, minutes, seconds; a space first where written
    std::string_view after;
    std::string_view ended;
    std::string_view buyItNow;
};

// The Language value is the index, so the rows must follow the order of that enum: English,
// German, Dutch, French, Spanish.
const CardWords& WordsOf(Language language) {
    static constexpr CardWords Words[LanguageCount] = {
        {" bid", " bids", "", {"d", "h", "m", "s"}, " left", "Ended", "Buy It Now"},
        {" Gebot",
         " Gebote",
         "",
         {" T", " Std.", " Min.", " Sek."},
         "",
         "Beendet",
         "Sofort-Kaufen"},
        {" bod", " biedingen", "", {"d", "u", "m", "s"}, "", "Afgelopen", "Nu kopen"},
        {" ench\u00e8re",
         " ench\u00e8res",
         "",
         {"j", "h", "min", "s"},
         "",
         "Termin\u00e9",
         "Achat imm\u00e9diat"},
        {" puja",
         " pujas",
         "Quedan ",
         {"d", "h", "min", "s"},
         "",
         "Finalizado",
         "\u00a1C\u00f3mpralo ya!"},
    };
    return Words[language];
}

// Two units at most, the largest first, as the cards show them: "3d 11h", "15h 16m", "1m", "38s".
std::string CountDown(const CardWords& words, std::int64_t left) {
    // This test must come first: with nothing left all four counts would be zero, and the loop
    // below would run past the end of the array.
    if (left <= 0) {
        return std::string(words.ended);
    }
    // Each unit takes what the larger ones leave: 300000 seconds become 3 days, 11 hours, 20
    // minutes and 0 seconds, shown in English as "3d 11h left".
    const std::int64_t counts[4] = {left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60};
    std::size_t first = 0;
    while (counts[first] == 0) {
        ++first;
    }
    std::string text =
        std::string(words.before) + std::to_string(counts[first]) + std::string(words.units[first]);
    // A second unit follows only days or hours, and only when it is not zero: 90 seconds give
    // "1m", and a day and five minutes give "1d", since the zero hours are not skipped over.
    if (first < 2 && counts[first + 1] > 0) {
        text += " " + std::to_string(counts[first + 1]) + std::string(words.units[first + 1]);
    }
    return text + std::string(words.after);
}

// Each character is looked at once, so the ampersands of the replacements are not escaped again.
// The result is meant for text between tags.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Row(const std::string& content) {
    return "<div class=s-card__attribute-row>" + content + "</div>";
}

std::string Secondary(const std::string& text) {
    return "<span class=\"su-styled-text secondary large\">" + text + "</span>";
}

std::string Card(std::size_t site, const SearchCard& card, std::int64_t nowUtc) {
    const SampleItem& item = card.facts;
    const Language language = SiteLanguage(site);
    const CardWords& words = WordsOf(language);
    const std::string number(item.number);
    // A negative bid price means there is none. An item whose `purchases` is set is shown at its
    // Buy It Now price even if it has a bid price; if the chosen price is negative, the price
    // element stays empty.
    const bool auction = item.bidCents >= 0 && !item.purchases;
    const std::int64_t cents = auction ? item.bidCents : item.buyItNowCents;
    std::string rows = Row("<span class=\"su-styled-text primary bold large-1 s-card__price\">" +
                           (cents >= 0 ? Money(site, cents) : std::string()) + "</span>");
    if (auction) {
        // Only a count of exactly 1 takes the singular, so no bids read "0 bids".
        rows += Row(Secondary(std::to_string(item.bids) +
                              std::string(item.bids == 1 ? words.bid : words.bids)) +
                    "<span class=\"su-styled-text secondary small\"> \u00b7 </span>"
                    "<span class=\"s-card__time \"><span class=clipped>Time left</span>"
                    "<span class=s-card__time-left>" +
                    CountDown(words, card.endUtc - nowUtc) + "</span></span>");
    } else {
        rows += Row(Secondary(std::string(words.buyItNow)));
    }
    const std::string seller(item.seller);
    return "<li data-view=mi:1686 id=item" + number + " data-listingid=" + number +
           " class=\"s-card s-card--horizontal\"><div class=\"su-card-container\">"
           "<div class=su-card-container__content><div class=su-card-container__header>"
           "<a class=s-card__link href=/itm/" +
           number +
           "><div role=heading aria-level=3 class=s-card__title>"
           "<span class=\"su-styled-text primary default\">" +
           Escaped(item.names[language]) +
           "</span><span class=clipped>Opens in a new window or tab</span></div></a></div>"
           "<div class=\"su-card-container__attributes\"><div "
           "class=su-card-container__attributes__primary>" +
           rows + "</div><div class=su-card-container__attributes__secondary>" +
           Row("<span class=\"su-styled-text primary large\">" + Escaped(seller) +
               " </span><span class=\"su-styled-text primary large\">" +
               std::string(item.feedbackPercent) + "% (" + std::string(item.feedbackScore) +
               ")</span>") +
           "</div></div></div></div></li>";
}

}  // namespace

std::optional<SampleSearch> ReadSearchTarget(std::string_view target) {
    constexpr std::string_view Path = "/sch/i.html";
    // The path must end here or be followed by its query, so "/sch/i.htmlx" is refused. The length
    // is compared before the next character is read.
    if (!target.starts_with(Path) || (target.size() > Path.size() && target[Path.size()] != '?')) {
        return std::nullopt;
    }
    SampleSearch search;
    search.words = QueryValue(target, "_nkw").value_or("");
    // A missing parameter is an empty optional, which never equals "1", so the flag stays false.
    search.auctionsOnly = QueryValue(target, "LH_Auction") == "1";
    // An unreadable maximum becomes -1 and not an empty value, because an empty one would mean no
    // limit at all.
    if (const auto max = QueryValue(target, "_udhi")) {
        search.maxCents = CentsOf(*max).value_or(-1);
    }
    return search;
}

// The cards keep the order they are given in, and an empty list still gives a complete page with
// an empty result list.
std::string SearchResultPage(std::size_t site, std::span<const SearchCard> cards,
                             std::int64_t nowUtc) {
    std::string page =
        "<!DOCTYPE html><html><head><meta charset=utf-8><title>eBay</title></head><body>"
        "<div class=srp-river-results><ul class=\"srp-results srp-list clearfix\">";
    for (const SearchCard& card : cards) {
        page += Card(site, card, nowUtc);
    }
    return page + "</ul></div></body></html>\n";
}

}  // namespace gavelon::sample
