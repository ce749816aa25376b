/*
 * Sets up the Browse API session from environment settings and words the outcome of an exchange
 * for output. The keys are checked before the address, so when both are wrong the error speaks of
 * the keys.
 */
#include "ApiSession.h"

#include "Arguments.h"

namespace gavelon::inspect {

BrowseApiSession EnvironmentApiSession() {
    const ApiKeys keys = ApiKeysFromEnvironment();
    if (keys.clientId.empty() || keys.clientSecret.empty()) {
        throw UsageError(
            "--api needs GAVELON_EBAY_CLIENT_ID and GAVELON_EBAY_CLIENT_SECRET in the environment");
    }
    const auto address = BrowseApiBaseAddress();
    if (!address) {
        throw UsageError("GAVELON_EBAY_API must be an https address, or http on this computer");
    }
    return BrowseApiSession(keys, *address);
}

const char* OutcomeName(ApiOutcome outcome) {
    switch (outcome) {
        case ApiOutcome::Read:
            return "read";
        case ApiOutcome::Unavailable:
            return "unavailable";
        case ApiOutcome::Spent:
            return "calls spent";
        case ApiOutcome::ItemUnknown:
            return "item unknown";
        case ApiOutcome::Unreadable:
            return "unreadable";
        case ApiOutcome::Refused:
            return "refused";
        case ApiOutcome::KeysRejected:
            return "keys rejected";
    }
    // Reached when the value matches no listed case. Leaving out a default lets a compiler warn
    // when a new outcome has no name here.
    return "";
}

}  // namespace gavelon::inspect
