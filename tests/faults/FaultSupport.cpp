/*
 * Helpers for tests that make storage and memory go wrong: a folder that removes itself, a look
 * into the database a test leaves behind, a temporary drop of root rights, and readings of the
 * process's memory. The folder and the dropped rights last as long as their objects, so scope
 * decides when they end. The memory figures come from Linux's /proc and are in KiB.
 */
#include "FaultSupport.h"

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "store/DatabaseStartup.h"

namespace gavelon::faults {

namespace fs = std::filesystem;

namespace {

constexpr uid_t NobodyId = 65534;

// Finds the line that starts with the field and reads the number after it, so "VmRSS:   1234 kB"
// gives 1234. The field must include its colon. Returns -1 when no line matches or the file cannot
// be read.
long StatusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
        }
    }
    return -1;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : TemporaryFolder(fs::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    std::string pattern = (parent / "gavelon-faults-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the pattern holds the real path only after this
    // call.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
    // Open to "nobody" too, for the tests that drop root.
    fs::permissions(m_path, fs::perms::all);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // A test may have taken away the folder's permissions, and without them its content could not
    // be removed. The error code keeps both calls from throwing in a destructor.
    fs::permissions(m_path, fs::perms::all, error);
    fs::remove_all(m_path, error);
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Without the create flag a missing file is an error and is not made anew.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        } else {
            // The message is copied into the string here because it belongs to the connection,
            // which is closed below.
            result = sqlite3_errmsg(db);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// Gives an empty list both when the database cannot be opened and when it holds no items, so a
// caller cannot tell these apart.
std::vector<AuctionItem> StoredItems(const fs::path& folder) {
    CItemTbl items;
    CSettingTbl settings;
    std::vector<AuctionItem> stored;
    if (OpenDatabase(folder, items, settings).CanNotCreate || !items.IsOpen()) {
        return stored;
    }
    items.SetFilter("");
    items.Requery();
    for (; !items.IsEOF(); items.MoveNext()) {
        stored.push_back(items.RowToItem());
    }
    return stored;
}

Unprivileged::Unprivileged() {
    if (geteuid() == 0) {
        // The group must go first: once the effective user is no longer root, the process may not
        // change its group freely. Only the effective ids change, which is what lets the
        // destructor return to root.
        if (setegid(NobodyId) != 0 || seteuid(NobodyId) != 0) {
            throw std::runtime_error("cannot act as nobody");
        }
        m_dropped = true;
    }
}

Unprivileged::~Unprivileged() {
    // The user comes back first, since root rights are needed to restore the group. A destructor
    // cannot report failure, and going on as nobody would distort the tests that follow, so the
    // process ends.
    if (m_dropped && (seteuid(0) != 0 || setegid(0) != 0)) {
        std::abort();
    }
}

long ResidentKiB() {
    return StatusKiB("VmRSS:");
}

long SettledResidentKiB() {
    // Hands free heap memory back to the system first, so that memory already freed does not count
    // as still in use.
    malloc_trim(0);
    return ResidentKiB();
}

long PeakResidentKiB() {
    return StatusKiB("VmHWM:");
}

void ResetPeakResident() {
    // Writing 5 here makes Linux set the peak back to the current resident size, so
    // PeakResidentKiB then covers only what follows.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace gavelon::faults
