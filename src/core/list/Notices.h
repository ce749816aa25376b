#pragma once

#include <filesystem>
#include <variant>

#include "core/storage/WatchListStore.h"
#include "store/DatabaseStartup.h"

// What the watch list tells the user, as facts: the window words each in its own language.
namespace gavelon {

// The entry names no eBay item.
struct InvalidItemNumber {
    bool operator==(const InvalidItemNumber&) const = default;
};
struct DuplicateItem {
    bool operator==(const DuplicateItem&) const = default;
};
// The file refused a new item: it was not added.
struct ItemNotSaved {
    bool operator==(const ItemNotSaved&) const = default;
};
// The file refused a deletion: the items stay.
struct ItemNotRemoved {
    bool operator==(const ItemNotRemoved&) const = default;
};
// Another program put a new file where the open list was; nothing is written to it.
struct ReplacedFile {
    bool operator==(const ReplacedFile&) const = default;
};
// eBay's token service refused the developer keys; the item pages go on serving.
struct KeysRejected {
    bool operator==(const KeysRejected&) const = default;
};
struct CanNotCreateDatabase {
    bool operator==(const CanNotCreateDatabase&) const = default;
};
// The user agreed to a new list, but the unreadable file could not be moved to its kept name.
struct NotSetAside {
    std::filesystem::path File;
    std::filesystem::path KeptAs;
    bool operator==(const NotSetAside&) const = default;
};
// The program folder's list could not be used: the list in `Used` is.
struct ListPassedOver {
    std::filesystem::path PassedOver;
    std::filesystem::path Used;
    bool operator==(const ListPassedOver&) const = default;
};
// Writes given up: what they kept and why the file took none.
struct ChangesNotSaved {
    UnsavedWrites Unsaved;
    bool operator==(const ChangesNotSaved&) const = default;
};

using Notice =
    std::variant<InvalidItemNumber, DuplicateItem, ItemNotSaved, ItemNotRemoved, ReplacedFile,
                 KeysRejected, CanNotCreateDatabase, NotSetAside, ListPassedOver, ChangesNotSaved>;

struct DeleteSelectedQuestion {
    bool operator==(const DeleteSelectedQuestion&) const = default;
};
// The watch list file cannot be read: start a new list in its place, keeping it aside?
struct UnreadableListQuestion {
    std::filesystem::path File;
    UnreadableFile Unreadable;
    bool operator==(const UnreadableListQuestion&) const = default;
};

using Question = std::variant<DeleteSelectedQuestion, UnreadableListQuestion>;

}  // namespace gavelon
