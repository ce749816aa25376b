/*
 * Drives a small five-column table through its whole life: create, insert, query, move, edit,
 * delete and fail. Values travel through the table's own members: a test sets them between AddNew
 * or Edit and Update, and reads them after Requery or a move. What reached the disk is checked
 * apart from that, by QueryRows, which opens the file itself. The fixtures build on one another:
 * the base one makes an empty file with the table open on it, and the later ones add a competing
 * connection or test parameters. Tests that move must call Requery after their first inserts.
 */
#include "store/SQLiteTbl.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "StoreTestSupport.h"

namespace gavelon {
namespace {

using test::QueryRows;
using test::TempFolder;

// One field of every type.
class SampleTbl : public SQLiteTbl {
public:
    // Each field is tied to the address of a member, so the object must stay where it is. Another
    // nameColumn changes only the column's name; the member behind it is still Name.
    explicit SampleTbl(const std::string& nameColumn = "Name") {
        DefineField(0, "Id", FieldKey, &Id);
        DefineField(1, nameColumn, FieldText, &Name);
        DefineField(2, "Count", FieldInteger, &Count);
        DefineField(3, "Price", FieldDouble, &Price);
        DefineField(4, "Photo", FieldLongBinary, &Photo);
    }
    const char* GetTableName() const override { return "Sample"; }
    // Matches the five DefineField calls and stays 5 even when one of them is refused, as
    // FieldNameTest provokes.
    int GetFieldCount() const override { return 5; }

    int Id = 0;
    std::string Name;
    int Count = 0;
    double Price = 0.0;
    ByteBuffer Photo;
};

class SQLiteTblTest : public testing::Test {
protected:
    // The table stays open on the new file for the whole test; a failed ASSERT here keeps the test
    // body from running.
    void SetUp() override { ASSERT_TRUE(table.Create(file.string())); }

    // Leaves Id alone, so the database hands out the key: 1, 2, 3 and so on in a new file. The
    // ASSERT only leaves this helper, so after a failed insert the calling test still runs on.
    void Insert(const std::string& name, int count) {
        table.AddNew();
        table.Name = name;
        table.Count = count;
        table.Price = count * 1.5;
        ASSERT_TRUE(table.Update());
    }

    // The order matters: file is built from folder, and members are destroyed in reverse, so the
    // table closes its connection before the folder is removed.
    TempFolder folder;
    std::filesystem::path file = folder / "sample.db";
    SampleTbl table;
};

// SQLite keeps the text of the CREATE statement, so this compares it to the letter; even a changed
// space between columns fails the test.
TEST_F(SQLiteTblTest, CreatesTheTableFromTheFields) {
    EXPECT_EQ(QueryRows(file, "SELECT sql FROM sqlite_master WHERE name = 'Sample'"),
              std::vector<std::string>{
                  "CREATE TABLE [Sample] ( [Id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
                  "[Name] TEXT,[Count] INTEGER,[Price] DOUBLE,[Photo] LongBinary)"});
}

// No match is still a successful query. Position 1 with 0 rows lies past the last row, which is
// what makes IsEOF true.
TEST_F(SQLiteTblTest, QueryWithoutMatchIsAtTheEndAndKeepsTheMembers) {
    Insert("lamp", 1);
    table.SetFilter("[Count]=99");
    table.Name = "kept";
    ASSERT_TRUE(table.Requery());
    EXPECT_EQ(table.m_nRowCount, 0);
    EXPECT_EQ(table.m_nPosition, 1);
    EXPECT_TRUE(table.IsEOF());
    EXPECT_EQ(table.Name, "kept");
}

// With 3 rows the end is position 4, one past the last. A further MoveNext must leave it at 4, not
// count on to 5.
TEST_F(SQLiteTblTest, MovesThroughTheRowsInOrderAndStopsAfterTheLast) {
    for (int i = 1; i <= 3; ++i) {
        Insert("row" + std::to_string(i), i);
    }
    ASSERT_TRUE(table.Requery());
    std::vector<std::string> seen;
    for (; !table.IsEOF(); table.MoveNext()) {
        seen.push_back(table.Name + "/" + std::to_string(table.Id));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"row1/1", "row2/2", "row3/3"}));
    EXPECT_EQ(table.m_nPosition, 4);
    table.MoveNext();
    EXPECT_EQ(table.m_nPosition, 4);
}

// The result is what MoveTo returns, not whether a row was read: position 3 of 2 rows gives true
// while the name is still "first".
struct MoveCase {
    int position;
    bool result;
    int expectedPosition;
    std::string expectedName;
};

class MoveToTest : public SQLiteTblTest, public testing::WithParamInterface<MoveCase> {};

// Requery has already loaded row 1, so "first" at position 1 is the state that a refused move must
// leave untouched.
TEST_P(MoveToTest, MovesOnlyToPositionsFromOne) {
    Insert("first", 1);
    Insert("second", 2);
    ASSERT_TRUE(table.Requery());
    EXPECT_EQ(table.MoveTo(GetParam().position), GetParam().result);
    EXPECT_EQ(table.m_nPosition, GetParam().expectedPosition);
    EXPECT_EQ(table.Name, GetParam().expectedName);
}

INSTANTIATE_TEST_SUITE_P(Positions, MoveToTest,
                         testing::Values(MoveCase{0, false, 1, "first"},
                                         MoveCase{-1, false, 1, "first"},
                                         MoveCase{2, true, 2, "second"},
                                         // Beyond the end: the position moves, nothing is read.
                                         MoveCase{3, true, 3, "first"},
                                         MoveCase{50, true, 50, "first"}));

// Delete leaves the deleted row's place in the result, so the count stays 2 until the next
// Requery. The detour over position 2 loads "kept" first; the empty members at position 1
// therefore come from the move itself and are not left over from the delete.
TEST_F(SQLiteTblTest, MovingToADeletedRowClearsTheMembers) {
    Insert("doomed", 7);
    Insert("kept", 8);
    ASSERT_TRUE(table.Requery());
    ASSERT_TRUE(table.Delete());
    ASSERT_TRUE(table.MoveTo(2));
    ASSERT_TRUE(table.MoveTo(1));
    EXPECT_EQ(table.Id, 0);
    EXPECT_EQ(table.Name, "");
    EXPECT_EQ(table.Count, 0);
    EXPECT_EQ(table.m_nRowCount, 2);
    ASSERT_TRUE(table.Requery());
    EXPECT_EQ(table.m_nRowCount, 1);
    EXPECT_EQ(table.Name, "kept");
}

// The insert grows the queried result from 1 row to 2 and stands on the new one, but the key that
// the database chose is not in the member yet. Only reading the row again, with MoveTo(2), brings
// Id 2.
TEST_F(SQLiteTblTest, InsertedRowBecomesCurrentWithoutItsNewKey) {
    Insert("old", 1);
    ASSERT_TRUE(table.Requery());
    Insert("new", 2);
    EXPECT_EQ(table.m_nRowCount, 2);
    EXPECT_EQ(table.m_nPosition, 2);
    EXPECT_EQ(table.Id, 0);
    ASSERT_TRUE(table.MoveTo(2));
    EXPECT_EQ(table.Id, 2);
    EXPECT_EQ(table.Name, "new");
}

// Row "queried" has Id 1 and Count 0, and insert i gets Id i + 1. Position 5000 must therefore
// show Id 5000 and Count 4999, and the last position is 5002. One transaction around the loop
// spares a commit for each insert.
TEST_F(SQLiteTblTest, ManyInsertsAfterAQueryKeepEveryId) {
    Insert("queried", 0);
    ASSERT_TRUE(table.Requery());
    ASSERT_TRUE(table.Execute("BEGIN"));
    constexpr int Inserts = 5001;
    for (int i = 1; i <= Inserts; ++i) {
        Insert("n" + std::to_string(i), i);
    }
    ASSERT_TRUE(table.Execute("COMMIT"));
    ASSERT_EQ(table.m_nRowCount, Inserts + 1);
    for (const int position : {1, 2, 4999, 5000, 5001, 5002}) {
        ASSERT_TRUE(table.MoveTo(position));
        EXPECT_EQ(table.Id, position);
        EXPECT_EQ(table.Count, position - 1);
    }
}

// Any row held in memory from before a write would show up here: 300 is changed through the
// members, its neighbour 301 by plain SQL, and both are read again without a Requery.
TEST_F(SQLiteTblTest, MovesSeeEveryWriteMadeThroughTheTable) {
    ASSERT_TRUE(table.Execute("BEGIN"));
    for (int i = 1; i <= 600; ++i) {
        Insert("row", i);
    }
    ASSERT_TRUE(table.Execute("COMMIT"));
    ASSERT_TRUE(table.Requery());
    ASSERT_TRUE(table.MoveTo(300));
    ASSERT_TRUE(table.Edit());
    table.Name = "edited";
    ASSERT_TRUE(table.Update());
    ASSERT_TRUE(table.Execute("UPDATE Sample SET Count = -Count WHERE Id = 301"));
    ASSERT_TRUE(table.MoveTo(301));
    EXPECT_EQ(table.Count, -301);
    ASSERT_TRUE(table.MoveTo(300));
    EXPECT_EQ(table.Name, "edited");
    ASSERT_TRUE(table.MoveTo(1));
    int position = 1;
    // Row 301 now holds -301, hence the abs. The loop leaves at 601, one past the 600 rows, which
    // shows that no row was skipped or repeated.
    for (; !table.IsEOF(); table.MoveNext(), ++position) {
        ASSERT_EQ(std::abs(table.Count), position);
    }
    EXPECT_EQ(position, 601);
}

// Count is not touched between Edit and Update and must come back as 1; Price goes from the
// inserted 1.5 to 2.25.
TEST_F(SQLiteTblTest, EditWritesTheCurrentRowBack) {
    Insert("before", 1);
    ASSERT_TRUE(table.Requery());
    ASSERT_TRUE(table.Edit());
    table.Name = "after";
    table.Price = 2.25;
    ASSERT_TRUE(table.Update());
    EXPECT_EQ(QueryRows(file, "SELECT Id, Name, Count, Price FROM Sample"),
              std::vector<std::string>{"1|after|1|2.25"});
}

// Edit does not notice that the row is gone; Update has to. To SQLite an UPDATE that matches no
// row is a success, so the statement's own result is not enough to report this.
TEST_F(SQLiteTblTest, EditOfARowDeletedMeanwhileReportsNothingWritten) {
    Insert("gone", 1);
    ASSERT_TRUE(table.Requery());
    ASSERT_TRUE(table.Delete());
    ASSERT_TRUE(table.Edit());
    EXPECT_FALSE(table.Update());
    EXPECT_TRUE(QueryRows(file, "SELECT * FROM Sample").empty());
}

// The zero bytes at the start and in the middle would cut the value short if it were handled as a
// C string. The second row never sets Photo, so it also shows that the first row's bytes do not
// carry over into the next AddNew.
TEST_F(SQLiteTblTest, BinaryMembersKeepEveryByteAndEmptyIsNull) {
    const ByteBuffer bytes{0x00, 0xFF, 0x27, 0x00, 0x5D};
    table.AddNew();
    table.Photo = bytes;
    ASSERT_TRUE(table.Update());
    table.AddNew();
    ASSERT_TRUE(table.Update());
    ASSERT_TRUE(table.Requery());
    EXPECT_EQ(table.Photo, bytes);
    table.MoveNext();
    EXPECT_TRUE(table.Photo.empty());
    EXPECT_EQ(QueryRows(file, "SELECT typeof(Photo) FROM Sample ORDER BY Id"),
              (std::vector<std::string>{"blob", "null"}));
}

// A nonzero Id is written as the key instead of letting the database choose. AUTOINCREMENT then
// goes on from the largest key used, so the next row gets 41.
TEST_F(SQLiteTblTest, InsertWithAKeyAsksForThatId) {
    table.AddNew();
    table.Id = 40;
    ASSERT_TRUE(table.Update());
    Insert("next", 1);
    EXPECT_EQ(QueryRows(file, "SELECT Id FROM Sample ORDER BY Id"),
              (std::vector<std::string>{"40", "41"}));
}

// A refused call does not end the write in progress: the Update after the three refusals still
// succeeds. Once it is done nothing is pending, so a second Update in a row returns false.
TEST_F(SQLiteTblTest, WritingStatesRefuseEachOther) {
    Insert("row", 1);
    ASSERT_TRUE(table.Requery());
    table.AddNew();
    EXPECT_FALSE(table.Edit());
    EXPECT_FALSE(table.Delete());
    EXPECT_FALSE(table.MoveTo(1));
    ASSERT_TRUE(table.Update());
    ASSERT_TRUE(table.Edit());
    EXPECT_FALSE(table.MoveTo(1));
    ASSERT_TRUE(table.Update());
    EXPECT_FALSE(table.Update());
    EXPECT_TRUE(table.MoveTo(1));
}

// Another process holding the write lock past the wait makes every write fail; each must say
// so.
class LockedFileTest : public SQLiteTblTest {
protected:
    // The row and the query must be in place before the other connection takes its lock, since the
    // insert could not get through afterwards.
    void SetUp() override {
        SQLiteTblTest::SetUp();
        Insert("row", 1);
        ASSERT_TRUE(table.Requery());
        // The wait for the lock, seconds in the program, is cut short here.
        ASSERT_TRUE(table.Execute("PRAGMA busy_timeout=50"));
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing the connection rolls back its open transaction and so frees the lock before the
    // table is destroyed. Closing a null pointer does nothing, which covers a SetUp that stopped
    // early.
    void TearDown() override { sqlite3_close(other); }

    sqlite3* other = nullptr;
};

TEST_F(LockedFileTest, FailedInsertReportsFailureAndAddsNoId) {
    table.AddNew();
    table.Name = "blocked";
    EXPECT_FALSE(table.Update());
    EXPECT_EQ(table.m_nRowCount, 1);
    EXPECT_EQ(table.m_nPosition, 1);
    EXPECT_TRUE(table.MoveTo(1));  // adding ended with the failed write
}

// Edit succeeds under the lock because nothing is written until Update. The ROLLBACK must come
// before QueryRows, whose own connection would otherwise meet the lock.
TEST_F(LockedFileTest, FailedEditDeleteAndExecuteReportFailure) {
    ASSERT_TRUE(table.Edit());
    table.Name = "blocked";
    EXPECT_FALSE(table.Update());
    EXPECT_FALSE(table.Delete());
    EXPECT_FALSE(table.Execute("DELETE FROM Sample"));
    EXPECT_FALSE(table.DeleteRowIds({1}));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    EXPECT_EQ(QueryRows(file, "SELECT Name FROM Sample"), std::vector<std::string>{"row"});
}

// Another program reading the file (the sqlite3 shell, a backup) holds a read lock for a
// moment; a write waits for it instead of failing at once.
struct WaitingWriteCase {
    const char* name;
    // Gets the table standing on row 1 and returns what the write itself reported.
    std::function<bool(SampleTbl& table)> write;
    std::vector<std::string> expected;
};

class WaitingWriteTest : public SQLiteTblTest,
                         public testing::WithParamInterface<WaitingWriteCase> {};

// BEGIN alone takes no lock; the SELECT does, and the open transaction keeps it until the COMMIT
// 300 ms later. The write starts meanwhile on this thread. The join comes before sqlite3_close, so
// the reader is not closed while the other thread may still use it.
TEST_P(WaitingWriteTest, WaitsForAReadLockToGo) {
    Insert("first", 1);
    Insert("second", 2);
    ASSERT_TRUE(table.Requery());
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Sample;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    std::thread release([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    });
    const bool written = GetParam().write(table);
    release.join();
    sqlite3_close(reader);
    EXPECT_TRUE(written);
    EXPECT_EQ(QueryRows(file, "SELECT Name FROM Sample ORDER BY Id"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WaitingWriteTest,
    testing::Values(WaitingWriteCase{"Insert",
                                     [](SampleTbl& table) {
                                         table.AddNew();
                                         table.Name = "third";
                                         return table.Update();
                                     },
                                     {"first", "second", "third"}},
                    WaitingWriteCase{"Update",
                                     [](SampleTbl& table) {
                                         table.Edit();
                                         table.Name = "edited";
                                         return table.Update();
                                     },
                                     {"edited", "second"}},
                    WaitingWriteCase{
                        "Delete", [](SampleTbl& table) { return table.Delete(); }, {"second"}},
                    WaitingWriteCase{"DeleteSeveral",
                                     [](SampleTbl& table) {
                                         return table.DeleteRowIds({1, 2});
                                     },
                                     {}}),
    [](const testing::TestParamInfo<WaitingWriteCase>& info) {
        return std::string(info.param.name);
    });

struct DeleteSeveralCase {
    const char* name;
    // Keys of the rows, not positions in a query; the test runs no Requery.
    std::vector<std::int64_t> rowIds;
    bool deleted;
    std::vector<std::string> left;
};

class DeleteSeveralTest : public SQLiteTblTest,
                          public testing::WithParamInterface<DeleteSeveralCase> {};

// The file refuses to give up row 3; a delete that includes it deletes nothing.
TEST_P(DeleteSeveralTest, DeletesAllOrNone) {
    for (const char* name : {"one", "two", "three", "four"}) {
        Insert(name, 1);
    }
    // ABORT undoes only the statement that hit the trigger. For {4, 3, 1}, a row 4 deleted by an
    // earlier statement would stay gone unless the whole transaction is rolled back.
    ASSERT_EQ(test::RunSqlite3(file,
                               "CREATE TRIGGER Keep BEFORE DELETE ON Sample WHEN old.Id = 3 "
                               "BEGIN SELECT RAISE(ABORT, 'kept'); END;"),
              0);
    EXPECT_EQ(table.DeleteRowIds(GetParam().rowIds), GetParam().deleted);
    EXPECT_EQ(QueryRows(file, "SELECT Name FROM Sample ORDER BY Id"), GetParam().left);
    // Were a transaction still open, this insert would stay uncommitted and the separate
    // connection of QueryRows would not count it. After {4, 1}, two rows are left and the count
    // must be 3.
    Insert("five", 5);  // no transaction is left open
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM Sample"),
              std::vector<std::string>{std::to_string(GetParam().left.size() + 1)});
}

// An Id that does not exist, such as 9, is no failure, and neither is an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteSeveralTest,
    testing::Values(DeleteSeveralCase{"Several", {4, 1}, true, {"two", "three"}},
                    DeleteSeveralCase{
                        "OneRefused", {4, 3, 1}, false, {"one", "two", "three", "four"}},
                    DeleteSeveralCase{"RowAlreadyGone", {2, 9}, true, {"one", "three", "four"}},
                    DeleteSeveralCase{"None", {}, true, {"one", "two", "three", "four"}}),
    [](const testing::TestParamInfo<DeleteSeveralCase>& info) {
        return std::string(info.param.name);
    });

struct FieldNameCase {
    std::string name;
    bool defined;
};

class FieldNameTest : public testing::TestWithParam<FieldNameCase> {};

// A refused name costs only its own column: the table is made with the other 4, and inserting and
// querying still work. Setting "untouched" before the Requery shows whether Name is read at all.
TEST_P(FieldNameTest, NamesThatCannotBeColumnsLeaveTheFieldUndefined) {
    TempFolder folder;
    SampleTbl table(GetParam().name);
    ASSERT_TRUE(table.Create((folder / "names.db").string()));
    table.AddNew();
    table.Name = "value";
    ASSERT_TRUE(table.Update());
    const auto columns =
        QueryRows(folder / "names.db", "SELECT name FROM pragma_table_info('Sample')");
    EXPECT_EQ(columns.size(), GetParam().defined ? 5u : 4u);
    table.Name = "untouched";
    ASSERT_TRUE(table.Requery());
    EXPECT_EQ(table.Name, GetParam().defined ? "value" : "untouched");
}

// The longest name accepted has 99 characters. Names stand between square brackets in the SQL, so
// a "]" inside one would end it early.
INSTANTIATE_TEST_SUITE_P(Names, FieldNameTest,
                         testing::Values(FieldNameCase{std::string(99, 'n'), true},
                                         FieldNameCase{std::string(100, 'n'), false},
                                         FieldNameCase{"Na]me", false}, FieldNameCase{"", false}));

// SQLite creates a missing file by default, so the test also checks that none appeared. A missing
// table does not stop Open; it shows only when Requery or Update needs it.
TEST(SQLiteTblOpen, RefusesAMissingFileAndAMissingTable) {
    TempFolder folder;
    SampleTbl table;
    EXPECT_FALSE(table.Open((folder / "absent.db").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "absent.db"));
    table.Close();
    ASSERT_EQ(test::RunSqlite3(folder / "other.db", "CREATE TABLE Other (x)"), 0);
    ASSERT_TRUE(table.Open((folder / "other.db").string()));
    EXPECT_FALSE(table.Requery());
    table.AddNew();
    EXPECT_FALSE(table.Update());
}

}  // namespace
}  // namespace gavelon
