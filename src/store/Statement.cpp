#include "store/Statement.h"

namespace gavelon {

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
