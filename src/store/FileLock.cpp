/*
 * Tells whether another process has a database file locked, by SQLite's own locks or by a separate
 * flock, and takes that flock for this process. Holds are kept by device and inode, so two paths
 * to one file share a descriptor, and HeldByRunningProgram looks among them before it tries the
 * flock. HoldsMutex guards both the map and the letting go.
 */
#include "store/FileLock.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "store/MovedFileRecord.h"

namespace gavelon {

namespace {

int OpenForLock(const std::filesystem::path& file) {
    return open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

// One descriptor with its lock for each file, shared by the process's holders.
class Hold {
public:
    explicit Hold(int descriptor) : m_descriptor(descriptor) {}
    ~Hold() { close(m_descriptor); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    int m_descriptor;
};

struct IdentityOrder {
    bool operator()(const FileIdentity& a, const FileIdentity& b) const {
        // Inode numbers repeat across devices, so both count: (1, 9) sorts before (2, 3).
        return std::pair(a.device, a.inode) < std::pair(b.device, b.inode);
    }
};

std::mutex HoldsMutex;
// Weak: the lock goes when its last holder lets go.
std::map<FileIdentity, std::weak_ptr<Hold>, IdentityOrder>& Holds() {
    static std::map<FileIdentity, std::weak_ptr<Hold>, IdentityOrder> holds;
    return holds;
}

}  // namespace

bool HeldByAnotherProgram(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) {
        return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it must be closed too.
        sqlite3_close(db);
        return false;
    }
    // No wait: the question is whether the file can be read now.
    sqlite3_busy_timeout(db, 0);
    // The mask drops the extended part of the code: SQLITE_BUSY_RECOVERY, 261, becomes 5,
    // SQLITE_BUSY.
    const int code =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) & 0xff;
    sqlite3_close(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool HeldByRunningProgram(const std::filesystem::path& file) {
    const std::optional<FileIdentity> identity = IdentityAt(file.string());
    if (!identity) {
        return false;
    }
    {
        // flock also conflicts between two descriptors of one process, so without this look our
        // own hold would pass for another program's.
        const std::lock_guard lock(HoldsMutex);
        if (const auto found = Holds().find(*identity);
            found != Holds().end() && !found->second.expired()) {
            return false;
        }
    }
    const int descriptor = OpenForLock(file);
    if (descriptor < 0) {
        return false;
    }
    // A shared lock is refused only by a holder's exclusive one.
    const bool held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return held;
}

ProgramFileLock::~ProgramFileLock() {
    Release();
}

bool ProgramFileLock::Take(const std::filesystem::path& file) {
    // Must come before the guard below: Release locks the same mutex, which is not recursive.
    Release();
    const std::optional<FileIdentity> identity = IdentityAt(file.string());
    if (!identity) {
        return true;
    }
    const std::lock_guard lock(HoldsMutex);
    if (std::shared_ptr<Hold> shared = Holds()[*identity].lock()) {
        m_hold = std::move(shared);
        return true;
    }
    const int descriptor = OpenForLock(file);
    if (descriptor < 0) {
        return true;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may change errno. Any other failure returns true with nothing
        // held.
        const bool taken = errno == EWOULDBLOCK;
        close(descriptor);
        return !taken;
    }
    auto hold = std::make_shared<Hold>(descriptor);
    Holds()[*identity] = hold;
    m_hold = std::move(hold);
    return true;
}

void ProgramFileLock::Release() {
    // The last reset closes the descriptor under the mutex. Otherwise a Take on another thread
    // could find the weak pointer expired while the flock still stood, and be refused by its own
    // process.
    const std::lock_guard lock(HoldsMutex);
    m_hold.reset();
}

}  // namespace gavelon
