#pragma once

#include <functional>

namespace gavelon {

// Dispatches the events that are waiting for the calling thread, once, and returns.
using MessagePump = std::function<void()>;

// Installs the pump of the calling thread; an empty one removes it. The window installs one
// that dispatches its pending events; worker threads and the core's tests run without.
void SetMessagePump(MessagePump pump);

// Runs the calling thread's pump once; nothing when it has none.
void PumpMessages();

}  // namespace gavelon
