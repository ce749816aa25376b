/*
 * Finds a byte string by testing sixteen start positions at once. FindBytes moves over the text in
 * blocks, Screen marks the positions whose first and last bytes fit, and FirstMatch compares the
 * bytes between for those alone. Start positions too few to fill a block are compared one by one
 * at the end.
 */
#include "parse/ByteSearch.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace gavelon {
namespace {

using Block = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t BlockSize = sizeof(Block);

static_assert(std::endian::native == std::endian::little,
              "a block's first position is its lowest byte");

Block Load(const char* at) {
    Block block;
    std::memcpy(&block, at, BlockSize);
    return block;
}

Block Repeat(char c) {
    Block block;
    std::memset(&block, c, BlockSize);
    return block;
}

// The positions of a block whose first and last bytes matched, one 0xFF byte each.
struct Candidates {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

Candidates Screen(const char* at, std::size_t lastOffset, Block first, Block last) {
    // A lane that compares equal becomes 0xFF, so position p survives only when the bytes at p and
    // at p + lastOffset both fit.
    const auto both = (Load(at) == first) & (Load(at + lastOffset) == last);
    Candidates candidates;
    std::memcpy(&candidates.low, &both, sizeof candidates.low);
    std::memcpy(&candidates.high, reinterpret_cast<const char*>(&both) + 8, sizeof candidates.high);
    return candidates;
}

// The first candidate in `lanes` (8 positions from `at`) where the needle's middle matches.
std::size_t FirstMatch(std::uint64_t lanes, const char* at, std::string_view needle) {
    // The two end bytes have matched already, which leaves middle - 1 bytes to compare: none for a
    // needle of two. A needle of one would wrap that count, so FindBytes handles it apart.
    const std::size_t middle = needle.size() - 1;
    while (lanes != 0) {
        const std::size_t lane = static_cast<std::size_t>(std::countr_zero(lanes)) / 8;
        if (std::memcmp(at + lane + 1, needle.data() + 1, middle - 1) == 0) {
            return lane;
        }
        // The whole byte is cleared: a bit left in it would give the same lane again.
        lanes &= ~(std::uint64_t{0xFF} << (lane * 8));
    }
    return std::string_view::npos;
}

}  // namespace

std::size_t FindBytes(std::string_view text, std::string_view needle, std::size_t from) {
    const std::size_t length = needle.size();
    if (from > text.size() || text.size() - from < length) {
        return std::string_view::npos;
    }
    if (length < 2) {
        return text.find(needle, from);
    }
    // Positions at or past `end` leave too little text for the needle.
    const std::size_t end = text.size() - length + 1;
    const Block first = Repeat(needle.front());
    const Block last = Repeat(needle.back());
    std::size_t at = from;
    // Both loads stay inside the text, as the second ends at at + length - 1 + 16, at most
    // text.size(). With 40 bytes and a needle of 5, `end` is 36: blocks start at 0 and 16, and the
    // last loop takes 32 to 35.
    for (; at + BlockSize <= end; at += BlockSize) {
        const Candidates found = Screen(text.data() + at, length - 1, first, last);
        if ((found.low | found.high) == 0) {
            continue;
        }
        // The low half is tried first, so the earliest position wins.
        if (const std::size_t lane = FirstMatch(found.low, text.data() + at, needle);
            lane != std::string_view::npos) {
            return at + lane;
        }
        if (const std::size_t lane = FirstMatch(found.high, text.data() + at + 8, needle);
            lane != std::string_view::npos) {
            return at + 8 + lane;
        }
    }
    for (; at < end; ++at) {
        if (text.compare(at, length, needle) == 0) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace gavelon
