#include "store/Statement.h"

namespace gavelon {

namespace {

// Another program reading the file (a backup, the sqlite3 shell) holds its lock for moments;
// a write waits that long rather than failing at once.
constexpr int BusyTimeoutMilliseconds = 5000;
// The watch list's file is a few megabytes, read whole once at the start and then written a row
// at a time: a small page cache serves that as well as SQLite's default 2 MB would, which
// would otherwise stay filled for the program's whole run.
constexpr const char* PageCacheSize = "PRAGMA cache_size = -512";

}  // namespace

sqlite3* OpenDatabaseHandle(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BusyTimeoutMilliseconds);
    sqlite3_exec(db, PageCacheSize, nullptr, nullptr, nullptr);
    return db;
}

Statement::Statement(sqlite3* db, std::string_view sql) {
    if (db == nullptr) {
        return;
    }
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

int Statement::Step() {
    return m_stmt != nullptr ? sqlite3_step(m_stmt) : SQLITE_MISUSE;
}

}  // namespace gavelon
