// File > Import's reader on any bytes: it never crashes, names only valid item numbers, and a
// refused file names none.
#include <cstdint>
#include <string_view>

#include "core/ItemNumberEntry.h"
#include "core/exchange/ListImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    const ImportReading reading =
        ReadImport(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reading.Refusal.empty() && !reading.Items.empty()) {
        __builtin_trap();
    }
    for (const ImportedItem& item : reading.Items) {
        if (!ReadItemNumber(item.Item.Facts.eBayItemNumber) || item.Item.Choices.MyMax < 0) {
            __builtin_trap();
        }
    }
    return 0;
}
