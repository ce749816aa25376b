// Search result pages read by their cards' structure: the two real pages (tests/fixtures/
// README.md lists what a person reads on them), hand-made pages in German and with hostile
// cards, and pages that are cut off or are no search result page at all.
#include <gtest/gtest.h>

#include <string>

#include "PageFiles.h"
#include "base/SiteTable.h"
#include "parse/SearchPage.h"

namespace gavelon {
namespace {

constexpr std::size_t France = 6;
constexpr std::size_t Germany = 7;
constexpr std::size_t Singapore = 11;
constexpr std::int64_t UsReadAt = 1784662680;  // 2026-07-21T19:38:00Z, when the page was saved
constexpr std::int64_t SgReadAt = 1756795680;  // 2025-09-02T06:48:00Z
constexpr std::int64_t DeReadAt = UsReadAt;
constexpr std::int64_t FrReadAt = 1764153960;  // 2025-11-26T10:46:00Z

SearchPageReading ReadFixture(const std::string& file, std::size_t site, std::int64_t readAt) {
    return ReadSearchPage(testing_support::ReadFixturePage(file), site, readAt);
}

const SearchMatch* FindMatch(const SearchPageReading& reading, std::wstring_view item) {
    for (const SearchMatch& match : reading.Matches) {
        if (match.ItemNumber == item) {
            return &match;
        }
    }
    return nullptr;
}

SearchMatch Expected(std::wstring item, std::wstring name, double bid, std::wstring currency,
                     int bids, std::int64_t end, std::wstring seller, bool auction,
                     ListingOutcome outcome = ListingOutcome::Live, CalendarDay endedOn = {}) {
    return {.ItemNumber = std::move(item),
            .Name = std::move(name),
            .Bid = bid,
            .Currency = std::move(currency),
            .Bids = bids,
            .EndUtc = end,
            .Seller = std::move(seller),
            .Auction = auction,
            .Source = SampleSource::Page,
            .Outcome = outcome,
            .EndedOn = endedOn};
}

constexpr CalendarDay July20 = {2026, 7, 20};

// The cost a card adds for shipping ("+$5.28 delivery").
SearchMatch Shipped(SearchMatch match, double shipping) {
    match.Shipping = shipping;
    return match;
}

// What the listing is bought for at once: an auction's Buy It Now, a fixed price's price.
SearchMatch Buyable(SearchMatch match, double buyItNow) {
    match.BuyItNow = buyItNow;
    return match;
}

struct CardCase {
    const char* file;
    std::size_t site;
    std::int64_t readAt;
    SearchMatch match;
};

void PrintTo(const CardCase& c, std::ostream* out) {
    *out << c.file << " " << std::string(c.match.ItemNumber.begin(), c.match.ItemNumber.end());
}

const CardCase Cards[] = {
    // The first card after the placeholders: its count-down had run out, "Ended".
    {"us-2026-search-auctions-pokemon.html", UnitedStatesSite, UsReadAt,
     Shipped(Expected(
                 L"307063707616",
                 L"Pokemon Company Emma 107/086 Crimson Invasion Trainer-Supporter Ultra Rare Holo",
                 5.59, L"USD", 0, UsReadAt, L"mic_196915", true),
             5.28)},
    {"us-2026-search-auctions-pokemon.html", UnitedStatesSite, UsReadAt,
     Shipped(
         Expected(
             L"358796217459",
             L"1999 Topps Pok\u00e9mon Who's That Pok\u00e9mon? TV Animation Edition #42 Golbat",
             10.00, L"USD", 0, UsReadAt, L"jeffk01725", true),
         1.36)},
    // "10 bids · 1m left": the end is the read time and a minute.
    {"us-2026-search-auctions-pokemon.html", UnitedStatesSite, UsReadAt,
     Shipped(Expected(L"158089738064",
                      L"Pok\u00e9mon TCG First Partner Illustration Collection Series 2 Promo "
                      L"Booster 3-Pack",
                      38.12, L"USD", 10, UsReadAt + 60, L"fullcircle2000", true),
             5.48)},
    // An auction that also shows a Buy It Now price in a row of its own: no price range.
    {"us-2026-search-auctions-pokemon.html", UnitedStatesSite, UsReadAt,
     Buyable(
         Shipped(Expected(
                     L"377342825628",
                     L"The Pok\u00e9mon Company AGS 8 Blastoise ex 009/165 SV 151 Holo Eng 2023 DR",
                     10.00, L"USD", 0, UsReadAt, L"bray-richh", true),
                 5.40),
         25.00)},
    // Buy It Now: no bids, no count-down.
    {"sg-2025-search-airpods.html", Singapore, SgReadAt,
     Buyable(Shipped(Expected(L"316742704009", L"Apple AirPods 4", 200.00, L"SGD", -1, 0, L"zhu734",
                              false),
                     10.00),
             200.00)},
    // "1 bid", "3d 11h left"; the seller stands after a line about customs; "+S$ 47.59
    // shipping estimate".
    {"sg-2025-search-airpods.html", Singapore, SgReadAt,
     Shipped(Expected(L"388899729835",
                      L"Apple AirPods 4th Generation Active Noise Cancelling In-Ear - New, Unboxed",
                      173.94, L"SGD", 1, SgReadAt + 3 * 86400 + 11 * 3600, L"dast8690", true),
             47.59)},
    // German words throughout: "1 Gebot", "3 T 11 Std."; references in the name.
    {"de-search-handmade-lamps.html", Germany, DeReadAt,
     Shipped(Expected(L"110123456781", L"Messinglampe & Schirm \u2013 gro\u00df", 12.50, L"EUR", 1,
                      DeReadAt + 3 * 86400 + 11 * 3600, L"lampen_laden", true),
             4.99)},
    {"de-search-handmade-lamps.html", Germany, DeReadAt,
     Expected(L"110123456782", L"Tischlampe", 1234.56, L"EUR", 12, DeReadAt, L"licht-und-mehr",
              true)},
    // "EUR 5,00 bis EUR 9,00": the low price, not an auction.
    {"de-search-handmade-lamps.html", Germany, DeReadAt,
     Expected(L"110123456783", L"Lampenschirme, verschiedene", 5.00, L"EUR", -1, 0, L"", false)},
    // A badge where the seller would be: words, not an id.
    {"de-search-handmade-lamps.html", Germany, DeReadAt,
     Buyable(Expected(L"110123456784", L"Stehlampe", 20.00, L"EUR", -1, 0, L"", false), 20.00)},
    // "2 Std. 5 Min.", rounded to the minute the card shows.
    {"de-search-handmade-lamps.html", Germany, DeReadAt,
     Expected(L"110123456785", L"Wandlampe", 3.20, L"EUR", 0, DeReadAt + 2 * 3600 + 5 * 60, L"",
              true)},
    // A sold auction: the caption's positive text and its day, the bids in a row of their own;
    // the name's runs of spaces read as one.
    {"us-2026-search-sold-seller-auctions.html", UnitedStatesSite, UsReadAt,
     Shipped(Expected(L"188619565807", L"Los Angeles Negros Aplaude Mi Final LP", 13.50, L"USD", 6,
                      0, L"everything*and*anything*for*sale", true, ListingOutcome::Sold, July20),
             7.00)},
    {"us-2026-search-sold-seller-auctions.html", UnitedStatesSite, UsReadAt,
     Shipped(Expected(L"188619623957", L"Los Satelites Brincando El Muro LP", 72.00, L"USD", 13, 0,
                      L"everything*and*anything*for*sale", true, ListingOutcome::Sold, July20),
             7.00)},
    // A negative caption: ended without a sale.
    {"us-2026-search-sold-seller-auctions.html", UnitedStatesSite, UsReadAt,
     Shipped(
         Expected(L"188619686735", L"Javier Solis Lloraras Lloraras LP Con Mariachi", 8.00, L"USD",
                  0, 0, L"everything*and*anything*for*sale", true, ListingOutcome::NotSold, July20),
         7.00)},
    {"us-2026-search-sold-seller-auctions.html", UnitedStatesSite, UsReadAt,
     Shipped(Expected(L"188624117620",
                      L"Guayacan Orquesta Llego La Hora De La Verdad LP (Columbian Pressing)", 8.00,
                      L"USD", 1, 0, L"everything*and*anything*for*sale", true, ListingOutcome::Sold,
                      July20),
             7.00)},
    // French amounts with the currency after them; bids and count-down in one row.
    {"fr-2025-search-ps5.html", France, FrReadAt,
     Buyable(Expected(
                 L"127152732063",
                 L"Sony PS5 PlayStation 5 CFI-1000A01 Home Console White 825GB No Update Japan NEW",
                 577.32, L"EUR", -1, 0, L"samuraisellercooljapanc.t", false),
             577.32)},
    {"fr-2025-search-ps5.html", France, FrReadAt,
     Expected(L"406425091818", L"PlayStation 5, 24 Games, Wireless Controller Charger.", 432.15,
              L"EUR", 0, FrReadAt + 6 * 86400 + 23 * 3600, L"steph8417", true)},
    {"fr-2025-search-ps5.html", France, FrReadAt,
     Shipped(
         Expected(
             L"236475845389",
             L"Sony PlayStation 5 Blu-ray Disc Edition (CFI-1115A) - With Stand & 2 Controllers",
             263.61, L"EUR", 22, FrReadAt + 3 * 3600 + 42 * 60, L"granters", true),
         1002.88)},
    // The older layout (li.s-item): a "New Listing" badge before the name, bids and count-down.
    {"us-2025-search-older-layout-made-by-hand.html", UnitedStatesSite, UsReadAt,
     Shipped(Expected(L"110123456801", L"Brass Desk Lamp", 12.50, L"USD", 3,
                      UsReadAt + 86400 + 2 * 3600, L"lamp_corner", true),
             5.00)},
    {"us-2025-search-older-layout-made-by-hand.html", UnitedStatesSite, UsReadAt,
     Expected(L"110123456802", L"Lamp shades, assorted", 5.00, L"USD", -1, 0, L"", false)},
    {"us-2025-search-older-layout-made-by-hand.html", UnitedStatesSite, UsReadAt,
     Expected(L"110123456803", L"Floor lamp", 20.00, L"USD", 4, 0, L"", true, ListingOutcome::Sold,
              {2025, 7, 20})},
    {"us-2025-search-older-layout-made-by-hand.html", UnitedStatesSite, UsReadAt,
     Expected(L"110123456804", L"Wall lamp", 8.00, L"USD", 0, 0, L"", true, ListingOutcome::NotSold,
              {2025, 7, 19})},
    // Nested markup and class names as words of the name are text, never structure.
    {"uk-search-handmade-hostile.html", UnitedKingdomSite, UsReadAt,
     Buyable(Expected(L"110123456791", L"Lamp <script> s-card__time-left 9d \u263a end", 3.20,
                      L"GBP", -1, 0, L"seller_one", false),
             3.20)},
    // No amount; a count-down in no known unit leaves the end unknown.
    {"uk-search-handmade-hostile.html", UnitedKingdomSite, UsReadAt,
     Expected(L"110123456793", L"No amount", -1, L"", -1, 0, L"", true)},
    // The page ends inside the last card's price.
    {"uk-search-handmade-hostile.html", UnitedKingdomSite, UsReadAt,
     Buyable(Expected(L"110123456794", L"Cut off", 7.00, L"USD", -1, 0, L"", false), 7.00)},
};

class SearchCardTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(SearchCardTest, ReadsWhatThePersonReads) {
    const CardCase& c = GetParam();
    const SearchPageReading reading = ReadFixture(c.file, c.site, c.readAt);
    ASSERT_TRUE(reading.Readable);
    const SearchMatch* match = FindMatch(reading, c.match.ItemNumber);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(*match, c.match);
}

INSTANTIATE_TEST_SUITE_P(Cards, SearchCardTest, ::testing::ValuesIn(Cards));

// A seller whose id is a mail address reads with its "@", as the item page gives it.
TEST(SearchCardSellerTest, EscapedIdReadsAsItsCharacters) {
    std::wstring page = testing_support::ReadFixturePage("uk-search-handmade-hostile.html");
    const std::size_t at = page.find(L"seller_one");
    ASSERT_NE(at, std::wstring::npos);
    page.replace(at, std::wstring_view(L"seller_one").size(), L"time%40keeper.example");
    const SearchPageReading reading = ReadSearchPage(page, UnitedKingdomSite, UsReadAt);
    const SearchMatch* match = FindMatch(reading, L"110123456791");
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->Seller, L"time@keeper.example");
}

// Placeholders, cards whose link names another item and numbers too long are left out; the
// cards keep the page's order.
struct PageCase {
    const char* file;
    std::size_t site;
    std::vector<std::wstring> firstItems;
    std::size_t matches;
};

void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.file;
}

const PageCase Pages[] = {
    {"us-2026-search-auctions-pokemon.html",
     UnitedStatesSite,
     {L"307063707616", L"358796217459"},
     60},
    {"sg-2025-search-airpods.html", Singapore, {L"316742704009", L"187533976053"}, 61},
    {"us-2026-search-sold-seller-auctions.html",
     UnitedStatesSite,
     {L"188619565807", L"188619623957", L"188619638681"},
     60},
    {"us-2025-search-older-layout-made-by-hand.html",
     UnitedStatesSite,
     {L"110123456801", L"110123456802", L"110123456803", L"110123456804"},
     4},
    {"fr-2025-search-ps5.html", France, {L"127152732063", L"116899918784", L"406425091818"}, 60},
    {"de-search-handmade-lamps.html", Germany, {L"110123456781", L"110123456782"}, 5},
    {"uk-search-handmade-hostile.html", UnitedKingdomSite, {L"110123456791", L"110123456793"}, 3},
};

class SearchPageListTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(SearchPageListTest, TakesEveryCardOfAnItemInOrder) {
    const PageCase& c = GetParam();
    const SearchPageReading reading = ReadFixture(c.file, c.site, UsReadAt);
    ASSERT_TRUE(reading.Readable);
    ASSERT_EQ(reading.Matches.size(), c.matches);
    for (std::size_t i = 0; i < c.firstItems.size(); ++i) {
        EXPECT_EQ(reading.Matches[i].ItemNumber, c.firstItems[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SearchPageListTest, ::testing::ValuesIn(Pages));

TEST(SearchPageTest, RealAuctionPageHoldsOnlyAuctionsWithTheirFacts) {
    const SearchPageReading reading =
        ReadFixture("us-2026-search-auctions-pokemon.html", UnitedStatesSite, UsReadAt);
    for (const SearchMatch& match : reading.Matches) {
        SCOPED_TRACE(std::string(match.ItemNumber.begin(), match.ItemNumber.end()));
        EXPECT_TRUE(match.Auction);
        EXPECT_GE(match.Bids, 0);
        EXPECT_GE(match.EndUtc, UsReadAt);
        EXPECT_FALSE(match.Name.empty());
        EXPECT_FALSE(match.Seller.empty());
        EXPECT_EQ(match.Currency, L"USD");
    }
}

// Every card of a completed search tells its outcome and day; those that ended unsold did so
// at $8.00 without a bid.
TEST(SearchPageTest, RealSoldPageTellsEachCardsOutcome) {
    const SearchPageReading reading =
        ReadFixture("us-2026-search-sold-seller-auctions.html", UnitedStatesSite, UsReadAt);
    int sold = 0;
    int unsold = 0;
    for (const SearchMatch& match : reading.Matches) {
        SCOPED_TRACE(std::string(match.ItemNumber.begin(), match.ItemNumber.end()));
        EXPECT_EQ(match.EndedOn, July20);
        EXPECT_EQ(match.EndUtc, 0);
        EXPECT_TRUE(match.Auction);
        EXPECT_GE(match.Bids, 0);
        EXPECT_EQ(match.Name.find(L"  "), std::wstring::npos);
        if (match.Outcome == ListingOutcome::Sold) {
            ++sold;
            EXPECT_GE(match.Bids, 1);
        } else {
            ++unsold;
            EXPECT_EQ(match.Outcome, ListingOutcome::NotSold);
            EXPECT_EQ(match.Bids, 0);
            EXPECT_EQ(match.Bid, 8.00);
        }
    }
    EXPECT_EQ(sold, 28);
    EXPECT_EQ(unsold, 32);
}

// A page cut anywhere keeps the cards before the cut exactly as the whole page gives them.
TEST(SearchPageTest, PageCutOffMidwayKeepsTheCardsBeforeTheCut) {
    const std::wstring whole = testing_support::ReadFixturePage("sg-2025-search-airpods.html");
    const SearchPageReading full = ReadSearchPage(whole, Singapore, SgReadAt);
    const std::wstring_view cut = std::wstring_view(whole).substr(0, whole.size() / 2);
    const SearchPageReading half = ReadSearchPage(cut, Singapore, SgReadAt);
    ASSERT_TRUE(half.Readable);
    ASSERT_GT(half.Matches.size(), 1u);
    ASSERT_LT(half.Matches.size(), full.Matches.size());
    for (std::size_t i = 0; i + 1 < half.Matches.size(); ++i) {
        EXPECT_EQ(half.Matches[i], full.Matches[i]);
    }
}

struct UnreadableCase {
    const char* name;
    std::wstring page;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadablePageTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadablePageTest, SaysItCannotBeRead) {
    const SearchPageReading reading = ReadSearchPage(GetParam().page, UnitedStatesSite, UsReadAt);
    EXPECT_FALSE(reading.Readable);
    EXPECT_TRUE(reading.Matches.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, UnreadablePageTest,
    ::testing::Values(
        UnreadableCase{"item page",
                       testing_support::ReadFixturePage("us-2025-fixed-price-226771798286.html")},
        UnreadableCase{"empty", L""},
        UnreadableCase{"error page",
                       L"<html><title>Error Page | eBay</title><body>Something went wrong</body>"},
        UnreadableCase{"class name as text", L"<p>srp-results s-card</p><li>s-card</li>"}));

TEST(SearchPageTest, EmptyResultListIsReadableWithoutMatches) {
    const SearchPageReading reading = ReadSearchPage(
        L"<html><body><ul class=\"srp-results srp-list clearfix\"></ul></body></html>",
        UnitedStatesSite, UsReadAt);
    EXPECT_TRUE(reading.Readable);
    EXPECT_TRUE(reading.Matches.empty());
}

std::wstring GeneratedCard(long long number, std::wstring_view name) {
    const std::wstring id = std::to_wstring(number);
    return L"<li class=s-card data-listingid=" + id + L"><a href=/itm/" + id +
           L"><div class=s-card__title><span class=su-styled-text>" + std::wstring(name) +
           L"</span></div></a><span class=s-card__price>$1.00</span></li>";
}

TEST(SearchPageTest, HugeNameIsCut) {
    const std::wstring page = GeneratedCard(110123456789, std::wstring(200'000, L'x'));
    const SearchPageReading reading = ReadSearchPage(page, UnitedStatesSite, UsReadAt);
    ASSERT_EQ(reading.Matches.size(), 1u);
    EXPECT_LE(reading.Matches[0].Name.size(), 400u);
    EXPECT_EQ(reading.Matches[0].Bid, 1.00);
}

TEST(SearchPageTest, NoMoreMatchesThanTheLimitAndNoItemTwice) {
    std::wstring page;
    for (long long i = 0; i < 600; ++i) {
        page += GeneratedCard(110000000000 + i, L"Lamp");
    }
    page += GeneratedCard(110000000000, L"Lamp again");
    const SearchPageReading reading = ReadSearchPage(page, UnitedStatesSite, UsReadAt);
    EXPECT_EQ(reading.Matches.size(), MostSearchMatches);

    const SearchPageReading twice = ReadSearchPage(
        GeneratedCard(110123456789, L"Lamp") + GeneratedCard(110123456789, L"Lamp again"),
        UnitedStatesSite, UsReadAt);
    ASSERT_EQ(twice.Matches.size(), 1u);
    EXPECT_EQ(twice.Matches[0].Name, L"Lamp");
}

}  // namespace
}  // namespace gavelon
