/*
 * Binds members of a derived object to the columns of one SQLite table and manages the connection
 * from opening to closing. SetField fills m_pFields, opening records the path and the file's
 * identity, and the first query goes through CheckSchema, which matches fields to stored columns
 * by name and appends missing ones. Row reading depends on the m_nColumn indexes found there, so
 * closing drops m_bColumnsMapped. Execute follows a moved file first, so m_db may be another
 * handle after it.
 */
#include "store/SQLiteTbl.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "store/Statement.h"

namespace gavelon {

namespace {

constexpr std::size_t MaxFieldNameLength = 99;

// SQLite compares identifiers without regard to the case of A to Z, so a stored column
// "itemname" is the column ItemName for every statement; the mapping must agree.
bool SameIdentifier(std::string_view a, std::string_view b) {
    // Bytes outside A to Z pass unchanged, so accented UTF-8 letters must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    // The sizes are compared first because std::equal gets no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Each type begins with a space because CreateTable appends it straight to the bracketed name, as
// in "[Id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT".
const char* DeclaredType(SQLiteFieldType type) {
    switch (type) {
        case FieldText:
            return " TEXT";
        case FieldInteger:
            return " INTEGER";
        case FieldDouble:
            return " DOUBLE";
        case FieldLongBinary:
            return " LongBinary";
        case FieldKey:
            return " INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT";
    }
    return "";
}

// Reading goes by the member's C++ type and the schema code by m_nType, so a pair that disagrees
// is kept out here. Integer and key fields take either integer width.
bool MemberSuits(SQLiteFieldType type, const SQLiteField& field) {
    switch (type) {
        case FieldText:
            return std::holds_alternative<std::string*>(field.m_pMember);
        case FieldInteger:
            return std::holds_alternative<int*>(field.m_pMember) ||
                   std::holds_alternative<std::int64_t*>(field.m_pMember);
        case FieldKey:
            return std::holds_alternative<int*>(field.m_pMember) ||
                   std::holds_alternative<std::int64_t*>(field.m_pMember);
        case FieldDouble:
            return std::holds_alternative<double*>(field.m_pMember);
        case FieldLongBinary:
            return std::holds_alternative<ByteBuffer*>(field.m_pMember);
    }
    return false;
}

}  // namespace

// The derived object is already gone here, so Close and what it calls must not use the pure
// virtual GetTableName or GetFieldCount, nor the bound members.
SQLiteTbl::~SQLiteTbl() {
    Close();
}

void SQLiteTbl::DefineField(int index, std::string_view name, SQLiteFieldType type,
                            std::string* member) {
    SetField(index, name, type, member);
}

void SQLiteTbl::DefineField(int index, std::string_view name, SQLiteFieldType type, int* member) {
    SetField(index, name, type, member);
}

void SQLiteTbl::DefineField(int index, std::string_view name, SQLiteFieldType type,
                            std::int64_t* member) {
    SetField(index, name, type, member);
}

void SQLiteTbl::DefineField(int index, std::string_view name, SQLiteFieldType type,
                            double* member) {
    SetField(index, name, type, member);
}

void SQLiteTbl::DefineField(int index, std::string_view name, SQLiteFieldType type,
                            ByteBuffer* member) {
    SetField(index, name, type, member);
}

// The first call sizes the list from GetFieldCount, which works in a derived constructor because
// its own override is already in force there. A refused definition leaves its slot as it was, and
// later code skips undefined slots.
void SQLiteTbl::SetField(int index, std::string_view name, SQLiteFieldType type, Member member) {
    if (m_pFields.empty() && GetFieldCount() > 0) {
        m_pFields.resize(static_cast<std::size_t>(GetFieldCount()));
    }
    // Names are written between brackets, which cannot hold a ']'.
    if (index < 0 || index >= GetFieldCount() || name.empty() || name.size() > MaxFieldNameLength ||
        name.find(']') != std::string_view::npos || member.valueless_by_exception() ||
        std::holds_alternative<std::monostate>(member)) {
        return;
    }
    SQLiteField candidate;
    candidate.m_nType = type;
    candidate.m_pMember = member;
    candidate.m_szName = std::string(name);
    if (MemberSuits(type, candidate)) {
        m_pFields[static_cast<std::size_t>(index)] = std::move(candidate);
    }
}

std::string SQLiteTbl::Bracketed(std::string_view name) const {
    return "[" + std::string(name) + "]";
}

// Refuses a second open, which would otherwise lose the first handle. When SQLite cannot open the
// path, the object stays closed.
bool SQLiteTbl::OpenConnection(const std::string& path, int flags) {
    if (m_bOpen || m_db != nullptr) {
        return false;
    }
    m_db = OpenDatabaseHandle(path, flags);
    if (m_db == nullptr) {
        return false;
    }
    m_strPath = path;
    // Taken after the open, because with SQLITE_OPEN_CREATE the file may not have existed before.
    SetOpenedFile(IdentityAt(path));
    // Must precede the Execute below, which gives up while IsOpen is false.
    m_bOpen = true;
    // Takes effect only in a file without tables: new files give back the space of deleted
    // rows by themselves.
    Execute("PRAGMA auto_vacuum=1");
    return true;
}

bool SQLiteTbl::Open(const std::string& path) {
    return OpenConnection(path, SQLITE_OPEN_READWRITE);
}

bool SQLiteTbl::OpenAndQuery(const std::string& path) {
    // The qualified call bypasses virtual dispatch: a derived Open that calls this method would
    // otherwise call itself without end.
    if (SQLiteTbl::Open(path) && Requery()) {
        return true;
    }
    Close();
    return false;
}

// When the table cannot be queried, the connection stays open until Close or the destructor ends
// it.
bool SQLiteTbl::Create(const std::string& path) {
    if (!OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        return false;
    }
    return CreateTable() && Requery();
}

// Calling it again does nothing. The filter and the row list stay, but the methods that read rows
// test IsOpen first.
void SQLiteTbl::Close() {
    if (!m_bOpen && m_db == nullptr) {
        return;
    }
    ForgetReadAhead();
    if (m_bOpen) {
        // Needs the live handle, the path and the recorded identity, so it runs before the handle
        // is closed and the identity released.
        PutBackAtEmptyPath();
    }
    sqlite3_close(m_db);
    m_db = nullptr;
    m_bOpen = false;
    m_bColumnsMapped = false;
    m_bStandIn = false;
    SetOpenedFile(std::nullopt);
}

// Takes a single step, so a statement that returns rows counts as finished at its first row.
bool SQLiteTbl::Execute(const std::string& sql) {
    if (!IsOpen()) {
        return false;
    }
    ForgetReadAhead();
    // May replace m_db, so the statement must be prepared after it.
    FollowMovedFile();
    Statement statement(m_db, sql);
    const int result = statement.Step();
    return result == SQLITE_ROW || result == SQLITE_DONE;
}

// The statement's own outcome is not needed: a table that already exists fails here and is
// then queried like any other.
bool SQLiteTbl::CreateTable() {
    if (!IsOpen() || m_pFields.empty()) {
        return false;
    }
    std::string sql = "CREATE TABLE " + Bracketed(GetTableName()) + " (";
    // A blank before the first column and a comma before later ones give "( [Id] INTEGER NOT NULL
    // PRIMARY KEY AUTOINCREMENT,[Name] TEXT)", even when undefined slots are skipped.
    char separator = ' ';
    for (const SQLiteField& field : m_pFields) {
        if (!field.IsDefined()) {
            continue;
        }
        sql += separator;
        sql += Bracketed(field.m_szName) + DeclaredType(field.m_nType);
        separator = ',';
    }
    sql += ")";
    Execute(sql);
    return true;
}

// Learns where each field's column is in SELECT *; false when the table cannot be read.
bool SQLiteTbl::MapColumns() {
    // Prepared but not stepped: names and count come from the compiled statement, so an empty
    // table maps as well as a full one.
    const Statement probe(m_db, "SELECT * FROM " + Bracketed(GetTableName()));
    if (!probe) {
        return false;
    }
    // The search below takes only fields still at -1, so indexes left from an earlier mapping
    // would block the new one.
    for (SQLiteField& field : m_pFields) {
        field.m_nColumn = -1;
    }
    const int columns = sqlite3_column_count(probe.Get());
    for (int column = 0; column < columns; ++column) {
        const char* name = sqlite3_column_name(probe.Get(), column);
        const auto field = std::find_if(m_pFields.begin(), m_pFields.end(), [&](const auto& f) {
            return f.IsDefined() && f.m_nColumn < 0 && name != nullptr &&
                   SameIdentifier(f.m_szName, name);
        });
        // A stored column without a field is passed over. With stored columns [Extra] and [name],
        // a field Name gets index 1.
        if (field != m_pFields.end()) {
            field->m_nColumn = column;
        }
    }
    return true;
}

// Older files lack columns that later versions added; they are appended and filled with the
// empty value so that no row reads NULL.
void SQLiteTbl::AddColumn(const SQLiteField& field) {
    const std::string table = Bracketed(GetTableName());
    const std::string column = Bracketed(field.m_szName);
    const std::string add = "ALTER TABLE " + table + " ADD COLUMN " + column;
    const std::string fill = "UPDATE " + table + " SET " + column + " = ";
    switch (field.m_nType) {
        case FieldText:
            // The fill has no WHERE and touches every row, so it runs only after the column was
            // really added; otherwise it could wipe values already there.
            if (Execute(add + " TEXT")) {
                Execute(fill + "''");
            }
            break;
        case FieldInteger:
            if (Execute(add + " INTEGER")) {
                Execute(fill + "0");
            }
            break;
        case FieldDouble:
            if (Execute(add + " Double")) {
                Execute(fill + "0.0");
            }
            break;
        case FieldLongBinary:
            // Left as NULL: ReadRow skips NULL, so the bound buffer reads as empty.
            Execute(add + " LongBinary");
            break;
        case FieldKey:
            // A key cannot be added to an existing table.
            break;
    }
}

// A missing key column, or one that could not be added, keeps index -1 and its field reads as
// cleared; neither makes the check fail.
bool SQLiteTbl::CheckSchema() {
    if (!IsOpen() || m_pFields.empty() || !MapColumns()) {
        return false;
    }
    bool added = false;
    for (const SQLiteField& field : m_pFields) {
        if (field.IsDefined() && field.m_nColumn < 0 && field.m_nType != FieldKey) {
            AddColumn(field);
            added = true;
        }
    }
    // Added columns are usable at once.
    if (added && !MapColumns()) {
        return false;
    }
    // Lets later queries skip this check until the connection is closed or switched.
    m_bColumnsMapped = true;
    return true;
}

}  // namespace gavelon
