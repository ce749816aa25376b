/*
 * Runs libcurl's global setup once per process, even when several threads call together.
 */
#include "net/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

namespace gavelon {

void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace gavelon
