#include "base/CsvText.h"

#include <algorithm>

namespace gavelon {
namespace {

// Only the first character counts: "a=b" is left alone, but "-5" is marked, so a number meant as a
// number must not go through CsvText.
bool RunsAsFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A formula behind single quotes is guarded too: the one quote a reader takes off must always
// be the guard's, never the user's own.
bool NeedsGuard(std::string_view text) {
    return RunsAsFormula(text.substr(std::min(text.find_first_not_of('\''), text.size())));
}

bool NeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

std::string CsvText(std::string_view utf8) {
    const bool formula = NeedsGuard(utf8);
    if (!formula && !NeedsQuotes(utf8)) {
        return std::string(utf8);
    }
    std::string cell = "\"";
    if (formula) {
        cell += '\'';
    }
    for (const char c : utf8) {
        if (c == '"') {
            cell += '"';
        }
        cell += c;
    }
    cell += '"';
    return cell;
}

// Cells are joined as they are, so a text must have passed CsvText first. An empty list still
// writes a line end.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += cells[i];
    }
    out += "\r\n";
}

}  // namespace gavelon
