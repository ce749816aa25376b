/*
 * Builds item page titles in the wording of each national site. The United States and United
 * Kingdom titles have functions of their own; the others are put together from one table row:
 * text, name, text, then date, time and zone in the site's own time zone. SiteLanguage reads the
 * same table, so pages that ask it for their language depend on the same row order.
 */
#include "SiteTitles.h"

#include <iterator>
#include <string_view>

#include "WallClock.h"

namespace gavelon::sample {

namespace {

// Chooses how the day is written: Numeric gives "14.12.08", and the others put hyphens around a
// month name, as in "14-Dec-08" or "14-dic-08".
enum class DateStyle { English, Numeric, Dutch, French, Spanish };

// How one of the thirteen other sites writes its title: the text before the name, the text
// between the name and the end time (the item number goes where "%n" stands), and the end time.
struct SiteTitleStyle {
    // Picks which of the item's names the title shows, and is also what SiteLanguage answers for
    // the row.
    Language language;
    std::string_view beforeName;
    std::string_view afterName;
    DateStyle dateStyle;
    // The word after the time where the site writes a place, not its zone's word.
    std::string_view place;
};

// Indexed by site row; rows 0 and 14 have their own English titles.
constexpr SiteTitleStyle Styles[] = {
    {English, "", "", DateStyle::English, ""},
    {English, "", " - eBay (End time ", DateStyle::English, ""},
    {German, "eBay \u00d6sterreich: ", " (Artikel %n endet ", DateStyle::Numeric, ""},
    {Dutch, "eBay.be: ", " (object %n eindtijd ", DateStyle::Dutch, ""},
    {French, "eBay.be: ", " (objet %n fin: ", DateStyle::French, ""},
    {English, "", " - (eBay.ca item %n end time ", DateStyle::English, ""},
    {French, "", " en vente sur eBay.fr (fin le ", DateStyle::French, "Paris"},
    {German, "", " bei eBay.de: Sammeln & Seltenes (endet ", DateStyle::Numeric, ""},
    {English, "eBay India: ", " (item %n end time ", DateStyle::English, ""},
    {English, "eBay.ie: ", " (item %n end time ", DateStyle::English, ""},
    {Dutch, "", " - eBay (eindtijd ", DateStyle::Dutch, ""},
    {English, "eBay.com.sg: ", " (item %n end time ", DateStyle::English, ""},
    {Spanish, "", " en venta en eBay.es (finaliza el ", DateStyle::Spanish, ""},
    {German, "", " - eBay.ch (endet ", DateStyle::Numeric, ""},
    {English, "", "", DateStyle::English, ""},
};

// This table and the three after it run from January to December and are indexed by the month less
// one.
constexpr std::string_view EnglishMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view DutchMonths[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                            "jul", "aug", "sep", "okt", "nov", "dec"};
constexpr std::string_view FrenchMonths[] = {"janv.", "f\u00e9vr.", "mars",  "avr.",
                                             "mai",   "juin",       "juil.", "ao\u00fbt",
                                             "sept.", "oct.",       "nov.",  "d\u00e9c."};
constexpr std::string_view SpanishMonths[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                              "jul", "ago", "sep", "oct", "nov", "dic"};

std::string DateText(DateStyle style, const WallClock& clock) {
    const std::string day = TwoDigits(clock.civil.Day);
    // Only the last two digits are written, so 2008 gives "08".
    const std::string year = TwoDigits(static_cast<int>(clock.civil.Year % 100));
    const int month = clock.civil.Month - 1;
    switch (style) {
        case DateStyle::Numeric:
            return day + "." + TwoDigits(clock.civil.Month) + "." + year;
        case DateStyle::Dutch:
            return day + "-" + std::string(DutchMonths[month]) + "-" + year;
        case DateStyle::French:
            return day + "-" + std::string(FrenchMonths[month]) + "-" + year;
        case DateStyle::Spanish:
            return day + "-" + std::string(SpanishMonths[month]) + "-" + year;
        // English leaves the switch for the return below it, which also gives the function a
        // result after the switch.
        case DateStyle::English:
            break;
    }
    return day + "-" + std::string(EnglishMonths[month]) + "-" + year;
}

// Only the first "%n" is replaced. A text without one comes back unchanged, as for rows 1 and 6,
// whose titles carry no item number.
std::string WithItemNumber(std::string_view text, std::string_view number) {
    std::string out(text);
    if (const auto at = out.find("%n"); at != std::string::npos) {
        out.replace(at, 2, number);
    }
    return out;
}

}  // namespace

Language SiteLanguage(std::size_t site) {
    // A row outside the table counts as English, so callers may ask about any number.
    return site < std::size(Styles) ? Styles[site].language : English;
}

std::string UnitedStatesTitle(const SampleItem& item, std::int64_t endTime) {
    return std::string(item.names[English]) + " - eBay (item " + std::string(item.number) +
           " end time " + UnitedStatesEndTime(endTime) + ")";
}

// Unlike the United States title, this one leaves the item number out.
std::string UnitedKingdomTitle(const SampleItem& item, std::int64_t endTime) {
    return std::string(item.names[English]) + " on eBay, (end time " +
           UnitedKingdomEndTime(endTime) + ")";
}

std::string NationalSiteTitle(std::size_t site, const SampleItem& item, std::int64_t endTime) {
    // There is no fallback here as there is in SiteLanguage: `site` must be a row of the table.
    const SiteTitleStyle& style = Styles[site];
    const WallClock clock = WallClockIn(SiteTimeZone(site), endTime);
    // A place in the row takes precedence over the zone's word, so row 6 ends with "Paris"
    // whatever the clock's zone is called.
    const std::string zone = style.place.empty() ? ZoneText(clock) : std::string(style.place);
    return std::string(style.beforeName) + std::string(item.names[style.language]) +
           WithItemNumber(style.afterName, item.number) + DateText(style.dateStyle, clock) + " " +
           ClockText(clock) + " " + zone + ")";
}

}  // namespace gavelon::sample
