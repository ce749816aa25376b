#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzText.h"
#include "parse/DetailReading.h"
#include "parse/Price.h"
#include "parse/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    const std::wstring text = fuzz::WideText({reinterpret_cast<const char*>(data), size});

    std::wstring currency;
    std::wstring amount;
    SplitPrice(text, currency, amount);
    // Whatever the page says, an amount is a number the table can store and the grid can print.
    const double value = ReadPrice(text, nullptr);
    if (!std::isfinite(value) || FormatAmount(value).empty()) {
        fuzz::Broken();
    }
    return 0;
}
