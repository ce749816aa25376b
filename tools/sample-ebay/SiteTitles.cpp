#include "SiteTitles.h"

#include <string_view>

#include "WallClock.h"

namespace gavelon::sample {

namespace {

enum class DateStyle { English, Numeric, Dutch, French, Spanish };

// How one of the thirteen other sites writes its title: the text before the name, the text
// between the name and the end time (the item number goes where "%n" stands), and the end time.
struct SiteTitleStyle {
    Language language;
    std::string_view beforeName;
    std::string_view afterName;
    DateStyle dateStyle;
    int hoursFromUnitedKingdom;
    std::string_view zone;
};

// Indexed by site row; rows 0 and 14 have their own English titles.
constexpr SiteTitleStyle Styles[] = {
    {English, "", "", DateStyle::English, 0, ""},
    {English, "", " - eBay (End time ", DateStyle::English, 11, "AEDT"},
    {German, "eBay \u00d6sterreich: ", " (Artikel %n endet ", DateStyle::Numeric, 1, "MEZ"},
    {Dutch, "eBay.be: ", " (object %n eindtijd ", DateStyle::Dutch, 1, "CET"},
    {French, "eBay.be: ", " (objet %n fin: ", DateStyle::French, 1, "CET"},
    {English, "", " - (eBay.ca item %n end time ", DateStyle::English, -5, "EST"},
    {French, "", " en vente sur eBay.fr (fin le ", DateStyle::French, 1, "Paris"},
    {German, "", " bei eBay.de: Sammeln & Seltenes (endet ", DateStyle::Numeric, 1, "MEZ"},
    {English, "eBay India: ", " (item %n end time ", DateStyle::English, 5, "IST"},
    {English, "eBay.ie: ", " (item %n end time ", DateStyle::English, 0, "GMT"},
    {Dutch, "", " - eBay (eindtijd ", DateStyle::Dutch, 1, "CET"},
    {English, "eBay.com.sg: ", " (item %n end time ", DateStyle::English, 8, "SGT"},
    {Spanish, "", " en venta en eBay.es (finaliza el ", DateStyle::Spanish, 1, "CET"},
    {German, "", " - eBay.ch (endet ", DateStyle::Numeric, 1, "MEZ"},
    {English, "", "", DateStyle::English, 0, ""},
};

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
    const std::string day = TwoDigits(clock.day);
    const std::string year = TwoDigits(clock.year);
    const int month = clock.month - 1;
    switch (style) {
        case DateStyle::Numeric:
            return day + "." + TwoDigits(clock.month) + "." + year;
        case DateStyle::Dutch:
            return day + "-" + std::string(DutchMonths[month]) + "-" + year;
        case DateStyle::French:
            return day + "-" + std::string(FrenchMonths[month]) + "-" + year;
        case DateStyle::Spanish:
            return day + "-" + std::string(SpanishMonths[month]) + "-" + year;
        case DateStyle::English:
            break;
    }
    return day + "-" + std::string(EnglishMonths[month]) + "-" + year;
}

std::string WithItemNumber(std::string_view text, std::string_view number) {
    std::string out(text);
    if (const auto at = out.find("%n"); at != std::string::npos) {
        out.replace(at, 2, number);
    }
    return out;
}

}  // namespace

std::string UnitedStatesTitle(const SampleItem& item, std::int64_t endTime) {
    return std::string(item.names[English]) + " - eBay (item " + std::string(item.number) +
           " end time " + UnitedStatesEndTime(endTime) + ")";
}

std::string UnitedKingdomTitle(const SampleItem& item, std::int64_t endTime) {
    return std::string(item.names[English]) + " on eBay, (end time " +
           UnitedKingdomEndTime(endTime + UnitedKingdomHoursAhead * 3600) + ")";
}

std::string NationalSiteTitle(std::size_t site, const SampleItem& item, std::int64_t endTime) {
    const SiteTitleStyle& style = Styles[site];
    const std::int64_t siteTime =
        endTime + (UnitedKingdomHoursAhead + style.hoursFromUnitedKingdom) * 3600;
    const WallClock clock = LocalWallClock(siteTime);
    return std::string(style.beforeName) + std::string(item.names[style.language]) +
           WithItemNumber(style.afterName, item.number) + DateText(style.dateStyle, clock) + " " +
           ClockText(clock) + " " + std::string(style.zone) + ")";
}

}  // namespace gavelon::sample
