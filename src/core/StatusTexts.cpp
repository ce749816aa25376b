#include "core/StatusTexts.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <iterator>

namespace gavelon {
namespace {

std::wstring HoursAndMinutes(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    wchar_t text[16] = L"";
    if (localtime_r(&seconds, &local) == nullptr ||
        std::wcsftime(text, std::size(text), L"%H:%M", &local) == 0) {
        return {};
    }
    return text;
}

std::wstring DifferenceText(std::int64_t difference) {
    if (difference == 0) {
        return L"the same as this computer's clock";
    }
    const std::int64_t size = std::llabs(difference);
    std::wstring amount =
        size < 120 ? std::to_wstring(size) + L" s" : std::to_wstring((size + 30) / 60) + L" min";
    return amount + (difference > 0 ? L" ahead of" : L" behind") + L" this computer's clock";
}

}  // namespace

std::wstring ClockStatusText(const ClockState& state) {
    if (state.Reading) {
        return L"eBay time read " + HoursAndMinutes(state.Reading->ReadAt) +
               (state.Reading->FromDateHeader ? L" from its server" : L"") + L", " +
               DifferenceText(state.Reading->Difference);
    }
    if (!state.Settled) {
        return L"Reading eBay time\u2026";
    }
    return L"eBay time not read: counting with this computer's clock";
}

std::wstring ClockStatusTip(const ClockState& state) {
    if (state.Reading && state.Reading->FromDateHeader) {
        return L"eBay's official time page gave no time, so the clock was set from the date "
               L"eBay's server sent with its answer (to the second) and counted on since.";
    }
    if (state.Reading) {
        return L"Times left count from eBay's official time, read from eBay at start-up and "
               L"counted on since.";
    }
    if (!state.Settled) {
        return L"eBay's official time is being read; until then times left count from this "
               L"computer's clock and no alert is raised.";
    }
    return L"eBay's official time could not be read. Times left count from this computer's "
           L"clock, which may differ from eBay's by some seconds or minutes.";
}

std::wstring RefreshProgressText(int done, int total) {
    return L"Refreshing " + std::to_wstring(std::min(done + 1, total)) + L" of " +
           std::to_wstring(total);
}

}  // namespace gavelon
