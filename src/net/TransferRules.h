#pragma once

#include <chrono>
#include <string>

namespace gavelon {

// Every transfer, page or API request, keeps the same rules: HTTP/1.1, so that a body cut
// short is told from a whole one (PageStatus::CutShort), redirects to http and https only
// (PageStatus::RedirectRefused otherwise), 30 seconds to connect, at most
// 60 seconds without a byte, two minutes in all, at most MaxPageBytes of body, the proxy from
// the environment, the system's certificate store, and an end within AbandonCheckMilliseconds
// once transfers are abandoned. Tests shorten the limits and trust an authority of their own.

// How long a transfer may go without receiving a byte before it fails with InternetFailure.
void SetReceiveTimeoutForTesting(std::chrono::seconds limit);
// How long one transfer may take in all before it fails with InternetFailure, however steadily
// the server sends.
void SetDownloadDeadlineForTesting(std::chrono::seconds limit);
// The certificate authority file that https transfers trust in place of the system's store,
// for tests with a loopback https server; an empty path goes back to the system's store.
void SetTrustedCaFileForTesting(std::string path);

}  // namespace gavelon
