#pragma once

#include <string>

#include "store/SQLiteTbl.h"

namespace gavelon {

// The "ItemGroup" table: the groups the user named. Deleting a group leaves its items in no
// group; it never deletes them.
class CItemGroupTbl : public SQLiteTbl {
public:
    CItemGroupTbl();

    const char* GetTableName() const override { return "ItemGroup"; }
    int GetFieldCount() const override { return 2; }

    // Opens the table in the existing file at `path`, adding it (and the trigger that takes a
    // deleted group's items out of it) to a file that has none. Open the Item table first.
    bool OpenInFile(const std::string& path);

    int GroupID = 0;
    std::string Name;
};

}  // namespace gavelon
