/*
 * Parses addresses with libcurl's URL parser and decides which are acceptable by scheme and host.
 * CheckedHttpUrl admits http and https; the other two checks go through SafeScheme, which ties the
 * plain scheme to a loopback host. Parsed handles and the strings taken from them are freed by the
 * deleters on every return path.
 */
#include "net/HttpUrl.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <memory>

#include "base/Utf8.h"

namespace gavelon {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};

using CurlText = std::unique_ptr<char, CurlTextDeleter>;

// Null when the address lacks the part, so callers test the result before reading it.
CurlText GetPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return nullptr;
    }
    return CurlText(text);
}

bool IsLoopbackHost(std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']')) {
        // An IPv6 host is bracketed in a URL, but inet_pton takes the bare address: "[::1]" is
        // read as "::1".
        const std::string inside(host.substr(1, host.size() - 2));
        in6_addr address{};
        return inet_pton(AF_INET6, inside.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    const std::string name(host);
    in_addr address{};
    if (inet_pton(AF_INET, name.c_str(), &address) == 1) {
        return (ntohl(address.s_addr) >> 24) == 127;
    }
    return strcasecmp(name.c_str(), "localhost") == 0;
}

// Whether the address is well formed, and the scheme is `secure` anywhere or `plain` to this
// computer only.
bool SafeScheme(std::string_view url, std::string_view secure, std::string_view plain) {
    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed ||
        curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return false;
    }
    const CurlText scheme = GetPart(parsed.get(), CURLUPART_SCHEME);
    const CurlText host = GetPart(parsed.get(), CURLUPART_HOST);
    if (!scheme || !host) {
        return false;
    }
    const std::string_view schemeText(scheme.get());
    return schemeText == secure || (schemeText == plain && IsLoopbackHost(host.get()));
}

}  // namespace

bool CarriesSecretsSafely(std::string_view url) {
    return SafeScheme(url, "https", "http");
}

bool MailServerIsSafe(std::string_view url, bool requireTls) {
    // With requireTls, smtp passes for any host, since it is given as the secure scheme too;
    // without it, smtp passes only for a loopback host. "-" is not a valid scheme, so it matches
    // nothing.
    return SafeScheme(url, "smtps", requireTls ? "-" : "smtp") ||
           (requireTls && SafeScheme(url, "smtp", "smtp"));
}

std::optional<std::string> CheckedHttpUrl(std::wstring_view url) {
    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // With no flags set, libcurl guesses no scheme, so "example.com/a" is refused.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, ToUtf8(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // libcurl gives the scheme in lower case.
    const CurlText scheme = GetPart(parsed.get(), CURLUPART_SCHEME);
    if (!scheme ||
        (std::string_view(scheme.get()) != "http" && std::string_view(scheme.get()) != "https")) {
        return std::nullopt;
    }
    const CurlText whole = GetPart(parsed.get(), CURLUPART_URL);
    if (!whole) {
        return std::nullopt;
    }
    return std::string(whole.get());
}

}  // namespace gavelon
