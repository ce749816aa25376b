/*
 * Reads the API's keys and base address from the environment afresh on each call.
 */
#include "api/ApiKeys.h"

#include <cstdlib>

#include "net/HttpUrl.h"

namespace gavelon {
namespace {

// getenv returns null for an unset variable, and a std::string must not be built from null.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

ApiKeys ApiKeysFromEnvironment() {
    return {Environment("GAVELON_EBAY_CLIENT_ID"), Environment("GAVELON_EBAY_CLIENT_SECRET")};
}

std::optional<std::string> BrowseApiBaseAddress() {
    std::string address = Environment("GAVELON_EBAY_API");
    if (address.empty()) {
        address = "https://api.ebay.com";
    }
    // TokenPath begins with a slash, so one left here would be doubled.
    while (address.ends_with('/')) {
        address.pop_back();
    }
    if (!CarriesSecretsSafely(address)) {
        return std::nullopt;
    }
    return address;
}

}  // namespace gavelon
