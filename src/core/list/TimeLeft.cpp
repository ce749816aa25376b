#include "core/list/TimeLeft.h"

#include <ctime>

#include "core/list/ListingResult.h"

namespace gavelon {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t SecondsPerHour = 3600;

// 2037-01-01 and 2038-01-01 at 00:00 UTC, widened by two days for every time zone: outside
// this span no local calendar can read 2037, so the costly conversion is skipped.
constexpr std::int64_t Start2037Utc = 2114380800;
constexpr std::int64_t Start2038Utc = 2145916800;
constexpr std::int64_t ZoneMargin = 2 * SecondsPerDay;

bool IsLocalYear2037(std::int64_t endTime) {
    if (endTime < Start2037Utc - ZoneMargin || endTime >= Start2038Utc + ZoneMargin) {
        return false;
    }
    const auto time = static_cast<std::time_t>(endTime);
    std::tm local{};
    return localtime_r(&time, &local) != nullptr && local.tm_year + 1900 == 2037;
}

void AppendNumber(std::wstring& text, std::int64_t value) {
    wchar_t digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) {
        text += digits[--count];
    }
}

void AppendTwoDigits(std::wstring& text, std::int64_t value) {
    text += static_cast<wchar_t>(L'0' + value / 10);
    text += static_cast<wchar_t>(L'0' + value % 10);
}

}  // namespace

TimeLeftLook DescribeTimeLeft(std::int64_t endTime, std::int64_t now, std::wstring& text,
                              int result) {
    TimeLeftLook look;
    text.clear();
    // No end time was ever read (0): nothing to count down, and the item has not ended.
    if (endTime <= 0) {
        text = L"N/A";
        look.Colour = GreyText;
        return look;
    }
    look.SecondsLeft = endTime > now ? endTime - now : 0;
    const std::int64_t left = look.SecondsLeft;
    if (IsLocalYear2037(endTime)) {
        text = L"Indefinite";
        look.Colour = DarkBlueText;
        return look;
    }
    const std::int64_t hours = left % SecondsPerDay / SecondsPerHour;
    const std::int64_t minutes = left % SecondsPerHour / 60;
    if (left >= SecondsPerDay) {
        AppendNumber(text, left / SecondsPerDay);
        text += L"d ";
        AppendTwoDigits(text, hours);
        text += L"h ";
        AppendTwoDigits(text, minutes);
        text += L'm';
        look.Colour = BlackText;
    } else if (left >= SecondsPerHour) {
        AppendTwoDigits(text, hours);
        text += L"h ";
        AppendTwoDigits(text, minutes);
        text += L'm';
        look.Colour = BlackText;
    } else if (left > 0) {
        AppendTwoDigits(text, minutes);
        text += L"m ";
        AppendTwoDigits(text, left % 60);
        text += L's';
        look.Colour = RedText;
    } else {
        text = ResultText(result).value_or(L"Ended");
        look.Colour = GreyText;
    }
    return look;
}

}  // namespace gavelon
