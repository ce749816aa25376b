/*
 * Splits a CSV text into records in one pass over its characters, and takes export guards off
 * single cells. Two flags carry the state: inside quotes, and just after a closing quote. A break
 * in the quoting discards the records read so far and leaves only the line number.
 */
#include "core/exchange/CsvRecords.h"

namespace gavelon {

CsvReading ReadCsvRecords(std::string_view text, char separator) {
    CsvReading reading;
    // A record starts with one empty cell, so Cells.back() is valid from the first character on;
    // Quoted grows in step with Cells.
    CsvRecord record{.Cells = {std::string()}, .Quoted = {false}, .Line = 1};
    std::size_t line = 1;
    bool quoted = false;
    // The cell was quoted and its closing quote read: only a separator or a line end may follow.
    bool closed = false;
    const auto broken = [&](std::size_t at) {
        reading.Records.clear();
        reading.BrokenAtLine = at;
        return reading;
    };
    const auto endRecord = [&] {
        // A blank line is no record.
        if (record.Cells.size() > 1 || !record.Cells[0].empty() || closed) {
            reading.Records.push_back(std::move(record));
        }
        record = CsvRecord{.Cells = {std::string()}, .Quoted = {false}, .Line = line};
        closed = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                record.Cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                closed = true;
            } else {
                line += c == '\n' ? 1 : 0;
                record.Cells.back() += c;
            }
            continue;
        }
        if (c == separator) {
            record.Cells.emplace_back();
            record.Quoted.push_back(false);
            closed = false;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += c == '\r' ? 1 : 0;
            // Counted before endRecord, which gives the next record this line as its start.
            ++line;
            endRecord();
        } else if (closed) {
            return broken(line);
        } else if (c == '"') {
            if (!record.Cells.back().empty()) {
                return broken(line);
            }
            quoted = true;
            record.Quoted.back() = true;
        } else {
            record.Cells.back() += c;
        }
    }
    if (quoted) {
        // An open quote swallows the rest of the text, so the line reported is the one where its
        // record began, not the last one.
        return broken(record.Line);
    }
    // Ends a last record that has no line break; after a final line break only a blank one is
    // left, and it is dropped.
    endRecord();
    return reading;
}

std::string UnguardedCell(const CsvRecord& record, std::size_t column) {
    if (column >= record.Cells.size()) {
        return {};
    }
    std::string cell = record.Cells[column];
    const std::size_t formula = cell.find_first_not_of('\'');
    // A quoted '=1 becomes =1 and ''=1 becomes '=1, while 'tis keeps its quote because t starts no
    // formula.
    if (record.Quoted[column] && formula > 0 && formula != std::string::npos &&
        std::string_view("=+-@\t\r").find(cell[formula]) != std::string_view::npos) {
        cell.erase(0, 1);
    }
    return cell;
}

}  // namespace gavelon
