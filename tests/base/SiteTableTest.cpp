/*
 * Checks the table of eBay sites and the page addresses built from it. Saved and passed site
 * numbers are row indexes, so the tests pin rows by number as well as by constant, and check the
 * markers and marketplace names row by row. The address tests then take a row's domain and put it,
 * with an item number or seller id, into each page format.
 */
#include "base/SiteTable.h"

#include <gtest/gtest.h>

#include "base/PageUrls.h"

namespace gavelon {
namespace {

// The constants and the rows must move together: a row put in before the United Kingdom would
// shift it and fail here.
TEST(SiteTable, UnitedStatesAndUnitedKingdomSitAtTheirFixedRows) {
    EXPECT_EQ(SiteTable[UnitedStatesSite].CountryName, L"United States");
    EXPECT_EQ(SiteTable[UnitedStatesSite].Domain, L"ebay.com");
    EXPECT_EQ(SiteTable[UnitedKingdomSite].CountryName, L"United Kingdom");
    EXPECT_EQ(SiteTable[UnitedKingdomSite].Domain, L"ebay.co.uk");
}

TEST(SiteTable, OnlyTheUnitedStatesRowHasNoMarkers) {
    const SiteInfo& us = SiteTable[UnitedStatesSite];
    EXPECT_TRUE(us.TitlePrefix.empty() && us.NameEndMarker.empty() && us.EndTimeMarker.empty() &&
                us.CloseMarker.empty());
    // Starts at 1, as the United States has row 0; the loop would fail on that row's empty
    // markers.
    for (std::size_t i = 1; i < SiteCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SiteTable[i].CloseMarker, L")");
        EXPECT_FALSE(SiteTable[i].NameEndMarker.empty());
        EXPECT_FALSE(SiteTable[i].EndTimeMarker.empty());
    }
}

TEST(SiteTable, MarkersAreLowerCaseAndEmbedTheirOwnDomain) {
    for (const SiteInfo& site : SiteTable) {
        SCOPED_TRACE(std::wstring(site.CountryName));
        for (std::wstring_view marker :
             {site.TitlePrefix, site.NameEndMarker, site.EndTimeMarker, site.CloseMarker}) {
            // Looks only for the letters A to Z, so a capital with an accent would pass.
            for (wchar_t c : marker) {
                EXPECT_FALSE(c >= L'A' && c <= L'Z');
            }
        }
        for (wchar_t c : site.Domain) {
            EXPECT_FALSE(c >= L'A' && c <= L'Z');
        }
    }
    // The markers differ in wording and not only in domain, so a few are spelled out. Rows 3 and 4
    // are the two Belgian sites: they share a title prefix, so only the domain tells them apart.
    EXPECT_EQ(SiteTable[5].NameEndMarker, L"- (ebay.ca");
    EXPECT_EQ(SiteTable[7].NameEndMarker, L"bei ebay.de:");
    EXPECT_EQ(SiteTable[9].TitlePrefix, L"ebay.ie:");
    EXPECT_EQ(SiteTable[3].TitlePrefix, SiteTable[4].TitlePrefix);
    EXPECT_NE(SiteTable[3].Domain, SiteTable[4].Domain);
}

TEST(SiteTable, EverySiteNamesItsBrowseApiMarketplace) {
    for (const SiteInfo& site : SiteTable) {
        SCOPED_TRACE(std::wstring(site.CountryName));
        EXPECT_TRUE(site.MarketplaceId.starts_with(L"EBAY_"));
    }
    EXPECT_EQ(SiteTable[UnitedStatesSite].MarketplaceId, L"EBAY_US");
    EXPECT_EQ(SiteTable[UnitedKingdomSite].MarketplaceId, L"EBAY_GB");
    EXPECT_EQ(SiteTable[7].MarketplaceId, L"EBAY_DE");
    // Both Belgian rows name one marketplace, so the row cannot be found back from the marketplace
    // alone.
    EXPECT_EQ(SiteTable[3].MarketplaceId, SiteTable[4].MarketplaceId);
}

// The views point at literals and constants that last as long as the program, so a case may be
// copied freely.
struct UrlCase {
    std::wstring_view format;
    std::size_t site;
    std::wstring_view value;
    std::wstring_view expected;
};

class PageUrlTest : public testing::TestWithParam<UrlCase> {};

// The row's domain fills the first gap of the format and the value the second.
TEST_P(PageUrlTest, FillsDomainThenValue) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(BuildUrl(c.format, SiteTable[c.site].Domain, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PageUrlTest,
    testing::Values(
        UrlCase{ItemPageUrlFormat, 0, L"123",
                L"http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=123&rd=1"},
        UrlCase{ItemPageUrlFormat, 14, L"123",
                L"http://cgi.ebay.co.uk/ws/eBayISAPI.dll?ViewItem&item=123&rd=1"},
        // What the user opens: today's addresses, on every site under "www.".
        UrlCase{ItemLinkUrlFormat, 7, L"123", L"https://www.ebay.de/itm/123"},
        UrlCase{ItemLinkUrlFormat, 4, L"123", L"https://www.befr.ebay.be/itm/123"},
        UrlCase{SellerPageUrlFormat, 7, L"larrys_records",
                L"https://www.ebay.de/usr/larrys_records"},
        // The seller id is escaped as eBay's own links write it.
        UrlCase{FeedbackPageUrlFormat, 3, L"a@b",
                L"https://www.benl.ebay.be/fdbk/feedback_profile/a%40b"},
        UrlCase{SellerPageUrlFormat, 0, L"ciao*bella!", L"https://www.ebay.com/usr/ciao*bella%21"},
        UrlCase{SellerPageUrlFormat, 0, L"a b&c=d/\u00e9",
                L"https://www.ebay.com/usr/a%20b%26c%3Dd%2F%C3%A9"},
        // A percent sign read from a page is escaped, never taken as a format field.
        UrlCase{SellerPageUrlFormat, 0, L"x%s%n", L"https://www.ebay.com/usr/x%25s%25n"}));

}  // namespace
}  // namespace gavelon
