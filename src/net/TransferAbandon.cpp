/*
 * Holds one process-wide flag, atomic so that one thread may set it while others poll it.
 */
#include "net/TransferAbandon.h"

#include <atomic>

namespace gavelon {
namespace {

std::atomic<bool> abandoned{false};

}  // namespace

void AbandonAllTransfers() {
    abandoned = true;
}

bool TransfersAbandoned() {
    return abandoned;
}

void ResumeTransfers() {
    abandoned = false;
}

}  // namespace gavelon
