#pragma once

#include <string>
#include <vector>

namespace gavelon::bench {

// Runs a program (looked up on PATH when the name has no slash) with `arguments`, standard
// input and error from /dev/null, and waits for it. Returns its standard output; throws when
// it cannot be started or does not exit with status 0.
std::string RunProgram(const std::vector<std::string>& arguments);

}  // namespace gavelon::bench
