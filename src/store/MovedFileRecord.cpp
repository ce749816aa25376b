/*
 * Counts, for the whole process, the holds on each database file and remembers the newest copy put
 * back for a file that moved. Each HoldFile needs one ReleaseFile; the last release also forgets
 * the file's copy, so a reused inode number starts without one. One mutex guards both maps.
 */
#include "store/MovedFileRecord.h"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <utility>

namespace gavelon {
namespace {

using IdentityKey = std::pair<std::uint64_t, std::uint64_t>;

// FileIdentity has no ordering for std::map; the pair orders by device, then inode.
IdentityKey Key(FileIdentity identity) {
    return {identity.device, identity.inode};
}

std::mutex recordMutex;
std::map<IdentityKey, int> holders;
std::map<IdentityKey, FileIdentity> restoredCopies;

}  // namespace

std::optional<FileIdentity> IdentityAt(const std::string& path) {
    // stat follows symbolic links, so the target is identified; any failure, not just a missing
    // file, gives nullopt.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

void HoldFile(FileIdentity file) {
    const std::lock_guard lock(recordMutex);
    ++holders[Key(file)];
}

void ReleaseFile(FileIdentity file) {
    const std::lock_guard lock(recordMutex);
    const auto held = holders.find(Key(file));
    // Two holds drop to 1 and keep the entry; the next release reaches 0 and clears it. A release
    // without a hold does nothing.
    if (held != holders.end() && --held->second <= 0) {
        holders.erase(held);
        restoredCopies.erase(Key(file));
    }
}

void RecordRestoredCopy(FileIdentity moved, FileIdentity copy) {
    const std::lock_guard lock(recordMutex);
    // Whoever still holds an earlier file of this list follows it to the newest copy.
    for (auto& [earlier, latest] : restoredCopies) {
        // When A was put back as B and B is now put back as C, A's entry turns from B to C here,
        // and B's is added below.
        if (latest == moved) {
            latest = copy;
        }
    }
    restoredCopies[Key(moved)] = copy;
}

std::optional<FileIdentity> RestoredCopyOf(FileIdentity moved) {
    const std::lock_guard lock(recordMutex);
    const auto copy = restoredCopies.find(Key(moved));
    if (copy == restoredCopies.end()) {
        return std::nullopt;
    }
    return copy->second;
}

std::string StandInName(FileIdentity moved) {
    // memdb shares a database between the connections of one process when its name starts
    // with '/'.
    return "file:/gavelon-stand-in-" + std::to_string(moved.device) + "-" +
           std::to_string(moved.inode) + "?vfs=memdb";
}

}  // namespace gavelon
