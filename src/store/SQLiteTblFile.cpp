#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "store/SQLiteTbl.h"
#include "store/Statement.h"

namespace gavelon {

namespace {

// A link or a new name is only on the disk once its folder is.
void SyncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

bool CopyDatabase(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    const bool copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    return sqlite3_backup_finish(backup) == SQLITE_OK && copied;
}

bool HoldsNoTables(sqlite3* db) {
    Statement count(db, "SELECT count(*) FROM sqlite_master");
    return count.Step() == SQLITE_ROW && sqlite3_column_int(count.Get(), 0) == 0;
}

// A copy of the open database in a new file at `path`; the copy's identity, or nothing when
// it was not written. The copy is made under another name and linked into place, so a file
// that turns up at `path` meanwhile is never overwritten.
std::optional<FileIdentity> WriteCopy(sqlite3* source, const std::string& path) {
    const std::string copyPath = path + "-restore";
    unlink(copyPath.c_str());
    sqlite3* copy = OpenDatabaseHandle(copyPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    bool written = copy != nullptr && CopyDatabase(source, copy);
    written = sqlite3_close(copy) == SQLITE_OK && written;
    std::optional<FileIdentity> identity;
    if (written && link(copyPath.c_str(), path.c_str()) == 0) {
        SyncFolderOf(path);
        identity = IdentityAt(copyPath);
    }
    unlink(copyPath.c_str());
    return identity;
}

}  // namespace

bool SQLiteTbl::HasMoved() const {
    int moved = 0;
    return sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

std::optional<FileIdentity> SQLiteTbl::PutBack() {
    const std::optional<FileIdentity> copy = WriteCopy(m_db, m_strPath);
    if (copy && m_openedFile) {
        RecordRestoredCopy(*m_openedFile, *copy);
    }
    return copy;
}

void SQLiteTbl::PutBackAtEmptyPath() {
    if ((m_bStandIn || HasMoved()) && !IdentityAt(m_strPath)) {
        PutBack();
    }
}

void SQLiteTbl::FollowMovedFile() {
    if (!m_bStandIn && !HasMoved()) {
        return;
    }
    std::optional<FileIdentity> atPath = IdentityAt(m_strPath);
    if (!atPath) {
        atPath = PutBack();
        if (!atPath) {
            return;  // writes then fail as on any file that cannot be written
        }
    } else if (!m_openedFile || RestoredCopyOf(*m_openedFile) != atPath) {
        // Another program's file: never written, whatever its rows' ids.
        if (!m_bStandIn) {
            UseStandIn();
        }
        return;
    }
    if (SwitchTo(OpenDatabaseHandle(m_strPath, SQLITE_OPEN_READWRITE), atPath)) {
        m_bStandIn = false;
    }
}

void SQLiteTbl::UseStandIn() {
    const FileIdentity moved = m_openedFile.value_or(FileIdentity{});
    sqlite3* standIn = OpenDatabaseHandle(
        StandInName(moved), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI);
    // The first table to meet the other file fills the stand-in; the second finds it filled.
    if (standIn == nullptr || (HoldsNoTables(standIn) && !CopyDatabase(m_db, standIn))) {
        sqlite3_close(standIn);
        return;
    }
    SwitchTo(standIn, moved);
    m_bStandIn = true;
    m_bReplacedFileNotice = true;
}

bool SQLiteTbl::SwitchTo(sqlite3* db, std::optional<FileIdentity> identity) {
    if (db == nullptr) {
        return false;
    }
    ForgetReadAhead();
    sqlite3_close(m_db);
    m_db = db;
    SetOpenedFile(identity);
    m_bColumnsMapped = false;
    CheckSchema();
    return true;
}

void SQLiteTbl::SetOpenedFile(std::optional<FileIdentity> identity) {
    if (identity) {
        HoldFile(*identity);
    }
    if (m_openedFile) {
        ReleaseFile(*m_openedFile);
    }
    m_openedFile = identity;
}

bool SQLiteTbl::TakeReplacedFileNotice() {
    return std::exchange(m_bReplacedFileNotice, false);
}

}  // namespace gavelon
