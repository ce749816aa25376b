// The choice between eBay's Browse API and the item pages, against the sample eBay.
#include "core/refresh/ItemReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "BrowseApi.h"
#include "SampleEbayProxy.h"

namespace gavelon {
namespace {

constexpr const char* Number = "200000000001";

bool Asked(const SampleEbayProxy& proxy, const std::string& part) {
    const auto requests = proxy.Requests();
    return std::any_of(requests.begin(), requests.end(), [&](const std::string& request) {
        return request.find(part) != std::string::npos;
    });
}

// eBay's time in the tests: 2026-12-16 18:00 UTC.
constexpr std::int64_t Now = 1'797'444'000;
constexpr const char* ItemReadPath = "get_item_by_legacy_id";
const std::string PageTarget = std::string("/ws/eBayISAPI.dll?ViewItem&item=") + Number + "&rd=1";

// When the item ends, as the list knew it before the read.
enum class End { Unknown, Later, InTheLastHour, Past, PastAndReadSince };

std::int64_t EndOf(End end) {
    switch (end) {
        case End::Unknown:
            return 0;
        case End::Later:
            return Now + 5 * 3600;
        case End::InTheLastHour:
            return Now + 40 * 60;
        case End::Past:
        case End::PastAndReadSince:
            return Now - 60;
    }
    return 0;
}

// When the list last read the item: before its end, or after it for an item already read as
// ended.
std::int64_t LastReadOf(End end) {
    return end == End::PastAndReadSince ? Now - 30 : Now - 600;
}

struct SourceCase {
    const char* name;
    bool keys;
    End end;
    bool pageFails;
    sample::ApiFault fault;
    RefreshOutcome outcome;
    bool apiAsked;
    bool pageAsked;
    bool rejectedNotice;
    // What the history is told; a failed read tells nothing.
    SampleSource source;
};

void PrintTo(const SourceCase& c, std::ostream* out) {
    *out << c.name;
}

class ItemReaderTest : public testing::TestWithParam<SourceCase> {
protected:
    // The API's requests go through the same proxy as the pages; plain http is taken only
    // for this computer.
    ItemReaderTest() { setenv("GAVELON_EBAY_API", "http://localhost", 1); }
    ~ItemReaderTest() override { unsetenv("GAVELON_EBAY_API"); }

    void FailThePage() {
        proxy.Pages().SetPage("cgi.ebay.com", PageTarget, {.status = 503, .body = "busy"});
    }

    SampleEbayProxy proxy;
};

TEST_P(ItemReaderTest, SpendsTheApiWhereItMattersAndThePagesOtherwise) {
    const SourceCase& c = GetParam();
    proxy.Pages().Api().SetFault(c.fault);
    if (c.pageFails) {
        FailThePage();
    }
    ItemReader reader([] { return Now; });
    if (c.keys) {
        reader.SetKeys(
            {std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)});
    }
    AuctionItem item;
    item.eBayItemNumber = L"200000000001";
    item.ItemName = L"Kept";
    item.TimeInSeconds = EndOf(c.end);
    item.LastReadTime = LastReadOf(c.end);
    EXPECT_EQ(reader.Read(item, SiteTable[UnitedStatesSite]), c.outcome);
    EXPECT_EQ(Asked(proxy, ItemReadPath), c.apiAsked);
    EXPECT_EQ(Asked(proxy, std::string("item=") + Number), c.pageAsked);
    EXPECT_EQ(item.ItemName != L"Kept", c.outcome == RefreshOutcome::Read);
    EXPECT_EQ(item.ReadSource, c.source);
    EXPECT_EQ(reader.TakeKeysRejectedNotice(), c.rejectedNotice);
    EXPECT_FALSE(reader.TakeKeysRejectedNotice());
}

using sample::ApiFault;
constexpr RefreshOutcome Read = RefreshOutcome::Read;
constexpr SampleSource Api = SampleSource::Api;
constexpr SampleSource Page = SampleSource::Page;

INSTANTIATE_TEST_SUITE_P(
    Sources, ItemReaderTest,
    testing::Values(SourceCase{"NoKeys", false, End::InTheLastHour, false, ApiFault::None, Read,
                               false, true, false, Page},
                    // The pages serve what is not near its end.
                    SourceCase{"EndNotKnown", true, End::Unknown, false, ApiFault::None, Read,
                               false, true, false, Page},
                    SourceCase{"EndsLater", true, End::Later, false, ApiFault::None, Read, false,
                               true, false, Page},
                    SourceCase{"LastHour", true, End::InTheLastHour, false, ApiFault::None, Read,
                               true, false, false, Api},
                    SourceCase{"FinalRead", true, End::Past, false, ApiFault::None, Read, true,
                               false, false, Api},
                    // Ended items are read in every cycle: after their final read, the pages serve.
                    SourceCase{"ReadSinceItsEnd", true, End::PastAndReadSince, false,
                               ApiFault::None, Read, false, true, false, Page},
                    SourceCase{"PageFailed", true, End::Later, true, ApiFault::None, Read, true,
                               true, false, Api},
                    // The day's calls spent (getRateLimits says so first), eBay failing or refusing
                    // one read: the page serves it.
                    SourceCase{"CallsSpent", true, End::InTheLastHour, false, ApiFault::RateLimited,
                               Read, false, true, false, Page},
                    SourceCase{"ServerError", true, End::InTheLastHour, false,
                               ApiFault::ServerError, Read, false, true, false, Page},
                    SourceCase{"ItemReadForbidden", true, End::InTheLastHour, false,
                               ApiFault::Forbidden, Read, true, true, false, Page},
                    SourceCase{"UnknownItem", true, End::InTheLastHour, false, ApiFault::NotFound,
                               RefreshOutcome::NoLongerShown, true, false, false,
                               SampleSource::Unknown},
                    // Neither source reads: the page's failure stands.
                    SourceCase{"BothFail", true, End::Later, true, ApiFault::ServerError,
                               RefreshOutcome::Unreachable, false, true, false,
                               SampleSource::Unknown},
                    // Bad keys: said once, and the pages go on.
                    SourceCase{"KeysRejected", true, End::InTheLastHour, false,
                               ApiFault::Unauthorized, Read, false, true, true, Page}),
    [](const auto& info) { return std::string(info.param.name); });

// eBay says the day's calls are spent: the pages serve every read until midnight in
// California, and the API again after it.
TEST(ItemReaderBudgetTest, SpentCallsLeaveThePagesUntilTheReset) {
    setenv("GAVELON_EBAY_API", "http://localhost", 1);
    SampleEbayProxy proxy(Now);
    std::atomic<std::int64_t> now = Now;
    // eBay's figures and the reader count the same day.
    proxy.Pages().Moments().SetClock([&now] { return now.load(); });
    ItemReader reader([&now] { return now.load(); });
    reader.SetKeys({std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)});
    unsetenv("GAVELON_EBAY_API");
    const auto readNearEnd = [&] {
        AuctionItem item;
        item.eBayItemNumber = L"200000000001";
        item.TimeInSeconds = now + 600;
        EXPECT_EQ(reader.Read(item, SiteTable[UnitedStatesSite]), RefreshOutcome::Read);
        return item.ReadSource;
    };

    proxy.Pages().Api().SetQuota(40);
    EXPECT_EQ(readNearEnd(), Api);
    // eBay's figures, asked before the first read, counted down by it.
    EXPECT_EQ(reader.BudgetFigures(), (ApiBudgetFigures{40, 39, 1'797'494'400, false}));
    // eBay's count runs out before the program's: its 429 is taken as the day's end.
    proxy.Pages().Api().SetQuota(proxy.Pages().Api().CallsMade());
    EXPECT_EQ(readNearEnd(), Page);
    ASSERT_TRUE(reader.BudgetFigures());
    EXPECT_TRUE(reader.BudgetFigures()->Spent);
    const int callsWhenSpent = proxy.Pages().Api().CallsMade();
    proxy.Pages().Api().SetQuota(std::nullopt);
    EXPECT_EQ(readNearEnd(), Page);
    EXPECT_EQ(proxy.Pages().Api().CallsMade(), callsWhenSpent);

    // 2026-12-17 08:00 UTC is midnight in California.
    now = 1'797'494'400;
    EXPECT_FALSE(reader.BudgetFigures()->Spent);
    EXPECT_EQ(readNearEnd(), Api);
}

// An API address that would carry the secret in the clear is never asked: the pages serve.
TEST(ItemReaderAddressTest, PlainHttpToAnotherComputerLeavesThePages) {
    SampleEbayProxy proxy;
    setenv("GAVELON_EBAY_API", "http://api.ebay.com", 1);
    ItemReader reader([] { return Now; });
    reader.SetKeys({std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)});
    unsetenv("GAVELON_EBAY_API");
    AuctionItem item;
    item.eBayItemNumber = L"200000000001";
    item.TimeInSeconds = Now + 60;
    EXPECT_EQ(reader.Read(item, SiteTable[UnitedStatesSite]), RefreshOutcome::Read);
    EXPECT_FALSE(Asked(proxy, "api.ebay.com/"));
    EXPECT_TRUE(Asked(proxy, std::string("item=") + Number));
    EXPECT_FALSE(reader.TakeKeysRejectedNotice());
}

}  // namespace
}  // namespace gavelon
