#include "store/ItemChoicesTbl.h"

#include <filesystem>

namespace gavelon {

CItemChoicesTbl::CItemChoicesTbl() {
    DefineField(0, "ItemID", FieldKey, &ItemID);
    DefineField(1, "Note", FieldText, &Note);
    DefineField(2, "MyMax", FieldDouble, &MyMax);
    DefineField(3, "GroupID", FieldInteger, &GroupID);
    DefineField(4, "NoAlerts", FieldInteger, &NoAlerts);
}

bool CItemChoicesTbl::OpenInFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !Create(path)) {
        Close();
        return false;
    }
    // Deleting items deletes their rows inside the same statement, and so the same transaction.
    Execute(
        "CREATE TRIGGER IF NOT EXISTS [ItemDeletesChoices] AFTER DELETE ON [Item] "
        "BEGIN DELETE FROM [ItemChoices] WHERE [ItemID] = OLD.[ItemID]; END");
    return true;
}

}  // namespace gavelon
