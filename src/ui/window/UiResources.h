#pragma once

namespace gavelon {

// Registers the icons compiled into this static library; safe to call any number of times.
void EnsureUiResources();

}  // namespace gavelon
