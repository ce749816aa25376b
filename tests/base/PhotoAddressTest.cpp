/*
 * Runs UsablePhotoAddress over a table that pairs an address as it was named with the one to
 * fetch, where an empty result means that the address is refused.
 */
#include "base/PhotoAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace gavelon {
namespace {

struct AddressCase {
    std::wstring named;
    std::wstring usable;
};

class PhotoAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(PhotoAddressTest, KeepsOnlyAddressesToFetch) {
    EXPECT_EQ(UsablePhotoAddress(GetParam().named), GetParam().usable)
        << std::string(GetParam().named.begin(), GetParam().named.end());
}

// Spaces around the address go and the scheme becomes lower case, but the host keeps its case.
// Plain http turns into https for i.ebayimg.com alone, not for a host that merely begins with that
// name. The long case is 15 characters over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoAddressTest,
    testing::Values(
        AddressCase{L"  https://x.test/a.jpg\n", L"https://x.test/a.jpg"},
        AddressCase{L"HTTPS://x.test/a.jpg", L"https://x.test/a.jpg"},
        AddressCase{L"http://127.0.0.1:8080/images/1.png", L"http://127.0.0.1:8080/images/1.png"},
        AddressCase{L"Http://I.EBAYIMG.COM/a.jpg", L"https://I.EBAYIMG.COM/a.jpg"},
        AddressCase{L"http://i.ebayimg.com.x.test/a.jpg", L"http://i.ebayimg.com.x.test/a.jpg"},
        AddressCase{L"https:///a.jpg", L""}, AddressCase{L"//x.test/a.jpg", L""},
        AddressCase{L"/images/1.png", L""}, AddressCase{L"file:///etc/passwd", L""},
        AddressCase{L"https://user@x.test/a.jpg", L""}, AddressCase{L"https://x.test/a b.jpg", L""},
        AddressCase{L"https://x.test/\x01.jpg", L""},
        AddressCase{L"https://x.test/" + std::wstring(LongestPhotoAddress, L'a'), L""},
        AddressCase{L"", L""}));

}  // namespace
}  // namespace gavelon
