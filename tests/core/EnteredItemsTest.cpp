/*
 * Feeds free text to ReadEnteredItems and checks what comes out: the items in the order they first
 * appear, a count of repeats, and the rejected words with the line each stood on.
 */
#include "core/EnteredItems.h"

#include <gtest/gtest.h>

#include "base/SiteTable.h"

namespace gavelon {
namespace {

std::vector<std::wstring> Numbers(const EnteredItems& entered) {
    std::vector<std::wstring> numbers;
    for (const EnteredItem& item : entered.Items) {
        numbers.push_back(item.Number);
    }
    return numbers;
}

TEST(EnteredItems, ReadsNumbersAndAddressesBetweenAnySeparators) {
    const EnteredItems entered = ReadEnteredItems(
        L"336671046336, 128083783938;https://www.ebay.co.uk/itm/226771798286?hash=x\r\n"
        L"\t320301049330\u00a0 \n\n"
        L"www.ebay.de/itm/Kamera-Nikon/198187151691  336671046336\n"
        L"not-a-number 12ab\n");
    EXPECT_EQ(Numbers(entered),
              (std::vector<std::wstring>{L"336671046336", L"128083783938", L"226771798286",
                                         L"320301049330", L"198187151691"}));
    EXPECT_EQ(entered.Items[2].Site, std::optional<std::size_t>(UnitedKingdomSite));
    EXPECT_EQ(entered.Repeated, 1u);
    EXPECT_EQ(entered.Rejected, (std::vector<RejectedEntry>{{L"not-a-number", 5}, {L"12ab", 5}}));
}

TEST(EnteredItems, NothingNamedInBlankText) {
    const EnteredItems entered = ReadEnteredItems(L" \n,;\t");
    EXPECT_TRUE(entered.Items.empty());
    EXPECT_TRUE(entered.Rejected.empty());
}

}  // namespace
}  // namespace gavelon
