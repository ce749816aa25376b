#pragma once

#include <string>

#include "store/SQLiteTbl.h"

namespace gavelon {

// The "ItemChoices" table: what the user keeps with an item (a note, a maximum, a group, alerts
// off), one row per item that has any, keyed by the item's id. The facts' table is written by
// every read; this one only by the user, so neither overwrites the other.
class CItemChoicesTbl : public SQLiteTbl {
public:
    CItemChoicesTbl();

    const char* GetTableName() const override { return "ItemChoices"; }
    int GetFieldCount() const override { return 5; }

    // Opens the table in the existing file at `path`, adding it (and the trigger that deletes
    // an item's row with the item) to a file that has none.
    bool OpenInFile(const std::string& path);

    int ItemID = 0;
    std::string Note;
    double MyMax = 0.0;
    int GroupID = 0;
    int NoAlerts = 0;
};

}  // namespace gavelon
