#pragma once

namespace gavelon {

// Closing the program must not wait for slow servers: once abandoned, every transfer in
// flight, page or API request, stops within Transfer::AbandonCheckMilliseconds with
// InternetFailure, and every later one fails at once.
void AbandonAllTransfers();
bool TransfersAbandoned();
// Transfers work again (tests that abandon and then go on).
void ResumeTransfers();

}  // namespace gavelon
