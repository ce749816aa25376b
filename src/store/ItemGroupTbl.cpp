#include "store/ItemGroupTbl.h"

#include <filesystem>

namespace gavelon {

CItemGroupTbl::CItemGroupTbl() {
    DefineField(0, "GroupID", FieldKey, &GroupID);
    DefineField(1, "Name", FieldText, &Name);
}

bool CItemGroupTbl::OpenInFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) || !Create(path)) {
        Close();
        return false;
    }
    // In the deleting statement's transaction: no item is left in a group that is gone.
    Execute(
        "CREATE TRIGGER IF NOT EXISTS [GroupDeletesMembership] AFTER DELETE ON [ItemGroup] "
        "BEGIN UPDATE [Item] SET [GroupID] = 0 WHERE [GroupID] = OLD.[GroupID]; END");
    return true;
}

}  // namespace gavelon
