#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gavelon {

struct CsvRecord {
    std::vector<std::string> Cells;
    // Whether each cell was in quotes.
    std::vector<bool> Quoted;
    // 1-based line the record starts on.
    std::size_t Line = 0;
};

// The records of a CSV text (RFC 4180: commas, or the semicolons spreadsheets write where the
// comma is the decimal mark; quoted cells with doubled quotes and line breaks inside, CR LF or
// LF between records), or the line where its quoting breaks: a quote inside an unquoted cell,
// text after a closing quote, or a quote never closed.
struct CsvReading {
    std::vector<CsvRecord> Records;
    std::optional<std::size_t> BrokenAtLine;
};
CsvReading ReadCsvRecords(std::string_view text, char separator = ',');

// A cell as it was before CsvText guarded it: the single quote CsvText puts before a leading
// =, +, -, @, tab or carriage return, or before the user's own quotes in front of one (always
// in a quoted cell), taken off again; no other quote.
std::string UnguardedCell(const CsvRecord& record, std::size_t column);

}  // namespace gavelon
