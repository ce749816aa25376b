#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "store/MovedFileRecord.h"

struct sqlite3;
struct sqlite3_stmt;

namespace gavelon {

// How a field is declared, added to an older table, read and written. The codes live only in
// memory.
enum SQLiteFieldType : int {
    FieldText = 1,
    FieldInteger = 2,
    FieldDouble = 3,
    FieldLongBinary = 4,
    FieldKey = 5,  // INTEGER PRIMARY KEY AUTOINCREMENT: the row's ROWID
};

using ByteBuffer = std::vector<unsigned char>;

// One column of a table class, bound to a member of the derived object.
struct SQLiteField {
    SQLiteFieldType m_nType = FieldText;
    // Empty until defined. Text members hold UTF-8.
    std::variant<std::monostate, std::string*, int*, std::int64_t*, double*, ByteBuffer*> m_pMember;
    // Index of the column in SELECT * over the stored table; -1 when it has none.
    int m_nColumn = -1;
    std::string m_szName;

    bool IsDefined() const { return !std::holds_alternative<std::monostate>(m_pMember); }
};

// A table over its own SQLite connection. The derived class defines its fields in its
// constructor; the bound members form the current row. Moving loads one row by ROWID into
// them; Update writes them back. Operations report success; no error text is produced.
class SQLiteTbl {
public:
    virtual ~SQLiteTbl();
    SQLiteTbl(const SQLiteTbl&) = delete;
    SQLiteTbl& operator=(const SQLiteTbl&) = delete;

    virtual const char* GetTableName() const = 0;
    virtual int GetFieldCount() const = 0;

    // Opens an existing file; never creates one.
    virtual bool Open(const std::string& path);
    // Opens or creates the file, creates the table when it is missing, then queries.
    bool Create(const std::string& path);
    void Close();
    bool IsOpen() const { return m_bOpen && m_db != nullptr; }

    // An SQL condition without WHERE, built by the caller from a fixed format (TableFilters.h).
    void SetFilter(std::string condition) { m_strFilter = std::move(condition); }
    // Lists the ROWIDs of the matching rows and loads the first one. False when the table is
    // not open, lacks the stored table, or the query fails.
    bool Requery();
    bool IsEOF() const { return m_nRowCount == 0 || m_nPosition > m_nRowCount; }
    // 1-based. Beyond the end sets the position and reads nothing.
    bool MoveTo(int position);
    void MoveNext();
    // Runs one statement; true when SQLite finished it.
    bool Execute(const std::string& sql);

    // Starts a new row with cleared members.
    void AddNew();
    // Starts editing the current row.
    bool Edit();
    // Writes the new or edited row. Ends adding or editing whatever happens; false when the
    // row was not written. An added row becomes current (its key member is not read back);
    // a key member set above 0 before an insert asks for that id.
    bool Update();
    // Deletes the current row; query again afterwards.
    bool Delete();
    // Deletes the rows with these ROWIDs in one transaction: all of them, or none when any
    // delete fails. A row that is already gone counts as deleted. Query again afterwards.
    bool DeleteRowIds(const std::vector<std::int64_t>& rowIds);

    // Runs `work` (writes through this table) in one transaction: all of its writes, or none
    // when it returns false or the commit fails. Query again afterwards. Inside another
    // transaction on this connection, `work` is undone alone and the outer one goes on.
    bool InTransaction(const std::function<bool()>& work);

    // The highest key the table's AUTOINCREMENT ever gave, deleted rows' included; nullopt
    // when the file keeps no such count for the table.
    std::optional<std::int64_t> HighestKeyGiven();

    // The last failed call met another program's lock (held past the wait), not a fault.
    bool LastFailureWasLock() const;
    // The last failed write was refused for what the file holds (a key already taken, a
    // broken constraint, a value it will not keep): trying it again cannot succeed.
    bool LastFailureLasts() const;

    // True once after a write found another program's file at the database's path. The table
    // then goes on with an in-memory copy of the database it opened and never writes to that
    // file; it puts the copy back at the path only when the path is empty again.
    bool TakeReplacedFileNotice();

    // Read-only for callers: rows listed by the last query plus rows inserted since, and the
    // 1-based position in that list.
    int m_nRowCount = 0;
    int m_nPosition = -1;

protected:
    SQLiteTbl() = default;

    // A name of 100 characters or more, or one with a ']', leaves the field undefined, as
    // does a member that does not suit the type.
    void DefineField(int index, std::string_view name, SQLiteFieldType type, std::string* member);
    void DefineField(int index, std::string_view name, SQLiteFieldType type, int* member);
    // Instants in seconds and ids: an INTEGER column of SQLite holds 64 bits.
    void DefineField(int index, std::string_view name, SQLiteFieldType type, std::int64_t* member);
    void DefineField(int index, std::string_view name, SQLiteFieldType type, double* member);
    void DefineField(int index, std::string_view name, SQLiteFieldType type, ByteBuffer* member);

    // Open, then Requery; closes again when either fails. The derived tables' Open.
    bool OpenAndQuery(const std::string& path);

private:
    using Member = decltype(SQLiteField::m_pMember);
    void SetField(int index, std::string_view name, SQLiteFieldType type, Member member);
    bool OpenConnection(const std::string& path, int flags);
    // The open file was deleted, renamed or replaced since it was opened. SQLite then refuses
    // every write, and its rows would go with the connection.
    bool HasMoved() const;
    // Writes the open database to its empty path; the copy's identity, or nothing.
    std::optional<FileIdentity> PutBack();
    // At closing: the open database goes back to its path when the path is empty.
    void PutBackAtEmptyPath();
    // Before a write: puts a moved file back and goes on in it, or goes on in memory when
    // another file has taken the path.
    void FollowMovedFile();
    void UseStandIn();
    // Holds `identity` in the record of moved files, in place of the file held before.
    void SetOpenedFile(std::optional<FileIdentity> identity);
    // Goes on with `db`; false (and nothing changes) when it is null.
    bool SwitchTo(sqlite3* db, std::optional<FileIdentity> identity);
    bool CreateTable();
    bool CheckSchema();
    bool MapColumns();
    void AddColumn(const SQLiteField& field);
    std::string WhereFilter() const;
    std::optional<int> CountRows();
    // One row's values in field order; no image when the row no longer exists.
    using FieldValue =
        std::variant<std::monostate, int, std::int64_t, double, std::string, ByteBuffer>;
    using RowImage = std::vector<FieldValue>;
    void ReadAhead(int position);
    RowImage ReadRow(sqlite3_stmt* row) const;
    void ApplyRow(const std::optional<RowImage>& image);
    void ForgetReadAhead() { m_readAhead.clear(); }
    void ClearFields();
    void AppendRowId(std::int64_t rowId);
    std::string InsertText() const;
    std::string UpdateText(std::int64_t rowId) const;
    std::string Bracketed(std::string_view name) const;
    bool HasCurrentRow() const;
    // Keeps the connection's error code: a rollback after a failed write would clear it.
    void NoteFailure();
    int LastFailureCode() const;

    sqlite3* m_db = nullptr;
    std::string m_strPath;
    // The file the connection works on, or the moved one its in-memory stand-in copies.
    std::optional<FileIdentity> m_openedFile;
    bool m_bStandIn = false;
    bool m_bReplacedFileNotice = false;
    std::vector<SQLiteField> m_pFields;
    bool m_bOpen = false;
    std::string m_strFilter;
    bool m_bColumnsMapped = false;
    // Sized for the query's rows plus 5000 so that inserts rarely reallocate.
    std::optional<std::vector<std::int64_t>> m_pRowIds;
    std::int64_t m_nEditRowId = 0;
    bool m_bAdding = false;
    // The code of the last failed write or query; SQLITE_OK (0) when the last one succeeded.
    int m_nFailureCode = 0;
    // Rows of the list from position m_nReadAheadStart on, read in one short transaction.
    // Every write through this object drops them.
    int m_nReadAheadStart = 0;
    std::vector<std::optional<RowImage>> m_readAhead;
};

}  // namespace gavelon
