#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/AuctionItem.h"
#include "core/Utf8.h"

namespace gavelon {

// Failed comparisons show the item rather than its bytes.
inline void PrintTo(const AuctionItem& item, std::ostream* out) {
    *out << "{" << item.ItemID << " " << ToUtf8(item.eBayItemNumber) << " \""
         << ToUtf8(item.ItemName.substr(0, 40)) << "\" bids " << item.NumberOfBids << " bid "
         << item.CurrentBid << " ends " << item.TimeInSeconds << "}";
}

}  // namespace gavelon

// Shared by the fault tests: temporary folders, what a database file holds, and running
// without root's power to write anywhere.
namespace gavelon::faults {

class TemporaryFolder {
public:
    // Under the system's temporary folder, or under `parent`.
    TemporaryFolder();
    explicit TemporaryFolder(const std::filesystem::path& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// PRAGMA integrity_check of the file: "ok" when it is sound.
std::string IntegrityCheck(const std::filesystem::path& file);

// Every Item row of the file in ItemID order, opened as the program opens it.
std::vector<AuctionItem> StoredItems(const std::filesystem::path& folder);

// While it lives, the process acts as the unprivileged user "nobody" when it runs as root, so
// that file permissions hold. The process must have no other threads.
class Unprivileged {
public:
    Unprivileged();
    ~Unprivileged();
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool m_dropped = false;
};

// Resident memory of this process in KiB, from /proc/self/status.
long ResidentKiB();

}  // namespace gavelon::faults
