#include "net/LargeText.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace gavelon {
namespace {

// Below this a buffer is too small to fill even one huge page, and too small to matter.
constexpr std::size_t HugePageBytes = std::size_t{2} * 1024 * 1024;

void PrepareMemory(const void* data, std::size_t bytes) {
    if (bytes < HugePageBytes) {
        return;
    }
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // Whole pages around the buffer: the allocator's own header shares the first page, and
    // leaving that page out would leave out the first huge page too.
    const std::uintptr_t first = start / pageSize * pageSize;
    const std::uintptr_t end = (start + bytes + pageSize - 1) / pageSize * pageSize;
    // Only advice: where the system lacks either, nothing changes.
    void* const pages = reinterpret_cast<void*>(first);
    madvise(pages, end - first, MADV_HUGEPAGE);
    madvise(pages, end - first, MADV_POPULATE_WRITE);
}

}  // namespace

template <typename Char>
void ReserveLargeText(std::basic_string<Char>& text, std::size_t length) {
    text.reserve(text.size() + length);
    PrepareMemory(text.data(), text.capacity() * sizeof(Char));
}

template void ReserveLargeText(std::string& text, std::size_t length);
template void ReserveLargeText(std::wstring& text, std::size_t length);

}  // namespace gavelon
