#pragma once

#include <cstdint>

namespace gavelon {

// An item's id in the watch list and its file: the Item table's ROWID, which SQLite keeps in
// 64 bits.
using ItemId = std::int64_t;

}  // namespace gavelon
