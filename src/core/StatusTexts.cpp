/*
 * Words the program's status for the user: where the eBay time comes from, and which changes to
 * the watch list are not yet on disk. Both clock texts test the same state in the same order, a
 * reading first, then whether the attempt is settled, so the short text and its tip agree. The
 * save texts share RefusalReason, one for the running program and one for closing with changes
 * unsaved.
 */
#include "core/StatusTexts.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <vector>

namespace gavelon {
namespace {

std::wstring HoursAndMinutes(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    wchar_t text[16] = L"";
    // wcsftime returns 0 when it writes nothing, and the buffer must not be used then; both
    // failures give an empty text.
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
    // Seconds are shown below two minutes, then minutes rounded to the nearest: 119 gives "119 s",
    // 149 gives "2 min" and 150 gives "3 min".
    std::wstring amount =
        size < 120 ? std::to_wstring(size) + L" s" : std::to_wstring((size + 30) / 60) + L" min";
    // The sign is carried by the words, as the amount has lost it: -45 reads "45 s behind this
    // computer's clock".
    return amount + (difference > 0 ? L" ahead of" : L" behind") + L" this computer's clock";
}

}  // namespace

std::wstring ClockStatusText(const ClockState& state) {
    if (state.Reading) {
        return L"eBay time read " + HoursAndMinutes(state.Reading->ReadAt) +
               (state.Reading->FromDateHeader ? L" from its server" : L"") + L", " +
               DifferenceText(state.Reading->Difference);
    }
    // No reading and not settled means the answer may still come; settled without a reading is the
    // failure worded below.
    if (!state.Settled) {
        return L"Reading eBay time\u2026";
    }
    return L"eBay time not read: counting with this computer's clock";
}

std::wstring ClockStatusTip(const ClockState& state) {
    // The date header case must come before the plain reading, which would match it too.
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

namespace {

std::wstring RefusalReason(SaveRefusal why) {
    return why == SaveRefusal::Locked ? L"the watch list file is locked by another program"
                                      : L"the watch list file cannot be written";
}

std::wstring Counted(int count, const wchar_t* one, const wchar_t* many) {
    return std::to_wstring(count) + L" " + (count == 1 ? one : many);
}

}  // namespace

std::wstring SaveStateText(const UnsavedWrites& unsaved) {
    // An unread list is reported even when no changes wait, so this test precedes the one for
    // Empty().
    if (unsaved.ListUnread && unsaved.Why != SaveRefusal::None) {
        return L"Not read yet: " + RefusalReason(unsaved.Why);
    }
    // Waiting changes without a refusal are no trouble to report, so the text stays empty.
    if (unsaved.Empty() || unsaved.Why == SaveRefusal::None) {
        return {};
    }
    return L"Not saved yet: " + RefusalReason(unsaved.Why);
}

std::wstring UnsavedAtCloseText(const UnsavedWrites& unsaved) {
    if (unsaved.Empty()) {
        return {};
    }
    // Only kinds with a count above zero are named, in this fixed order: 2 added and 1 deleted
    // give "2 items added, 1 deletion".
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
    // Settings are named without their number.
    if (unsaved.Settings > 0) {
        parts.push_back(L"the settings");
    }
    std::wstring list;
    for (const std::wstring& part : parts) {
        list += (list.empty() ? L"" : L", ") + part;
    }
    // At closing a reason is needed even when no refusal was recorded; None is then worded as a
    // file that cannot be written.
    const SaveRefusal why =
        unsaved.Why == SaveRefusal::None ? SaveRefusal::Unwritable : unsaved.Why;
    return L"These changes to the watch list were not saved, as " + RefusalReason(why) + L": " +
           list + L".";
}

}  // namespace gavelon
