#pragma once

#include <string>
#include <string_view>

#include "base/Utf8.h"

namespace gavelon {

// Each format takes the site's Domain first, then the item number or the seller's user id.
// Reads download the item's page from its legacy address, which every site still answers.
inline constexpr std::wstring_view ItemPageUrlFormat =
    L"http://cgi.%s/ws/eBayISAPI.dll?ViewItem&item=%s&rd=1";
// What the user opens and copies: the sites' addresses of today.
inline constexpr std::wstring_view ItemLinkUrlFormat = L"https://www.%s/itm/%s";
inline constexpr std::wstring_view SellerPageUrlFormat = L"https://www.%s/usr/%s";
inline constexpr std::wstring_view FeedbackPageUrlFormat =
    L"https://www.%s/fdbk/feedback_profile/%s";

// The value as eBay writes it in its own links: letters, digits and "-._*" as they are, every
// other character as %XX escapes of its UTF-8 bytes (a seller id "ciao*bella!" becomes
// "ciao*bella%21", "a@b" becomes "a%40b").
inline std::wstring EscapeUrlValue(std::wstring_view value) {
    constexpr wchar_t Hex[] = L"0123456789ABCDEF";
    std::wstring out;
    out.reserve(value.size());
    for (const wchar_t c : value) {
        const bool plain = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
                           (c >= L'0' && c <= L'9') ||
                           std::wstring_view(L"-._*").find(c) != std::wstring_view::npos;
        if (plain) {
            out += c;
            continue;
        }
        for (const char byte : ToUtf8(std::wstring_view(&c, 1))) {
            const auto b = static_cast<unsigned char>(byte);
            out += L'%';
            out += Hex[b >> 4];
            out += Hex[b & 0x0F];
        }
    }
    return out;
}

// Fills the two "%s" fields of a format with the domain and the escaped value. Unlike printf,
// a "%" inside the value is never taken as a field.
inline std::wstring BuildUrl(std::wstring_view format, std::wstring_view domain,
                             std::wstring_view value) {
    const std::wstring escaped = EscapeUrlValue(value);
    std::wstring url;
    url.reserve(format.size() + domain.size() + escaped.size());
    const std::wstring_view fields[] = {domain, escaped};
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
