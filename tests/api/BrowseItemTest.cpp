/*
 * Checks how a Browse API answer is laid over an item that already holds facts, and how the ISO
 * dates in such answers become UTC seconds. The table cases start from Before(), apply one JSON
 * answer and compare the whole item, so a member changed by mistake fails as surely as one left
 * out. They run under several computer time zones, because the end is kept both as Pacific text
 * and as an instant. Further tests pin that text literally, refuse answers that are not this item,
 * and try the date parser on its own.
 */
#include "api/BrowseItem.h"

#include <gtest/gtest.h>

#include "TimeZone.h"
#include "api/IsoInstant.h"
#include "base/TimeZones.h"

namespace gavelon {
namespace {

using testing_support::ScopedTimeZone;

// Zones on both sides of UTC, so an end worked out in the computer's own time would differ between
// the runs.
constexpr const char* Zones[] = {"America/Los_Angeles", "Europe/Berlin", "Asia/Tokyo"};

// The item as it stood before the answer came.
AuctionItem Before() {
    // Recognisable values, so a test can tell a member the answer left alone from one it wrote.
    // Members not set here keep AuctionItem's defaults. The eBay number matters too: an answer
    // that names another one is refused.
    AuctionItem item;
    item.ItemID = 7;
    item.eBayItemNumber = L"110123456789";
    item.ItemName = L"Name before";
    item.AuctionEndTime = L"End before";
    item.CurrencyUnit = L"OLD";
    item.TimeInSeconds = 123;
    item.PayPalRequired = 1;
    item.PhotoAddress = L"https://i.ebayimg.com/before.jpg";
    return item;
}

// One answer and the item it must leave. Both strings are plain pointers, so what they point to
// has to last until the tests have run.
struct MappingCase {
    const char* name;
    const char* answer;
    std::optional<std::int64_t> endUtc;  // the itemEndDate; nullopt: end stays as before
    AuctionItem expected;                // name, end and TimeInSeconds set from endUtc
};

class BrowseItemMapping : public testing::TestWithParam<MappingCase> {};

// Every case must be accepted, even one whose fields are all unusable: ApplyBrowseItem returns
// true and each bad field falls back on its own. The trace names the zone, since one case runs
// once per zone.
TEST_P(BrowseItemMapping, FactsLandInTheirMembers) {
    const MappingCase& c = GetParam();
    for (const char* zone : Zones) {
        SCOPED_TRACE(zone);
        const ScopedTimeZone inZone(zone);
        AuctionItem expected = c.expected;
        // The end's text and seconds are derived here rather than in the table. Without an endUtc
        // both stay as Before() set them, as for the itemEndDate "15.04.2026", which is not an ISO
        // date.
        if (c.endUtc) {
            expected.AuctionEndTime = PacificTimeText(*c.endUtc);
            expected.TimeInSeconds = *c.endUtc;
        }
        AuctionItem item = Before();
        ASSERT_TRUE(ApplyBrowseItem(c.answer, item));
        EXPECT_EQ(item, expected);
    }
}

// Builds on Before(), so the ID, the eBay number, PayPalRequired and the photo are expected
// unchanged. In the table -1 marks a price, reserve, bid count or shipping cost the answer did not
// give, "N/A" a reputation without both score and percentage, and 1 the quantity when none above
// zero is given. The lamp's price of 45.50 is no Buy It Now price, as its only buying option is
// AUCTION, so -1 is expected. Its shipping is 8.50, from the first option, not 30.00 from the
// second.
AuctionItem Expect(std::wstring name, double bid, int reserve, double buyItNow, int bids,
                   std::wstring currency, std::wstring reputation, int quantity, double shipping,
                   std::wstring seller) {
    AuctionItem item = Before();
    item.ItemName = std::move(name);
    item.CurrentBid = bid;
    item.ReserveMet = reserve;
    item.BuyItNowPrice = buyItNow;
    item.NumberOfBids = bids;
    item.CurrencyUnit = std::move(currency);
    item.SellerReputation = std::move(reputation);
    item.Quantity = quantity;
    item.Shipping = shipping;
    item.Seller = std::move(seller);
    return item;
}

// Only for an answer with a usable image. The lamp's address comes as http and is expected as
// https, while "javascript:void" or an image that is no object leaves the photo from Before().
AuctionItem WithPhoto(AuctionItem item, std::wstring photo) {
    item.PhotoAddress = std::move(photo);
    return item;
}

// Kept at namespace scope because MappingCase holds only the c_str() pointer, which would dangle
// if the string were a temporary in the table.
const std::string HugeTitleAnswer = R"({"title":")" + std::string(100'000, 'x') + R"("})";

// 1776217804 = 2026-04-15T01:50:04Z, Apr-14-26 18:50:04 PDT; 1577934245 = 2020-01-02T03:04:05Z.
INSTANTIATE_TEST_SUITE_P(
    Answers, BrowseItemMapping,
    testing::Values(
        MappingCase{"AuctionWithBidsAndReserveMet",
                    R"({"legacyItemId":"110123456789","title":"Brass Lamp",
                        "buyingOptions":["AUCTION"],
                        "currentBidPrice":{"value":"45.50","currency":"USD"},
                        "price":{"value":"45.50","currency":"USD"},"bidCount":12,
                        "reservePriceMet":true,"itemEndDate":"2026-04-15T01:50:04.000Z",
                        "shippingOptions":[{"shippingCostType":"FIXED",
                                            "shippingCost":{"value":"8.50","currency":"USD"}},
                                           {"shippingCost":{"value":"30.00","currency":"USD"}}],
                        "seller":{"username":"brass_collector","feedbackScore":1523,
                                  "feedbackPercentage":"99.8"},
                        "image":{"imageUrl":"http://i.ebayimg.com/images/g/abc/s-l1600.jpg"}})",
                    1776217804,
                    WithPhoto(Expect(L"Brass Lamp", 45.5, 1, -1, 12, L"USD", L"1523 | 99.8%", 1,
                                     8.5, L"brass_collector"),
                              L"https://i.ebayimg.com/images/g/abc/s-l1600.jpg")},
        MappingCase{"AuctionWithBuyItNow",
                    R"({"title":"Pocket Watch","buyingOptions":["AUCTION","FIXED_PRICE"],
                        "currentBidPrice":{"value":"120.00","currency":"GBP"},
                        "price":{"value":"250.00","currency":"GBP"},"bidCount":5,
                        "reservePriceMet":false,"itemEndDate":"2026-04-15T01:50:04Z",
                        "estimatedAvailabilities":[{"estimatedAvailableQuantity":1}],
                        "seller":{"username":"time@keeper.example","feedbackScore":88,
                                  "feedbackPercentage":"100"}})",
                    1776217804,
                    Expect(L"Pocket Watch", 120, 0, 250, 5, L"GBP", L"88 | 100%", 1, -1,
                           L"time@keeper.example")},
        MappingCase{
            "FixedPriceWithFreeShipping",
            R"({"title":"Silver Spoons","buyingOptions":["FIXED_PRICE","BEST_OFFER"],
                        "price":{"value":"29.99","currency":"EUR"},
                        "itemEndDate":"2026-04-15T01:50:04.000Z",
                        "shippingOptions":[{"shippingCost":{"value":"0.00","currency":"EUR"}}],
                        "estimatedAvailabilities":[{"estimatedAvailabilityStatus":"IN_STOCK",
                                                    "estimatedAvailableQuantity":10}],
                        "seller":{"username":"cutlery_corner","feedbackScore":20711}})",
            1776217804,
            Expect(L"Silver Spoons", -1, -1, 29.99, -1, L"EUR", L"N/A", 10, 0, L"cutlery_corner")},
        MappingCase{"EndedItem",
                    R"({"title":"Tin Robot","buyingOptions":["AUCTION"],
                        "currentBidPrice":{"value":"18.00","currency":"USD"},"bidCount":7,
                        "itemEndDate":"2020-01-02T03:04:05.000Z",
                        "estimatedAvailabilities":[{"estimatedAvailabilityStatus":"OUT_OF_STOCK",
                                                    "estimatedAvailableQuantity":0}],
                        "seller":{"username":"toybox"}})",
                    1577934245,
                    Expect(L"Tin Robot", 18, -1, -1, 7, L"USD", L"N/A", 1, -1, L"toybox")},
        MappingCase{"MissingOrMistypedFields",
                    R"({"legacyItemId":"110123456789","title":"","bidCount":"5",
                        "currentBidPrice":{"value":12,"currency":"USD"},
                        "price":{"currency":"USD"},"reservePriceMet":"yes",
                        "itemEndDate":"15.04.2026","shippingOptions":[],
                        "seller":{"feedbackScore":"1523","feedbackPercentage":"99.8"},
                        "image":{"imageUrl":"javascript:void"}})",
                    std::nullopt,
                    Expect(L"Name before", -1, -1, -1, -1, L"OLD", L"N/A", 1, -1, L"")},
        MappingCase{"ValuesOutOfRange",
                    R"({"buyingOptions":["AUCTION","FIXED_PRICE"],
                        "currentBidPrice":{"value":"inf","currency":"USD"},
                        "price":{"value":"-5.00","currency":"USD"},"bidCount":99999999999,
                        "shippingOptions":[{"shippingCost":{"value":"nan"}}],
                        "estimatedAvailabilities":[{"estimatedAvailableQuantity":-3}],
                        "image":"https://i.ebayimg.com/not-an-object.jpg"})",
                    std::nullopt,
                    Expect(L"Name before", -1, -1, -1, 0, L"OLD", L"N/A", 1, -1, L"")},
        // A name past any of eBay's keeps its first 400 characters, as the pages' do.
        MappingCase{"HugeTitle", HugeTitleAnswer.c_str(), std::nullopt,
                    Expect(std::wstring(400, L'x'), -1, -1, -1, -1, L"OLD", L"N/A", 1, -1, L"")}),
    [](const testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

// Compares with literal text, where the table cases use PacificTimeText for their expectation and
// would not notice a mistake in it. 01:50:04 UTC on April 15 less the seven hours of PDT is
// 18:50:04 on April 14, whatever zone the computer is in.
TEST(BrowseItemMapping, EndTimeIsTheTrueInstantInEveryZone) {
    for (const char* zone : testing_support::EveryComputerZone) {
        const ScopedTimeZone computerZone(zone);
        AuctionItem item = Before();
        ASSERT_TRUE(ApplyBrowseItem(R"({"itemEndDate":"2026-04-15T01:50:04.000Z"})", item));
        EXPECT_EQ(item.AuctionEndTime, L"Apr-14-26 18:50:04 PDT") << zone;
        EXPECT_EQ(item.TimeInSeconds, 1776217804) << zone;
    }
}

// Covers empty text, text that is not JSON, JSON that is no object, another item's number and
// bytes that are not UTF-8. The last two carry a title that could have been copied, so the
// comparison with Before() also shows that nothing is written ahead of the refusal.
TEST(BrowseItemMapping, AnswerThatIsNoItemChangesNothing) {
    for (const char* answer :
         {"", "not json", "[1,2]", "\"text\"", R"({"legacyItemId":"999","title":"Another item"})",
          "{\"title\":\"Bad \xFF bytes\"}"}) {
        SCOPED_TRACE(answer);
        AuctionItem item = Before();
        EXPECT_FALSE(ApplyBrowseItem(answer, item));
        EXPECT_EQ(item, Before());
    }
}

// A nullopt means the text must be refused, not read as some nearby date.
struct IsoCase {
    const char* text;
    std::optional<std::int64_t> expected;
};

// A fraction is dropped, not rounded: 04.5 seconds gives the same 1776217804 as 04. The closing Z
// is required, so a missing zone or an offset such as +02:00 is refused. 2028 is a leap year, but
// 2100 is not, being divisible by 100 and not by 400. 2208988800 is above 2147483647, the largest
// signed 32-bit value. "+026" has the width of a year, but a sign is no digit.
TEST(IsoInstant, ReadsEbaysUtcDates) {
    for (const IsoCase& c :
         {IsoCase{"2026-04-15T01:50:04.000Z", 1776217804},
          IsoCase{"2026-04-15T01:50:04Z", 1776217804},
          IsoCase{"2026-04-15T01:50:04.5Z", 1776217804},
          IsoCase{"2026-04-15T01:50:04", std::nullopt},
          IsoCase{"2026-04-15T01:50:04+02:00", std::nullopt},
          IsoCase{"2026-13-15T01:50:04Z", std::nullopt},
          // Days the month has, and none past them.
          IsoCase{"2028-02-29T00:00:00Z", 1835395200}, IsoCase{"2026-12-31T23:59:59Z", 1798761599},
          IsoCase{"2027-02-29T00:00:00Z", std::nullopt},
          IsoCase{"2027-02-31T12:00:00Z", std::nullopt},
          IsoCase{"2100-02-29T00:00:00Z", std::nullopt},
          IsoCase{"2026-04-31T00:00:00Z", std::nullopt},
          IsoCase{"2026-04-00T00:00:00Z", std::nullopt},
          // Past January 2038, where 32 bits of seconds end.
          IsoCase{"2040-01-01T00:00:00Z", 2208988800},
          IsoCase{"2026-04-15 01:50:04Z", std::nullopt},
          IsoCase{"2026-04-15T01:50:04.Z", std::nullopt},
          IsoCase{"+026-04-15T01:50:04Z", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseIsoUtc(c.text), c.expected);
    }
}

}  // namespace
}  // namespace gavelon
