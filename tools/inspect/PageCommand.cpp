#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "net/BodyDecoding.h"
#include "parse/ItemPage.h"
#include "parse/Title.h"

namespace gavelon::inspect {
namespace {

// The saved bytes of a page become text exactly as a plain download's body does.
std::wstring ReadPageFile(const std::string& path) {
    std::wstring text;
    DecodeBody(ReadFileBytes(path), "", text);
    return text;
}

bool IsSiteAt(std::size_t site, std::size_t row) {
    return SiteTable[site].Domain == SiteTable[row].Domain;
}

const char* LayoutName(PageLayout layout) {
    switch (layout) {
        case PageLayout::Today:
            return "today";
        case PageLayout::Current:
            return "current";
        case PageLayout::Classic:
            break;
    }
    return "classic";
}

}  // namespace

int RunPage(const CommandWords& words) {
    const Arguments arguments(words, {"site", "item", "site-page"});
    const std::string& path = arguments.Positional(0, "FILE");
    arguments.ExpectAtMost(1);
    const auto site = static_cast<std::size_t>(
        arguments.IntegerOption("site", 0, SiteCount - 1).value_or(UnitedKingdomSite));
    const bool unitedStates = IsSiteAt(site, UnitedStatesSite);
    const bool englishSite = unitedStates || IsSiteAt(site, UnitedKingdomSite);
    const auto sitePagePath = arguments.Option("site-page");
    if (sitePagePath && englishSite) {
        throw UsageError(
            "--site-page is for sites other than the United States and the United Kingdom");
    }

    std::wstring page = ReadPageFile(path);
    // The selected site's page is used as downloaded: not cleaned, not lowered ahead.
    const std::wstring sitePage = sitePagePath ? ReadPageFile(*sitePagePath) : std::wstring();

    CleanPage(page);
    const LoweredPage cleaned(page);

    AuctionItem item;
    item.eBayItemNumber = FromUtf8(arguments.Option("item").value_or(""));
    const PageLayout layout = ChooseLayout(cleaned);
    const bool accepted = ReadItemDetails(cleaned, item);
    // As in the refresh, today's pages give their name and end time themselves.
    if (accepted && layout != PageLayout::Today) {
        const std::size_t firstSite = unitedStates ? UnitedStatesSite : UnitedKingdomSite;
        const bool endTimeRead =
            ParseTitleAndEndTime(true, TitleMarkersOf(SiteTable[firstSite]), cleaned, item);
        const TitleMarkers selected = TitleMarkersOf(SiteTable[site]);
        if (englishSite) {
            ParseTitleAndEndTime(false, selected, cleaned, item);
        } else {
            ParseTitleAndEndTime(false, selected, sitePage, item);
        }
        // As a refresh does: without a readable end time the item keeps the one it had (none).
        if (!endTimeRead) {
            item.AuctionEndTime.clear();
        }
    }

    nlohmann::json result = {{"accepted", accepted}, {"layout", LayoutName(layout)}};
    result.update(ItemToJson(item));
    PrintJson(result);
    return 0;
}

}  // namespace gavelon::inspect
