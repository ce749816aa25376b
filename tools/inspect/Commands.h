#pragma once

#include <string>
#include <vector>

namespace gavelon::inspect {

// Each command takes the words after its name and returns the exit status.
using CommandWords = std::vector<std::string>;

}  // namespace gavelon::inspect
