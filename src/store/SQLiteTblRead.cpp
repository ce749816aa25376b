/*
 * Turns a query into a list of ROWIDs and loads rows from it, by position, into the bound members.
 * Requery counts the matches, lists their ROWIDs and moves to the first; MoveTo then takes rows
 * from a block that ReadAhead fetches in one transaction. ReadRow copies a result row into an
 * image and ApplyRow copies that image into the members. Positions are 1-based while the list and
 * the block are 0-based. Requery must run before MoveTo, since it creates the list and makes sure
 * the columns are mapped.
 */
#include <sqlite3.h>

#include <algorithm>

#include "store/SQLiteTbl.h"
#include "store/Statement.h"

namespace gavelon {

namespace {

constexpr std::size_t RowIdHeadroom = 5000;

// Each statement outside a transaction takes and drops the file lock, which costs more than
// reading the row; a block of rows shares one lock instead.
constexpr int ReadAheadRows = 256;

}  // namespace

// Both the count and the ROWID query use this clause, so they select by the same condition.
std::string SQLiteTbl::WhereFilter() const {
    return m_strFilter.empty() ? std::string() : " WHERE " + m_strFilter;
}

// A failed query gives nullopt, which Requery must tell apart from a count of 0.
std::optional<int> SQLiteTbl::CountRows() {
    Statement statement(m_db, "SELECT COUNT (*) FROM " + Bracketed(GetTableName()) + WhereFilter());
    if (statement.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int(statement.Get(), 0);
}

std::optional<std::int64_t> SQLiteTbl::HighestKeyGiven() {
    if (!IsOpen()) {
        return std::nullopt;
    }
    // SQLite adds a table's row here at its first insert and keeps the number when rows go: after
    // keys 1 to 7 and the deletion of 7, the answer is still 7.
    Statement statement(m_db, "SELECT seq FROM sqlite_sequence WHERE name = ?");
    if (!statement) {
        return std::nullopt;  // no table has ever given a key
    }
    const std::string table = GetTableName();
    if (sqlite3_bind_text(statement.Get(), 1, table.c_str(), static_cast<int>(table.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK ||
        statement.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement.Get(), 0);
}

bool SQLiteTbl::Requery() {
    if (!IsOpen()) {
        return false;
    }
    m_nFailureCode = SQLITE_OK;
    if (!m_bColumnsMapped && !CheckSchema()) {
        return false;
    }
    ForgetReadAhead();
    const std::optional<int> count = CountRows();
    // Reset before the count is tested, so a failed count leaves an empty list and IsEOF true, not
    // the previous query's rows.
    m_nRowCount = 0;
    m_nPosition = 1;
    m_pRowIds.emplace();
    if (!count) {
        return false;
    }
    m_pRowIds->reserve(static_cast<std::size_t>(*count) + RowIdHeadroom);
    // An empty result is a success and leaves the bound members untouched; IsEOF tells the caller.
    if (*count == 0) {
        return true;
    }
    Statement statement(m_db, "SELECT ROWID FROM " + Bracketed(GetTableName()) + WhereFilter());
    int result = statement.Step();
    // Another connection may write between the count and this query. With a count of 3 and a
    // fourth row added since, the loop stops at 3 with SQLITE_ROW still pending, which the test
    // below accepts. With one row deleted, the list holds 2 and m_nRowCount follows it.
    while (result == SQLITE_ROW && m_pRowIds->size() < static_cast<std::size_t>(*count)) {
        m_pRowIds->push_back(sqlite3_column_int64(statement.Get(), 0));
        result = statement.Step();
    }
    m_nRowCount = static_cast<int>(m_pRowIds->size());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        return false;
    }
    MoveTo(1);
    return true;
}

// Refused while a row is being added or edited, because loading another would overwrite the values
// that Update has yet to write. On an empty list it succeeds without changing the position.
bool SQLiteTbl::MoveTo(int position) {
    if (!IsOpen() || !m_pRowIds || m_nEditRowId > 0 || m_bAdding || position < 1) {
        return false;
    }
    if (m_nRowCount == 0) {
        return true;
    }
    if (position <= m_nRowCount) {
        const auto offset = static_cast<std::size_t>(position - m_nReadAheadStart);
        // With a block of 256 rows from position 1, position 257 has offset 256 and starts a new
        // block. A position before the block gives a negative difference that wraps when cast, so
        // it is tested by itself. A dropped block has size 0 and is read again.
        if (position < m_nReadAheadStart || offset >= m_readAhead.size()) {
            ReadAhead(position);
        }
        ApplyRow(m_readAhead[static_cast<std::size_t>(position - m_nReadAheadStart)]);
    }
    m_nPosition = position;
    return true;
}

void SQLiteTbl::MoveNext() {
    // Stops one past the end: with 3 rows the position goes from 3 to 4, IsEOF turns true, and
    // further calls change nothing.
    if (IsOpen() && m_nPosition <= m_nRowCount) {
        MoveTo(m_nPosition + 1);
    }
}

// Reads the rows of the list from `position` on by ROWID. A row that no longer exists, or
// cannot be read, gets no image and so reads as cleared members.
void SQLiteTbl::ReadAhead(int position) {
    ForgetReadAhead();
    m_nReadAheadStart = position;
    // Of 1000 rows, position 300 reads up to 555, while position 900 stops at 1000 after 101 rows.
    const int last = std::min(m_nRowCount, position + ReadAheadRows - 1);
    // Inside a transaction the caller started, BEGIN fails and the rows are read in that one.
    const bool ownTransaction = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    {
        // The inner block destroys the statement before the transaction is committed.
        Statement statement(m_db,
                            "SELECT * FROM " + Bracketed(GetTableName()) + " WHERE ROWID = ?");
        for (int next = position; next <= last; ++next) {
            std::optional<RowImage> image;
            const std::int64_t rowId = (*m_pRowIds)[static_cast<std::size_t>(next - 1)];
            if (statement && sqlite3_bind_int64(statement.Get(), 1, rowId) == SQLITE_OK &&
                statement.Step() == SQLITE_ROW) {
                image = ReadRow(statement.Get());
            }
            // A missing row still takes its place, so that an image's index plus m_nReadAheadStart
            // remains its position.
            m_readAhead.push_back(std::move(image));
            if (statement) {
                // SQLite refuses to bind a new value to a statement that has been stepped and not
                // reset.
                sqlite3_reset(statement.Get());
            }
        }
    }
    // A read lock left behind would keep the other connection from writing.
    if (ownTransaction && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A failed COMMIT can leave the transaction open, and with it the lock.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// The member's type, not the stored value's, picks the alternative, and ApplyRow relies on that
// match. Fields without a value stay monostate.
SQLiteTbl::RowImage SQLiteTbl::ReadRow(sqlite3_stmt* row) const {
    RowImage image(m_pFields.size());
    for (std::size_t i = 0; i < m_pFields.size(); ++i) {
        const SQLiteField& field = m_pFields[i];
        const int column = field.m_nColumn;
        // The index is tested before SQLite is asked, as a field without a column has -1.
        if (!field.IsDefined() || column < 0 || sqlite3_column_type(row, column) == SQLITE_NULL) {
            continue;
        }
        if (std::holds_alternative<std::string*>(field.m_pMember)) {
            // The text is fetched before its length, since fetching may convert the value and
            // change the byte count. Using the length keeps text with a zero byte whole.
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
            if (bytes != nullptr) {
                image[i] =
                    std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
            }
        } else if (std::holds_alternative<int*>(field.m_pMember)) {
            image[i] = sqlite3_column_int(row, column);
        } else if (std::holds_alternative<std::int64_t*>(field.m_pMember)) {
            image[i] = static_cast<std::int64_t>(sqlite3_column_int64(row, column));
        } else if (std::holds_alternative<double*>(field.m_pMember)) {
            image[i] = sqlite3_column_double(row, column);
        } else if (std::holds_alternative<ByteBuffer*>(field.m_pMember)) {
            const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(row, column));
            const int length = sqlite3_column_bytes(row, column);
            // SQLite returns null for an empty blob; the field then gets no value, which ends as
            // the same empty buffer.
            if (blob != nullptr && length > 0) {
                image[i] = ByteBuffer(blob, blob + length);
            }
        }
    }
    return image;
}

void SQLiteTbl::ApplyRow(const std::optional<RowImage>& image) {
    // Clearing first keeps the previous row's values out of fields that have none here, and makes
    // a vanished row read as empty.
    ClearFields();
    if (!image) {
        return;
    }
    for (std::size_t i = 0; i < m_pFields.size(); ++i) {
        const auto& member = m_pFields[i].m_pMember;
        const FieldValue& value = (*image)[i];
        // std::get throws if the member's type differs from the value's, so a new type must be
        // added to ReadRow and here alike.
        if (const auto* text = std::get_if<std::string>(&value)) {
            *std::get<std::string*>(member) = *text;
        } else if (const auto* integer = std::get_if<int>(&value)) {
            *std::get<int*>(member) = *integer;
        } else if (const auto* wide = std::get_if<std::int64_t>(&value)) {
            *std::get<std::int64_t*>(member) = *wide;
        } else if (const auto* real = std::get_if<double>(&value)) {
            *std::get<double*>(member) = *real;
        } else if (const auto* bytes = std::get_if<ByteBuffer>(&value)) {
            *std::get<ByteBuffer*>(member) = *bytes;
        }
    }
}

// Writes through the pointers into the derived object; undefined fields match no branch.
void SQLiteTbl::ClearFields() {
    for (const SQLiteField& field : m_pFields) {
        if (auto* text = std::get_if<std::string*>(&field.m_pMember)) {
            (*text)->clear();
        } else if (auto* integer = std::get_if<int*>(&field.m_pMember)) {
            **integer = 0;
        } else if (auto* wide = std::get_if<std::int64_t*>(&field.m_pMember)) {
            **wide = 0;
        } else if (auto* real = std::get_if<double*>(&field.m_pMember)) {
            **real = 0.0;
        } else if (auto* buffer = std::get_if<ByteBuffer*>(&field.m_pMember)) {
            (*buffer)->clear();
        }
    }
}

// False before the first query, on an empty list and past the end. It checks the list alone, not
// whether the row still exists in the file.
bool SQLiteTbl::HasCurrentRow() const {
    return m_pRowIds && m_nRowCount > 0 && m_nPosition >= 1 && m_nPosition <= m_nRowCount;
}

}  // namespace gavelon
