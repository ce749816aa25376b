#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "store/SQLiteTbl.h"

namespace gavelon {

namespace {

// A copy of the open database in a new file at `path`. The copy is made under another name
// and linked into place, so a file that turns up at `path` meanwhile is never overwritten.
bool WriteCopy(sqlite3* source, const std::string& path) {
    const std::string copyPath = path + "-restore";
    unlink(copyPath.c_str());
    sqlite3* copy = nullptr;
    bool written =
        sqlite3_open_v2(copyPath.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK;
    if (written) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        written = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        written = sqlite3_backup_finish(backup) == SQLITE_OK && written;
    }
    written = sqlite3_close(copy) == SQLITE_OK && written;
    written = written && link(copyPath.c_str(), path.c_str()) == 0;
    unlink(copyPath.c_str());
    return written;
}

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0 || errno != ENOENT;
}

}  // namespace

bool SQLiteTbl::PutBackMovedFile() {
    int moved = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK ||
        moved == 0) {
        return false;
    }
    // A file that is back at the path (put back by the other table's connection, or by the
    // user) is left as it is.
    if (!FileExists(m_strPath)) {
        WriteCopy(m_db, m_strPath);
    }
    return true;
}

void SQLiteTbl::FollowMovedFile() {
    if (!PutBackMovedFile()) {
        return;
    }
    sqlite3* reopened = nullptr;
    if (sqlite3_open_v2(m_strPath.c_str(), &reopened, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(reopened);
        return;
    }
    ForgetReadAhead();
    sqlite3_close(m_db);
    m_db = reopened;
    m_bColumnsMapped = false;
    CheckSchema();
}

}  // namespace gavelon
