/*
 * Turns the bytes of a file into the items it names, or into one reason why none of it can be
 * used. ReadImport applies the checks that hold for every format, then picks a reader by how the
 * text begins: '[' for JSON, an item number header for CSV, plain text for the rest. The CSV and
 * JSON readers fill in an item's choices and hand it to Take, which settles whether its number is
 * valid and new. A bad entry is set aside with its position and reading goes on; a refusal ends
 * the reading and carries no items.
 */
#include "core/exchange/ListImport.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <unordered_set>

#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "core/exchange/CsvRecords.h"
#include "core/list/ItemNumberEntry.h"

namespace gavelon {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

ImportReading Refused(ImportRefusal why) {
    ImportReading reading;
    reading.Refusal = std::move(why);
    return reading;
}

ImportReading Refused(ImportRefusal::Why why) {
    return Refused(ImportRefusal{.What = why});
}

// Decodes and encodes again: bytes that decoding replaces or drops do not come back the same, so a
// difference means the text was not UTF-8.
bool IsUtf8(std::string_view bytes) {
    return ToUtf8(FromUtf8(bytes)) == bytes;
}

// A maximum as export writes it: empty for none, else a plain amount with '.' as the decimal
// mark, finite and not below zero. Nullopt for anything else.
std::optional<double> MaximumOf(std::string_view text) {
    if (text.empty()) {
        return 0.0;
    }
    double amount = 0.0;
    // from_chars ignores the locale and stops at the first character that does not fit: "12.50"
    // gives 12.5, while "12,50" stops after 12 and fails the test against the end. It also accepts
    // "inf" and "nan", hence the isfinite test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(amount) ||
        amount < 0) {
        return std::nullopt;
    }
    return amount;
}

// The site a file names by its domain ("ebay.de"); none for a domain of no site.
std::wstring SiteNamed(std::string_view domain) {
    // An unknown site does not reject the item: GiveSite puts it on the selected site when it is
    // imported.
    const std::optional<std::size_t> site = SiteOfDomain(FromUtf8(domain));
    return site ? std::wstring(SiteTable[*site].Domain) : std::wstring();
}

// Adds the item unless its number is not one or was named before.
void Take(ImportReading& reading, std::unordered_set<std::wstring>& named, ImportedItem item,
          const std::string& numberText, std::size_t line) {
    const std::optional<std::wstring> number = ReadItemNumber(FromUtf8(numberText));
    if (!number) {
        reading.Rejected.push_back({FromUtf8(numberText), line});
        return;
    }
    // The first entry for a number wins: a later one only raises Repeated, and its note, maximum
    // and group are dropped.
    if (!named.insert(*number).second) {
        ++reading.Repeated;
        return;
    }
    item.Item.Facts.eBayItemNumber = *number;
    reading.Items.push_back(std::move(item));
}

ImportReading ReadExportedCsv(std::string_view text, char separator) {
    const CsvReading csv = ReadCsvRecords(text, separator);
    // Past an unclosed quote the cell borders mean nothing, so the whole file is refused rather
    // than read up to there.
    if (csv.BrokenAtLine) {
        return Refused({.What = ImportRefusal::Why::BrokenQuoting, .Line = *csv.BrokenAtLine});
    }
    // There is a first record because ReadImport comes here only for text that starts with the
    // header.
    const std::vector<std::string>& header = csv.Records.front().Cells;
    // Columns are found by name, so they may be reordered. A name that is not there gives
    // header.size(), one past the last column.
    const auto column = [&header](std::string_view name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    const std::size_t note = column("Note");
    const std::size_t myMax = column("My Max");
    const std::size_t group = column("Group");
    const std::size_t noAlerts = column("No Alerts");
    const std::size_t site = column("Site");
    ImportReading reading;
    std::unordered_set<std::wstring> named;
    for (std::size_t i = 1; i < csv.Records.size(); ++i) {
        const CsvRecord& record = csv.Records[i];
        const std::string maxText = UnguardedCell(record, myMax);
        const std::optional<double> max = MaximumOf(maxText);
        if (!max) {
            reading.BadMaximums.push_back({FromUtf8(maxText), record.Line});
            // The number has not reached Take yet, so a later row with the same number and a good
            // maximum still counts as its first.
            continue;
        }
        ImportedItem item;
        item.Item.Choices.Note = FromUtf8(UnguardedCell(record, note));
        item.Item.Choices.MyMax = *max;
        item.Item.Choices.NoAlerts = UnguardedCell(record, noAlerts) == "yes";
        item.GroupName = FromUtf8(UnguardedCell(record, group));
        item.Item.Facts.Domain = SiteNamed(UnguardedCell(record, site));
        // The item number needs no lookup by name: ReadImport has checked that it heads the first
        // column.
        Take(reading, named, std::move(item), UnguardedCell(record, 0), record.Line);
    }
    return reading;
}

// A missing name and a value of another type both give empty text, so a note written as the number
// 5 counts as no note.
std::string TextAt(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Walks a JSON text without building it, and stops at what must not be built: nesting deeper
// than an exported list has any need for (code that walks a document recurses), a text with a
// NUL (it would cut a name short), or a number too large for a double.
class JsonScreen {
public:
    // sax_parse calls these by name as it meets each value and stops at the first false. Whatever
    // returns false sets Refusal first, since ReadExportedJson passes it on.
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(nlohmann::json::number_integer_t) { return true; }
    bool number_unsigned(nlohmann::json::number_unsigned_t) { return true; }
    bool number_float(nlohmann::json::number_float_t, const std::string&) { return true; }
    bool string(std::string& text) { return Text(text); }
    bool binary(nlohmann::json::binary_t&) { return true; }
    bool key(std::string& text) { return Text(text); }
    bool start_object(std::size_t) { return Deeper(); }
    bool start_array(std::size_t) { return Deeper(); }
    bool end_object() { return Shallower(); }
    bool end_array() { return Shallower(); }
    // A number can be as long as the file, so only the start of the token is kept for the report.
    bool parse_error(std::size_t, const std::string& token, const nlohmann::json::exception& e) {
        // 406: a number past a double's range.
        Refusal = e.id == 406 ? ImportRefusal{.What = ImportRefusal::Why::NumberTooLarge,
                                              .Number = FromUtf8(token.substr(0, 40))}
                              : ImportRefusal{.What = ImportRefusal::Why::NotExportedJson};
        return false;
    }

    ImportRefusal Refusal;

private:
    bool Deeper() {
        // The 32nd level still passes and the 33rd opening bracket is refused; an exported list
        // reaches 2.
        if (++m_depth > DeepestImportNesting) {
            Refusal = {.What = ImportRefusal::Why::TooDeep};
            return false;
        }
        return true;
    }
    bool Shallower() {
        --m_depth;
        return true;
    }
    // Strings arrive here unescaped, so this finds a NUL written as an escape, which the search
    // for raw NUL bytes in ReadImport cannot see.
    bool Text(const std::string& text) {
        if (text.find('\0') != std::string::npos) {
            Refusal = {.What = ImportRefusal::Why::NulInText};
            return false;
        }
        return true;
    }

    std::size_t m_depth = 0;
};

// What the report shows of an entry that is no item: a plain value as written, cut short, or
// an array by its brackets; nothing in it is walked.
std::wstring Shown(const nlohmann::json& entry) {
    if (entry.is_array()) {
        return L"[\u2026]";
    }
    // Without the replace handler dump would throw on invalid UTF-8. The cut comes after decoding,
    // so it cannot split a UTF-8 sequence.
    return FromUtf8(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        .substr(0, 40);
}

ImportReading ReadExportedJson(std::string_view text) {
    // The text is parsed twice on purpose: the document is built only once the screen has passed
    // all of it.
    JsonScreen screen;
    if (!nlohmann::json::sax_parse(text, &screen)) {
        return Refused(screen.Refusal);
    }
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        return Refused(ImportRefusal::Why::NotExportedJson);
    }
    ImportReading reading;
    std::unordered_set<std::wstring> named;
    // Counts every entry from 1, also those left out, so a reported position can be found in the
    // file.
    std::size_t position = 0;
    for (const nlohmann::json& entry : list) {
        ++position;
        if (!entry.is_object()) {
            reading.Rejected.push_back({Shown(entry), position});
            continue;
        }
        ImportedItem item;
        if (const auto max = entry.find("My Max"); max != entry.end() && !max->is_null()) {
            // No test for a finite value is needed as in MaximumOf: JSON has no way to write
            // infinity or NaN, and the screen has refused numbers past a double's range. A maximum
            // in quotes is a string and is reported as bad.
            if (!max->is_number() || max->get<double>() < 0) {
                reading.BadMaximums.push_back({Shown(*max), position});
                continue;
            }
            item.Item.Choices.MyMax = max->get<double>();
        }
        item.Item.Choices.Note = FromUtf8(TextAt(entry, "Note"));
        if (const auto off = entry.find("No Alerts"); off != entry.end() && off->is_boolean()) {
            item.Item.Choices.NoAlerts = off->get<bool>();
        }
        item.GroupName = FromUtf8(TextAt(entry, "Group"));
        item.Item.Facts.Domain = SiteNamed(TextAt(entry, "Site"));
        Take(reading, named, std::move(item), TextAt(entry, "Item Number"), position);
    }
    return reading;
}

ImportReading ReadPlainText(std::string_view text) {
    EnteredItems entered = ReadEnteredItems(FromUtf8(text));
    ImportReading reading;
    reading.Repeated = entered.Repeated;
    reading.Rejected = std::move(entered.Rejected);
    for (EnteredItem& entry : entered.Items) {
        ImportedItem& item = reading.Items.emplace_back();
        item.Item.Facts.eBayItemNumber = std::move(entry.Number);
        // Site is an index into SiteTable; an entry without one keeps the default domain until
        // GiveSite fills it in.
        if (entry.Site) {
            item.Item.Facts.Domain = SiteTable[*entry.Site].Domain;
        }
    }
    return reading;
}

}  // namespace

ImportReading ReadImport(std::string_view bytes) {
    if (bytes.size() > LargestImportBytes) {
        return Refused(ImportRefusal::Why::TooLarge);
    }
    // Must go before the format is chosen: with the mark in front, neither '[' nor the header
    // would be found at the start.
    if (bytes.starts_with(ByteOrderMark)) {
        bytes.remove_prefix(ByteOrderMark.size());
    }
    if (bytes.find('\0') != std::string_view::npos) {
        return Refused(ImportRefusal::Why::NotText);
    }
    if (!IsUtf8(bytes)) {
        return Refused(ImportRefusal::Why::NotUtf8);
    }
    // Counts line ends, not lines: 99,999 of them pass, and 100,000 are refused even if the last
    // one only closes the final line.
    if (static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) >= MostImportLines) {
        return Refused(ImportRefusal::Why::TooManyLines);
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && bytes[first] == '[') {
        return ReadExportedJson(bytes);
    }
    // An exported list saved again by a spreadsheet may have semicolons between its cells.
    for (const char separator : {',', ';'}) {
        for (const std::string_view header : {"Item Number", "\"Item Number\""}) {
            // The separator must follow at once, so prose that merely begins with these words is
            // read as plain text. The size test keeps the index inside the text.
            if (bytes.starts_with(header) && bytes.size() > header.size() &&
                bytes[header.size()] == separator) {
                return ReadExportedCsv(bytes, separator);
            }
        }
    }
    return ReadPlainText(bytes);
}

ImportReading ReadImportFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return Refused(ImportRefusal::Why::Unreadable);
    }
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > LargestImportBytes) {
        return Refused(ImportRefusal::Why::TooLarge);
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Covers a file that did not open as well as one that has shrunk since its size was taken, as
    // both leave fewer bytes than asked for.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return Refused(ImportRefusal::Why::Unreadable);
    }
    return ReadImport(bytes);
}

}  // namespace gavelon
