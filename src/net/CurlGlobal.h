#pragma once

namespace gavelon {

// Initialises libcurl once for the process, whichever thread downloads first.
void EnsureCurlInitialised();

}  // namespace gavelon
