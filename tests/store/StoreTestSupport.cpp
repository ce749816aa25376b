/*
 * Gives the store tests temporary folders, child processes and a direct look into database files.
 * SQL runs either in the sqlite3 program or over a connection opened for one call, so neither
 * depends on the table classes being tested. Both functions that start a child end in WaitForExit,
 * which reduces its fate to one number.
 */
#include "StoreTestSupport.h"

#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace gavelon::test {

namespace fs = std::filesystem;

namespace {

constexpr uid_t NobodyId = 65534;

// A signal can interrupt waitpid, which is then repeated. A child ended by a signal has no exit
// status and gives -1.
int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "gavelon-store-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // The error_code overload does not throw for file errors, which would end the program from a
    // destructor.
    fs::remove_all(m_path, error);
}

int RunSqlite3(const fs::path& file, const std::string& sql) {
    const std::string program = "sqlite3";
    const std::string path = file.string();
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("-batch"),
                          const_cast<char*>(path.c_str()), const_cast<char*>(sql.c_str()), nullptr};
    pid_t child = 0;
    // No shell is involved, so the SQL needs no quoting; the program is looked up in PATH.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    return WaitForExit(child);
}

std::vector<std::string> QueryRows(const fs::path& file, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            if (column > 0) {
                row += '|';
            }
            const auto* text = sqlite3_column_text(statement, column);
            row += text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int RunUnprivileged(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        // The group goes first: once the user is changed, the right to change the group is gone.
        if (geteuid() == 0 && (setgid(NobodyId) != 0 || setuid(NobodyId) != 0)) {
            _exit(100);
        }
        // _exit skips the exit handlers and static destructors copied from the parent.
        _exit(body());
    }
    return WaitForExit(child);
}

}  // namespace gavelon::test
