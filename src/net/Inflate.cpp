#include "net/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>

#include "net/BodyDecoding.h"
#include "net/LargeText.h"
#include "net/PageStatus.h"

namespace gavelon {
namespace {

// 32 + 15: a 32 KiB window, with the gzip or the zlib wrapper, whichever the data starts with.
constexpr int DetectWrapperWindowBits = 32 + MAX_WBITS;

// Ends the zlib stream however the inflating ends.
class InflateStream {
public:
    InflateStream() { m_initResult = inflateInit2(&m_stream, DetectWrapperWindowBits); }
    ~InflateStream() {
        if (m_initResult == Z_OK) {
            inflateEnd(&m_stream);
        }
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    bool Ready() const { return m_initResult == Z_OK; }
    z_stream& Stream() { return m_stream; }

private:
    z_stream m_stream{};
    int m_initResult = Z_STREAM_ERROR;
};

// A gzip stream ends with its inflated size modulo 4 GiB. Only a hint: the data may be
// corrupt, or in the zlib wrapper (then 0).
std::size_t GzipSizeHint(std::string_view compressed) {
    constexpr std::size_t HeaderAndTrailerBytes = 18;
    if (compressed.size() < HeaderAndTrailerBytes || compressed[0] != '\x1f' ||
        compressed[1] != '\x8b') {
        return 0;
    }
    std::size_t size = 0;
    for (std::size_t i = 1; i <= 4; ++i) {
        size = size << 8 | static_cast<unsigned char>(compressed[compressed.size() - i]);
    }
    return size;
}

}  // namespace

int InflateInto(std::string_view compressed, std::string& text) {
    static_assert(MaxPageBytes <= 0xFFFFFFFFu, "zlib counts input in 32 bits");
    if (compressed.size() > MaxPageBytes) {
        return PageStatus::OutOfMemory;
    }
    InflateStream inflater;
    if (!inflater.Ready()) {
        return PageStatus::OutOfMemory;
    }
    z_stream& stream = inflater.Stream();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    // Deflate gives at most about 1,032 bytes for one: a trailer that claims more is false,
    // and reserving what it claims would let a tiny body hold the largest page's memory.
    constexpr std::size_t MostInflatedPerByte = 1032;
    ReserveLargeText(text, std::min({GzipSizeHint(compressed),
                                     compressed.size() * MostInflatedPerByte, MaxPageBytes}));

    std::array<unsigned char, InflateChunkBytes> chunk;
    std::size_t inflatedBytes = 0;
    int result = Z_OK;
    do {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR) {
            return PageStatus::CorruptBody;
        }
        if (result == Z_MEM_ERROR) {
            return PageStatus::OutOfMemory;
        }
        // Any other result, the stream's end included, ends with what this call produced.
        const std::size_t produced = chunk.size() - stream.avail_out;
        inflatedBytes += produced;
        if (inflatedBytes > MaxPageBytes) {
            text.clear();
            return PageStatus::OutOfMemory;
        }
        const std::string_view bytes(reinterpret_cast<const char*>(chunk.data()), produced);
        text += bytes.substr(0, bytes.find('\0'));
    } while (stream.avail_out == 0);
    // A stream without its end marker was cut short on the way, whatever the length said;
    // its facts are missing, not absent.
    if (result != Z_STREAM_END && !compressed.empty()) {
        text.clear();
        return PageStatus::CutShort;
    }
    return PageStatus::Complete;
}

}  // namespace gavelon
