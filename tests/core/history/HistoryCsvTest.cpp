// The history as a CSV file: one record per sample under its item number, times in UTC with
// their instants, and numbers with '.' whatever the locale.
#include "core/history/HistoryCsv.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace gavelon {
namespace {

constexpr const char* HeaderLine =
    "Item Number,Read Time (UTC),Read Time (s),Seen Until (UTC),Seen Until (s),Source,"
    "Currency,Current Bid,Number of Bids,Buy It Now,Shipping,Reserve Met,Quantity,Final\r\n";

class HistoryCsvTest : public ::testing::Test {
protected:
    // A locale with a decimal comma: the file must not follow it.
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the de_DE.UTF-8 locale is missing (scripts/deps.sh creates it)";
        std::locale::global(std::locale("de_DE.UTF-8"));
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(HistoryCsvTest, EachSampleIsARecordUnderItsItemNumber) {
    PriceSample rising{.ReadTime = 1'790'000'000,
                       .SeenUntil = 1'790'003'600,
                       .Source = SampleSource::Page,
                       .CurrentBid = 1234.5,
                       .CurrencyUnit = L"\u00a3",
                       .NumberOfBids = 7,
                       .BuyItNowPrice = -1,
                       .Shipping = 3.99,
                       .ReserveMet = 1,
                       .Quantity = 1};
    PriceSample final = rising;
    final.ReadTime = final.SeenUntil = 1'790'010'000;
    final.Source = SampleSource::Unknown;
    final.CurrencyUnit = L"US $";
    final.Final = true;
    const std::string csv = HistoryCsv({{L"336671046336", {rising, final}}, {L"128083783938", {}}});

    EXPECT_EQ(csv, std::string(HeaderLine) +
                       "336671046336,2026-09-21T14:13:20Z,1790000000,2026-09-21T15:13:20Z,"
                       "1790003600,page,\xc2\xa3,1234.5,7,-1,3.99,1,1,0\r\n"
                       "336671046336,2026-09-21T17:00:00Z,1790010000,2026-09-21T17:00:00Z,"
                       "1790010000,,US $,1234.5,7,-1,3.99,1,1,1\r\n");
}

TEST_F(HistoryCsvTest, NoSamplesIsTheHeaderAlone) {
    EXPECT_EQ(HistoryCsv({}), HeaderLine);
}

}  // namespace
}  // namespace gavelon
