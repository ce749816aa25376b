// The day a completed search card ended, in the languages eBay's sites write it.
#include "parse/ShownDay.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace gavelon {
namespace {

struct DayCase {
    std::wstring_view text;
    std::optional<CalendarDay> day;
};

class ShownDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(ShownDayTest, ReadsTheDayAPersonReads) {
    EXPECT_EQ(ReadShownDay(GetParam().text), GetParam().day);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownDayTest,
    ::testing::Values(
        DayCase{L"Sold  Jul 20, 2026", CalendarDay{2026, 7, 20}},
        DayCase{L"Ended  Dec 1, 2025", CalendarDay{2025, 12, 1}},
        // The English form on a page in Japanese.
        DayCase{L"\u8ca9\u58f2\u6e08\u307f  Jul 20, 2026", CalendarDay{2026, 7, 20}},
        DayCase{L"Vendu le 20 juil. 2026", CalendarDay{2026, 7, 20}},
        DayCase{L"Vendu 3 juin 2026", CalendarDay{2026, 6, 3}},
        DayCase{L"Termin\u00e9 1 f\u00e9vr. 2026", CalendarDay{2026, 2, 1}},
        DayCase{L"Verkauft 20. M\u00e4r. 2026", CalendarDay{2026, 3, 20}},
        DayCase{L"Beendet 5. Dez 2025", CalendarDay{2025, 12, 5}},
        DayCase{L"Venduto il 20 lug 2026", CalendarDay{2026, 7, 20}},
        DayCase{L"Vendido 20 ago 2026", CalendarDay{2026, 8, 20}},
        DayCase{L"Verkocht 20 mrt 2026", CalendarDay{2026, 3, 20}},
        DayCase{L"Sprzedane 20 pa\u017a 2026", CalendarDay{2026, 10, 20}},
        DayCase{L"\u8ca9\u58f2\u6e08\u307f 2026\u5e747\u670820\u65e5", CalendarDay{2026, 7, 20}},
        DayCase{L"2026-07-20", CalendarDay{2026, 7, 20}},
        DayCase{L"Sold Feb 29, 2024", CalendarDay{2024, 2, 29}},
        // Days that do not exist, and texts without a whole day.
        DayCase{L"Sold Feb 29, 2025", std::nullopt}, DayCase{L"Sold Jul 32, 2026", std::nullopt},
        DayCase{L"Sold Jul 20", std::nullopt}, DayCase{L"Sold 20.07.2026", std::nullopt},
        DayCase{L"Sold", std::nullopt}, DayCase{L"", std::nullopt}));

}  // namespace
}  // namespace gavelon
