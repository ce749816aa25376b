#pragma once

#include <optional>

namespace gavelon {

// `gavelon --help` and `gavelon --version` answer on the terminal, before any display is
// needed; a word the program does not know is refused there too. The exit status when the
// command line was answered, nothing when the window is to start.
std::optional<int> AnswerOnTerminal(int argc, char* argv[]);

}  // namespace gavelon
