/*
 * Writes the HTML of two kinds of result page: one from cards the caller hands in, one from a
 * fixed table of ended listings. ReadSearchTarget turns a request target into a SampleSearch.
 * SoldResultPage applies the words and limits of such a search itself, while SearchResultPage
 * shows the cards it gets, unfiltered and in their order. The site index picks the money style
 * and, through SiteLanguage, the words, names and dates. No state is kept, and the present moment
 * is passed in, so the same arguments give the same page.
 */
#include "SearchPages.h"

#include <algorithm>

#include "SiteTitles.h"
#include "base/CivilTime.h"

namespace gavelon::sample {
namespace {

// How a site writes an amount: its currency before it and its decimal mark.
struct MoneyStyle {
    // Holds its own space where one is written, since Money adds none.
    std::string_view before;
    char decimalMark;
};

MoneyStyle MoneyStyleOf(std::size_t site) {
    // Indexed by site, so the order of the rows matters. Several sites share a style.
    constexpr MoneyStyle Styles[] = {
        {"$", '.'},    {"AU $", '.'}, {"EUR ", ','}, {"EUR ", ','}, {"EUR ", ','},
        {"C $", '.'},  {"EUR ", ','}, {"EUR ", ','}, {"Rs. ", '.'}, {"EUR ", '.'},
        {"EUR ", ','}, {"S$ ", '.'},  {"EUR ", ','}, {"CHF ", '.'}, {"\u00a3", '.'},
    };
    // A site past the end of the table gets the first style.
    return site < std::size(Styles) ? Styles[site] : Styles[0];
}

std::string Money(std::size_t site, std::int64_t cents) {
    const MoneyStyle style = MoneyStyleOf(site);
    // Adding 100 and dropping the first digit keeps a leading zero: 1205 cents give 105, then
    // "05", and so "$12.05" in the first style. Amounts must not be negative; callers test for
    // that where -1 can occur. Thousands are not grouped.
    const std::string fraction = std::to_string(100 + cents % 100).substr(1);
    return std::string(style.before) + std::to_string(cents / 100) + style.decimalMark + fraction;
}

// The words around counts and count-downs in each language.
struct CardWords {
    std::string_view bid;
    std::string_view bids;
    std::string_view before;    // before the count-down
    std::string_view units[4];  // days, hours, minutes, seconds; a space first where written
    std::string_view after;
    std::string_view ended;
    std::string_view buyItNow;
    std::string_view soldCaption;   // before the day
    std::string_view endedCaption;  // before the day, unsold
    std::string_view delivery;      // after the shipping amount
    std::string_view months[12];
};

const CardWords& WordsOf(Language language) {
    // The rows must stand in the order of the Language values, which index them, and the texts
    // within a row in the order of the fields. Being static, the table outlives the call, so the
    // returned reference stays valid.
    static constexpr CardWords Words[LanguageCount] = {
        {" bid",
         " bids",
         "",
         {"d", "h", "m", "s"},
         " left",
         "Ended",
         "Buy It Now",
         "Sold  ",
         "Ended  ",
         " delivery",
         {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
        {" Gebot",
         " Gebote",
         "",
         {" T", " Std.", " Min.", " Sek."},
         "",
         "Beendet",
         "Sofort-Kaufen",
         "Verkauft  ",
         "Beendet  ",
         " Versand",
         {"Jan", "Feb", "M\u00e4r", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"}},
        {" bod",
         " biedingen",
         "",
         {"d", "u", "m", "s"},
         "",
         "Afgelopen",
         "Nu kopen",
         "Verkocht  ",
         "Afgelopen  ",
         " verzendkosten",
         {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"}},
        {" ench\u00e8re",
         " ench\u00e8res",
         "",
         {"j", "h", "min", "s"},
         "",
         "Termin\u00e9",
         "Achat imm\u00e9diat",
         "Vendu le  ",
         "Termin\u00e9 le  ",
         " de livraison",
         {"janv.", "f\u00e9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\u00fbt", "sept.",
          "oct.", "nov.", "d\u00e9c."}},
        {" puja",
         " pujas",
         "Quedan ",
         {"d", "h", "min", "s"},
         "",
         "Finalizado",
         "\u00a1C\u00f3mpralo ya!",
         "Vendido  ",
         "Finalizado  ",
         " de env\u00edo",
         {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sept", "oct", "nov", "dic"}},
    };
    return Words[language];
}

// Two units at most, the largest first, as the cards show them: "3d 11h", "15h 16m", "1m", "38s".
std::string CountDown(const CardWords& words, std::int64_t left) {
    // Also guards the loop below: with at least one second left, one of the four counts is above
    // zero, so the search for it stops inside the array.
    if (left <= 0) {
        return std::string(words.ended);
    }
    // 300000 seconds split into 3 days, 11 hours, 20 minutes and 0 seconds, shown in English as
    // "3d 11h left".
    const std::int64_t counts[4] = {left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60};
    std::size_t first = 0;
    while (counts[first] == 0) {
        ++first;
    }
    std::string text =
        std::string(words.before) + std::to_string(counts[first]) + std::string(words.units[first]);
    // Only days and hours take a second unit, so 95 seconds show as "1m". A zero second unit is
    // left out and not replaced by the next: one day and five minutes show as "1d".
    if (first < 2 && counts[first + 1] > 0) {
        text += " " + std::to_string(counts[first + 1]) + std::string(words.units[first + 1]);
    }
    return text + std::string(words.after);
}

// Replaces just '&' and '<', which is enough for text between tags. Quotes stay as they are, so
// the result is not meant for attribute values.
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

// Takes finished HTML and does not escape it, so item names and sellers go through Escaped before
// they are put in.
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
    // The same rule as in FindSampleMatches, so the price shown here is the one that the search
    // compared with its limit.
    const bool auction = item.bidCents >= 0 && !item.purchases;
    const std::int64_t cents = auction ? item.bidCents : item.buyItNowCents;
    std::string rows = Row("<span class=\"su-styled-text primary bold large-1 s-card__price\">" +
                           (cents >= 0 ? Money(site, cents) : std::string()) + "</span>");
    if (auction) {
        rows += Row(Secondary(std::to_string(item.bids) +
                              std::string(item.bids == 1 ? words.bid : words.bids)) +
                    "<span class=\"su-styled-text secondary small\"> \u00b7 </span>"
                    "<span class=\"s-card__time \"><span class=clipped>Time left</span>"
                    "<span class=s-card__time-left>" +
                    CountDown(words, card.endUtc - nowUtc) + "</span></span>");
    } else {
        // A fixed-price card has neither a bid count nor a time left.
        rows += Row(Secondary(std::string(words.buyItNow)));
    }
    const std::string seller(item.seller);
    // The clipped note sits inside the title's heading, so the heading's whole text is longer than
    // the item's name; the name alone is in the primary span. Most attributes are unquoted, which
    // HTML allows only for values without spaces.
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

// A listing that has ended, for the sold-items pages: its names as the sample items write
// them, its final price and bids, and how many days before now it ended.
struct CompletedListing {
    std::string_view number;
    // Indexed by Language, like the rows of CardWords.
    std::string_view names[LanguageCount];
    std::int64_t cents;
    int bids;  // -1: a fixed-price listing
    bool sold;
    std::int64_t shippingCents;  // -1: not shown
    int daysAgo;
};

// Keep the rows sorted by daysAgo, smallest first: SoldResultPage prints them as they stand and
// does not sort. Between them they cover an unsold listing without bids, one whose shipping is not
// shown and one at a fixed price, so a change here can take away the only example of a case.
constexpr CompletedListing CompletedListings[] = {
    {"210000000001",
     {"Brass Lamp", "Messinglampe", "Koperen lamp", "Lampe en laiton",
      "L\u00e1mpara de lat\u00f3n"},
     4550,
     12,
     true,
     850,
     1},
    {"210000000002",
     {"Brass Desk Lamp", "Messinglampe f\u00fcr den Schreibtisch", "Koperen bureaulamp",
      "Lampe de bureau en laiton", "L\u00e1mpara de escritorio de lat\u00f3n"},
     3000,
     4,
     true,
     500,
     2},
    {"210000000003",
     {"Brass Lamp Shade", "Messinglampe mit Schirm", "Koperen lamp met kap",
      "Lampe en laiton avec abat-jour", "L\u00e1mpara de lat\u00f3n con pantalla"},
     2000,
     0,
     false,
     500,
     2},
    {"210000000004",
     {"Pair of Brass Lamps", "Zwei Messinglampen", "Twee koperen lampen",
      "Paire de lampes en laiton", "Par de l\u00e1mparas de lat\u00f3n"},
     6200,
     9,
     true,
     -1,
     4},
    {"210000000005",
     {"Brass Lamp, boxed", "Messinglampe im Karton", "Koperen lamp in doos",
      "Lampe en laiton en bo\u00eete", "L\u00e1mpara de lat\u00f3n en caja"},
     4000,
     -1,
     true,
     700,
     6},
    {"210000000006",
     {"Tin Robot", "Blechroboter", "Blikken robot", "Robot en fer-blanc", "Robot de hojalata"},
     1800,
     7,
     true,
     450,
     6},
};

// "Jul 20, 2026" in English, "20. Jul 2026" in German, "20 juil. 2026" in French.
std::string ShownDay(Language language, std::int64_t instant) {
    const CivilTime day = CivilFromWallSeconds(instant);
    // Month counts from 1, the array from 0.
    const std::string month(WordsOf(language).months[day.Month - 1]);
    const std::string year = std::to_string(day.Year);
    if (language == English) {
        return month + " " + std::to_string(day.Day) + ", " + year;
    }
    // Only German puts a dot after the day. Languages other than English share this order of day,
    // month and year.
    return std::to_string(day.Day) + (language == German ? ". " : " ") + month + " " + year;
}

std::string CompletedCard(std::size_t site, const CompletedListing& listing, std::int64_t nowUtc) {
    const Language language = SiteLanguage(site);
    const CardWords& words = WordsOf(language);
    const std::string number(listing.number);
    // Counts back whole days of 86400 seconds from now, so the dates move along with the clock and
    // a listing keeps its age. The caption already ends in the spaces that part it from the day.
    const std::string caption = std::string(listing.sold ? words.soldCaption : words.endedCaption) +
                                ShownDay(language, nowUtc - listing.daysAgo * 86400);
    std::string rows = Row("<span class=\"su-styled-text primary bold large-1 s-card__price\">" +
                           Money(site, listing.cents) + "</span>");
    // Zero bids is still an auction and shows its count; only a negative number means a fixed
    // price.
    if (listing.bids >= 0) {
        rows += Row(Secondary(std::to_string(listing.bids) +
                              std::string(listing.bids == 1 ? words.bid : words.bids)));
    } else {
        rows += Row(Secondary(std::string(words.buyItNow)));
    }
    // 850 cents give "+$8.50 delivery" with the first money style and English words. Zero would be
    // shown as an amount; a negative value leaves the row out.
    if (listing.shippingCents >= 0) {
        rows +=
            Row(Secondary("+" + Money(site, listing.shippingCents) + std::string(words.delivery)));
    }
    // Unlike Card, this one starts with a caption whose class tells sold from unsold, and its
    // seller is the same for every listing.
    return "<li id=item" + number + " data-listingid=" + number +
           " class=\"s-card s-card--horizontal\"><div class=\"su-card-container\">"
           "<div class=su-card-container__content><div class=su-card-container__header>"
           "<div class=s-card__caption><span class=\"su-styled-text " +
           (listing.sold ? "positive" : "negative") + " default\">" + caption +
           "</span></div><a class=s-card__link href=/itm/" + number +
           "><div role=heading aria-level=3 class=s-card__title>"
           "<span class=\"su-styled-text primary default\">" +
           Escaped(listing.names[language]) +
           "</span></div></a></div><div class=\"su-card-container__attributes\"><div "
           "class=su-card-container__attributes__primary>" +
           rows + "</div><div class=su-card-container__attributes__secondary>" +
           Row("<span class=\"su-styled-text primary large\">sample_seller </span>") +
           "</div></div></div></div></li>";
}

}  // namespace

std::optional<SampleSearch> ReadSearchTarget(std::string_view target) {
    constexpr std::string_view Path = "/sch/i.html";
    // The path must end there or go on with '?', so "/sch/i.html?_nkw=lamp" is a search and
    // "/sch/i.htmlx" is not. The size is tested first, so the character after the path is read
    // only when there is one.
    if (!target.starts_with(Path) || (target.size() > Path.size() && target[Path.size()] != '?')) {
        return std::nullopt;
    }
    SampleSearch search;
    // A search without words becomes an empty text, which matches every name. The language and
    // endsBy are not read from the target and keep their defaults.
    search.words = QueryValue(target, "_nkw").value_or("");
    // Comparing an absent value with "1" gives false, so a missing parameter leaves the option
    // off.
    search.auctionsOnly = QueryValue(target, "LH_Auction") == "1";
    search.sold = QueryValue(target, "LH_Sold") == "1";
    if (const auto max = QueryValue(target, "_udhi")) {
        // A limit that cannot be read becomes -1, below any price, so the search finds nothing
        // instead of passing over the limit.
        search.maxCents = CentsOf(*max).value_or(-1);
    }
    return search;
}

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

namespace gavelon::sample {

std::string SoldResultPage(std::size_t site, const SampleSearch& search, std::int64_t nowUtc) {
    // The names searched and shown follow the site; search.language is not looked at here, nor are
    // search.sold and endsBy.
    const Language language = SiteLanguage(site);
    std::string page =
        "<!DOCTYPE html><html><head><meta charset=utf-8><title>eBay</title></head><body>"
        "<div class=srp-river-results><ul class=\"srp-results srp-list clearfix\">";
    // In the table's order, the latest end first, as _sop=13 asks.
    for (const CompletedListing& listing : CompletedListings) {
        // In English, "lamp" with a limit of 4000 cents finds the listings at 3000, 2000 and 4000,
        // since the limit itself is allowed. Shipping does not count towards it. With
        // auctionsOnly, the one at 4000 drops out too, because its bids are -1.
        if (NameHasEveryWord(listing.names[language], search.words) &&
            (!search.auctionsOnly || listing.bids >= 0) &&
            (!search.maxCents || listing.cents <= *search.maxCents)) {
            page += CompletedCard(site, listing, nowUtc);
        }
    }
    return page + "</ul></div></body></html>\n";
}

}  // namespace gavelon::sample
