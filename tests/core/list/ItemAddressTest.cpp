/*
 * Tests reading one typed entry, either a bare number or an eBay address, into an item number and
 * a site. Each AddressCase pairs the entry with the whole result, and At builds the expected item
 * for a given site index. Addresses vary in host, path form, letter case, port, query and
 * fragment, none of which may disturb the number.
 */
#include "core/list/ItemAddress.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

struct AddressCase {
    const wchar_t* entry;
    // Two kinds of nothing are kept apart: a bare number gives an item whose site is nullopt,
    // while an unusable entry gives no item at all.
    std::optional<EnteredItem> expected;
};

class ItemAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ItemAddressTest, TakesTheNumberAndTheSiteOfTheAddress) {
    EXPECT_EQ(ReadEnteredItem(GetParam().entry), GetParam().expected) << GetParam().entry;
}

EnteredItem At(std::size_t site, const wchar_t* number = L"110123456789") {
    return {number, site};
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ItemAddressTest,
    ::testing::Values(
        AddressCase{L" 110123456789 ", EnteredItem{L"110123456789", std::nullopt}},
        AddressCase{L"https://www.ebay.com/itm/110123456789", At(0)},
        AddressCase{
            L"https://www.ebay.co.uk/itm/Brass-Lamp-Shade/110123456789?hash=item1a#rpdCntId",
            At(14)},
        AddressCase{L"http://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=110123456789&rd=1", At(7)},
        AddressCase{L"www.ebay.com.au/itm/110123456789/", At(1)},
        AddressCase{L"HTTPS://BEFR.EBAY.BE/ITM/110123456789", At(4)},
        AddressCase{L"https://benl.ebay.be/itm/110123456789", At(3)},
        AddressCase{L"https://www.ebay.com.sg:443/itm/110123456789", At(11)},
        AddressCase{L"https://www.ebay.ch/itm/lampe/110123456789?_trksid=p2047675", At(13)},
        // Not an eBay site of the fifteen, or no item named.
        AddressCase{L"https://www.notebay.com/itm/110123456789", std::nullopt},
        AddressCase{L"https://www.ebay.com.ar/itm/110123456789", std::nullopt},
        AddressCase{L"https://www.ebay.com/sch/i.html?_nkw=lamp", std::nullopt},
        AddressCase{L"https://www.ebay.com/itm/lamp-words", std::nullopt},
        AddressCase{L"12ab", std::nullopt}));

}  // namespace
}  // namespace gavelon
