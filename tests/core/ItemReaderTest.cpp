// The choice between eBay's Browse API and the item pages, against the sample eBay.
#include "core/ItemReader.h"

#include <gtest/gtest.h>

#include <algorithm>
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

struct SourceCase {
    const char* name;
    bool keys;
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

    SampleEbayProxy proxy;
};

TEST_P(ItemReaderTest, ReadsFromTheApiWithKeysAndFromThePagesOtherwise) {
    const SourceCase& c = GetParam();
    proxy.Pages().Api().SetFault(c.fault);
    ItemReader reader;
    if (c.keys) {
        reader.SetKeys(
            {std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)});
    }
    AuctionItem item;
    item.eBayItemNumber = L"200000000001";
    item.ItemName = L"Kept";
    EXPECT_EQ(reader.Read(item, SiteTable[UnitedStatesSite]), c.outcome);
    EXPECT_EQ(Asked(proxy, "localhost/"), c.apiAsked);
    EXPECT_EQ(Asked(proxy, std::string("item=") + Number), c.pageAsked);
    EXPECT_EQ(item.ItemName != L"Kept", c.outcome == RefreshOutcome::Read);
    EXPECT_EQ(item.ReadSource, c.source);
    EXPECT_EQ(reader.TakeKeysRejectedNotice(), c.rejectedNotice);
    EXPECT_FALSE(reader.TakeKeysRejectedNotice());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ItemReaderTest,
    testing::Values(
        SourceCase{"NoKeys", false, sample::ApiFault::None, RefreshOutcome::Read, false, true,
                   false, SampleSource::Page},
        SourceCase{"Keys", true, sample::ApiFault::None, RefreshOutcome::Read, true, false, false,
                   SampleSource::Api},
        SourceCase{"RateLimited", true, sample::ApiFault::RateLimited, RefreshOutcome::Unreachable,
                   true, false, false, SampleSource::Unknown},
        SourceCase{"ServerError", true, sample::ApiFault::ServerError, RefreshOutcome::Unreachable,
                   true, false, false, SampleSource::Unknown},
        SourceCase{"UnknownItem", true, sample::ApiFault::NotFound, RefreshOutcome::NoLongerShown,
                   true, false, false, SampleSource::Unknown},
        // One read refused: the page serves it, and the keys stay.
        SourceCase{"ItemReadForbidden", true, sample::ApiFault::Forbidden, RefreshOutcome::Read,
                   true, true, false, SampleSource::Page},
        // Bad keys: said once, and the pages go on.
        SourceCase{"KeysRejected", true, sample::ApiFault::Unauthorized, RefreshOutcome::Read, true,
                   true, true, SampleSource::Page}),
    [](const auto& info) { return std::string(info.param.name); });

// An API address that would carry the secret in the clear is never asked: the pages serve.
TEST(ItemReaderAddressTest, PlainHttpToAnotherComputerLeavesThePages) {
    SampleEbayProxy proxy;
    setenv("GAVELON_EBAY_API", "http://api.ebay.com", 1);
    ItemReader reader;
    reader.SetKeys({std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)});
    unsetenv("GAVELON_EBAY_API");
    AuctionItem item;
    item.eBayItemNumber = L"200000000001";
    EXPECT_EQ(reader.Read(item, SiteTable[UnitedStatesSite]), RefreshOutcome::Read);
    EXPECT_FALSE(Asked(proxy, "api.ebay.com/"));
    EXPECT_TRUE(Asked(proxy, std::string("item=") + Number));
    EXPECT_FALSE(reader.TakeKeysRejectedNotice());
}

}  // namespace
}  // namespace gavelon
