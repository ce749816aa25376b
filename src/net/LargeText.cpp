#include "net/LargeText.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace gavelon {
namespace {

// Below this a buffer is too small to fill even one huge page.
constexpr std::size_t HugePageBytes = std::size_t{2} * 1024 * 1024;

void AdviseHugePages(const void* data, std::size_t bytes) {
    if (bytes < HugePageBytes) {
        return;
    }
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + bytes) / pageSize * pageSize;
    if (end > first) {
        // Only advice: where huge pages are off, nothing changes.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
}

}  // namespace

template <typename Char>
void ReserveLargeText(std::basic_string<Char>& text, std::size_t length) {
    text.reserve(text.size() + length);
    AdviseHugePages(text.data(), text.capacity() * sizeof(Char));
}

template void ReserveLargeText(std::string& text, std::size_t length);
template void ReserveLargeText(std::wstring& text, std::size_t length);

}  // namespace gavelon
