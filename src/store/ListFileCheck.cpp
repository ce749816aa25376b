#include "store/ListFileCheck.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "store/Statement.h"

namespace gavelon {

namespace fs = std::filesystem;

namespace {

// The files SQLite keeps beside a database, by the suffix of their names.
constexpr std::array<std::string_view, 4> FileAndJournals = {"", "-journal", "-wal", "-shm"};

// Past this many kept files the folder is left alone.
constexpr int MostKeptNames = 1000;

// What a probe learnt: the file reads as a watch list, or SQLite's code for what failed, or
// no Item table in a file that reads well.
struct Probe {
    int Code = SQLITE_OK;
    bool ItemTable = true;
};

int FailureCode(sqlite3* db) {
    return sqlite3_extended_errcode(db);
}

// The tables the start-up reads whole. The history, read an item at a time, is left out:
// checking it would make each start as slow as the history is long.
constexpr std::array<std::string_view, 4> TablesReadAtStart = {"Item", "Setting", "ItemGroup",
                                                               "SavedSearch"};

bool SameName(std::string_view a, std::string_view b) {
    return sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0 &&
           a.size() == b.size();
}

// Reads every page of the table and its indexes: pages that do not hold together say so here,
// not halfway through loading. A file cut short fails before, as SQLite reads its size.
int CheckTable(sqlite3* db, std::string_view table) {
    Statement check(db, "PRAGMA quick_check('" + std::string(table) + "')");
    if (check.Step() != SQLITE_ROW) {
        return FailureCode(db);
    }
    const unsigned char* verdict = sqlite3_column_text(check.Get(), 0);
    return verdict != nullptr && std::string_view(reinterpret_cast<const char*>(verdict)) == "ok"
               ? SQLITE_OK
               : SQLITE_CORRUPT;
}

Probe ProbeWith(const fs::path& file, int flags) {
    sqlite3* db = OpenDatabaseHandle(file.string(), flags);
    if (db == nullptr) {
        return {SQLITE_CANTOPEN};
    }
    Probe probe;
    std::vector<std::string_view> present;
    {
        Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        int step = tables.Step();
        for (; step == SQLITE_ROW; step = tables.Step()) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.Get(), 0));
            for (const std::string_view table : TablesReadAtStart) {
                if (name != nullptr && SameName(name, table)) {
                    present.push_back(table);
                }
            }
        }
        if (!tables || step != SQLITE_DONE) {
            probe.Code = FailureCode(db);
        }
    }
    probe.ItemTable = std::ranges::find(present, TablesReadAtStart[0]) != present.end();
    for (const std::string_view table : present) {
        if (probe.Code == SQLITE_OK) {
            probe.Code = CheckTable(db, table);
        }
    }
    sqlite3_close(db);
    return probe;
}

std::optional<UnreadableReason> ReasonFor(const Probe& probe) {
    switch (probe.Code & 0xff) {
        case SQLITE_OK:
            return probe.ItemTable ? std::nullopt : std::optional(UnreadableReason::NoWatchList);
        case SQLITE_NOTADB:
            return UnreadableReason::NotADatabase;
        case SQLITE_CORRUPT:
        case SQLITE_IOERR:
            return UnreadableReason::Damaged;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return UnreadableReason::NoAccess;
        default:
            // Another program's lock, memory: the file itself may be well.
            return std::nullopt;
    }
}

bool Exists(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    return fs::path(path.string() + std::string(suffix));
}

void SyncFolder(const fs::path& folder) {
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

std::string_view UnreadableReasonText(UnreadableReason reason) {
    switch (reason) {
        case UnreadableReason::NotADatabase:
            return "it is not a database";
        case UnreadableReason::Damaged:
            return "it is damaged";
        case UnreadableReason::NoWatchList:
            return "it holds no watch list";
        case UnreadableReason::NoAccess:
            return "you may not read it";
    }
    return "it cannot be read";
}

std::string UnreadableFileText(const fs::path& file, UnreadableReason reason) {
    return "the watch list file " + file.string() +
           " cannot be read: " + std::string(UnreadableReasonText(reason));
}

std::optional<UnreadableReason> WhyUnreadable(const fs::path& file) {
    if (access(file.c_str(), R_OK) != 0) {
        return UnreadableReason::NoAccess;
    }
    Probe probe = ProbeWith(file, SQLITE_OPEN_READONLY);
    if (probe.Code == SQLITE_READONLY_ROLLBACK) {
        // A crash left a transaction unfinished; SQLite undoes it as any opening would.
        probe = ProbeWith(file, SQLITE_OPEN_READWRITE);
    }
    return ReasonFor(probe);
}

fs::path KeptNameFor(const fs::path& file) {
    const fs::path folder = file.parent_path();
    const std::string stem = file.stem().string() + "-unreadable";
    const std::string extension = file.extension().string();
    for (int number = 1; number < MostKeptNames; ++number) {
        const fs::path candidate =
            folder / (stem + (number == 1 ? "" : "-" + std::to_string(number)) + extension);
        bool free = true;
        for (const std::string_view suffix : FileAndJournals) {
            free = free && !Exists(WithSuffix(candidate, suffix));
        }
        if (free) {
            return candidate;
        }
    }
    return folder / (stem + "-" + std::to_string(MostKeptNames) + extension);
}

bool SetAside(const fs::path& file, const fs::path& keptAs) {
    // Each file is renamed only where no file is; on a failure the ones moved go back.
    std::vector<std::pair<fs::path, fs::path>> moved;
    for (const std::string_view suffix : FileAndJournals) {
        const fs::path from = WithSuffix(file, suffix);
        const fs::path to = WithSuffix(keptAs, suffix);
        if (!Exists(from)) {
            continue;
        }
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
            for (const auto& [back, away] : moved) {
                renameat2(AT_FDCWD, away.c_str(), AT_FDCWD, back.c_str(), RENAME_NOREPLACE);
            }
            return false;
        }
        moved.emplace_back(from, to);
    }
    SyncFolder(file.parent_path());
    return !moved.empty();
}

}  // namespace gavelon
