#include <cstdint>
#include <string_view>

#include "FuzzText.h"
#include "net/HttpDate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    const auto utc = ReadHttpDate({reinterpret_cast<const char*>(data), size});
    // Four-digit years only: anything read lies between year 0 and 9999.
    if (utc && (*utc < -62167219200 || *utc > 253402300800)) {
        fuzz::Broken();
    }
    return 0;
}
