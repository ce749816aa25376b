// The search page's address keeps its structure whatever the words hold.
#include <gtest/gtest.h>

#include <string>

#include "GermanLocale.h"
#include "base/SearchPageAddress.h"

namespace gavelon {
namespace {

struct AddressCase {
    SearchQuery query;
    const wchar_t* address;
};

// GoogleTest finds this by its name and prints a failing case with it, giving the words instead of
// raw bytes. Letters outside ASCII do not survive the narrowing, so it serves only for messages.
void PrintTo(const AddressCase& c, std::ostream* out) {
    const std::wstring& words = c.query.Keywords;
    *out << std::string(words.begin(), words.end());
}

// Sets the fields these addresses depend on and leaves the others at their defaults. A price of 0
// stands for no limit.
SearchQuery Query(std::wstring words, std::size_t site, double maxPrice, bool auctionsOnly) {
    SearchQuery query;
    query.Keywords = std::move(words);
    query.Site = site;
    query.MaxPrice = maxPrice;
    query.AuctionsOnly = auctionsOnly;
    return query;
}

// Parameters keep one order: words, auctions, highest price, then the sorting. A whole price is
// written without decimals, 25, and others with two, 12.50; even 1e20 is written out in digits,
// never with an exponent. A percent sign in the words is itself escaped, so "%2" becomes "%252",
// and a line break becomes %0D%0A, which cannot end the request line.
const AddressCase AddressCases[] = {
    AddressCase{Query(L"brass lamp", 0, 0, true),
                L"http://www.ebay.com/sch/i.html?_nkw=brass%20lamp&LH_Auction=1&_sop=1"},
    AddressCase{Query(L"lamp", 14, 25, false),
                L"http://www.ebay.co.uk/sch/i.html?_nkw=lamp&_udhi=25&_sop=1"},
    AddressCase{Query(L"lamp", 7, 12.5, true),
                L"http://www.ebay.de/sch/i.html?_nkw=lamp&LH_Auction=1&_udhi=12.50&_sop=1"},
    AddressCase{Query(L"kettle", 7, 100.5, false),
                L"http://www.ebay.de/sch/i.html?_nkw=kettle&_udhi=100.50&_sop=1"},
    AddressCase{Query(L"kettle", 7, 1e20, false),
                L"http://www.ebay.de/sch/i.html?_nkw=kettle&_udhi=100000000000000000000.00"
                L"&_sop=1"},
    // Characters that would end the value, add a parameter or start a fragment.
    AddressCase{Query(L"a&_sop=9#x?/%2", 0, 0, false),
                L"http://www.ebay.com/sch/i.html?_nkw=a%26_sop%3D9%23x%3F%2F%252&_sop=1"},
    AddressCase{Query(L"Gro\u00dfe Lampe \u2013 \u00e9t\u00e9", 7, 0, true),
                L"http://www.ebay.de/sch/i.html?_nkw=Gro%C3%9Fe%20Lampe%20%E2%80%93%20"
                L"%C3%A9t%C3%A9&LH_Auction=1&_sop=1"},
    AddressCase{Query(L"lamp\r\nHost: x", 0, 0, false),
                L"http://www.ebay.com/sch/i.html?_nkw=lamp%0D%0AHost%3A%20x&_sop=1"},
    // A price that is no number, or a site past the table, never reaches the address.
    AddressCase{Query(L"lamp", 99, -3, false), L"http://www.ebay.com/sch/i.html?_nkw=lamp&_sop=1"},
};

class SearchPageAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SearchPageAddressTest, BuildsTheAddress) {
    EXPECT_EQ(SearchPageAddress(GetParam().query), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Queries, SearchPageAddressTest, ::testing::ValuesIn(AddressCases));

// Sold items need both LH_Sold and LH_Complete and another sorting, 13 instead of 1. An LH_Sold=0
// typed among the words stays part of them, and row 99, past the table, falls back to ebay.com as
// above.
const AddressCase SoldAddressCases[] = {
    AddressCase{Query(L"brass lamp", 0, 0, true),
                L"http://www.ebay.com/sch/i.html?_nkw=brass%20lamp&LH_Sold=1&LH_Complete=1"
                L"&LH_Auction=1&_sop=13"},
    AddressCase{Query(L"lamp", 6, 12.5, false),
                L"http://www.ebay.fr/sch/i.html?_nkw=lamp&LH_Sold=1&LH_Complete=1&_udhi=12.50"
                L"&_sop=13"},
    AddressCase{Query(L"a&LH_Sold=0#", 99, 0, false),
                L"http://www.ebay.com/sch/i.html?_nkw=a%26LH_Sold%3D0%23&LH_Sold=1&LH_Complete=1"
                L"&_sop=13"},
};

class SoldSearchPageAddressTest : public ::testing::TestWithParam<AddressCase> {};

// The case type is shared with the plain search, but the function under test is another one; the
// two tables must not be swapped.
TEST_P(SoldSearchPageAddressTest, BuildsTheAddress) {
    EXPECT_EQ(SoldSearchPageAddress(GetParam().query), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Queries, SoldSearchPageAddressTest, ::testing::ValuesIn(SoldAddressCases));

// eBay reads the price with a full stop whatever the user's locale.
class GermanSearchPageAddressTest
    : public testing_support::UnderGermanLocale<::testing::TestWithParam<AddressCase>> {};

// Runs the same table as above, so 12.5 must still come out as 12.50; a comma from the locale
// would make it 12,50 and fail the case.
TEST_P(GermanSearchPageAddressTest, BuildsTheSameAddress) {
    EXPECT_EQ(SearchPageAddress(GetParam().query), GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(Queries, GermanSearchPageAddressTest, ::testing::ValuesIn(AddressCases));

}  // namespace
}  // namespace gavelon
