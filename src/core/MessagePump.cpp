#include "core/MessagePump.h"

#include <utility>

namespace gavelon {

namespace {

// Per thread: window events may be dispatched only on the thread that owns the windows, and
// the clock synchronisation waits for its download on a thread of its own.
thread_local MessagePump CurrentPump;

}  // namespace

void SetMessagePump(MessagePump pump) {
    CurrentPump = std::move(pump);
}

void PumpMessages() {
    if (CurrentPump) {
        CurrentPump();
    }
}

}  // namespace gavelon
