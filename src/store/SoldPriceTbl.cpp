#include "store/SoldPriceTbl.h"

#include <sqlite3.h>

namespace gavelon {
namespace {

// The main connection may be writing: wait for it rather than lose an answer.
constexpr int BusyMilliseconds = 5000;

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS SoldPrices (Site INTEGER NOT NULL, Words TEXT NOT NULL, "
    "AuctionsOnly INTEGER NOT NULL, Figures TEXT NOT NULL, ReadAt INTEGER NOT NULL, "
    "PRIMARY KEY (Site, Words, AuctionsOnly))";

void BindKey(sqlite3_stmt* statement, const SoldPriceTbl::Key& key) {
    sqlite3_bind_int(statement, 1, key.site);
    sqlite3_bind_text(statement, 2, key.words.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 3, key.auctionsOnly ? 1 : 0);
}

}  // namespace

SoldPriceTbl::~SoldPriceTbl() {
    sqlite3_close(m_db);
}

bool SoldPriceTbl::Open(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_db, BusyMilliseconds);
    return sqlite3_exec(m_db, CreateTable, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<SoldPriceTbl::Row> SoldPriceTbl::Find(const Key& key) {
    const std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = nullptr;
    if (m_db == nullptr ||
        sqlite3_prepare_v2(m_db,
                           "SELECT Figures, ReadAt FROM SoldPrices WHERE Site = ? AND Words = ? "
                           "AND AuctionsOnly = ?",
                           -1, &statement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    BindKey(statement, key);
    std::optional<Row> row;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        row = Row{text != nullptr ? reinterpret_cast<const char*>(text) : "",
                  sqlite3_column_int64(statement, 1)};
    }
    sqlite3_finalize(statement);
    return row;
}

bool SoldPriceTbl::Put(const Key& key, const Row& row) {
    const std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = nullptr;
    if (m_db == nullptr ||
        sqlite3_prepare_v2(m_db,
                           "INSERT OR REPLACE INTO SoldPrices (Site, Words, AuctionsOnly, Figures, "
                           "ReadAt) VALUES (?, ?, ?, ?, ?)",
                           -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    BindKey(statement, key);
    sqlite3_bind_text(statement, 4, row.figures.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 5, row.readAt);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

}  // namespace gavelon
