#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "base/AuctionItem.h"
#include "base/Utf8.h"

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

// Resident memory of this process in KiB, now and at its peak, from /proc/self/status.
long ResidentKiB();
long PeakResidentKiB();
// Resident memory once the allocator has given back the free memory it holds. Whether the
// heap's top happens to be in use at the moment of a plain reading moves it by a megabyte or
// more; this one moves only with what the process still holds.
long SettledResidentKiB();
// Starts measuring the peak afresh from the memory resident now.
void ResetPeakResident();

// AddressSanitizer keeps freed memory aside for a while, so resident memory says nothing about
// the program's own use in such a build; its leak checker stands in for the figures there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool MemoryFiguresMeanSomething = false;
#else
inline constexpr bool MemoryFiguresMeanSomething = true;
#endif

}  // namespace gavelon::faults
