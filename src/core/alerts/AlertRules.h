#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/AuctionItem.h"
#include "base/ItemChoices.h"
#include "core/list/WatchListPorts.h"

namespace gavelon {

// The preferences' leads in minutes, the nearest the end last; each once, none below 1.
std::vector<int> AlertLeads(const Preferences& preferences);

// The lead whose alert is due `secondsLeft` before the end: the nearest lead the time left is
// inside, when it is nearer than `alertedLead`, the nearest one alerted so far (0: none).
// One alert for the leads passed at once.
std::optional<int> DueLead(const std::vector<int>& leads, std::int64_t secondsLeft,
                           int alertedLead);

// The rules switched on in `rules` that a read sets off, from the facts before and after it:
// the bid passed the maximum, the reserve was met, the item ended with a result. The last
// only for an end the program watched come (`watchedTheEnd`), not one it learns of later.
std::vector<AlertCause> RulesSetOff(const AuctionItem& before, const AuctionItem& after,
                                    const ItemChoices& choices, int rules, bool watchedTheEnd);

// "Ends within 5 minutes"
std::wstring LeadText(int minutes);
// "The bid passed your maximum", "The reserve was met", "Ended: Sold"
std::wstring RuleText(AlertCause cause, const AuctionItem& after);

// The leads as the preferences show them, "5, 30, 1", and read back from what the user typed:
// whole minutes above 0 between commas or spaces; nullopt for anything else or none.
std::wstring LeadsText(const Preferences& preferences);
std::optional<std::vector<int>> ReadLeads(std::wstring_view text);

// The further leads as stored, "30,1", and read back; what is not a lead is left out.
std::string StoredLeads(const std::vector<int>& leads);
std::vector<int> LeadsFromStored(std::string_view stored);

}  // namespace gavelon
