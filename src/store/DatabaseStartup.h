#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "store/ItemTbl.h"
#include "store/SettingTbl.h"

namespace gavelon {

inline constexpr std::string_view DatabaseFileName = "Gavelon.db";
inline constexpr std::wstring_view CanNotCreateDatabaseMessage = L"Can not create database";

struct DatabaseStartup {
    // The database file in use; empty when none could be created.
    std::filesystem::path File;
    // The window tells the user CanNotCreateDatabaseMessage.
    bool CanNotCreate = false;
};

// Opens FOLDER/Gavelon.db, or creates it with both tables when there is no such file, then
// makes the preferences row current in `settings`. An existing file is only opened, never
// overwritten: a table that cannot be opened stays closed, and the defaults are used.
DatabaseStartup OpenDatabase(const std::filesystem::path& folder, CItemTbl& items,
                             CSettingTbl& settings);

// As above in `programFolder`; in `dataFolder` instead (created when missing) when no database
// is there and none can be created there (an installed program's folder), or when the one
// there cannot be written by this user or has no writable folder for its journal.
DatabaseStartup OpenDatabase(const std::filesystem::path& programFolder,
                             const std::optional<std::filesystem::path>& dataFolder,
                             CItemTbl& items, CSettingTbl& settings);

// The program's start-up: the running executable's folder, then the user's data folder.
DatabaseStartup OpenProgramDatabase(CItemTbl& items, CSettingTbl& settings);

// The files OpenProgramDatabase may open: in the executable's folder and in the user's data
// folder.
std::vector<std::filesystem::path> ProgramDatabaseFiles();

// The folder of the running executable, from /proc/self/exe.
std::optional<std::filesystem::path> ProgramFolder();

// $XDG_DATA_HOME/Gavelon, or $HOME/.local/share/Gavelon when XDG_DATA_HOME is unset, empty or
// relative; nothing without either. Arguments may be null.
std::optional<std::filesystem::path> UserDataFolder(const char* xdgDataHome, const char* home);

}  // namespace gavelon
