#pragma once

#include <string>

namespace gavelon::inspect {

// True, with a message on standard error, when FOLDER's watch list may not be opened now: a
// running Gavelon has it open (the tool would write under it: the start-up's rows, imported
// items under ids the program is about to give), or another program holds its lock.
bool HeldElsewhere(const std::string& command, const std::string& folder);

}  // namespace gavelon::inspect
