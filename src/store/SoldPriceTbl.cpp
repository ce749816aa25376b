/*
 * Stores the answer of a search and its listings in two tables that share one key. Put writes both
 * inside a transaction, and Find reads the answer first and then its listings in their saved
 * order. Both hold m_mutex throughout; the helpers take the connection as an argument and do no
 * locking themselves. Open has to come first, as without a connection Find returns nothing and Put
 * returns false.
 */
#include "store/SoldPriceTbl.h"

#include <sqlite3.h>

#include "base/Utf8.h"
#include "store/Statement.h"

namespace gavelon {
namespace {

// The main connection may be writing: wait for it rather than lose an answer.
constexpr int BusyMilliseconds = 5000;

// Position is part of the second key because one search has many listings; it also records their
// order.
constexpr const char* CreateTables =
    "CREATE TABLE IF NOT EXISTS SoldPrices (Site INTEGER NOT NULL, Words TEXT NOT NULL, "
    "AuctionsOnly INTEGER NOT NULL, Figures TEXT NOT NULL, ReadAt INTEGER NOT NULL, "
    "PRIMARY KEY (Site, Words, AuctionsOnly));"
    "CREATE TABLE IF NOT EXISTS SoldListings (Site INTEGER NOT NULL, Words TEXT NOT NULL, "
    "AuctionsOnly INTEGER NOT NULL, Position INTEGER NOT NULL, ItemNumber TEXT NOT NULL, "
    "Title TEXT NOT NULL, Price REAL NOT NULL, Currency TEXT NOT NULL, Shipping REAL NOT NULL, "
    "Bids INTEGER NOT NULL, EndYear INTEGER NOT NULL, EndMonth INTEGER NOT NULL, "
    "EndDay INTEGER NOT NULL, Sold INTEGER NOT NULL, "
    "PRIMARY KEY (Site, Words, AuctionsOnly, Position))";

// The leading space lets it be appended straight to a statement. Its three placeholders must stay
// in the order in which BindKey fills them.
constexpr const char* KeyMatches = " WHERE Site = ? AND Words = ? AND AuctionsOnly = ?";

// Takes parameters 1 to 3, so a statement using it must name the key columns first, and its own
// values start at 4.
void BindKey(sqlite3_stmt* statement, const SoldPriceTbl::Key& key) {
    sqlite3_bind_int(statement, 1, key.site);
    sqlite3_bind_text(statement, 2, key.words.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 3, key.auctionsOnly ? 1 : 0);
}

void BindText(sqlite3_stmt* statement, int column, const std::wstring& text) {
    // The UTF-8 string is a temporary that dies at the end of this line, so SQLITE_TRANSIENT is
    // needed to make SQLite copy it.
    sqlite3_bind_text(statement, column, ToUtf8(text).c_str(), -1, SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// Returns an empty list both when the key has no listings and when the query can't be prepared.
std::vector<SoldListing> ReadListings(sqlite3* db, const SoldPriceTbl::Key& key) {
    std::vector<SoldListing> listings;
    Statement select(db, std::string("SELECT ItemNumber, Title, Price, Currency, Shipping, Bids, "
                                     "EndYear, EndMonth, EndDay, Sold FROM SoldListings") +
                             KeyMatches + " ORDER BY Position");
    if (!select) {
        return listings;
    }
    BindKey(select.Get(), key);
    // The column numbers below count from 0 in the order of the SELECT list, so the two must be
    // changed together.
    while (select.Step() == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        listings.push_back({
            .ItemNumber = FromUtf8(ColumnText(row, 0)),
            .Title = FromUtf8(ColumnText(row, 1)),
            .Price = sqlite3_column_double(row, 2),
            .Currency = FromUtf8(ColumnText(row, 3)),
            .Shipping = sqlite3_column_double(row, 4),
            .Bids = sqlite3_column_int(row, 5),
            .EndedOn = {sqlite3_column_int(row, 6), sqlite3_column_int(row, 7),
                        sqlite3_column_int(row, 8)},
            .Sold = sqlite3_column_int(row, 9) != 0,
        });
    }
    return listings;
}

// Has to run inside the transaction that Put opens: the old listings are deleted first, and only a
// rollback brings them back if an insert fails.
bool WriteListings(sqlite3* db, const SoldPriceTbl::Key& key,
                   const std::vector<SoldListing>& listings) {
    // Overwriting by position would not be enough. If five listings give way to three, positions 3
    // and 4 of the old answer would remain.
    Statement remove(db, std::string("DELETE FROM SoldListings") + KeyMatches);
    if (!remove) {
        return false;
    }
    BindKey(remove.Get(), key);
    if (remove.Step() != SQLITE_DONE) {
        return false;
    }
    Statement insert(db,
                     "INSERT INTO SoldListings (Site, Words, AuctionsOnly, Position, "
                     "ItemNumber, Title, Price, Currency, Shipping, Bids, EndYear, EndMonth, "
                     "EndDay, Sold) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!insert) {
        return false;
    }
    int position = 0;
    for (const SoldListing& listing : listings) {
        sqlite3_stmt* row = insert.Get();
        // The statement is reused for each listing, and SQLite rejects bindings on one that has
        // been stepped but not reset. On the first pass the reset does nothing.
        sqlite3_reset(row);
        BindKey(row, key);
        // Numbers the listings from 0 in vector order, which ReadListings restores by sorting on
        // Position.
        sqlite3_bind_int(row, 4, position++);
        BindText(row, 5, listing.ItemNumber);
        BindText(row, 6, listing.Title);
        sqlite3_bind_double(row, 7, listing.Price);
        BindText(row, 8, listing.Currency);
        sqlite3_bind_double(row, 9, listing.Shipping);
        sqlite3_bind_int(row, 10, listing.Bids);
        sqlite3_bind_int(row, 11, listing.EndedOn.Year);
        sqlite3_bind_int(row, 12, listing.EndedOn.Month);
        sqlite3_bind_int(row, 13, listing.EndedOn.Day);
        sqlite3_bind_int(row, 14, listing.Sold ? 1 : 0);
        if (sqlite3_step(row) != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

}  // namespace

SoldPriceTbl::~SoldPriceTbl() {
    sqlite3_close(m_db);
}

bool SoldPriceTbl::Open(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    // Opens an existing file only: no create flag is given, so a wrong path fails.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle to release; the null pointer then marks the
        // object as unopened.
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_db, BusyMilliseconds);
    return sqlite3_exec(m_db, CreateTables, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::optional<SoldPriceTbl::Row> SoldPriceTbl::Find(const Key& key) {
    const std::lock_guard lock(m_mutex);
    // Statement accepts a null connection and stays empty, so the test below also covers an object
    // that was never opened.
    Statement select(m_db, std::string("SELECT Figures, ReadAt FROM SoldPrices") + KeyMatches);
    if (!select) {
        return std::nullopt;
    }
    BindKey(select.Get(), key);
    // An error while stepping is treated like a key that isn't stored.
    if (select.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    // An answer without stored listings is still returned, with an empty vector.
    return Row{ColumnText(select.Get(), 0), sqlite3_column_int64(select.Get(), 1),
               ReadListings(m_db, key)};
}

bool SoldPriceTbl::Put(const Key& key, const Row& row) {
    const std::lock_guard lock(m_mutex);
    // IMMEDIATE takes the write lock here, so waiting for another writer happens before anything
    // has been changed.
    if (m_db == nullptr ||
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    bool done = false;
    {
        // The inner block finalizes this statement before the transaction is ended below.
        Statement insert(m_db,
                         "INSERT OR REPLACE INTO SoldPrices (Site, Words, AuctionsOnly, "
                         "Figures, ReadAt) VALUES (?, ?, ?, ?, ?)");
        if (insert) {
            BindKey(insert.Get(), key);
            sqlite3_bind_text(insert.Get(), 4, row.figures.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert.Get(), 5, row.readAt);
            // The listings are touched only once the answer row is in; either failure leaves
            // `done` false and leads to the rollback.
            done =
                sqlite3_step(insert.Get()) == SQLITE_DONE && WriteListings(m_db, key, row.listings);
        }
    }
    sqlite3_exec(m_db, done ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return done;
}

}  // namespace gavelon
