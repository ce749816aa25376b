/*
 * Both sides of the count use malloc_usable_size, so a block that these operators hand out and
 * take back leaves the total as it was. Memory taken straight from malloc is not counted.
 */
#include "HeapPeak.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace gavelon {
namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t bytes) {
    void* const memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = held += malloc_usable_size(memory);
    std::size_t seen = peak.load();
    // A failed exchange loads the current peak into seen, so the loop ends once this total is
    // stored or another thread has stored one as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return memory;
}

void Release(void* memory) {
    if (memory != nullptr) {
        // Must come before the free, after which the block may not be asked for its size.
        held -= malloc_usable_size(memory);
        std::free(memory);
    }
}

}  // namespace

void ResetHeapPeak() {
    peak = held.load();
}

std::size_t HeapPeak() {
    return peak.load();
}

}  // namespace gavelon

void* operator new(std::size_t bytes) {
    return gavelon::Allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return gavelon::Allocate(bytes);
}
void operator delete(void* memory) noexcept {
    gavelon::Release(memory);
}
void operator delete[](void* memory) noexcept {
    gavelon::Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    gavelon::Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    gavelon::Release(memory);
}
