#pragma once

#include <optional>
#include <string>

namespace gavelon {

// The application keys a registered eBay developer gets for free. Both empty: the pages only.
struct ApiKeys {
    std::string clientId;
    std::string clientSecret;

    bool Empty() const { return clientId.empty() && clientSecret.empty(); }
};

// GAVELON_EBAY_CLIENT_ID and GAVELON_EBAY_CLIENT_SECRET, each empty when not set.
ApiKeys ApiKeysFromEnvironment();

// https://api.ebay.com, or GAVELON_EBAY_API when set (eBay's sandbox, or a stand-in on this
// computer); without a trailing slash. nullopt when GAVELON_EBAY_API would carry the secret
// in the clear (plain http to another computer): then the API is not used.
std::optional<std::string> BrowseApiBaseAddress();

}  // namespace gavelon
