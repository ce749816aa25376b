#pragma once

#include <curl/curl.h>

namespace gavelon {

// Applies the authority file set by SetTrustedCaFileForTesting, when one is set, to a transfer
// handle; otherwise the system's store stays in use.
void ApplyTrustedCaFile(CURL* handle);

}  // namespace gavelon
