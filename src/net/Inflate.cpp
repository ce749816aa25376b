#include "net/Inflate.h"

#include <zlib.h>

#include <array>

#include "net/BodyDecoding.h"
#include "net/Latin1.h"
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

}  // namespace

int InflateInto(std::string_view compressed, std::wstring& page) {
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

    std::array<unsigned char, InflateChunkBytes> chunk;
    std::size_t inflatedBytes = 0;
    do {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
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
            page.clear();
            return PageStatus::OutOfMemory;
        }
        AppendLatin1UntilZero({reinterpret_cast<const char*>(chunk.data()), produced}, page);
    } while (stream.avail_out == 0);
    return PageStatus::Complete;
}

}  // namespace gavelon
