/*
 * Splits a price text into currency and amount with SplitPrice, reads the amount as a decimal
 * number and prints the two texts and the number as one JSON object.
 */
#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/Utf8.h"
#include "parse/Price.h"
#include "parse/Text.h"

namespace gavelon::inspect {

int RunPrice(const CommandWords& words) {
    const Arguments arguments(words, {});
    const std::wstring text = FromUtf8(arguments.Positional(0, "TEXT"));
    arguments.ExpectAtMost(1);

    std::wstring currency;
    std::wstring amount;
    SplitPrice(text, currency, amount);
    PrintJson(
        {{"currency", Text(currency)}, {"amount", Text(amount)}, {"value", ReadDecimal(amount)}});
    return 0;
}

}  // namespace gavelon::inspect
