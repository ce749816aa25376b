#pragma once

#include <cstdint>

#include "store/ItemTbl.h"
#include "store/SettingTbl.h"

namespace gavelon {

// Files written before times were UTC instants hold each item's TimeInSeconds and LastReadTime
// as eBay's Pacific wall-clock reading taken as a reading of the computer's zone. Once per
// file, on opening: each end is read again from its stored AuctionEndTime text (which names
// its zone), a text that does not read and the read time are turned back from the old
// reading, and the file is marked converted, all in one transaction. Nothing happens to a
// file already marked, or when either table is closed.
void ConvertOldFootingTimes(CItemTbl& items, CSettingTbl& settings);

// A time of the old footing as the instant it stood for, read with this computer's zone (the
// one it was written in).
std::int64_t InstantOfOldFooting(std::int64_t footing);

}  // namespace gavelon
