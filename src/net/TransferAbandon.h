#pragma once

namespace gavelon {

// Closing the program must not wait for slow servers: once abandoned, every download in
// flight stops at libcurl's next progress call (at least once a second) with InternetFailure,
// and every later one fails at once.
void AbandonAllTransfers();
bool TransfersAbandoned();
// Downloads work again (tests that abandon and then go on).
void ResumeTransfers();

}  // namespace gavelon
