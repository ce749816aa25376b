// GAVELON_EBAY_API is taken only where the client secret would not travel in the clear.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScopedEnvironment.h"
#include "api/ApiKeys.h"

namespace gavelon {
namespace {

// Pairs one value of the variable with the base address it must yield. A nullopt in `taken` means
// the setting is refused, which is not the same as unset, where the default address comes back.
struct AddressCase {
    const char* name;
    const char* setting;  // nullptr: not set
    std::optional<std::string> taken;
};

class ApiAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(ApiAddressTest, PlainHttpOnlyToThisComputer) {
    testing_support::ScopedEnvironment environment;
    if (GetParam().setting != nullptr) {
        environment.Set("GAVELON_EBAY_API", GetParam().setting);
    } else {
        // Removing it matters: a value inherited from the shell that runs the tests would
        // otherwise decide the NotSet case.
        environment.Remove("GAVELON_EBAY_API");
    }
    EXPECT_EQ(BrowseApiBaseAddress(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ApiAddressTest,
    testing::Values(
        AddressCase{"NotSet", nullptr, "https://api.ebay.com"},
        AddressCase{"Sandbox", "https://api.sandbox.ebay.com/", "https://api.sandbox.ebay.com"},
        AddressCase{"HttpsInCapitals", "HTTPS://api.sandbox.ebay.com",
                    "HTTPS://api.sandbox.ebay.com"},
        AddressCase{"Loopback", "http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        AddressCase{"AnyLoopbackAddress", "http://127.200.3.4:99", "http://127.200.3.4:99"},
        AddressCase{"Localhost", "http://localhost:8080/", "http://localhost:8080"},
        AddressCase{"LocalhostInCapitals", "http://LocalHost:1", "http://LocalHost:1"},
        AddressCase{"LoopbackIpv6", "http://[::1]:8080", "http://[::1]:8080"},
        AddressCase{"PlainHttpToEbay", "http://api.ebay.com", std::nullopt},
        AddressCase{"PrivateNetwork", "http://192.168.1.20:8080", std::nullopt},
        AddressCase{"NextToLoopback", "http://128.0.0.1", std::nullopt},
        AddressCase{"OtherIpv6", "http://[::2]:8080", std::nullopt},
        AddressCase{"LoopbackAsSubdomain", "http://127.0.0.1.example.net", std::nullopt},
        AddressCase{"LocalhostAsSubdomain", "http://localhost.example.net", std::nullopt},
        AddressCase{"LoopbackAsUserName", "http://127.0.0.1@example.net", std::nullopt},
        AddressCase{"LoopbackInThePath", "http://example.net/127.0.0.1", std::nullopt},
        AddressCase{"OtherScheme", "ftp://127.0.0.1", std::nullopt},
        AddressCase{"NoAddress", "api.ebay.com", std::nullopt}),
    [](const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
