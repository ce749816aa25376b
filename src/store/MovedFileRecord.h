#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gavelon {

// Which file a path names: the device and inode, stable while the file lives.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file at `path` now; nullopt when there is none.
std::optional<FileIdentity> IdentityAt(const std::string& path);

// Process-wide record of what became of database files that moved while open. Both tables
// hold a connection of their own to the one file: whichever meets the move first decides,
// and the other must follow it rather than take the file it put back for a stranger's.
// A file is recorded only while a connection holds it: an inode number is handed out again
// once its file is gone.
void HoldFile(FileIdentity file);
void ReleaseFile(FileIdentity file);
void RecordRestoredCopy(FileIdentity moved, FileIdentity copy);
// The latest copy put back for `moved`; nullopt when there is none.
std::optional<FileIdentity> RestoredCopyOf(FileIdentity moved);

// The name of the in-memory database that stands in for `moved` once another file has taken
// its path; every connection to `moved` opens the same one.
std::string StandInName(FileIdentity moved);

}  // namespace gavelon
