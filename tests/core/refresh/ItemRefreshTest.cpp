/*
 * Refreshes auction items from pages served on loopback and checks both the outcome returned and
 * the facts written into the item. Most tests use a SampleEbayProxy that plays eBay's hosts:
 * SetPage replaces the answer for one host and target, RefreshItem reads through the proxy, and
 * the item is compared with the page or with its earlier copy. UnframedAnswerTest runs a raw
 * socket server as the proxy instead, because it must send bodies that stop short. A refresh that
 * fails has to leave a stored item as it was, apart from the time to wait. HourOffset is shared
 * state outside the fixtures, so both set it before each test.
 */
#include "core/refresh/ItemRefresh.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "LoopbackServers.h"
#include "SampleEbayProxy.h"
#include "SampleItems.h"
#include "ScopedEnvironment.h"
#include "WallClock.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "base/Utf8.h"
#include "parse/HourOffset.h"

namespace gavelon {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// The German site's position in SiteTable; SiteTimeZone takes the same number.
constexpr std::size_t Germany = 7;

// A German refresh asks this layer of hosts in turn: its own first, then the United Kingdom's for
// the English page.
const std::string UnitedStatesHost = "cgi.ebay.com";
const std::string UnitedKingdomHost = "cgi.ebay.co.uk";
const std::string GermanHost = "cgi.ebay.de";

// Tests compare the request list with the host followed directly by this text, so it must match
// what RefreshItem asks for to the letter, down to the order of the parameters.
std::string ItemTarget(const std::string& number) {
    return "/ws/eBayISAPI.dll?ViewItem&item=" + number + "&rd=1";
}

// Sets the number alone; the other facts keep their defaults, so whatever a test finds in them was
// put there by the refresh.
AuctionItem Numbered(const std::string& number) {
    AuctionItem item;
    item.eBayItemNumber = FromUtf8(number);
    return item;
}

// A stored item whose facts a failed refresh must leave alone.
AuctionItem StoredItem(const std::string& number) {
    AuctionItem item = Numbered(number);
    item.ItemID = 4;
    item.ItemName = L"Stored Name";
    item.CurrentBid = 12.5;
    item.ReserveMet = 1;
    item.BuyItNowPrice = 30;
    item.NumberOfBids = 3;
    item.AuctionEndTime = L"14-Dec-08 21:45:00 GMT";
    item.CurrencyUnit = L"\u00a3";
    item.SellerReputation = L"10 | 100%";
    item.Quantity = 2;
    item.Shipping = 4;
    item.Seller = L"stored_seller";
    // The same moment as the end time text: 14,227 days of 86,400 seconds make 1,229,212,800, and
    // 21:45 adds 78,300.
    item.TimeInSeconds = 1229291100;
    return item;
}

// A page that the classic reader accepts, with every fact in place.
std::string AcceptablePage() {
    // The page has no separate item number. The digit 5 of the item it is served for occurs only
    // in 21:45:00, so with another number or another end time it might no longer name its item.
    return "<html><head><title>Lamp on eBay, (end time 14-Dec-08 21:45:00 GMT)</title></head>"
           "<body><td id=\"DetailsCurrentBidValue\" class=\"sectiontitle\"><b>&#163;1.00</b>"
           "</td><a href=\"x?ViewFeedback&amp;userid=someone&amp;\">someone</a></body></html>";
}

// A captive portal's login page, its hidden field holding the address asked for.
std::string CaptivePortalPage(const std::string& number) {
    return "<!DOCTYPE html><html><head><title>Welcome to CafeNet</title></head><body>"
           "<h1>Welcome to CafeNet</h1><form method=\"post\" action=\"/login\">"
           "<input type=\"hidden\" name=\"url\" value=\"http://cgi.ebay.co.uk/ws/"
           "eBayISAPI.dll?ViewItem&amp;item=" +
           number +
           "&amp;rd=1\"><input name=\"code\"><button>Connect</button></form></body></html>";
}

class ItemRefreshTest : public ::testing::Test {
protected:
    // The value lives outside the fixture, so setting it here keeps one test's result from
    // depending on what ran before.
    void SetUp() override { HourOffset = 8; }

    // The expected end is worked out from the time this proxy started, so tests compare with it
    // rather than with a fixed date. The number must belong to a sample item, since the lookup's
    // result is dereferenced without a check.
    std::int64_t EndOf(const std::string& number) const {
        return sample::ItemEndTime(*sample::FindSampleItem(number), proxy.StartTime());
    }
    // The same moment as EndOf, written the way the English page shows it.
    std::string EnglishEndTimeOf(const std::string& number) const {
        return sample::UnitedKingdomEndTime(EndOf(number));
    }

    // GoogleTest builds a new fixture for each test, so replaced pages and the list of requests
    // never carry over to the next one.
    SampleEbayProxy proxy;
};

// Every site is read with the reader of the page's layout: the current reader for a page with
// the current-layout sign, in any letter case, the classic one for any other.
struct ReaderCase {
    const char* name;
    std::size_t site;
    // The start of an attribute, which the page completes with a 1 and a closing quote: id="v4-
    // becomes id="v4-1" on an empty div.
    const char* layoutSign;
    double expectedBid;
};

void PrintTo(const ReaderCase& test, std::ostream* out) {
    *out << test.name;
}

class ReaderChoiceTest : public ItemRefreshTest,
                         public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderChoiceTest, PicksTheReaderForSiteAndLayout) {
    const ReaderCase& test = GetParam();
    // The page holds both layouts' bids at once: 1.00 in the cell with the classic id, and 2.00 in
    // the cell after "Current bid:". Whichever reader runs finds a bid, so the amount tells which
    // one it was.
    const std::string page =
        "<html><head><title>Lamp</title></head><body><div " + std::string(test.layoutSign) +
        "1\"></div><td id=\"DetailsCurrentBidValue\" class=\"sectiontitle\"><b>US $1.00</b></td>"
        "<td>Current bid:</td><td colspan=\"3\" class=\"vi-is-solid\"><span>US $2.00</span></td>"
        "</body></html>";
    // Germany's case sets its page on the United Kingdom host as well, because the German refresh
    // takes the bid from the English page.
    const std::string host = test.site == UnitedStatesSite ? UnitedStatesHost : UnitedKingdomHost;
    proxy.Pages().SetPage(host, ItemTarget("1"), {.body = page});

    AuctionItem item = Numbered("1");
    EXPECT_EQ(RefreshItem(item, SiteTable[test.site]), RefreshOutcome::Read);
    // Compared exactly, which works because 1.0 and 2.0 have exact binary forms.
    EXPECT_EQ(item.CurrentBid, test.expectedBid);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, ReaderChoiceTest,
    ::testing::Values(ReaderCase{"UnitedStatesWithSign", UnitedStatesSite, "id=\"v4-", 2.0},
                      ReaderCase{"UnitedStatesWithoutSign", UnitedStatesSite, "id=\"v3-", 1.0},
                      ReaderCase{"UnitedKingdomWithSign", UnitedKingdomSite, "id=\"v4-", 2.0},
                      ReaderCase{"UnitedKingdomWithCapitalSign", UnitedKingdomSite, "ID=\"V4-",
                                 2.0},
                      ReaderCase{"UnitedKingdomWithoutSign", UnitedKingdomSite, "id=\"v3-", 1.0},
                      ReaderCase{"GermanyWithSign", Germany, "id=\"v4-", 2.0}),
    [](const auto& info) { return info.param.name; });

TEST_F(ItemRefreshTest, UnitedKingdomReadsEverythingFromOnePage) {
    AuctionItem item = Numbered("200000000001");
    ASSERT_EQ(RefreshItem(item, SiteTable[UnitedKingdomSite]), RefreshOutcome::Read);

    // One request and no more: the English page gives name, end time and bid together, so no
    // second page may be fetched for this site.
    EXPECT_THAT(proxy.Requests(), ElementsAre(UnitedKingdomHost + ItemTarget("200000000001")));
    EXPECT_EQ(item.ItemName, L"Brass Lamp");
    EXPECT_EQ(ToUtf8(item.AuctionEndTime), EnglishEndTimeOf("200000000001"));
    // The seconds are checked apart from the text above, so an end time that is copied correctly
    // but converted with the wrong offset still fails.
    EXPECT_EQ(item.TimeInSeconds, EndOf("200000000001"));
    EXPECT_EQ(item.CurrencyUnit, L"\u00a3");
    EXPECT_EQ(item.CurrentBid, 45.5);
    EXPECT_EQ(item.NumberOfBids, 12);
}

TEST_F(ItemRefreshTest, GermanyTakesNameAndEndTimeTextFromTheGermanPage) {
    AuctionItem item = Numbered("200000000001");
    ASSERT_EQ(RefreshItem(item, SiteTable[Germany]), RefreshOutcome::Read);

    // The German page first: an older one gives only the title, the English page the rest.
    EXPECT_THAT(proxy.Requests(), ElementsAre(GermanHost + ItemTarget("200000000001"),
                                              UnitedKingdomHost + ItemTarget("200000000001")));
    // The English page calls the same item Brass Lamp, so this name can only come from the German
    // page.
    EXPECT_EQ(item.ItemName, L"Messinglampe");
    // MEZ in winter, MESZ in summer: the word of the end's own day in Germany.
    const std::string zoneWord =
        sample::ZoneText(sample::WallClockIn(SiteTimeZone(Germany), EndOf("200000000001")));
    // Checks the form alone, as in 01.01.09 00:00:00 MEZ; whether the moment is right is checked
    // by the seconds below. The whole text must match, so nothing may follow the zone word.
    EXPECT_THAT(
        ToUtf8(item.AuctionEndTime),
        MatchesRegex("[0-9]{2}\\.[0-9]{2}\\.[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} " + zoneWord));
    // The German text is in local time, yet the seconds must be the same moment that the United
    // Kingdom's page gives.
    EXPECT_EQ(item.TimeInSeconds, EndOf("200000000001"));
    EXPECT_EQ(item.CurrentBid, 45.5);
}

// What the German page looks like when its download fails; the English name and end time stay.
struct FailedSecondPageCase {
    const char* name;
    // Replaces the German host's answer alone.
    sample::SampleResponse germanPage;
};

void PrintTo(const FailedSecondPageCase& test, std::ostream* out) {
    *out << test.name;
}

class FailedSecondPageTest : public ItemRefreshTest,
                             public ::testing::WithParamInterface<FailedSecondPageCase> {};

TEST_P(FailedSecondPageTest, KeepsTheEnglishNameAndEndTime) {
    // The United Kingdom host still serves its sample page, so the refresh has an English name and
    // end time to fall back on.
    proxy.Pages().SetPage(GermanHost, ItemTarget("200000000001"), GetParam().germanPage);

    AuctionItem item = Numbered("200000000001");
    // The failed German page must not fail the refresh: the facts from the English page make it a
    // full read.
    EXPECT_EQ(RefreshItem(item, SiteTable[Germany]), RefreshOutcome::Read);
    // Would be Messinglampe had the German page been used, or a piece of the error page's title
    // had that been taken for an item.
    EXPECT_EQ(item.ItemName, L"Brass Lamp");
    EXPECT_EQ(ToUtf8(item.AuctionEndTime), EnglishEndTimeOf("200000000001"));
    EXPECT_EQ(item.TimeInSeconds, EndOf("200000000001"));
}

INSTANTIATE_TEST_SUITE_P(
    GermanPages, FailedSecondPageTest,
    ::testing::Values(
        FailedSecondPageCase{"Empty", {.body = ""}},
        // An error page whose title happens to fit the German markers is still no item page.
        FailedSecondPageCase{"ServerError",
                             {.status = 500,
                              .body = "<title>Fehler bei eBay.de: (endet 01.01.09 00:00:00 MEZ)"
                                      "</title>"}}),
    [](const auto& info) { return info.param.name; });

// A first page that is no page: the refresh fails and the stored facts stay.
struct FirstPageCase {
    const char* name;
    sample::SampleResponse page;
    RefreshOutcome outcome;
};

void PrintTo(const FirstPageCase& test, std::ostream* out) {
    *out << test.name;
}

class FirstPageTest : public ItemRefreshTest,
                      public ::testing::WithParamInterface<FirstPageCase> {};

TEST_P(FirstPageTest, FailsWithoutTouchingTheItemOrReadsIt) {
    const FirstPageCase& test = GetParam();
    proxy.Pages().SetPage(UnitedKingdomHost, ItemTarget("5"), test.page);

    // A second copy goes through the refresh while this one stays as the reference, so a single
    // comparison covers the facts together, including any that a failing path changed before it
    // gave up.
    const AuctionItem stored = StoredItem("5");
    AuctionItem item = stored;
    EXPECT_EQ(RefreshItem(item, SiteTable[UnitedKingdomSite]), test.outcome);
    if (test.outcome == RefreshOutcome::Read) {
        // The page's end time is the stored one's as well, so the difference has to come from
        // other facts, such as a bid of 1.00 in place of 12.5.
        EXPECT_NE(item, stored);
    } else {
        EXPECT_EQ(item, stored);
    }
}

// The answers with an error or redirect status carry AcceptablePage, which reads well with a plain
// 200. Their outcome therefore rests on the status and the redirect's target, and a body that
// looks like an item must not rescue them. The pages for numbers that eBay does not have come with
// a normal status, so there the content has to tell NoLongerShown from Unreadable.
INSTANTIATE_TEST_SUITE_P(
    Pages, FirstPageTest,
    ::testing::Values(
        FirstPageCase{"Empty", {.body = ""}, RefreshOutcome::Unreadable},
        FirstPageCase{
            "OnlyLineBreaksAndTabs", {.body = "\r\n\n\t\r\n\t\t\n"}, RefreshOutcome::Unreadable},
        // A carriage return without a line feed stays: the page is not empty, but no item page.
        FirstPageCase{"LoneCarriageReturn", {.body = "\r5"}, RefreshOutcome::Unreadable},
        // Every item page names its item; random bytes do not.
        FirstPageCase{"WithoutTheItemNumber",
                      {.body = "\x01\x7f<b>\xe9\xff</b>"},
                      RefreshOutcome::Unreadable},
        // eBay's pages for a number it does not have name no number either.
        FirstPageCase{"InvalidItemPage",
                      {.body = "<html><head><title>eBay - Invalid Item</title></head><body><b>"
                               "Invalid Item</b> This item number is not valid.</body></html>"},
                      RefreshOutcome::NoLongerShown},
        FirstPageCase{"TodaysErrorPage",
                      {.body = "<html><head><title>Error Page | eBay</title></head></html>"},
                      RefreshOutcome::NoLongerShown},
        FirstPageCase{"ItemPage", {.body = AcceptablePage()}, RefreshOutcome::Read},
        // A Wi-Fi login page served in place of every page names the item in the address it
        // echoes, but holds no item page's markers.
        FirstPageCase{
            "CaptivePortal", {.body = CaptivePortalPage("5")}, RefreshOutcome::Unreadable},
        // Whole but of no layout: a title and the number, without the page's own markup.
        FirstPageCase{"WithoutTheLayoutsMarkers",
                      {.body = "<html><head><title>Lamp on eBay, (end time 14-Dec-08 21:45:00 GMT)"
                               "</title></head><body>Item 5</body></html>"},
                      RefreshOutcome::Unreadable},
        // Its length matches what came, so only the page can tell that it stops short.
        FirstPageCase{"CutShort",
                      {.body = AcceptablePage().substr(0, AcceptablePage().size() * 6 / 10)},
                      RefreshOutcome::Unreadable},
        FirstPageCase{"CutShortByItsLength",
                      {.body = AcceptablePage(), .transfer = sample::Transfer::CutInHalf},
                      RefreshOutcome::Unreadable},
        FirstPageCase{
            "Forbidden", {.status = 403, .body = AcceptablePage()}, RefreshOutcome::AddressRefused},
        FirstPageCase{"BadRequest",
                      {.status = 400, .body = AcceptablePage()},
                      RefreshOutcome::AddressRefused},
        FirstPageCase{"RedirectToAFile",
                      {.status = 302, .body = AcceptablePage(), .location = "file:///etc/passwd"},
                      RefreshOutcome::RedirectRefused},
        FirstPageCase{
            "RedirectToFtp",
            {.status = 302, .body = AcceptablePage(), .location = "ftp://cgi.ebay.co.uk/5"},
            RefreshOutcome::RedirectRefused},
        // No prompt is set: as if its question was cancelled.
        FirstPageCase{"PasswordAsked",
                      {.status = 401, .body = AcceptablePage()},
                      RefreshOutcome::AccessRefused},
        FirstPageCase{
            "ServerError", {.status = 500, .body = AcceptablePage()}, RefreshOutcome::Unreachable},
        FirstPageCase{"ServiceUnavailable",
                      {.status = 503, .body = AcceptablePage()},
                      RefreshOutcome::Unreachable},
        FirstPageCase{
            "NotFound", {.status = 404, .body = AcceptablePage()}, RefreshOutcome::NoLongerShown}),
    [](const auto& info) { return info.param.name; });

// Answers whose body the connection's close ends, or cuts, as a proxy in between sends them:
// without a length (HTTP/1.0 or Connection: close) a cut body is told only by the page.
struct UnframedCase {
    const char* name;
    // Sent exactly as written, including the blank line that ends the headers; a case may add the
    // start of a body after it.
    std::string head;
    // The share of AcceptablePage sent after the head: 100 is the whole page, 0 none of it.
    int percentSent;
    RefreshOutcome outcome;
};

void PrintTo(const UnframedCase& test, std::ostream* out) {
    *out << test.name;
}

class UnframedAnswerTest : public ::testing::TestWithParam<UnframedCase> {
protected:
    // This fixture has its own proxy and does not derive from ItemRefreshTest, so it has to set
    // the offset itself.
    void SetUp() override { HourOffset = 8; }
};

TEST_P(UnframedAnswerTest, OnlyAWholePageReads) {
    const UnframedCase& test = GetParam();
    const std::string page = AcceptablePage();
    // The server answers any request with the case's bytes. It is declared after `page` and is
    // destroyed before it, so the handler's reference stays valid while the server runs.
    testing_support::RawServer proxy([&](int connection) {
        // The request is read before the answer goes out: closing a connection that still holds
        // unread bytes can reset it and lose the answer on its way.
        testing_support::ReadRequestHead(connection);
        // The page is 236 characters long. At 60 percent 141 are sent, which is the whole title
        // and the opening tag of the bid's cell, but no amount, seller or closing html tag; at 50
        // percent 118 are sent, ending inside that cell's tag.
        testing_support::SendAll(connection,
                                 test.head + page.substr(0, page.size() * test.percentSent / 100));
    });
    testing_support::ScopedEnvironment environment;
    environment.RemoveProxySettings();
    // With this setting the plain http request for eBay's host goes to the raw server. It has to
    // follow the removal of the proxy settings, which would clear it.
    environment.Set("http_proxy", "http://127.0.0.1:" + std::to_string(proxy.Port()));

    const AuctionItem stored = StoredItem("5");
    AuctionItem item = stored;
    EXPECT_EQ(RefreshItem(item, SiteTable[UnitedKingdomSite]), test.outcome);
    if (test.outcome == RefreshOutcome::Read) {
        // The seller's link is the last fact in the page, so finding it shows that the end of the
        // body arrived and was read.
        EXPECT_EQ(item.Seller, L"someone");
    } else {
        // A cut page still holds a good title, so this also catches facts written before the page
        // was found to stop short.
        EXPECT_EQ(item, stored);
    }
}

// Neither this head nor the next gives a Content-Length, so a client cannot see from the headers
// that bytes are lacking.
const std::string Http10Head = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";
// HTTP/1.1 keeps connections open by default; the Connection header announces that the close marks
// the end of the body.
const std::string ClosingHead =
    "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: text/html\r\n\r\n";

// The chunked case brings its body in the head: size 10 is hexadecimal, so 16 bytes follow,
// exactly the text up to "<tit". The zero-sized chunk that would end the body never comes, and 0
// percent adds nothing after it.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnframedAnswerTest,
    ::testing::Values(UnframedCase{"Http10Whole", Http10Head, 100, RefreshOutcome::Read},
                      UnframedCase{"Http10CutAt60Percent", Http10Head, 60,
                                   RefreshOutcome::Unreadable},
                      UnframedCase{"ClosingWhole", ClosingHead, 100, RefreshOutcome::Read},
                      UnframedCase{"ClosingCutAtHalf", ClosingHead, 50, RefreshOutcome::Unreadable},
                      UnframedCase{"ChunkedWithoutItsLastChunk",
                                   "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n"
                                   "<html><head><tit\r\n",
                                   0, RefreshOutcome::Unreadable}),
    [](const auto& info) { return info.param.name; });

// eBay's busy answers: a 429, or a 503 with a Retry-After, asks to wait, and how long goes on
// with the failed read; a plain 503 is a failure like any other.
struct BusyCase {
    const char* name;
    int status;
    // Sent along with the fixed Date below; an empty list is an answer that gives no time to wait.
    std::vector<std::pair<std::string, std::string>> headers;
    RefreshOutcome outcome;
    // Zero where the answer names no time, even when the outcome is AskedToWait.
    std::int64_t waitSeconds;
};

void PrintTo(const BusyCase& test, std::ostream* out) {
    *out << test.name;
}

class BusyAnswerTest : public ItemRefreshTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyAnswerTest, SaysHowLongToWaitAndKeepsTheFacts) {
    const BusyCase& test = GetParam();
    // The body would read as an item with a 200, so the status and headers decide. The fixed Date
    // makes a Retry-After date independent of the machine's clock: 13:55:04 less 13:50:04 is 300
    // seconds.
    proxy.Pages().SetPage(UnitedKingdomHost, ItemTarget("5"),
                          {.status = test.status,
                           .body = AcceptablePage(),
                           .date = "Tue, 14 Apr 2026 13:50:04 GMT",
                           .headers = test.headers});
    const AuctionItem stored = StoredItem("5");
    AuctionItem item = stored;
    EXPECT_EQ(RefreshItem(item, SiteTable[UnitedKingdomSite]), test.outcome);
    // The wait travels in the item itself, the one field that a failed read may change.
    EXPECT_EQ(item.WaitSeconds, test.waitSeconds);
    // Put back to the stored item's value, so that the comparison below covers the other facts
    // alone.
    item.WaitSeconds = 0;
    EXPECT_EQ(item, stored);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BusyAnswerTest,
    ::testing::Values(
        BusyCase{
            "TooManyWithDelay", 429, {{"Retry-After", "120"}}, RefreshOutcome::AskedToWait, 120},
        BusyCase{"TooManyWithDate",
                 429,
                 {{"Retry-After", "Tue, 14 Apr 2026 13:55:04 GMT"}},
                 RefreshOutcome::AskedToWait,
                 300},
        BusyCase{"TooManyWithoutRetryAfter", 429, {}, RefreshOutcome::AskedToWait, 0},
        BusyCase{"UnavailableWithDelay",
                 503,
                 {{"Retry-After", "600"}},
                 RefreshOutcome::AskedToWait,
                 600},
        BusyCase{"UnavailableWithoutRetryAfter", 503, {}, RefreshOutcome::Unreachable, 0}),
    [](const auto& info) { return info.param.name; });

// A title whose end time does not read: the item keeps the end time it had, against both
// title passes, rather than ending "now".
TEST_F(ItemRefreshTest, UnreadableEndTimeKeepsTheStoredOne) {
    // The title fits up to the end time, so the name can be read while "soon" gives no date. The
    // link holds both the seller and the item's number, and with the closing html tag it is enough
    // for the page to count as a whole item page.
    proxy.Pages().SetPage(UnitedKingdomHost, ItemTarget("5"),
                          {.body = "<title>Lamp on eBay, (end time soon)</title>"
                                   "<a href=\"x?ViewFeedback&amp;userid=new_seller&amp;\">5</a>"
                                   "</html>"});
    const AuctionItem stored = StoredItem("5");
    AuctionItem item = stored;
    ASSERT_EQ(RefreshItem(item, SiteTable[UnitedKingdomSite]), RefreshOutcome::Read);
    EXPECT_EQ(item.ItemName, L"Lamp");
    // Name and seller are new while the end time is old, which shows that the page was really read
    // and that the end time alone was held back.
    EXPECT_EQ(item.Seller, L"new_seller");
    // Text and seconds must stay together: keeping one and changing the other would leave the item
    // with two different ends.
    EXPECT_EQ(item.AuctionEndTime, stored.AuctionEndTime);
    EXPECT_EQ(item.TimeInSeconds, stored.TimeInSeconds);
}

// The sample server's items, read as the program reads them.
struct SampleItemCase {
    const char* name;
    const char* number;
    std::size_t site;
    // False accepts any outcome other than Read; these cases do not say which failure it was.
    bool accepted;
    // May be empty, as in the cases that are not accepted, because an item that was not read has
    // no facts to check.
    std::function<void(const AuctionItem&)> check;
};

void PrintTo(const SampleItemCase& test, std::ostream* out) {
    *out << test.name;
}

class SampleItemTest : public ItemRefreshTest,
                       public ::testing::WithParamInterface<SampleItemCase> {};

TEST_P(SampleItemTest, ReadsTheFactsItsPagesShow) {
    const SampleItemCase& test = GetParam();
    AuctionItem item = Numbered(test.number);
    // Turns the outcome into a plain yes or no before comparing, so a refused case passes
    // whichever kind of failure comes back.
    EXPECT_EQ(RefreshItem(item, SiteTable[test.site]) == RefreshOutcome::Read, test.accepted);
    if (test.check) {
        test.check(item);
    }
}

// Each check names only the facts its sample item is there for. The items come from the sample
// server unchanged, so an edit to one of them has to be matched here.
INSTANTIATE_TEST_SUITE_P(
    Items, SampleItemTest,
    ::testing::Values(
        SampleItemCase{"ClassicUnitedStates", "200000000001", UnitedStatesSite, true,
                       [](const AuctionItem& item) {
                           EXPECT_EQ(item.ItemName, L"Brass Lamp");
                           EXPECT_EQ(item.CurrencyUnit, L"US $");
                           EXPECT_EQ(item.CurrentBid, 45.5);
                           EXPECT_EQ(item.ReserveMet, 1);
                           // Expected as -1 and not 0, so that it cannot be taken for a price of
                           // nothing.
                           EXPECT_EQ(item.BuyItNowPrice, -1);
                           EXPECT_EQ(item.SellerReputation, L"1523 | 99.8%");
                           EXPECT_EQ(item.PayPalRequired, 1);
                           EXPECT_EQ(item.Shipping, 8.5);
                           EXPECT_EQ(item.Seller, L"brass_collector");
                       }},
        SampleItemCase{"CurrentLayout", "200000000002", UnitedKingdomSite, true,
                       [](const AuctionItem& item) {
                           EXPECT_EQ(item.ItemName, L"Pocket Watch");
                           EXPECT_EQ(item.CurrentBid, 120);
                           EXPECT_EQ(item.BuyItNowPrice, 250);
                           EXPECT_EQ(item.NumberOfBids, 5);
                           // Shipping of 0 is a value of its own here, apart from the -1 used for
                           // other facts.
                           EXPECT_EQ(item.Shipping, 0);
                           EXPECT_EQ(item.SellerReputation, L"88 | 100%");
                           // A seller's name can hold an at sign, and it has to come through whole
                           // and unescaped.
                           EXPECT_EQ(item.Seller, L"time@keeper.example");
                       }},
        SampleItemCase{"ReserveNotMet", "200000000003", UnitedKingdomSite, true,
                       [](const AuctionItem& item) { EXPECT_EQ(item.ReserveMet, 0); }},
        SampleItemCase{"Purchases", "200000000004", UnitedStatesSite, true,
                       [](const AuctionItem& item) {
                           // Bid count and bid are both -1 for this item, while its price and
                           // quantity are read as usual.
                           EXPECT_EQ(item.NumberOfBids, -1);
                           EXPECT_EQ(item.CurrentBid, -1);
                           EXPECT_EQ(item.BuyItNowPrice, 29.99);
                           EXPECT_EQ(item.Quantity, 10);
                           EXPECT_EQ(item.Shipping, 0);
                       }},
        SampleItemCase{"EndsIn2037", "200000000006", UnitedKingdomSite, true,
                       [](const AuctionItem& item) {
                           // A fixed date, unlike the ends counted from the proxy's start:
                           // 2,129,976,000 seconds, still below the 2,147,483,647 that a signed
                           // 32-bit count can hold.
                           EXPECT_EQ(item.TimeInSeconds, sample::UtcSeconds(2037, 6, 30, 12, 0, 0));
                       }},
        SampleItemCase{"Gzip", "200000000008", UnitedKingdomSite, true,
                       [](const AuctionItem& item) {
                           // The name and bid can be found only if the compressed body was
                           // unpacked before the page was read.
                           EXPECT_EQ(item.ItemName, L"Vintage Camera");
                           EXPECT_EQ(item.CurrentBid, 75.25);
                       }},
        SampleItemCase{"NotFound", "200000000009", UnitedKingdomSite, false, nullptr},
        SampleItemCase{"Invalid", "200000000010", UnitedStatesSite, false, nullptr},
        SampleItemCase{"UnknownNumber", "123", UnitedKingdomSite, false, nullptr},
        SampleItemCase{"RemovedOnUnitedKingdom", "200000000011", UnitedKingdomSite, false, nullptr},
        // The page's layout picks the current reader on the United States site too.
        SampleItemCase{"RemovedOnUnitedStates", "200000000011", UnitedStatesSite, false, nullptr}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
