#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// eBay's official time page lives on a host of the United Kingdom site and shows both the
// United States and the United Kingdom official times.
inline constexpr std::wstring_view EbayTimePageHost = L"cgi.ebay.co.uk";
inline constexpr std::wstring_view EbayTimePagePathAndQuery = L"/ws/eBayISAPI.dll?EbayTime";

inline std::wstring EbayTimePageUrl() {
    return L"http://" + std::wstring(EbayTimePageHost) + std::wstring(EbayTimePagePathAndQuery);
}

}  // namespace gavelon
