#include "store/FileLock.h"

#include <sqlite3.h>

namespace gavelon {

bool HeldByAnotherProgram(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error)) {
        return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // No wait: the question is whether the file can be read now.
    sqlite3_busy_timeout(db, 0);
    const int code =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) & 0xff;
    sqlite3_close(db);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

}  // namespace gavelon
