/*
 * Reads one entry as an item, first as a bare number and then as a page address. An address is
 * lowercased and cut into host, path and query. The host must belong to a row of the site table,
 * whose index becomes the item's site. The number is then looked for in the path and, failing
 * that, in the query.
 */
#include "core/list/ItemAddress.h"

#include <algorithm>
#include <vector>

#include "base/SiteTable.h"
#include "core/list/ItemNumberEntry.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

std::wstring Lowered(std::wstring_view text) {
    std::wstring lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c + 32 : c; });
    return lower;
}

// The site row whose domain is the host or a domain above it ("www.ebay.co.uk").
std::optional<std::size_t> SiteOfHost(std::wstring_view host) {
    for (std::size_t i = 0; i < SiteCount; ++i) {
        const std::wstring_view domain = SiteTable[i].Domain;
        if (host == domain || (host.size() > domain.size() && host.ends_with(domain) &&
                               host[host.size() - domain.size() - 1] == L'.')) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::wstring_view> Split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find gives npos after the last separator; capping it at the size makes the next start
        // size + 1, which ends the loop, where npos + 1 would wrap to 0 and begin again.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<std::wstring> NumberFromQuery(std::wstring_view query) {
    for (const std::wstring_view parameter : Split(query, L'&')) {
        if (parameter.starts_with(L"item=")) {
            // The first "item=" parameter decides, even when its value is no number.
            return ReadItemNumber(parameter.substr(5));
        }
    }
    return std::nullopt;
}

// "/itm/N" or "/itm/title-words/N": the number is the last part after "itm".
std::optional<std::wstring> NumberFromPath(std::wstring_view path) {
    const std::vector<std::wstring_view> parts = Split(path, L'/');
    const auto itm = std::find(parts.begin(), parts.end(), L"itm");
    if (itm == parts.end()) {
        return std::nullopt;
    }
    // Walks back from the end and stops at "itm" itself. Empty parts are skipped, so "/itm/123/"
    // still gives 123, but the first non-empty part decides: "/itm/123/abc" gives nothing.
    for (auto part = parts.rbegin(); part.base() - 1 != itm; ++part) {
        if (!part->empty()) {
            return ReadItemNumber(*part);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<EnteredItem> ReadEnteredItem(std::wstring_view entry) {
    if (std::optional<std::wstring> number = ReadItemNumber(entry)) {
        return EnteredItem{.Number = std::move(*number), .Site = std::nullopt};
    }
    // Hosts, paths and "item=" are matched without regard to letter case.
    std::wstring address = Lowered(TrimView(entry));
    // A view into address, as are the host, path and query cut from it, so address must stay
    // unchanged while they are in use.
    std::wstring_view rest = address;
    for (const std::wstring_view scheme : {L"https://", L"http://"}) {
        if (rest.starts_with(scheme)) {
            rest.remove_prefix(scheme.size());
        }
    }
    // The fragment goes first, so that a "/" or "?" inside it is not taken for the start of the
    // path or query.
    rest = rest.substr(0, rest.find(L'#'));
    const std::size_t hostEnd = std::min(rest.find_first_of(L"/?"), rest.size());
    std::wstring_view host = rest.substr(0, hostEnd);
    // Drops a port, as in "host:443".
    host = host.substr(0, host.find(L':'));
    const std::optional<std::size_t> site = SiteOfHost(host);
    if (!site) {
        return std::nullopt;
    }
    rest.remove_prefix(hostEnd);
    const std::size_t queryStart = std::min(rest.find(L'?'), rest.size());
    const std::wstring_view path = rest.substr(0, queryStart);
    // Without a "?" queryStart is already the size, and substr throws for a start beyond it; the
    // cap gives an empty query instead.
    const std::wstring_view query = rest.substr(std::min(queryStart + 1, rest.size()));
    // The legacy address puts the command in the query too: "?ViewItem&item=N".
    std::optional<std::wstring> number = NumberFromPath(path);
    if (!number) {
        number = NumberFromQuery(query);
    }
    if (!number) {
        return std::nullopt;
    }
    return EnteredItem{.Number = std::move(*number), .Site = site};
}

}  // namespace gavelon
