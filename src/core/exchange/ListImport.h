#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/list/EnteredItems.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

// Bounds that keep a hostile file from taking the computer's memory: a file past either is
// refused whole.
inline constexpr std::uintmax_t LargestImportBytes = 16 * 1024 * 1024;
inline constexpr std::size_t MostImportLines = 100'000;
// An exported list nests two deep (an array of objects); a JSON file deeper than this is
// refused before any of it is built.
inline constexpr std::size_t DeepestImportNesting = 32;

// An item a file names, with the user's choices it carries and the name of its group.
struct ImportedItem {
    NewItem Item;
    std::wstring GroupName;
};

// Why nothing of a file can be imported.
struct ImportRefusal {
    enum class Why {
        // The file was read.
        None,
        Unreadable,
        // Past LargestImportBytes.
        TooLarge,
        // It holds NUL bytes: UTF-16 or binary.
        NotText,
        NotUtf8,
        // Past MostImportLines.
        TooManyLines,
        // A CSV file whose quotes do not close; at Line.
        BrokenQuoting,
        NotExportedJson,
        // Past DeepestImportNesting.
        TooDeep,
        NulInText,
        // A number past a double's range, as written (cut short) in Number.
        NumberTooLarge,
    };
    Why What = Why::None;
    std::size_t Line = 0;
    std::wstring Number{};
    explicit operator bool() const { return What != Why::None; }
    bool operator==(const ImportRefusal&) const = default;
};

// What a file to import names: each item once, in the file's order.
struct ImportReading {
    std::vector<ImportedItem> Items;
    std::size_t Repeated = 0;
    std::vector<RejectedEntry> Rejected;
    // Items left out for a maximum that is no amount (not a number, infinite or negative):
    // the maximum as written and its line (a JSON file's entry).
    std::vector<RejectedEntry> BadMaximums;
    // Why nothing can be imported; None when the file was read.
    ImportRefusal Refusal{};
};

// Reads a file written by Export (CSV with its header row, or JSON), or any UTF-8 text with
// item numbers or addresses.
ImportReading ReadImport(std::string_view bytes);
// The same for a file, refused unread when it is larger than LargestImportBytes.
ImportReading ReadImportFile(const std::filesystem::path& path);

}  // namespace gavelon
