#pragma once

#include <cstdint>
#include <string>

#include "base/AuctionSearch.h"
#include "store/SQLiteTbl.h"

namespace gavelon {

// The "SavedSearch" table: the searches the user keeps, with what each has found so far.
class CSavedSearchTbl : public SQLiteTbl {
public:
    CSavedSearchTbl();

    const char* GetTableName() const override { return "SavedSearch"; }
    int GetFieldCount() const override { return 11; }

    // Opens the table in the existing file at `path`, adding it to a file that has none.
    bool OpenInFile(const std::string& path);

    // The current row from the record, and back; the id is the caller's.
    void SearchToRow(const SavedSearch& search);
    SavedSearch RowToSearch() const;

    int SearchID = 0;
    std::string Name;
    std::string Keywords;
    int Site = 0;
    double MaxPrice = 0.0;
    int EndingWithinHours = 0;
    int AuctionsOnly = 1;
    int AutoAddGroup = -1;     // -1: new matches are not added
    std::int64_t LastRun = 0;  // a UTC instant in seconds
    int NewMatches = 0;
    // The item numbers found so far, separated by spaces, the newest last.
    std::string Seen;
};

}  // namespace gavelon
