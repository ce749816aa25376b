/*
 * Words the clock's state and the unsaved writes for the user. ClockStatusText and ClockStatusTip
 * branch on the same facts: whether there is a reading, which source was taken and, where the
 * computer's clock was kept, which source had been read. SaveStateText and UnsavedAtCloseText
 * share RefusalReason, but the first is silent without a refusal while the second speaks whenever
 * something is unsaved. Nothing is kept between calls.
 */
#include "core/list/StatusTexts.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/list/RowHealth.h"

namespace gavelon {
namespace {

// Expects no negative number. Seconds are told up to 119, minutes up to two days, then days, the
// last two rounded to the nearest: 150 gives (150 + 30) / 60 = 3 min, and 216000 gives (216000 +
// 43200) / 86400 = 3 days.
std::wstring AmountText(std::int64_t seconds) {
    constexpr std::int64_t SecondsPerDay = 86400;
    if (seconds < 120) {
        return std::to_wstring(seconds) + L" s";
    }
    if (seconds < 2 * SecondsPerDay) {
        return std::to_wstring((seconds + 30) / 60) + L" min";
    }
    return std::to_wstring((seconds + SecondsPerDay / 2) / SecondsPerDay) + L" days";
}

std::wstring DifferenceText(std::int64_t difference) {
    if (difference == 0) {
        return L"the same as this computer's clock";
    }
    // The sign goes into the words and only the size into AmountText: -90 gives "90 s behind this
    // computer's clock".
    return AmountText(std::llabs(difference)) + (difference > 0 ? L" ahead of" : L" behind") +
           L" this computer's clock";
}

// Any source but DateHeader is named as the time page, so ClockStatusText deals with a reading
// from Computer before it calls this.
std::wstring SourceName(ClockSource source) {
    return source == ClockSource::DateHeader ? L"its server's date" : L"its time page";
}

}  // namespace

std::wstring ClockStatusText(const ClockState& state) {
    if (!state.Reading) {
        // Without a reading, Settled tells a synchronisation that ended with nothing from one
        // still under way.
        return state.Settled ? L"eBay time not read: counting with this computer's clock"
                             : L"Reading eBay time\u2026";
    }
    const EbayTimeReading& reading = *state.Reading;
    // Taken is the source the clock counts from, ReadFrom the one the reading came from. When both
    // are Computer there is no eBay time to show; otherwise a time was read but not taken, and the
    // text gives it with its difference.
    if (reading.Taken == ClockSource::Computer) {
        if (reading.ReadFrom == ClockSource::Computer) {
            return L"eBay time not taken: its time page's two times disagree; counting with this "
                   L"computer's clock";
        }
        return L"eBay time not taken: " + SourceName(reading.ReadFrom) + L" read " +
               LocalHoursAndMinutes(reading.ReadAt) + L", " + DifferenceText(reading.Difference) +
               L", and nothing confirmed it; counting with this computer's clock";
    }
    // Taken is not Computer here. Only DateHeader adds its source, so a text that names none
    // speaks of the time page.
    return L"eBay time read " + LocalHoursAndMinutes(reading.ReadAt) +
           (reading.Taken == ClockSource::DateHeader ? L" from its server" : L"") +
           (reading.Confirmed ? L", confirmed by its server" : L"") + L", " +
           DifferenceText(reading.Difference);
}

// Goes through the same cases as ClockStatusText; a case changed in one needs its match in the
// other, or the bar and its tip contradict each other.
std::wstring ClockStatusTip(const ClockState& state) {
    if (!state.Reading) {
        return state.Settled
                   ? L"eBay's official time could not be read. Times left count from this "
                     L"computer's clock, which may differ from eBay's by some seconds or minutes."
                   : L"eBay's official time is being read; until then times left count from "
                     L"this computer's clock and no alert is raised.";
    }
    const EbayTimeReading& reading = *state.Reading;
    switch (reading.Taken) {
        case ClockSource::TimePage:
            return reading.Confirmed
                       ? L"Times left count from eBay's official time, read at start-up, "
                         L"confirmed by the date eBay's server sent with it and counted on since."
                       : L"Times left count from eBay's official time, read at start-up and "
                         L"counted on since. Nothing confirmed it, but it is within an hour of "
                         L"this computer's clock.";
        case ClockSource::DateHeader:
            return reading.TimePageContradicts
                       ? L"eBay's official time page gave two times that are not the same "
                         L"instant, so the clock was set from the date eBay's server sent with "
                         L"its answer (to the second), which is within an hour of this "
                         L"computer's clock."
                       : L"eBay's official time page gave no time to take, so the clock was set "
                         L"from the date eBay's server sent with its answer (to the second), "
                         L"which is within an hour of this computer's clock.";
        // Leaves the switch for the return below, where ReadFrom tells two disagreeing times from
        // a single one that nothing confirmed.
        case ClockSource::Computer:
            break;
    }
    return reading.ReadFrom == ClockSource::Computer
               ? L"eBay's official time page gave two times that are not the same instant, and "
                 L"nothing else told eBay's time. Times left count from this computer's clock."
               : L"A single eBay time more than an hour from this computer's clock, with no "
                 L"second one to confirm it, is more likely wrong than the computer. Times left "
                 L"count from this computer's clock.";
}

namespace {

// Gives a reason for every value, None included, so a caller that wants silence without a refusal
// must test for None first, as SaveStateText does.
std::wstring RefusalReason(SaveRefusal why) {
    switch (why) {
        case SaveRefusal::Locked:
            return L"the watch list file is locked by another program";
        case SaveRefusal::Rejected:
            return L"the watch list file refused them (another program may have written rows "
                   L"under the same ids)";
        case SaveRefusal::InUse:
            return L"the watch list file is open in another Gavelon";
        case SaveRefusal::None:
        case SaveRefusal::Unwritable:
            break;
    }
    return L"the watch list file cannot be written";
}

std::wstring Counted(int count, const wchar_t* one, const wchar_t* many) {
    return std::to_wstring(count) + L" " + (count == 1 ? one : many);
}

}  // namespace

std::wstring SaveStateText(const UnsavedWrites& unsaved) {
    // Tested before Empty(), so an unread list is told even when no write waits. SaveStateOf makes
    // the same tests in the same order; keep the two in step.
    if (unsaved.ListUnread && unsaved.Why != SaveRefusal::None) {
        return L"Not read yet: " + RefusalReason(unsaved.Why);
    }
    if (unsaved.Empty() || unsaved.Why == SaveRefusal::None) {
        return {};
    }
    return L"Not saved yet: " + RefusalReason(unsaved.Why);
}

std::wstring UnsavedAtCloseText(const UnsavedWrites& unsaved) {
    if (unsaved.Empty()) {
        return {};
    }
    std::vector<std::wstring> parts;
    if (unsaved.AddedItems > 0) {
        parts.push_back(Counted(unsaved.AddedItems, L"item added", L"items added"));
    }
    if (unsaved.DeletedItems > 0) {
        parts.push_back(Counted(unsaved.DeletedItems, L"deletion", L"deletions"));
    }
    if (unsaved.ItemFacts > 0) {
        parts.push_back(Counted(unsaved.ItemFacts, L"refreshed item", L"refreshed items"));
    }
    if (unsaved.Choices > 0) {
        parts.push_back(
            Counted(unsaved.Choices, L"change to notes or groups", L"changes to notes or groups"));
    }
    if (unsaved.Settings > 0) {
        // Told without its number, unlike the other parts.
        parts.push_back(L"the settings");
    }
    std::wstring list;
    for (const std::wstring& part : parts) {
        // The comma goes before each part but the first: two items added and one deleted give "2
        // items added, 1 deletion".
        list += (list.empty() ? L"" : L", ") + part;
    }
    // Writes can be left over with no refusal recorded; the sentence needs a reason, so the
    // general one stands in.
    const SaveRefusal why =
        unsaved.Why == SaveRefusal::None ? SaveRefusal::Unwritable : unsaved.Why;
    return L"These changes to the watch list were not saved, as " + RefusalReason(why) + L": " +
           list + L".";
}

}  // namespace gavelon
