#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "store/ItemTbl.h"
#include "store/ListFileCheck.h"
#include "store/SettingTbl.h"

namespace gavelon {

inline constexpr std::string_view DatabaseFileName = "Gavelon.db";
// What the tools print when CanNotCreate; the window says it in its own words.
inline constexpr std::wstring_view CanNotCreateDatabaseMessage = L"Can not create database";
// The build writes this file beside the program it makes; an installed program has none.
inline constexpr std::string_view BuildFolderMarker = "gavelon-build-folder";

// An existing file that is no readable watch list.
struct UnreadableFile {
    UnreadableReason Reason = UnreadableReason::Damaged;
    // Where it would be kept if the user starts a new list in its place.
    std::filesystem::path KeptAs{};
    bool operator==(const UnreadableFile&) const = default;
};

struct DatabaseStartup {
    // The database file in use; empty when none could be created.
    std::filesystem::path File{};
    // No file could be made: the list is kept in memory only.
    bool CanNotCreate = false;
    // The file at File cannot be read: no table was opened, and nothing is written to it.
    std::optional<UnreadableFile> Unreadable{};
    // The program folder's list (or the path one would have there) that this user cannot
    // write: the list at File, in the data folder, is used in its place. Empty when none was
    // passed over.
    std::filesystem::path PassedOver{};
};

// Opens FOLDER/Gavelon.db, or creates it with both tables when there is no such file, then
// makes the preferences row current in `settings`. An existing file is only opened, never
// overwritten: one that is no readable watch list is not opened at all (Unreadable), a table
// that cannot be opened stays closed, and the defaults are used.
DatabaseStartup OpenDatabase(const std::filesystem::path& folder, CItemTbl& items,
                             CSettingTbl& settings);

// As above in `programFolder`; in `dataFolder` instead (created when missing, and told as
// PassedOver) when no database is there and none can be created there, or when the one there
// cannot be written by this user or has no writable folder for its journal.
DatabaseStartup OpenDatabase(const std::filesystem::path& programFolder,
                             const std::optional<std::filesystem::path>& dataFolder,
                             CItemTbl& items, CSettingTbl& settings);

// Where the program keeps its list. Only a program run from its build folder (BuildFolderMarker
// beside it) keeps it beside itself, before the data folder; an installed one never writes
// beside its executable.
struct ListFolders {
    std::optional<std::filesystem::path> ProgramFolder;
    std::optional<std::filesystem::path> DataFolder;
    bool operator==(const ListFolders&) const = default;
};
ListFolders ProgramListFolders(const std::optional<std::filesystem::path>& executableFolder,
                               const std::optional<std::filesystem::path>& dataFolder);

// Opens the list in `folders`: as the two-folder OpenDatabase above when there is a program
// folder, else in the data folder (created when missing).
DatabaseStartup OpenDatabase(const ListFolders& folders, CItemTbl& items, CSettingTbl& settings);

// The program's start-up: OpenDatabase in the running executable's ListFolders.
DatabaseStartup OpenProgramDatabase(CItemTbl& items, CSettingTbl& settings);

// The files OpenProgramDatabase may open.
std::vector<std::filesystem::path> ProgramDatabaseFiles();

// The folder of the running executable, from /proc/self/exe.
std::optional<std::filesystem::path> ProgramFolder();

// $XDG_DATA_HOME/Gavelon, or $HOME/.local/share/Gavelon when XDG_DATA_HOME is unset, empty or
// relative; nothing without either. Arguments may be null.
std::optional<std::filesystem::path> UserDataFolder(const char* xdgDataHome, const char* home);

}  // namespace gavelon
