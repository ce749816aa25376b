#pragma once

#include "api/ApiOutcome.h"
#include "api/BrowseApiSession.h"

namespace gavelon::inspect {

// A session with the keys of GAVELON_EBAY_CLIENT_ID and GAVELON_EBAY_CLIENT_SECRET and the
// address of GAVELON_EBAY_API; UsageError when either is missing or unsafe.
BrowseApiSession EnvironmentApiSession();

// "read", "calls spent", ...: how an exchange with the API ended, for JSON output.
const char* OutcomeName(ApiOutcome outcome);

}  // namespace gavelon::inspect
