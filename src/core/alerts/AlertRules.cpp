/*
 * Decides when an alert is due and words it, and converts lead times to and from text. AlertLeads
 * puts the preferences' leads into the falling order that DueLead relies on, while RulesSetOff
 * compares an item's facts before and after a read. Typed leads are read strictly and stored ones
 * leniently, both through the same check of a single number. Nothing here keeps state: the caller
 * remembers which lead was alerted last.
 */
#include "core/alerts/AlertRules.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/list/ListingResult.h"

namespace gavelon {

namespace {

// A week: a lead beyond it is a typing slip.
constexpr int LongestLead = 7 * 24 * 60;

// The whole piece must be a number from 1 to 10080. "5x" fails because the reading stops before
// the end, "-5" because it is below 1, and a number too big for int through `error`.
std::optional<int> ReadMinutes(std::string_view digits) {
    int minutes = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), minutes);
    if (error != std::errc{} || end != digits.data() + digits.size() || minutes < 1 ||
        minutes > LongestLead) {
        return std::nullopt;
    }
    return minutes;
}

// The pieces between commas and white space.
std::vector<std::string> Pieces(std::wstring_view text) {
    // Starts with one empty piece so that back() is valid. A separator opens a new piece only
    // after a filled one, so "5, 30" gives two pieces and blank text none.
    std::vector<std::string> pieces(1);
    for (const wchar_t c : text) {
        if (c == L',' || c == L' ' || c == L'\t' || c == L';') {
            if (!pieces.back().empty()) {
                pieces.emplace_back();
            }
        } else {
            // Anything beyond ASCII is no digit: it stays to fail the reading.
            pieces.back() += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    if (pieces.back().empty()) {
        pieces.pop_back();
    }
    return pieces;
}

}  // namespace

// Sorting must come before unique, which drops only equal neighbours: 5 with the further leads 30,
// 5 and 1 becomes 30, 5, 1. A NotifyMinutes of 0 adds no lead.
std::vector<int> AlertLeads(const Preferences& preferences) {
    std::vector<int> leads = preferences.MoreLeads;
    leads.push_back(preferences.NotifyMinutes);
    std::erase_if(leads, [](int lead) { return lead < 1; });
    std::ranges::sort(leads, std::greater<>());
    leads.erase(std::unique(leads.begin(), leads.end()), leads.end());
    return leads;
}

std::optional<int> DueLead(const std::vector<int>& leads, std::int64_t secondsLeft,
                           int alertedLead) {
    std::optional<int> due;
    // The last match wins, so the leads must fall. With 30, 5, 1 and 240 seconds left, 30 and then
    // 5 match and 5 stays. Exactly 300 seconds is not yet inside 5.
    for (const int lead : leads) {
        if (secondsLeft > 0 && secondsLeft < std::int64_t{lead} * 60) {
            due = lead;
        }
    }
    // After an alert for 30, a due 5 passes; after one for 5, neither 5 nor 30 comes again.
    if (due && (alertedLead == 0 || *due < alertedLead)) {
        return due;
    }
    return std::nullopt;
}

std::vector<AlertCause> RulesSetOff(const AuctionItem& before, const AuctionItem& after,
                                    const ItemChoices& choices, int rules, bool watchedTheEnd) {
    std::vector<AlertCause> causes;
    // Each rule looks for a change, so a state that lasts does not alert at every read. With a
    // maximum of 50, a bid going from 50 to 51 sets this off, and one from 51 to 52 does not.
    if ((rules & AboveMyMaxRule) != 0 && choices.MyMax > 0 && before.CurrentBid <= choices.MyMax &&
        after.CurrentBid > choices.MyMax) {
        causes.push_back(AlertCause::AboveMyMax);
    }
    if ((rules & ReserveMetRule) != 0 && before.ReserveMet == 0 && after.ReserveMet == 1) {
        causes.push_back(AlertCause::ReserveMet);
    }
    if ((rules & EndedRule) != 0 && watchedTheEnd && before.Result == 0 && after.Result != 0) {
        causes.push_back(AlertCause::Ended);
    }
    return causes;
}

std::wstring LeadText(int minutes) {
    return L"Ends within " + std::to_wstring(minutes) + (minutes == 1 ? L" minute" : L" minutes");
}

std::wstring RuleText(AlertCause cause, const AuctionItem& after) {
    switch (cause) {
        case AlertCause::AboveMyMax:
            return L"The bid passed your maximum";
        case AlertCause::ReserveMet:
            return L"The reserve was met";
        case AlertCause::Ended:
            return L"Ended: " + std::wstring(ResultText(after.Result).value_or(L"Ended"));
        case AlertCause::Lead:
            break;
    }
    return {};
}

std::wstring LeadsText(const Preferences& preferences) {
    std::wstring text = std::to_wstring(preferences.NotifyMinutes);
    for (const int lead : preferences.MoreLeads) {
        text += L", " + std::to_wstring(lead);
    }
    return text;
}

std::optional<std::vector<int>> ReadLeads(std::wstring_view text) {
    std::vector<int> leads;
    for (const std::string& piece : Pieces(text)) {
        const std::optional<int> minutes = ReadMinutes(piece);
        // One bad piece refuses the whole text, so a typing slip is not dropped unnoticed.
        if (!minutes) {
            return std::nullopt;
        }
        leads.push_back(*minutes);
    }
    if (leads.empty()) {
        return std::nullopt;
    }
    return leads;
}

std::string StoredLeads(const std::vector<int>& leads) {
    std::string stored;
    for (const int lead : leads) {
        stored += (stored.empty() ? "" : ",") + std::to_string(lead);
    }
    return stored;
}

std::vector<int> LeadsFromStored(std::string_view stored) {
    std::vector<int> leads;
    std::size_t at = 0;
    // `at` may equal the size, where substr still gives an empty piece. "30,,1" yields 30, an
    // empty piece that is skipped, and 1; then `at` is 6, past the size of 5, and the loop ends.
    while (at <= stored.size()) {
        const std::size_t comma = std::min(stored.find(',', at), stored.size());
        if (const std::optional<int> minutes = ReadMinutes(stored.substr(at, comma - at))) {
            leads.push_back(*minutes);
        }
        at = comma + 1;
    }
    return leads;
}

}  // namespace gavelon
