#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace gavelon {

// One eBay national site. The four marker texts are lower case: they are searched in a
// lowered copy of the page title.
struct SiteInfo {
    std::wstring_view CountryName;
    std::wstring_view SiteCode;
    std::wstring_view Domain;
    std::wstring_view SiteId;
    std::wstring_view TitlePrefix;
    std::wstring_view NameEndMarker;
    std::wstring_view EndTimeMarker;
    std::wstring_view CloseMarker;
    // The X-EBAY-C-MARKETPLACE-ID of eBay's Browse API; both Belgian sites share one.
    std::wstring_view MarketplaceId;
};

inline constexpr std::size_t SiteCount = 15;
inline constexpr std::size_t UnitedStatesSite = 0;
inline constexpr std::size_t UnitedKingdomSite = 14;

// The index of a row is the stored CountryIndex setting and the site box's entry index.
// The United States row has no markers: its title is read with built-in ones.
inline constexpr std::array<SiteInfo, SiteCount> SiteTable{{
    {L"United States", L"US", L"ebay.com", L"0", L"", L"", L"", L"", L"EBAY_US"},
    {L"Australia", L"AU", L"ebay.com.au", L"15", L"", L"- ebay", L"(end time", L")", L"EBAY_AU"},
    {L"Austria", L"AT", L"ebay.at", L"16", L"ebay \u00f6sterreich:", L"(artikel", L"endet", L")",
     L"EBAY_AT"},
    {L"Belgium (Dutch)", L"BENL", L"benl.ebay.be", L"123", L"ebay.be:", L"(object", L"eindtijd",
     L")", L"EBAY_BE"},
    {L"Belgium (French)", L"BEFR", L"befr.ebay.be", L"23", L"ebay.be:", L"(objet", L"fin:", L")",
     L"EBAY_BE"},
    {L"Canada", L"CA", L"ebay.ca", L"2", L"", L"- (ebay.ca", L"end time", L")", L"EBAY_CA"},
    {L"France", L"FR", L"ebay.fr", L"71", L"", L"en vente sur ebay.fr", L"fin le", L")",
     L"EBAY_FR"},
    {L"Germany", L"DE", L"ebay.de", L"77", L"", L"bei ebay.de:", L"(endet", L")", L"EBAY_DE"},
    {L"India", L"IN", L"ebay.in", L"203", L"ebay india:", L"(item", L"end time", L")", L"EBAY_IN"},
    {L"Ireland", L"IE", L"ebay.ie", L"205", L"ebay.ie:", L"(item", L"end time", L")", L"EBAY_IE"},
    {L"Netherlands", L"NL", L"ebay.nl", L"146", L"", L"- ebay", L"(eindtijd", L")", L"EBAY_NL"},
    {L"Singapore", L"SG", L"ebay.com.sg", L"216", L"ebay.com.sg:", L"(item", L"end time", L")",
     L"EBAY_SG"},
    {L"Spain", L"ES", L"ebay.es", L"186", L"", L"en venta en ebay.es", L"finaliza el", L")",
     L"EBAY_ES"},
    {L"Switzerland", L"CH", L"ebay.ch", L"193", L"", L"- ebay.ch", L"(endet", L")", L"EBAY_CH"},
    {L"United Kingdom", L"UK", L"ebay.co.uk", L"3", L"", L"on ebay,", L"(end time", L")",
     L"EBAY_GB"},
}};

// The ISO 4217 code of the currency each site prices in, by SiteTable row.
inline constexpr std::array<std::wstring_view, SiteCount> SiteCurrencies{
    L"USD", L"AUD", L"EUR", L"EUR", L"EUR", L"CAD", L"EUR", L"EUR",
    L"INR", L"EUR", L"EUR", L"SGD", L"EUR", L"CHF", L"GBP",
};

// The row of the site whose Domain is `domain`, without regard to case; nothing for a domain
// of no site (an item stored before items kept their site has none).
constexpr std::optional<std::size_t> SiteOfDomain(std::wstring_view domain) {
    const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
    for (std::size_t site = 0; site < SiteCount; ++site) {
        const std::wstring_view known = SiteTable[site].Domain;
        bool same = known.size() == domain.size();
        for (std::size_t i = 0; same && i < known.size(); ++i) {
            same = lower(domain[i]) == known[i];
        }
        if (same) {
            return site;
        }
    }
    return std::nullopt;
}

}  // namespace gavelon
