#pragma once

#include <filesystem>

namespace gavelon {

// Another program holds the database file's lock, so that nothing can be read from it now.
// False for a file that is not there or reads.
bool HeldByAnotherProgram(const std::filesystem::path& file);

}  // namespace gavelon
