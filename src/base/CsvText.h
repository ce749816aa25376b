#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gavelon {

// A text cell of a CSV file (RFC 4180): quoted when it holds a comma, a quote or a line
// break, its quotes doubled. A text a spreadsheet would run as a formula (one that starts with
// =, +, -, @, a tab or a carriage return, or with single quotes before one of those) gets a
// single quote in front, inside the quotes, so that it shows as the text it is.
std::string CsvText(std::string_view utf8);

// Appends one record: the cells, already written as cells, joined by commas and ended by
// CR LF.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells);

}  // namespace gavelon
