/*
 * Asks two questions about the database file in the folder, one after the other, and turns the
 * first yes into a line on standard error and a true result, so that the caller only has to stop.
 */
#include "DatabaseHold.h"

#include <filesystem>
#include <iostream>

#include "store/DatabaseStartup.h"
#include "store/FileLock.h"

namespace gavelon::inspect {

bool HeldElsewhere(const std::string& command, const std::string& folder) {
    const std::filesystem::path file = std::filesystem::path(folder) / DatabaseFileName;
    // Asked first, so that a file for which both checks hold gets the message that tells the user
    // what to quit.
    if (HeldByRunningProgram(file)) {
        std::cerr << "gavelon-inspect " << command
                  << ": a running Gavelon has the watch list file open; quit it first\n";
        return true;
    }
    if (HeldByAnotherProgram(file)) {
        std::cerr << "gavelon-inspect " << command
                  << ": the watch list file is locked by another program\n";
        return true;
    }
    return false;
}

}  // namespace gavelon::inspect
