/*
 * Finds the database file, opens or creates it, and loads the preferences row, reporting the
 * outcome in a DatabaseStartup. A program folder, when there is one, is tried first and the user's
 * data folder second. OpenOrCreate does the work for a single folder: an empty result sends the
 * caller on to the next, while any other result, even one that reports trouble, ends the search.
 * Where no database can be used, the settings are still filled with defaults, so the program has
 * preferences to run on.
 */
#include "store/DatabaseStartup.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "store/TableFilters.h"

namespace gavelon {

namespace fs = std::filesystem;

namespace {

constexpr int PreferencesRowId = 1;

// Makes row 1 current. When it is missing it is written with the defaults under id 1
// itself: a row with any other id would never be found again, and every later change of
// the preferences would be lost.
void LoadPreferencesRow(CSettingTbl& settings) {
    settings.SetFilter(std::string(SettingRowFilter));
    settings.Requery();
    if (!settings.IsEOF()) {
        return;
    }
    settings.AddNew();
    settings.SettingID = PreferencesRowId;
    settings.SetDefaults();
    settings.Update();
}

// Nothing when the Item table cannot be created in `folder`, so another folder may be tried.
std::optional<DatabaseStartup> OpenOrCreate(const fs::path& folder, CItemTbl& items,
                                            CSettingTbl& settings) {
    const fs::path file = folder / DatabaseFileName;
    std::error_code error;
    // With an error code, `exists` gives false on failure instead of throwing, so a folder that
    // can't be examined goes on to the creation attempt below.
    if (fs::exists(file, error)) {
        // An unreadable file is neither opened nor replaced by a new one. The result is not empty,
        // so the caller stops here and does not quietly start another database elsewhere.
        if (const std::optional<UnreadableReason> reason = WhyUnreadable(file)) {
            settings.SetDefaults();
            return DatabaseStartup{.File = file,
                                   .Unreadable = UnreadableFile{*reason, KeptNameFor(file)}};
        }
        items.Open(file.string());
        settings.Open(file.string());
        LoadPreferencesRow(settings);
        return DatabaseStartup{.File = file};
    }
    if (!items.Create(file.string())) {
        items.Close();
        return std::nullopt;
    }
    if (!settings.Create(file.string())) {
        settings.Close();
        settings.SetDefaults();
        // The file was already made by `items.Create`, so this reports the failure together with
        // its path instead of returning nothing, and no second folder is tried.
        return DatabaseStartup{.File = file, .CanNotCreate = true};
    }
    LoadPreferencesRow(settings);
    return DatabaseStartup{.File = file};
}

// A file there that this user cannot change, or whose folder has no room for its journal (a
// run as root made it), would refuse every write.
bool WritableByThisUser(const fs::path& folder) {
    const fs::path file = folder / DatabaseFileName;
    // Write and search permission on the folder are needed as well because SQLite creates its
    // journal beside the database file.
    return access(file.c_str(), R_OK | W_OK) == 0 && access(folder.c_str(), W_OK | X_OK) == 0;
}

DatabaseStartup CanNotCreate(CSettingTbl& settings) {
    settings.SetDefaults();
    return DatabaseStartup{.CanNotCreate = true};
}

DatabaseStartup InDataFolder(const fs::path& dataFolder, CItemTbl& items, CSettingTbl& settings) {
    std::error_code error;
    // A failure here is not examined: if the folder is still missing, creating the Item table in
    // it fails and leads to CanNotCreate.
    fs::create_directories(dataFolder, error);
    if (auto startup = OpenOrCreate(dataFolder, items, settings)) {
        return *startup;
    }
    return CanNotCreate(settings);
}

ListFolders RunningProgramFolders() {
    return ProgramListFolders(ProgramFolder(),
                              UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

}  // namespace

DatabaseStartup OpenDatabase(const fs::path& folder, CItemTbl& items, CSettingTbl& settings) {
    return OpenDatabase(folder, std::nullopt, items, settings);
}

DatabaseStartup OpenDatabase(const fs::path& programFolder,
                             const std::optional<fs::path>& dataFolder, CItemTbl& items,
                             CSettingTbl& settings) {
    std::error_code error;
    // The write check matters only when there is another folder to turn to and a file already
    // exists. Without a data folder the program folder is tried whatever its permissions; without
    // a file, the creation attempt itself gives the answer.
    const bool usableInProgramFolder = !dataFolder ||
                                       !fs::exists(programFolder / DatabaseFileName, error) ||
                                       WritableByThisUser(programFolder);
    if (usableInProgramFolder) {
        if (auto startup = OpenOrCreate(programFolder, items, settings)) {
            return *startup;
        }
    }
    if (!dataFolder) {
        return CanNotCreate(settings);
    }
    DatabaseStartup startup = InDataFolder(*dataFolder, items, settings);
    if (!startup.CanNotCreate) {
        // Tells the caller which path was given up for the data folder. This is also set when
        // creation failed in the program folder, so a file need not exist there.
        startup.PassedOver = programFolder / DatabaseFileName;
    }
    return startup;
}

ListFolders ProgramListFolders(const std::optional<fs::path>& executableFolder,
                               const std::optional<fs::path>& dataFolder) {
    std::error_code error;
    // The executable's folder counts as a place for the database only if it holds the marker file.
    // Otherwise it is dropped, and OpenDatabase goes straight to the data folder.
    const bool buildFolder =
        executableFolder && fs::is_regular_file(*executableFolder / BuildFolderMarker, error);
    return ListFolders{buildFolder ? executableFolder : std::nullopt, dataFolder};
}

DatabaseStartup OpenDatabase(const ListFolders& folders, CItemTbl& items, CSettingTbl& settings) {
    if (folders.ProgramFolder) {
        return OpenDatabase(*folders.ProgramFolder, folders.DataFolder, items, settings);
    }
    if (folders.DataFolder) {
        return InDataFolder(*folders.DataFolder, items, settings);
    }
    return CanNotCreate(settings);
}

DatabaseStartup OpenProgramDatabase(CItemTbl& items, CSettingTbl& settings) {
    return OpenDatabase(RunningProgramFolders(), items, settings);
}

std::vector<fs::path> ProgramDatabaseFiles() {
    const ListFolders folders = RunningProgramFolders();
    std::vector<fs::path> files;
    // Same order as the opening: program folder, then data folder. The paths are listed without
    // checking that the files exist.
    for (const auto& folder : {folders.ProgramFolder, folders.DataFolder}) {
        if (folder) {
            files.push_back(*folder / DatabaseFileName);
        }
    }
    return files;
}

std::optional<fs::path> ProgramFolder() {
    std::error_code error;
    // On Linux this link names the running executable, whatever the working directory or the way
    // it was started.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path()) {
        return std::nullopt;
    }
    return executable.parent_path();
}

std::optional<fs::path> UserDataFolder(const char* xdgDataHome, const char* home) {
    // The null test must come first, since a path can't be built from a null pointer. A relative
    // value is passed over, as the XDG rules ask: "data" with a HOME of "/home/u" gives
    // "/home/u/.local/share/Gavelon".
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "Gavelon";
    }
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / "Gavelon";
    }
    return std::nullopt;
}

}  // namespace gavelon
