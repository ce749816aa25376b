#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace gavelon {

// A connection to `path` that waits for other programs' locks; nullptr when SQLite cannot open
// it with `flags`.
sqlite3* OpenDatabaseHandle(const std::string& path, int flags);

// One prepared statement, finalized when it goes out of scope so that no statement outlives
// the call that prepared it.
class Statement {
public:
    // A statement that fails to prepare is empty (false); its failure is the caller's result.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return m_stmt != nullptr; }
    sqlite3_stmt* Get() const { return m_stmt; }

    // One step; SQLITE_MISUSE for an empty statement.
    int Step();

private:
    sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace gavelon
