// File > Import's reader on any bytes: it never crashes, names only valid item numbers with finite
// maximums, and a refused file names none.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/exchange/ListImport.h"
#include "core/list/ItemNumberEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    const ImportReading reading =
        ReadImport(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.Refusal && !reading.Items.empty()) {
        __builtin_trap();
    }
    for (const ImportedItem& item : reading.Items) {
        const double max = item.Item.Choices.MyMax;
        if (!ReadItemNumber(item.Item.Facts.eBayItemNumber) || !std::isfinite(max) || max < 0) {
            __builtin_trap();
        }
    }
    return 0;
}
