// gavelon-inspect refresh NUMBER [--site INDEX]: one item refresh as the watch list makes it,
// through the environment's proxy.
#include <algorithm>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "core/ItemRefresh.h"

namespace gavelon::inspect {

int RunRefresh(const CommandWords& words) {
    const Arguments arguments(words, {"site"});
    const std::string& number = arguments.Positional(0, "NUMBER");
    arguments.ExpectAtMost(1);
    if (number.empty() ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw UsageError("NUMBER takes the digits of an eBay item number");
    }
    const auto site = static_cast<std::size_t>(
        arguments.IntegerOption("site", 0, SiteCount - 1).value_or(UnitedStatesSite));

    AuctionItem item;
    item.eBayItemNumber = FromUtf8(number);
    const bool ok = RefreshItem(item, SiteTable[site]) == RefreshOutcome::Read;

    nlohmann::json result = {{"ok", ok}};
    result.update(ItemToJson(item));
    PrintJson(result);
    return 0;
}

}  // namespace gavelon::inspect
