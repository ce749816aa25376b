#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gavelon::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Runs the sqlite3 command-line program on FILE with one SQL text; its exit status.
int RunSqlite3(const std::filesystem::path& file, const std::string& sql);

// Every row of the query's result, columns joined by '|', NULL written as "<null>". The file
// is opened for writing, so that a journal left by a killed writer is rolled back first.
std::vector<std::string> QueryRows(const std::filesystem::path& file, const std::string& sql);

std::string ReadBytes(const std::filesystem::path& file);

// Runs `body` in a child process without root's power to write anywhere (root is dropped to
// the unprivileged user "nobody"); the child's exit status, or -1 when it did not exit.
int RunUnprivileged(const std::function<int()>& body);

}  // namespace gavelon::test
