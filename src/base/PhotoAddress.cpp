/*
 * Reduces a photo address found in outside text to one form that can be kept, or to an empty
 * string when any check fails. The order matters: the ends are trimmed first, then length and
 * characters are checked, then the scheme is matched, and the host is cut from what follows it.
 * The result is rebuilt from a lower-case scheme constant and the rest exactly as given.
 */
#include "base/PhotoAddress.h"

#include <algorithm>

namespace gavelon {
namespace {

constexpr std::wstring_view Secure = L"https://";
constexpr std::wstring_view Plain = L"http://";
// eBay serves every photo over https too; asking over plain http would only show the bytes on
// the way.
constexpr std::wstring_view EbayImageHost = L"i.ebayimg.com";

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f' || c == L'\v' ||
           c == 0xA0;
}

// Only the letters A to Z of `text` are lowered, so `lowerPrefix` must already be lower case to
// match.
bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        const wchar_t c = text[i];
        const wchar_t lower = c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c;
        if (lower != lowerPrefix[i]) {
            return false;
        }
    }
    return true;
}

// The host part of the address after its scheme: up to the first / ? # or the end.
std::wstring_view HostOf(std::wstring_view afterScheme) {
    return afterScheme.substr(0, afterScheme.find_first_of(L"/?#"));
}

}  // namespace

std::wstring UsablePhotoAddress(std::wstring_view named) {
    while (!named.empty() && IsBlank(named.front())) {
        named.remove_prefix(1);
    }
    while (!named.empty() && IsBlank(named.back())) {
        named.remove_suffix(1);
    }
    if (named.size() > LongestPhotoAddress ||
        std::any_of(named.begin(), named.end(), [](wchar_t c) { return c <= L' ' || c == 0x7F; })) {
        return {};
    }
    const bool secure = StartsWithIgnoringCase(named, Secure);
    if (!secure && !StartsWithIgnoringCase(named, Plain)) {
        return {};
    }
    const std::wstring_view rest = named.substr(secure ? Secure.size() : Plain.size());
    const std::wstring_view host = HostOf(rest);
    if (host.empty() || host.find(L'@') != std::wstring_view::npos) {
        return {};
    }
    std::wstring lowerHost(host);
    std::transform(lowerHost.begin(), lowerHost.end(), lowerHost.begin(),
                   [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c; });
    if (!secure && lowerHost == EbayImageHost) {
        return std::wstring(Secure) + std::wstring(rest);
    }
    return std::wstring(secure ? Secure : Plain) + std::wstring(rest);
}

}  // namespace gavelon
