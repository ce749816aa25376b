/*
 * Runs page titles through ParseTitleAndEndTime and checks the name, the end time text, the end in
 * UTC seconds and the returned flag. The titles are wrapped in a minimal page, and the markers
 * that split them come from the site's row in SiteTable. Where a test must tell "left alone" from
 * "cleared", the item gets old values first. Most reads repeat under several computer time zones,
 * since the seconds must not depend on the machine. HourOffset is a global that can change the
 * result, so the tests that set it leave it at 8.
 */
#include "parse/Title.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TimeZone.h"
#include "base/SiteTable.h"
#include "parse/HourOffset.h"

namespace gavelon {
namespace {

// Positions in SiteTable, so they must follow its order if rows move.
constexpr std::size_t Austria = 2;
constexpr std::size_t Germany = 7;

// Five seconds before 1970: no title below gives it, so finding it again shows that the time was
// not written.
constexpr std::int64_t Untouched = -5;
// Marks the cases that must keep the old end time; it has to match the text ExpectTitleRead puts
// in the item.
constexpr std::wstring_view OldEnd = L"old end";

// One title and the item expected after reading it. Where a fact must not change, the case repeats
// the old value: "old name", "old end" or Untouched.
struct TitleCase {
    const char* name;
    std::size_t site;
    bool computeTime;
    std::wstring title;
    std::wstring itemName;
    std::wstring endTime;
    std::int64_t timeInSeconds;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

// Runs every case through both forms: the one given the page alone and the one given the
// page with its lowered copy.
void ExpectTitleRead(const TitleCase& c, bool useLoweredPage);

// Keeps HourOffset at 8 around each case. The bool in the tuple is useLoweredPage, and Combine
// pairs each title with both of its values.
class ParseTitleTest : public testing::TestWithParam<std::tuple<TitleCase, bool>> {
protected:
    // A global outlives a test, so it is set before as well as reset after: a value left by an
    // earlier test cannot shift a time here.
    void SetUp() override { HourOffset = 8; }
    void TearDown() override { HourOffset = 8; }
};

TEST_P(ParseTitleTest, SetsNameAndEndTime) {
    const auto& [c, useLoweredPage] = GetParam();
    // The expected seconds stay the same while the computer's zone changes, which catches a
    // conversion that goes through local time.
    for (const char* computerZone : testing_support::EveryComputerZone) {
        SCOPED_TRACE(computerZone);
        const testing_support::ScopedTimeZone zone(computerZone);
        ExpectTitleRead(c, useLoweredPage);
    }
}

void ExpectTitleRead(const TitleCase& c, bool useLoweredPage) {
    // Upper-case tags here and lower-case ones in the site tests below: the title must be found in
    // either case.
    const std::wstring page = L"<html><head><TITLE>" + c.title + L"</TITLE></head>";
    AuctionItem item;
    item.ItemName = L"old name";
    item.AuctionEndTime = L"old end";
    item.TimeInSeconds = Untouched;

    const TitleMarkers markers = TitleMarkersOf(SiteTable[c.site]);
    const bool endTimeTaken =
        useLoweredPage ? ParseTitleAndEndTime(c.computeTime, markers, LoweredPage(page), item)
                       : ParseTitleAndEndTime(c.computeTime, markers, page, item);

    EXPECT_EQ(item.ItemName, c.itemName);
    EXPECT_EQ(item.AuctionEndTime, c.endTime);
    EXPECT_EQ(item.TimeInSeconds, c.timeInSeconds);
    // The flag speaks of the end time alone. "end time soon" with computeTime set still gives the
    // name but returns false, because the old end time stays.
    EXPECT_EQ(endTimeTaken, c.endTime != OldEnd);
}

// 13:45 PST is 8 hours behind UTC, so it is 21:45 UTC, 1229291100, the same instant as the 21:45
// GMT titles. The site decides what a missing end time costs: the United States title then keeps
// the old name too, while the United Kingdom one still gives its name. "&amp;lt;" ends as "<"
// because the "&lt;" it first yields is decoded as well. With computeTime false the seconds stay
// Untouched even when the text is a readable date.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTitleTest,
    testing::Combine(
        testing::Values(
            TitleCase{"UnitedStates", UnitedStatesSite, true,
                      L"Brass Lamp - eBay (item 123 end time Dec-14-08 13:45:00 PST)",
                      L"Brass Lamp", L"Dec-14-08 13:45:00 PST", 1229291100},
            TitleCase{"UnitedStatesShortForm", UnitedStatesSite, true,
                      L"Brass Lamp (item 123 end time Dec-14-08 13:45:00 PST)", L"Brass Lamp",
                      L"Dec-14-08 13:45:00 PST", 1229291100},
            TitleCase{"UnitedStatesUpperCase", UnitedStatesSite, true,
                      L"BRASS LAMP - EBAY (ITEM 123 END TIME DEC-14-08 13:45:00 PST)",
                      L"BRASS LAMP", L"DEC-14-08 13:45:00 PST", 1229291100},
            TitleCase{"UnitedStatesNoEndTime", UnitedStatesSite, true,
                      L"Brass Lamp - eBay (item 123)", L"old name", L"old end", Untouched},
            TitleCase{"UnitedStatesNoClose", UnitedStatesSite, true,
                      L"Brass Lamp - eBay (item 123 end time Dec-14-08", L"old name", L"old end",
                      Untouched},
            TitleCase{"UnitedStatesWithoutTime", UnitedStatesSite, false,
                      L"Brass Lamp - eBay (item 123 end time Dec-14-08 13:45:00 PST)",
                      L"Brass Lamp", L"Dec-14-08 13:45:00 PST", Untouched},
            // An end time that does not read leaves the one the item had.
            TitleCase{"UnitedStatesUnreadableTime", UnitedStatesSite, true,
                      L"Brass Lamp - eBay (item 123 end time soon)", L"Brass Lamp", L"old end",
                      Untouched},
            // The name may itself say "end time": the end time follows the name.
            TitleCase{"UnitedStatesNameSaysEndTime", UnitedStatesSite, true,
                      L"Lamp end time guide - eBay (item 123 end time Dec-14-08 13:45:00 PST)",
                      L"Lamp end time guide", L"Dec-14-08 13:45:00 PST", 1229291100},
            TitleCase{"UnitedStatesShortFormNameSaysEndTime", UnitedStatesSite, true,
                      L"Lamp end time guide (item 123 end time Dec-14-08 13:45:00 PST)",
                      L"Lamp end time guide", L"Dec-14-08 13:45:00 PST", 1229291100},
            // A name past any of eBay's keeps its first 400 characters.
            TitleCase{
                "HugeName", UnitedStatesSite, true,
                std::wstring(100'000, L'x') + L" - eBay (item 123 end time Dec-14-08 13:45:00 PST)",
                std::wstring(400, L'x'), L"Dec-14-08 13:45:00 PST", 1229291100},
            // Past January 2038, where 32 bits of seconds end.
            TitleCase{"UnitedStatesAfter2038", UnitedStatesSite, true,
                      L"Brass Lamp - eBay (item 123 end time Dec-14-40 13:45:00 PST)",
                      L"Brass Lamp", L"Dec-14-40 13:45:00 PST", 2239134300},
            TitleCase{"Entities", UnitedStatesSite, false,
                      L"&quot;Rare&quot; Lamp &amp;lt;1&gt; - eBay (item 1 end time x)",
                      L"\"Rare\" Lamp <1>", L"x", Untouched},
            TitleCase{"UnitedKingdom", UnitedKingdomSite, true,
                      L"Brass Lamp on eBay, (end time 14-Dec-08 21:45:00 GMT)", L"Brass Lamp",
                      L"14-Dec-08 21:45:00 GMT", 1229291100},
            TitleCase{"UnitedKingdomUpperCase", UnitedKingdomSite, true,
                      L"BRASS LAMP ON EBAY, (END TIME 14-DEC-08 21:45:00 GMT)", L"BRASS LAMP",
                      L"14-DEC-08 21:45:00 GMT", 1229291100},
            TitleCase{"UnitedKingdomNoEndTime", UnitedKingdomSite, true,
                      L"Brass Lamp on eBay, (item 123)", L"Brass Lamp", L"old end", Untouched},
            TitleCase{"UnitedKingdomNoName", UnitedKingdomSite, true,
                      L"on eBay, (end time 14-Dec-08 21:45:00 GMT)", L"old name",
                      L"14-Dec-08 21:45:00 GMT", 1229291100},
            TitleCase{"UnitedKingdomEmptyEndTime", UnitedKingdomSite, true,
                      L"Brass Lamp on eBay, (end time)", L"Brass Lamp", L"old end", Untouched},
            TitleCase{"UnitedKingdomUnreadableTime", UnitedKingdomSite, true,
                      L"Brass Lamp on eBay, (end time soon)", L"Brass Lamp", L"old end", Untouched},
            // Without computing, the text is taken as it stands (other sites' dates are not
            // in the English pattern).
            TitleCase{"UnitedKingdomUnreadableTimeNotComputed", UnitedKingdomSite, false,
                      L"Brass Lamp on eBay, (end time soon)", L"Brass Lamp", L"soon", Untouched},
            TitleCase{"UnitedKingdomMarkersMissing", UnitedKingdomSite, true, L"Brass Lamp",
                      L"old name", L"old end", Untouched},
            TitleCase{"Germany", Germany, false,
                      L"Messinglampe bei eBay.de: Lampen (Endet 14.12.08 22:45:00 MEZ)",
                      L"Messinglampe", L"14.12.08 22:45:00 MEZ", Untouched},
            // The prefix is skipped by its length; its letters need not match.
            TitleCase{"AustriaPrefix", Austria, false,
                      L"eBay \u00d6sterreich: Messinglampe (Artikel 123 endet 14.12.08 22:45:00)",
                      L"Messinglampe", L"14.12.08 22:45:00", Untouched}),
        testing::Bool()));

// One title of each of the fifteen sites, read as the second title pass reads it. Each says
// 2008-12-14 21:45:00 UTC in its own zone; the English date pattern reads the dates of some.
struct SiteTitleCase {
    std::size_t site;
    std::wstring title;
    std::wstring itemName;
    std::wstring endTime;
    bool timeReads = false;
};

class EverySiteTitleTest : public testing::TestWithParam<SiteTitleCase> {};

// Without computing, the text is enough: the call returns true for the German and French dates
// too, though they give no seconds.
TEST_P(EverySiteTitleTest, TakesNameAndEndTimeText) {
    const SiteTitleCase& c = GetParam();
    AuctionItem item;
    EXPECT_TRUE(ParseTitleAndEndTime(false, TitleMarkersOf(SiteTable[c.site]),
                                     L"<html><title>" + c.title + L"</title>", item));
    EXPECT_EQ(item.ItemName, c.itemName);
    EXPECT_EQ(item.AuctionEndTime, c.endTime);
}

TEST_P(EverySiteTitleTest, ReadsTheSameInstantInEveryComputerZone) {
    const SiteTitleCase& c = GetParam();
    for (const char* computerZone : testing_support::EveryComputerZone) {
        const testing_support::ScopedTimeZone zone(computerZone);
        AuctionItem item;
        // With computing on, the same titles return true only where the date reads; an unreadable
        // one counts as no end time.
        EXPECT_EQ(ParseTitleAndEndTime(true, TitleMarkersOf(SiteTable[c.site]),
                                       L"<html><title>" + c.title + L"</title>", item),
                  c.timeReads)
            << computerZone;
        EXPECT_EQ(item.TimeInSeconds, c.timeReads ? 1229291100 : 0) << computerZone;
    }
}

// The local times meet at one instant: 08:45 AEDT on the 15th less 11 hours, 03:15 IST less 5:30,
// 05:45 SGT less 8 hours and 16:45 EST plus 5 are all 21:45 UTC on the 14th. The sites are bare
// positions in SiteTable, so a change of its order breaks these rows.
INSTANTIATE_TEST_SUITE_P(
    Sites, EverySiteTitleTest,
    testing::Values(
        SiteTitleCase{0, L"Brass Lamp - eBay (item 1 end time Dec-14-08 13:45:00 PST)",
                      L"Brass Lamp", L"Dec-14-08 13:45:00 PST", true},
        SiteTitleCase{1, L"Brass Lamp - eBay (End time 15-Dec-08 08:45:00 AEDT)", L"Brass Lamp",
                      L"15-Dec-08 08:45:00 AEDT", true},
        SiteTitleCase{2,
                      L"eBay \u00d6sterreich: Messinglampe (Artikel 1 endet 14.12.08 22:45:00 MEZ)",
                      L"Messinglampe", L"14.12.08 22:45:00 MEZ"},
        SiteTitleCase{3, L"eBay.be: Koperen lamp (object 1 eindtijd 14-dec-08 22:45:00 CET)",
                      L"Koperen lamp", L"14-dec-08 22:45:00 CET", true},
        SiteTitleCase{4, L"eBay.be: Lampe en laiton (objet 1 fin: 14-d\u00e9c.-08 22:45:00 CET)",
                      L"Lampe en laiton", L"14-d\u00e9c.-08 22:45:00 CET"},
        SiteTitleCase{5, L"Brass Lamp - (eBay.ca item 1 end time 14-Dec-08 16:45:00 EST)",
                      L"Brass Lamp", L"14-Dec-08 16:45:00 EST", true},
        SiteTitleCase{6, L"Lampe en laiton en vente sur eBay.fr (fin le 14-d\u00e9c.-08 22:45:00)",
                      L"Lampe en laiton", L"14-d\u00e9c.-08 22:45:00"},
        SiteTitleCase{7, L"Messinglampe bei eBay.de: Lampen (Endet 14.12.08 22:45:00 MEZ)",
                      L"Messinglampe", L"14.12.08 22:45:00 MEZ"},
        SiteTitleCase{8, L"eBay India: Brass Lamp (item 1 end time 15-Dec-08 03:15:00 IST)",
                      L"Brass Lamp", L"15-Dec-08 03:15:00 IST", true},
        SiteTitleCase{9, L"eBay.ie: Brass Lamp (item 1 end time 14-Dec-08 21:45:00 GMT)",
                      L"Brass Lamp", L"14-Dec-08 21:45:00 GMT", true},
        SiteTitleCase{10, L"Koperen lamp - eBay (eindtijd 14-dec-08 22:45:00 CET)", L"Koperen lamp",
                      L"14-dec-08 22:45:00 CET", true},
        SiteTitleCase{11, L"eBay.com.sg: Brass Lamp (item 1 end time 15-Dec-08 05:45:00 SGT)",
                      L"Brass Lamp", L"15-Dec-08 05:45:00 SGT", true},
        SiteTitleCase{12, L"L\u00e1mpara en venta en eBay.es (finaliza el 14-dic-08 22:45:00 CET)",
                      L"L\u00e1mpara", L"14-dic-08 22:45:00 CET"},
        SiteTitleCase{13, L"Messinglampe - eBay.ch (endet 14.12.08 22:45:00 MEZ)", L"Messinglampe",
                      L"14.12.08 22:45:00 MEZ"},
        SiteTitleCase{14, L"Brass Lamp on eBay, (end time 14-Dec-08 21:45:00 GMT)", L"Brass Lamp",
                      L"14-Dec-08 21:45:00 GMT", true}),
    [](const auto& info) {
        // GoogleTest needs test names that are unique and made of letters, digits and underscores,
        // so the site codes must be so too.
        return std::string(SiteTable[info.param.site].SiteCode.begin(),
                           SiteTable[info.param.site].SiteCode.end());
    });

TEST(ParseTitle, PageWithoutTitleChangesNothing) {
    AuctionItem item;
    item.ItemName = L"kept";
    const AuctionItem before = item;
    // The United Kingdom markers are on this page, but outside a title element, so they must not
    // be used.
    EXPECT_FALSE(ParseTitleAndEndTime(true, TitleMarkersOf(SiteTable[UnitedKingdomSite]),
                                      L"<html>Brass Lamp on eBay, (end time 14-Dec-08)</html>",
                                      item));
    EXPECT_EQ(item, before);
}

// HourOffset (hours from Pacific to United Kingdom time) serves only where neither the text nor
// the site tells the zone.
TEST(ParseTitle, HourOffsetServesOnlyWhereNoZoneCanBeTold) {
    struct Case {
        std::wstring_view domain;
        std::wstring_view endTime;
        int timeInSeconds;
    };
    // With an offset of 1, 21:45 in the last row is 20:45 Pacific standard time, or 04:45 UTC the
    // next day: 7 hours after the 21:45 UTC of the other rows. There a GMT in the text or a known
    // domain settles the zone, so the offset does not touch them.
    const Case cases[] = {
        {L"ebay.co.uk", L"14-Dec-08 21:45:00 GMT", 1229291100},
        {L"ebay.co.uk", L"14-Dec-08 21:45:00", 1229291100},
        {L"ebay.invalid", L"14-Dec-08 21:45:00 GMT", 1229291100},
        // 20:45 Pacific standard time.
        {L"ebay.invalid", L"14-Dec-08 21:45:00", 1229291100 + 7 * 3600},
    };
    for (const Case& c : cases) {
        TitleMarkers markers = TitleMarkersOf(SiteTable[UnitedKingdomSite]);
        // Only the domain changes; the United Kingdom title phrases stay, so the title still
        // splits the same way.
        markers.Domain = c.domain;
        // At 8 the last row would also give 1229291100, and the test could not tell whether the
        // offset was used.
        HourOffset = 1;
        AuctionItem item;
        ParseTitleAndEndTime(
            true, markers,
            L"<title>Lamp on eBay, (end time " + std::wstring(c.endTime) + L")</title>", item);
        // Put back by hand, as this test has no fixture to do it, so that later tests start from
        // 8.
        HourOffset = 8;
        EXPECT_EQ(item.TimeInSeconds, c.timeInSeconds)
            << std::wstring(c.domain) << L" " << std::wstring(c.endTime);
    }
}

}  // namespace
}  // namespace gavelon
