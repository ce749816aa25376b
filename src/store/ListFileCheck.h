#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// Why an existing file at the list's path cannot be read as a watch list.
enum class UnreadableReason {
    NotADatabase,  // garbled: no SQLite database at all
    Damaged,       // truncated, or its pages do not hold together
    NoWatchList,   // a database without the Item table, or an empty file
    NoAccess,      // this user may not read it
};

// The reason in words, for the tools: "it is damaged".
std::string_view UnreadableReasonText(UnreadableReason reason);

// "the watch list file FILE cannot be read: REASON", for the tools.
std::string UnreadableFileText(const std::filesystem::path& file, UnreadableReason reason);

// Why the existing `file` cannot be read as a watch list; nothing when it can, or when another
// program's lock keeps it from being judged. Only reads: the file stays as it is, but for
// SQLite's own rollback of a transaction that a crash left unfinished.
std::optional<UnreadableReason> WhyUnreadable(const std::filesystem::path& file);

// The name an unreadable file is kept under beside itself: FOLDER/Gavelon-unreadable.db, or
// with the first number that names no file yet.
std::filesystem::path KeptNameFor(const std::filesystem::path& file);

// Renames `file`, with the journal files SQLite keeps beside it, to `keptAs`, never over a
// file there: a new list made at `file` must not find the old one's journal. False, with every
// file where it was, when any could not be moved.
bool SetAside(const std::filesystem::path& file, const std::filesystem::path& keptAs);

}  // namespace gavelon
