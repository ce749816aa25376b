/*
 * Keeps one process-wide path under a mutex, because the string may be replaced by one thread
 * while another hands it to libcurl.
 */
#include "net/TrustedCaFile.h"

#include <mutex>
#include <string>

#include "net/TransferRules.h"

namespace gavelon {
namespace {

std::mutex trustMutex;
std::string trustedCaFile;

}  // namespace

void SetTrustedCaFileForTesting(std::string path) {
    const std::lock_guard lock(trustMutex);
    trustedCaFile = std::move(path);
}

void ApplyTrustedCaFile(CURL* handle) {
    const std::lock_guard lock(trustMutex);
    if (!trustedCaFile.empty()) {
        // libcurl copies the string.
        curl_easy_setopt(handle, CURLOPT_CAINFO, trustedCaFile.c_str());
        // Without this, libcurl could go on trusting a certificate directory beside the file.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }
}

}  // namespace gavelon
