#include "net/HttpUrl.h"

#include <curl/curl.h>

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

CurlText GetPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return nullptr;
    }
    return CurlText(text);
}

}  // namespace

std::optional<std::string> CheckedHttpUrl(std::wstring_view url) {
    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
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
