// gavelon-inspect search-page FILE [--site INDEX] [--read-at ISO]: what the search page reader
// takes from a saved search result page.
#include <sys/stat.h>

#include <iostream>
#include <optional>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "SearchMatchJson.h"
#include "api/IsoInstant.h"
#include "base/SiteTable.h"
#include "net/BodyDecoding.h"
#include "parse/SearchPage.h"

namespace gavelon::inspect {
namespace {

// The count-downs were true when the file was saved: its modification time, unless told.
std::int64_t ReadTime(const std::string& path, const std::optional<std::string>& readAt) {
    if (readAt) {
        const auto instant = ParseIsoUtc(*readAt);
        if (!instant) {
            throw UsageError("--read-at takes a UTC instant such as 2026-07-21T19:38:00Z");
        }
        return *instant;
    }
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        throw UsageError("cannot read " + path);
    }
    return status.st_mtime;
}

}  // namespace

int RunSearchPage(const CommandWords& words) {
    const Arguments arguments(words, {"site", "read-at"});
    const std::string& path = arguments.Positional(0, "FILE");
    arguments.ExpectAtMost(1);
    const auto site = static_cast<std::size_t>(
        arguments.IntegerOption("site", 0, SiteCount - 1).value_or(UnitedStatesSite));
    std::wstring page;
    DecodeBody(ReadFileBytes(path), "", page);
    const std::int64_t readAt = ReadTime(path, arguments.Option("read-at"));

    const SearchPageReading reading = ReadSearchPage(page, site, readAt);
    if (!reading.Readable) {
        std::cerr << "gavelon-inspect search-page: " << path
                  << " is not a search result page that can be read\n";
        return 1;
    }
    PrintJson(SearchMatchesToJson(reading.Matches));
    return 0;
}

}  // namespace gavelon::inspect
