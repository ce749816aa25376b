/*
 * Formats a Unix time for the machine's own zone through localtime_r and strftime, and gives empty
 * text where localtime_r fails.
 */
#include "LocalTime.h"

#include <ctime>

namespace gavelon::inspect {

std::string LocalTimeText(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) {
        return "";
    }
    char buffer[32];
    const std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buffer, length);
}

}  // namespace gavelon::inspect
