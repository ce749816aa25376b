#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// Each format takes the site's Domain first, then the item number or the seller's user id.
inline constexpr std::wstring_view ItemPageUrlFormat =
    L"http://cgi.%s/ws/eBayISAPI.dll?ViewItem&item=%s&rd=1";
inline constexpr std::wstring_view SellerPageUrlFormat = L"http://myworld.%s/%s/";
inline constexpr std::wstring_view FeedbackPageUrlFormat =
    L"http://feedback.%s/ws/eBayISAPI.dll?ViewFeedback2&userid=%s&ftab=FeedbackAsSeller";

// Fills the two "%s" fields of a format. Unlike printf, a "%" inside the values (a seller
// id read from a page) is copied as it stands.
inline std::wstring BuildUrl(std::wstring_view format, std::wstring_view domain,
                             std::wstring_view value) {
    std::wstring url;
    url.reserve(format.size() + domain.size() + value.size());
    const std::wstring_view fields[] = {domain, value};
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (next < 2 && format[i] == L'%' && i + 1 < format.size() && format[i + 1] == L's') {
            url += fields[next++];
            ++i;
        } else {
            url += format[i];
        }
    }
    return url;
}

}  // namespace gavelon
