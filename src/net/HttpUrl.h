#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// The address in the form libcurl fetches, or nullopt when it is not a well-formed URL whose
// scheme (in any mix of capitals) is http or https.
std::optional<std::string> CheckedHttpUrl(std::wstring_view url);

}  // namespace gavelon
