/*
 * Carries single-row and grouped writes from a table object's bound members to SQLite. AddNew or
 * Edit opens a pending state, the caller then changes the members, and Update turns them into an
 * INSERT or UPDATE and closes the state. Edit, Delete and InTransaction refuse to start while a
 * write is pending. Failures on the way are kept in m_nFailureCode, which the LastFailure methods
 * reduce to a primary SQLite code and sort into kinds.
 */
#include <sqlite3.h>

#include "store/SQLiteTbl.h"
#include "store/Statement.h"

namespace gavelon {

namespace {

// Counted in row ids, not bytes: the spare room AppendRowId adds at a time.
constexpr std::size_t RowIdGrowth = 5000;

// Binds a field's member; the key takes NULL on insert unless the caller asked for an id.
bool BindField(sqlite3_stmt* statement, int parameter, const SQLiteField& field, bool adding) {
    int result = SQLITE_OK;
    if (const auto* text = std::get_if<std::string*>(&field.m_pMember)) {
        // SQLITE_STATIC: the member outlives the statement, which is finalized in this call.
        result = sqlite3_bind_text(statement, parameter, (*text)->data(),
                                   static_cast<int>((*text)->size()), SQLITE_STATIC);
    } else if (const auto* integer = std::get_if<int*>(&field.m_pMember)) {
        // Only an insert turns a key of 0 or less into NULL; an update binds the number as it
        // stands. An insert with key 0 binds NULL, one with key 7 binds 7.
        if (field.m_nType == FieldKey && adding && **integer <= 0) {
            result = sqlite3_bind_null(statement, parameter);
        } else {
            result = sqlite3_bind_int(statement, parameter, **integer);
        }
    } else if (const auto* wide = std::get_if<std::int64_t*>(&field.m_pMember)) {
        if (field.m_nType == FieldKey && adding && **wide <= 0) {
            result = sqlite3_bind_null(statement, parameter);
        } else {
            result = sqlite3_bind_int64(statement, parameter, **wide);
        }
    } else if (const auto* real = std::get_if<double*>(&field.m_pMember)) {
        result = sqlite3_bind_double(statement, parameter, **real);
    } else if (const auto* buffer = std::get_if<ByteBuffer*>(&field.m_pMember)) {
        // An empty buffer is stored as NULL, whereas an empty string above is bound as empty text.
        result = (*buffer)->empty()
                     ? sqlite3_bind_null(statement, parameter)
                     : sqlite3_bind_blob(statement, parameter, (*buffer)->data(),
                                         static_cast<int>((*buffer)->size()), SQLITE_STATIC);
    }
    return result == SQLITE_OK;
}

// InsertText, UpdateText and the binding loop in Update must all filter by this same test, or the
// placeholders and the bound values drift apart. With columns 0, -1 and 2 the SQL holds two
// placeholders, and the third field binds as parameter 2.
bool IsWritable(const SQLiteField& field) {
    return field.IsDefined() && field.m_nColumn >= 0;
}

}  // namespace

void SQLiteTbl::AddNew() {
    if (!IsOpen() || m_pFields.empty() || m_nEditRowId > 0 || m_bAdding) {
        return;
    }
    // Runs before the caller fills the members, so values are to be set after AddNew, not before
    // it.
    ClearFields();
    m_bAdding = true;
}

bool SQLiteTbl::Edit() {
    if (!IsOpen() || m_nEditRowId > 0 || m_bAdding || !HasCurrentRow()) {
        return false;
    }
    // m_nPosition counts from 1, so position 3 reads element 2. Keeping the row id rather than the
    // position lets Update address the row directly; a value above 0 is also what marks an edit as
    // pending.
    m_nEditRowId = (*m_pRowIds)[static_cast<std::size_t>(m_nPosition - 1)];
    return true;
}

// Inserts name their columns: a stored table may hold them in another order, or hold more.
std::string SQLiteTbl::InsertText() const {
    std::string columns;
    std::string values;
    for (const SQLiteField& field : m_pFields) {
        if (!IsWritable(field)) {
            continue;
        }
        columns += (columns.empty() ? "" : ",") + Bracketed(field.m_szName);
        values += values.empty() ? "?" : ",?";
    }
    const std::string table = Bracketed(GetTableName());
    // SQL has no form with an empty column list, so a row without writable fields needs this
    // wording.
    if (columns.empty()) {
        return "INSERT INTO " + table + " DEFAULT VALUES";
    }
    return "INSERT INTO " + table + " (" + columns + ") VALUES(" + values + ")";
}

std::string SQLiteTbl::UpdateText(std::int64_t rowId) const {
    std::string sql = "UPDATE " + Bracketed(GetTableName()) + " SET ";
    // The first assignment follows a space and later ones a comma, giving " Name = ?,Site = ?"
    // apart from the quoting. With no writable field the SET list stays empty, the text fails to
    // prepare and Update returns false.
    char separator = ' ';
    for (const SQLiteField& field : m_pFields) {
        if (!IsWritable(field)) {
            continue;
        }
        sql += separator;
        sql += Bracketed(field.m_szName) + " = ?";
        separator = ',';
    }
    // The id goes in as digits, not as a placeholder, so the parameters number the fields alone,
    // just as in an insert.
    return sql + " WHERE ROWID = " + std::to_string(rowId);
}

bool SQLiteTbl::Update() {
    if (!IsOpen() || m_pFields.empty() || (m_nEditRowId <= 0 && !m_bAdding)) {
        return false;
    }
    // There is no cancel, so the write ends the state even when it fails.
    const bool adding = m_bAdding;
    // Copied because the member is reset before the statement text is built.
    const std::int64_t editRowId = m_nEditRowId;
    m_bAdding = false;
    m_nEditRowId = 0;
    ForgetReadAhead();
    FollowMovedFile();
    // Drops the code of an earlier call, which LastFailureCode would otherwise go on reporting.
    m_nFailureCode = SQLITE_OK;

    Statement statement(m_db, adding ? InsertText() : UpdateText(editRowId));
    if (!statement) {
        NoteFailure();
        return false;
    }
    // SQLite numbers parameters from 1, hence the increment before use; the test on its left keeps
    // skipped fields from using up a number.
    int parameter = 0;
    for (const SQLiteField& field : m_pFields) {
        if (IsWritable(field) && !BindField(statement.Get(), ++parameter, field, adding)) {
            NoteFailure();
            return false;
        }
    }
    if (statement.Step() != SQLITE_DONE) {
        NoteFailure();
        return false;
    }
    // A false from here leaves m_nFailureCode at SQLITE_OK, unlike the failures above.
    if (!adding) {
        // No change means the row was deleted meanwhile: nothing was written.
        return sqlite3_changes(m_db) > 0;
    }
    // The new row becomes the current one: with four ids listed, the fifth is appended and both
    // count and position become 5.
    AppendRowId(sqlite3_last_insert_rowid(m_db));
    m_nPosition = m_nRowCount;
    return true;
}

bool SQLiteTbl::Delete() {
    if (!IsOpen() || m_nEditRowId > 0 || m_bAdding || !HasCurrentRow()) {
        return false;
    }
    const std::int64_t rowId = (*m_pRowIds)[static_cast<std::size_t>(m_nPosition - 1)];
    return Execute("DELETE FROM " + Bracketed(GetTableName()) +
                   " WHERE ROWID = " + std::to_string(rowId));
}

// Deletes all the ids or none. The first failure turns `deleted` false, the remaining ids are then
// neither bound nor stepped, and the false result makes InTransaction roll back. An id that
// matches no row still steps to SQLITE_DONE and counts as deleted.
bool SQLiteTbl::DeleteRowIds(const std::vector<std::int64_t>& rowIds) {
    return InTransaction([&] {
        Statement statement(m_db, "DELETE FROM " + Bracketed(GetTableName()) + " WHERE ROWID = ?");
        bool deleted = static_cast<bool>(statement);
        for (const std::int64_t rowId : rowIds) {
            deleted = deleted && sqlite3_bind_int64(statement.Get(), 1, rowId) == SQLITE_OK &&
                      statement.Step() == SQLITE_DONE;
            if (!deleted) {
                NoteFailure();
            }
            // A stepped statement must be reset before SQLite accepts a new binding; for a
            // statement that never prepared this is a harmless no-op.
            sqlite3_reset(statement.Get());
        }
        return deleted;
    });
}

bool SQLiteTbl::InTransaction(const std::function<bool()>& work) {
    if (!IsOpen() || m_nEditRowId > 0 || m_bAdding) {
        return false;
    }
    ForgetReadAhead();
    FollowMovedFile();
    m_nFailureCode = SQLITE_OK;
    // Autocommit is off while a transaction is open, and SQLite refuses a BEGIN inside another. A
    // savepoint lets the inner work be undone without ending the outer transaction.
    const bool nested = sqlite3_get_autocommit(m_db) == 0;
    // IMMEDIATE takes the write lock at once, so that another program's lock is waited for
    // here rather than failing the first write.
    if (sqlite3_exec(m_db, nested ? "SAVEPOINT work" : "BEGIN IMMEDIATE", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        NoteFailure();
        return false;
    }
    if (!work()) {
        // A code that the work recorded itself is nearer to the cause, so it is kept.
        if (m_nFailureCode == SQLITE_OK) {
            NoteFailure();
        }
    } else if (sqlite3_exec(m_db, nested ? "RELEASE work" : "COMMIT", nullptr, nullptr, nullptr) ==
               SQLITE_OK) {
        return true;
    } else {
        NoteFailure();
    }
    // Reached when the work fails and also when the commit does, since a COMMIT refused as busy
    // leaves the transaction open. ROLLBACK TO undoes the changes but keeps the savepoint, so
    // RELEASE has to follow. The failure is noted before this, because these calls replace the
    // connection's error code.
    sqlite3_exec(m_db, nested ? "ROLLBACK TO work; RELEASE work" : "ROLLBACK", nullptr, nullptr,
                 nullptr);
    return false;
}

// Must run before any further call on the connection overwrites its error code. It never leaves
// SQLITE_OK behind, so a noted failure can't be mistaken for none.
void SQLiteTbl::NoteFailure() {
    m_nFailureCode = m_db != nullptr ? sqlite3_errcode(m_db) : SQLITE_MISUSE;
    if (m_nFailureCode == SQLITE_OK) {
        m_nFailureCode = SQLITE_ERROR;
    }
}

int SQLiteTbl::LastFailureCode() const {
    if (m_nFailureCode != SQLITE_OK) {
        // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE, 2067,
        // becomes 19, SQLITE_CONSTRAINT. The two tests below depend on this.
        return m_nFailureCode & 0xff;
    }
    return m_db != nullptr ? sqlite3_errcode(m_db) & 0xff : SQLITE_OK;
}

bool SQLiteTbl::LastFailureWasLock() const {
    const int code = LastFailureCode();
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// These codes come from the values being written, so repeating the same write would fail again,
// whereas a lock may clear by itself.
bool SQLiteTbl::LastFailureLasts() const {
    const int code = LastFailureCode();
    return code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_TOOBIG;
}

void SQLiteTbl::AppendRowId(std::int64_t rowId) {
    if (!m_pRowIds) {
        m_pRowIds.emplace();
        m_pRowIds->reserve(static_cast<std::size_t>(m_nRowCount) + RowIdGrowth);
    }
    // Grows in fixed steps before push_back would choose its own. At capacity 5000, a size of 4998
    // is left alone and 4999 raises the capacity to 10000.
    if (m_pRowIds->size() + 1 >= m_pRowIds->capacity()) {
        m_pRowIds->reserve(m_pRowIds->capacity() + RowIdGrowth);
    }
    m_pRowIds->push_back(rowId);
    m_nRowCount = static_cast<int>(m_pRowIds->size());
}

}  // namespace gavelon
