#pragma once

#include <filesystem>
#include <memory>

namespace gavelon {

// Another program holds the database file's lock, so that nothing can be read from it now.
// False for a file that is not there or reads.
bool HeldByAnotherProgram(const std::filesystem::path& file);

// A running Gavelon has the database file open: no other program may write it. False for a
// file that is not there, and in the process that holds it.
bool HeldByRunningProgram(const std::filesystem::path& file);

// A Gavelon's hold on its database file for as long as it has the file open, so that a second
// Gavelon or a tool leaves the file alone: a lock of its own (flock) on the file, apart from
// SQLite's. Holds within one process on one file share one lock. Let go only while no
// SQLite connection of this process is inside a transaction on the file: closing the lock's
// descriptor drops the process's SQLite locks on it too.
class ProgramFileLock {
public:
    ProgramFileLock() = default;
    ~ProgramFileLock();
    ProgramFileLock(const ProgramFileLock&) = delete;
    ProgramFileLock& operator=(const ProgramFileLock&) = delete;

    // False when another process holds the file. A file that cannot be opened is held by none:
    // true, and nothing is held.
    bool Take(const std::filesystem::path& file);
    void Release();

private:
    std::shared_ptr<void> m_hold;
};

}  // namespace gavelon
