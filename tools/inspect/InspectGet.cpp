// gavelon-inspect get URL [--out FILE]: one download as the program makes it.
#include <fstream>
#include <stdexcept>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/Utf8.h"
#include "net/HttpAgent.h"

namespace gavelon::inspect {
namespace {

// Binary mode keeps line ends as they are in the page. The size written is that of the encoded
// bytes, which can exceed the number of characters: "é" takes two bytes.
void WriteUtf8File(const std::string& path, const std::wstring& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = ToUtf8(text);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may reach the disk only now. A file that
    // could not be opened is caught by the same test.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

int RunGet(const CommandWords& words) {
    const Arguments arguments(words, {"out"});
    const std::string& url = arguments.Positional(0, "URL");
    arguments.ExpectAtMost(1);

    std::wstring page;
    int httpStatus = 0;
    const int status = GetPage(FromUtf8(url), page, &httpStatus);
    // The file is written whatever status GetPage returned, and the command still exits with 0;
    // the outcome of the download is in the printed fields.
    if (const auto out = arguments.Option("out")) {
        WriteUtf8File(*out, page);
    }
    PrintJson({{"status", status}, {"http_status", httpStatus}, {"length", page.size()}});
    return 0;
}

}  // namespace gavelon::inspect
