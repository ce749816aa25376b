/*
 * Keeps sent and held alerts in two tables over a private SQLite connection. Open must succeed
 * before the other calls can read or write; until then reads give empty lists and changes give
 * false. Each public method takes m_mutex for its whole run and finalizes its statement before
 * returning. Change does the shared work for held rows and relies on its caller for the lock.
 */
#include "store/SentAlertTbl.h"

#include <sqlite3.h>

#include <initializer_list>

namespace gavelon {
namespace {

// The main connection may be writing: wait for it rather than lose a mark.
constexpr int BusyMilliseconds = 5000;

// Both tables are keyed by item, channel and alert together. The OR IGNORE in Add and the OR
// REPLACE in AddHeld act on that key, so changing it changes what counts as a repeat.
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS SentAlert (ItemID INTEGER NOT NULL, Channel TEXT NOT NULL, "
    "Alert TEXT NOT NULL, SentAt INTEGER NOT NULL, PRIMARY KEY (ItemID, Channel, Alert));"
    "CREATE TABLE IF NOT EXISTS HeldAlert (ItemID INTEGER NOT NULL, Channel TEXT NOT NULL, "
    "Alert TEXT NOT NULL, Text TEXT NOT NULL, PRIMARY KEY (ItemID, Channel, Alert))";

// SQLite returns a null pointer for a NULL value, from which a std::string must not be built.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// Runs a statement that returns no rows, its texts bound after `itemId`.
bool Change(sqlite3* db, const char* sql, std::int64_t itemId,
            std::initializer_list<const std::string*> texts) {
    sqlite3_stmt* statement = nullptr;
    if (db == nullptr || sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_bind_int64(statement, 1, itemId);
    // The id holds parameter 1, so the texts start at 2 and must be listed in the order of the
    // placeholders in `sql`.
    int column = 2;
    for (const std::string* text : texts) {
        sqlite3_bind_text(statement, column++, text->c_str(), -1, SQLITE_TRANSIENT);
    }
    // SQLITE_DONE says that the statement ran, not that a row changed. The result is taken before
    // finalize destroys the statement.
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

}  // namespace

// Closing a null handle is a no-op, so an object that was never opened needs no test. No lock is
// taken here: the workers must be done with the object first.
SentAlertTbl::~SentAlertTbl() {
    sqlite3_close(m_db);
}

bool SentAlertTbl::Open(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    // Without SQLITE_OPEN_CREATE a missing file is an error and no empty database appears in its
    // place.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed. The
        // null then makes the later calls return early.
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    // Set before the tables are created, so that this first write waits for a lock too.
    sqlite3_busy_timeout(m_db, BusyMilliseconds);
    return sqlite3_exec(m_db, CreateTable, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A failure to prepare and a table without rows both give an empty list; the caller can't tell
// them apart.
std::vector<SentAlertTbl::Row> SentAlertTbl::ReadAll() {
    const std::lock_guard lock(m_mutex);
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    if (m_db == nullptr ||
        sqlite3_prepare_v2(m_db, "SELECT ItemID, Channel, Alert, SentAt FROM SentAlert", -1,
                           &statement, nullptr) != SQLITE_OK) {
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(statement, 0), ColumnText(statement, 1),
                        ColumnText(statement, 2), sqlite3_column_int64(statement, 3)});
    }
    sqlite3_finalize(statement);
    return rows;
}

// The first row for a key stays. Adding the same alert with sentAt 100 and then 200 keeps 100, and
// both calls return true.
bool SentAlertTbl::Add(const Row& row) {
    const std::lock_guard lock(m_mutex);
    sqlite3_stmt* statement = nullptr;
    if (m_db == nullptr ||
        sqlite3_prepare_v2(m_db,
                           "INSERT OR IGNORE INTO SentAlert (ItemID, Channel, Alert, SentAt) "
                           "VALUES (?, ?, ?, ?)",
                           -1, &statement, nullptr) != SQLITE_OK) {
        return false;
    }
    sqlite3_bind_int64(statement, 1, row.itemId);
    sqlite3_bind_text(statement, 2, row.channel.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 3, row.alert.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 4, row.sentAt);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return done;
}

std::vector<SentAlertTbl::HeldRow> SentAlertTbl::ReadHeld() {
    const std::lock_guard lock(m_mutex);
    std::vector<HeldRow> rows;
    sqlite3_stmt* statement = nullptr;
    if (m_db == nullptr ||
        sqlite3_prepare_v2(m_db, "SELECT ItemID, Channel, Alert, Text FROM HeldAlert", -1,
                           &statement, nullptr) != SQLITE_OK) {
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(statement, 0), ColumnText(statement, 1),
                        ColumnText(statement, 2), ColumnText(statement, 3)});
    }
    sqlite3_finalize(statement);
    return rows;
}

// Holding text "B" under a key that has "A" leaves one row with "B".
bool SentAlertTbl::AddHeld(const HeldRow& row) {
    const std::lock_guard lock(m_mutex);
    return Change(m_db,
                  "INSERT OR REPLACE INTO HeldAlert (ItemID, Channel, Alert, Text) "
                  "VALUES (?, ?, ?, ?)",
                  row.itemId, {&row.channel, &row.alert, &row.text});
}

// Returns true as well when no such row was held, since a DELETE that matches nothing still
// completes.
bool SentAlertTbl::RemoveHeld(std::int64_t itemId, const std::string& channel,
                              const std::string& alert) {
    const std::lock_guard lock(m_mutex);
    return Change(m_db, "DELETE FROM HeldAlert WHERE ItemID = ? AND Channel = ? AND Alert = ?",
                  itemId, {&channel, &alert});
}

}  // namespace gavelon
