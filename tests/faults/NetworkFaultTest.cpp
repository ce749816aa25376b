// Servers that break the rules, played by the sample eBay: each answer ends in a clear outcome,
// the refresh cycle goes on past it, the stored item keeps its facts, and memory stays bounded
// whatever the server sends.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FakeClocks.h"
#include "FaultSupport.h"
#include "Gzip.h"
#include "LiveWatchList.h"
#include "Misbehaviour.h"
#include "SampleEbayProxy.h"
#include "TimePage.h"
#include "WallClock.h"
#include "base/PageUrls.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "core/clock/EbayClock.h"
#include "net/HttpAgent.h"
#include "parse/HourOffset.h"

namespace gavelon {
namespace {

using faults::LiveWatchList;
using faults::TemporaryFolder;

// Every page, even one that does not stop, is given up after this long without a byte.
constexpr std::chrono::seconds ReceiveTimeout{2};
// What one failing download may add to the process at its peak: far below what the servers
// send (200 MB, 8 GiB), and enough for a page of the largest size read (32 MiB).
constexpr long PeakGrowthLimitKiB = 160 * 1024;

const std::wstring GoodNumber = L"200000000001";
// The computer's clock where eBay's clock is synchronised.
const ComputerClock Computer =
    testing_support::ComputerAt(sample::UtcSeconds(2008, 12, 14, 13, 44, 0));

// The facts the item had before the cycle; a failed refresh must leave every one of them.
AuctionItem StoredFacts(const std::wstring& number) {
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = L"Stored Name";
    item.CurrentBid = 12.5;
    item.ReserveMet = 1;
    item.BuyItNowPrice = 30;
    item.NumberOfBids = 3;
    item.AuctionEndTime = L"Dec-14-08 13:45:00 PST";
    item.CurrencyUnit = L"US $";
    item.SellerReputation = L"10 | 100%";
    item.Quantity = 2;
    item.Shipping = 4;
    item.Seller = L"stored_seller";
    item.TimeInSeconds = 1229291100;
    return item;
}

struct NetworkFault {
    std::string name;
    std::wstring number;  // the sample item served this way
    int status;           // what GetPage makes of it
    bool read;            // whether the refresh reads the item from it
    std::wstring nameRead{};
};

void PrintTo(const NetworkFault& fault, std::ostream* out) {
    *out << fault.name;
}

class NetworkFaultTest : public ::testing::TestWithParam<NetworkFault> {
protected:
    void SetUp() override { SetReceiveTimeoutForTesting(ReceiveTimeout); }
    void TearDown() override { SetReceiveTimeoutForTesting(std::chrono::seconds(60)); }

    SampleEbayProxy proxy;
    TemporaryFolder folder;
};

TEST_P(NetworkFaultTest, EndsClearlyAndTheStoredItemKeepsItsFacts) {
    const NetworkFault& fault = GetParam();
    {
        LiveWatchList setup(folder.Path(), [this] { return proxy.Pages().Moments().Now(); });
        ASSERT_TRUE(setup.Store.Open());
        ASSERT_TRUE(setup.Store.InsertItem(StoredFacts(GoodNumber)));
        ASSERT_TRUE(setup.Store.InsertItem(StoredFacts(fault.number)));
    }
    const std::wstring url =
        BuildUrl(ItemPageUrlFormat, SiteTable[UnitedStatesSite].Domain, fault.number);

    const long before = faults::ResidentKiB();
    faults::ResetPeakResident();
    std::wstring page;
    EXPECT_EQ(GetPage(url, page), fault.status);
    LiveWatchList watchList(folder.Path(), [this] { return proxy.Pages().Moments().Now(); });
    watchList.List.Start();  // the first tick refreshes every item
    watchList.List.Tick();
    const long peakGrowth = faults::PeakResidentKiB() - before;
    RecordProperty("PeakGrowthKiB", std::to_string(peakGrowth));
    if (faults::MemoryFiguresMeanSomething) {
        EXPECT_LT(peakGrowth, PeakGrowthLimitKiB);
    }

    const std::vector<AuctionItem> stored = faults::StoredItems(folder.Path());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].ItemName, L"Brass Lamp") << "the cycle went on past the fault";
    AuctionItem expected = StoredFacts(fault.number);
    expected.ItemID = stored[1].ItemID;
    if (fault.read) {
        EXPECT_EQ(stored[1].ItemName, fault.nameRead);
    } else {
        // Only the outcome of the failed read is new.
        EXPECT_NE(stored[1].LastOutcome, OutcomeCode(RefreshOutcome::Read));
        expected.LastOutcome = stored[1].LastOutcome;
        EXPECT_EQ(stored[1], expected);
        EXPECT_EQ(watchList.Rows.Rows[2].Facts.ItemName, L"Stored Name");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, NetworkFaultTest,
    ::testing::Values(
        NetworkFault{"ConnectionClosedMidBody", L"200000000012", PageStatus::CutShort, false},
        NetworkFault{"ContentLengthLongerThanBody", L"200000000013", PageStatus::CutShort, false},
        NetworkFault{"RedirectLoop", L"200000000014", PageStatus::InternetFailure, false},
        NetworkFault{"AcceptsAndNeverAnswers", L"200000000015", PageStatus::InternetFailure, false},
        NetworkFault{"Response200MB", L"200000000016", PageStatus::OutOfMemory, false},
        NetworkFault{"Response200MBWithoutLength", L"200000000020", PageStatus::OutOfMemory, false},
        NetworkFault{"GzipBomb8GiB", L"200000000017", PageStatus::OutOfMemory, false},
        // Each byte sequence that is not UTF-8 reads as one U+FFFD; the rest of the page reads.
        NetworkFault{"InvalidUtf8", L"200000000018", PageStatus::Complete, true,
                     L"Broken \ufffd Vase \ufffd("},
        // A page that does not name its item is no page of it.
        NetworkFault{"BinaryNoise", L"200000000019", PageStatus::Complete, false}),
    [](const ::testing::TestParamInfo<NetworkFault>& info) { return info.param.name; });

// Answers that come whole as far as the connection tells, but are no whole page of the item:
// the stored item keeps its facts, the outcome says the page could not be read, the row shows
// the mark with the old facts, and the history gains no sample.
struct ForeignPage {
    std::string name;
    std::string body;
};

void PrintTo(const ForeignPage& page, std::ostream* out) {
    *out << page.name;
}

std::string FixtureBytes(const std::string& name) {
    std::ifstream file(std::string(GAVELON_FIXTURE_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string FirstPart(const std::string& file, int percent) {
    const std::string whole = FixtureBytes(file);
    EXPECT_FALSE(whole.empty()) << file;
    return whole.substr(0, whole.size() * percent / 100);
}

class ForeignPageTest : public ::testing::TestWithParam<ForeignPage> {
protected:
    SampleEbayProxy proxy;
    TemporaryFolder folder;
};

TEST_P(ForeignPageTest, KeepsTheFactsMarksTheRowAndAddsNoSample) {
    const std::wstring number = L"290261011803";
    proxy.Pages().SetPage("cgi.ebay.com",
                          "/ws/eBayISAPI.dll?ViewItem&item=" + ToUtf8(number) + "&rd=1",
                          {.body = GetParam().body});
    {
        LiveWatchList setup(folder.Path(), [this] { return proxy.Pages().Moments().Now(); });
        ASSERT_TRUE(setup.Store.Open());
        ASSERT_TRUE(setup.Store.InsertItem(StoredFacts(number)));
    }

    LiveWatchList watchList(folder.Path(), [this] { return proxy.Pages().Moments().Now(); });
    watchList.List.Start();
    watchList.List.Tick();

    const std::vector<AuctionItem> stored = faults::StoredItems(folder.Path());
    ASSERT_EQ(stored.size(), 1u);
    AuctionItem expected = StoredFacts(number);
    expected.ItemID = stored[0].ItemID;
    expected.LastOutcome = OutcomeCode(RefreshOutcome::Unreadable);
    EXPECT_EQ(stored[0], expected);
    EXPECT_EQ(watchList.Rows.Rows[1].Facts.ItemName, L"Stored Name");
    EXPECT_EQ(watchList.Rows.Rows[1].Facts.Seller, L"stored_seller");
    EXPECT_TRUE(watchList.Rows.Rows[1].Health.Failed());
    EXPECT_TRUE(watchList.Store.ReadHistory(stored[0].ItemID).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ForeignPageTest,
    ::testing::Values(
        ForeignPage{"CaptivePortal",
                    "<!DOCTYPE html><html><head><title>Welcome to CafeNet</title></head><body>"
                    "<h1>Welcome to CafeNet</h1><form method=\"post\" action=\"/login\">"
                    "<input type=\"hidden\" name=\"url\" value=\"http://cgi.ebay.com/ws/"
                    "eBayISAPI.dll?ViewItem&amp;item=290261011803&amp;rd=1\">"
                    "<input name=\"code\"><button>Connect</button></form></body></html>"},
        ForeignPage{"SoldAuctionCutAtHalf",
                    FirstPart("us-2008-auction-sold-290261011803.html", 50)},
        ForeignPage{"SoldAuctionCutAt60Percent",
                    FirstPart("us-2008-auction-sold-290261011803.html", 60)}),
    [](const ::testing::TestParamInfo<ForeignPage>& info) { return info.param.name; });

// The gzip bomb is what it claims to be: a small body that inflates to 8 GiB.
TEST(SampleMisbehaviour, GzipBombIsSmallAndValid) {
    const std::string bomb = sample::GzipBomb(sample::GzipBombInflatedBytes);
    EXPECT_LT(bomb.size(), std::size_t{16} << 20);
    const auto trailerSize = static_cast<unsigned char>(bomb[bomb.size() - 1]) << 24 |
                             static_cast<unsigned char>(bomb[bomb.size() - 2]) << 16 |
                             static_cast<unsigned char>(bomb[bomb.size() - 3]) << 8 |
                             static_cast<unsigned char>(bomb[bomb.size() - 4]);
    EXPECT_EQ(static_cast<std::uint32_t>(trailerSize),
              static_cast<std::uint32_t>(sample::GzipBombInflatedBytes));
}

// Time pages whose dates are no times: the clock keeps its reading and HourOffset its value,
// as for a page without the lines.
struct AbsurdTimePage {
    std::string name;
    std::string usLine;
    std::string ukLine;
};

void PrintTo(const AbsurdTimePage& page, std::ostream* out) {
    *out << page.name;
}

class AbsurdTimePageTest : public ::testing::TestWithParam<AbsurdTimePage> {
protected:
    void SetUp() override { HourOffset = 8; }
    void TearDown() override { HourOffset = 8; }
    SampleEbayProxy proxy;
};

TEST_P(AbsurdTimePageTest, LeavesClockAndHourOffsetAsTheyWere) {
    proxy.Pages().SetPage(
        "cgi.ebay.co.uk", "/ws/eBayISAPI.dll?EbayTime",
        {.body = sample::OfficialTimePageWithLines(GetParam().usLine, GetParam().ukLine)});
    testing_support::FakeBootClock boot;
    EbayClock clock(Computer, boot.Clock());
    const std::int64_t before = clock.GetNow();
    clock.SyncEbayClock();
    EXPECT_EQ(clock.GetNow(), before);
    EXPECT_EQ(HourOffset, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AbsurdTimePageTest,
    ::testing::Values(AbsurdTimePage{"Year1969", "Wednesday, 31 December, 1969 05:45:00 PST",
                                     "Wednesday, 31 December, 1969 13:45:00 GMT"},
                      AbsurdTimePage{"Year3001", "Monday, 14 December, 3001 05:45:00 PST",
                                     "Monday, 14 December, 3001 13:45:00 GMT"},
                      AbsurdTimePage{"Month13", "Sunday, 14 13, 2008 05:45:00 PST",
                                     "Sunday, 14 13, 2008 13:45:00 GMT"}),
    [](const ::testing::TestParamInfo<AbsurdTimePage>& info) { return info.param.name; });

// A time page whose body comes long after its headers: eBay's time is as of the headers, so the
// clock reads that time plus the wait, from the page's lines or from the Date header alike.
struct SlowTimePage {
    std::string name;
    std::string body;
    std::string date;
    std::int64_t computerUtc;  // near the page's time
};

void PrintTo(const SlowTimePage& page, std::ostream* out) {
    *out << page.name;
}

class SlowTimePageTest : public ::testing::TestWithParam<SlowTimePage> {
protected:
    std::int64_t ClockAfterSync(std::chrono::milliseconds bodyDelay) {
        proxy.Pages().SetPage(
            "cgi.ebay.co.uk", "/ws/eBayISAPI.dll?EbayTime",
            {.body = GetParam().body, .bodyDelay = bodyDelay, .date = GetParam().date});
        // The boot clock runs with the wait, as the computer's does while a body comes in.
        const auto boot = [] {
            return static_cast<std::int64_t>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch())
                    .count());
        };
        EbayClock clock(testing_support::ComputerAt(GetParam().computerUtc), boot);
        clock.SyncEbayClock();
        return clock.GetNow();
    }

    SampleEbayProxy proxy;
};

TEST_P(SlowTimePageTest, ClockIsNotSetLateByTheBody) {
    const std::int64_t promptly = ClockAfterSync(std::chrono::milliseconds(0));
    const std::int64_t slowly = ClockAfterSync(std::chrono::milliseconds(2000));
    EXPECT_GE(slowly - promptly, 2);
    EXPECT_LE(slowly - promptly, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SlowTimePageTest,
    ::testing::Values(
        SlowTimePage{"TimePage",
                     sample::OfficialTimePageWithLines("Sunday, 14 December, 2008 05:45:00 PST",
                                                       "Sunday, 14 December, 2008 13:45:00 GMT"),
                     "Sun, 14 Dec 2008 13:45:00 GMT", sample::UtcSeconds(2008, 12, 14, 13, 44, 0)},
        SlowTimePage{"DateHeader", "<html><body>no time here</body></html>",
                     "Wed, 15 Apr 2026 01:50:04 GMT", sample::UtcSeconds(2026, 4, 15, 1, 49, 0)}),
    [](const ::testing::TestParamInfo<SlowTimePage>& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
