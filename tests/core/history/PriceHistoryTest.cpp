/*
 * Checks when a new read of an item may merely extend the last history row and when it needs a row
 * of its own. Read gives the same facts for whatever time it is passed, so two samples differ only
 * where a test makes them differ. Changes alters one fact per case, and ChangedRead puts each
 * altered sample through ExtendsLast.
 */
#include "core/history/PriceHistory.h"

#include <gtest/gtest.h>

#include <functional>

namespace gavelon {
namespace {

PriceSample Read(std::int64_t time) {
    AuctionItem item;
    item.CurrentBid = 10.0;
    item.CurrencyUnit = L"GBP";
    item.NumberOfBids = 2;
    item.BuyItNowPrice = 25.0;
    item.Shipping = 3.5;
    item.ReserveMet = 1;
    item.Quantity = 1;
    return SampleOf(item, time, SampleSource::Page, false);
}

struct ChangeCase {
    const char* name;
    std::function<void(PriceSample&)> change;
};

const ChangeCase Changes[] = {
    {"CurrentBid", [](PriceSample& s) { s.CurrentBid = 10.5; }},
    {"CurrencyUnit", [](PriceSample& s) { s.CurrencyUnit = L"EUR"; }},
    {"NumberOfBids", [](PriceSample& s) { s.NumberOfBids = 3; }},
    {"BuyItNowPrice", [](PriceSample& s) { s.BuyItNowPrice = 0.0; }},
    {"Shipping", [](PriceSample& s) { s.Shipping = 0.0; }},
    {"ReserveMet", [](PriceSample& s) { s.ReserveMet = 0; }},
    {"Quantity", [](PriceSample& s) { s.Quantity = 0; }},
    {"Source", [](PriceSample& s) { s.Source = SampleSource::Api; }},
    {"FinalRead", [](PriceSample& s) { s.Final = true; }},
};

class ChangedRead : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedRead, AddsARow) {
    // The change goes onto the later sample alone. Time also differs, but that by itself does not
    // ask for a new row, as the unchanged read a week later shows.
    PriceSample next = Read(2000);
    GetParam().change(next);
    EXPECT_FALSE(ExtendsLast(Read(1000), next));
}

INSTANTIATE_TEST_SUITE_P(Facts, ChangedRead, testing::ValuesIn(Changes),
                         [](const auto& info) { return info.param.name; });

TEST(PriceHistory, TheSameFactsLaterOnlyExtendTheLastRow) {
    EXPECT_TRUE(ExtendsLast(Read(1000), Read(1000 + 7 * 86400)));
}

TEST(PriceHistory, TheFirstReadIsAlwaysKept) {
    EXPECT_FALSE(ExtendsLast(std::nullopt, Read(1000)));
}

}  // namespace
}  // namespace gavelon
