/*
 * Builds compressed test bodies with zlib. Each function sets up a Deflater, whose window bits
 * choose the gzip or zlib wrapper, adds the data in one call and returns the collected output. The
 * Deflater owns the stream state and ends it on destruction.
 */
#include "Compression.h"

#include <zlib.h>

#include <stdexcept>

namespace gavelon::testing_support {
namespace {

class Deflater {
public:
    explicit Deflater(int windowBits) {
        if (deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8,
                         Z_DEFAULT_STRATEGY) != Z_OK) {
            throw std::runtime_error("deflateInit2 failed");
        }
    }
    ~Deflater() { deflateEnd(&m_stream); }
    // A copy would share zlib's internal state, and both destructors would free it.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Must run before the first Add: in a zlib stream the dictionary has to be set before
    // compression starts.
    void UseDictionary(std::string_view dictionary) {
        deflateSetDictionary(&m_stream, reinterpret_cast<const Bytef*>(dictionary.data()),
                             static_cast<uInt>(dictionary.size()));
    }

    // Compresses `data` and flushes with `flush` (Z_FULL_FLUSH or Z_FINISH).
    void Add(std::string_view data, int flush) {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        m_stream.avail_in = static_cast<uInt>(data.size());
        char buffer[16384];
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
            m_stream.avail_out = sizeof buffer;
            deflate(&m_stream, flush);
            m_output.append(buffer, sizeof buffer - m_stream.avail_out);
        } while (m_stream.avail_out == 0);
    }

    const std::string& Output() const { return m_output; }

private:
    z_stream m_stream{};
    std::string m_output;
};

// Adding 16 asks zlib for a gzip header and trailer instead of the zlib ones.
constexpr int GzipWindowBits = 16 + MAX_WBITS;

}  // namespace

std::string Compress(std::string_view data, Wrapper wrapper) {
    Deflater deflater(wrapper == Wrapper::Gzip ? GzipWindowBits : MAX_WBITS);
    deflater.Add(data, Z_FINISH);
    return deflater.Output();
}

std::string CompressThenCorrupt(std::string_view data) {
    Deflater deflater(GzipWindowBits);
    deflater.Add(data, Z_FULL_FLUSH);
    // The stream is byte-aligned after a full flush; 0x07 opens a final block of the reserved
    // type 3, which inflate rejects.
    return deflater.Output() + '\x07';
}

std::string CompressWithDictionary(std::string_view data, std::string_view dictionary) {
    Deflater deflater(MAX_WBITS);
    deflater.UseDictionary(dictionary);
    deflater.Add(data, Z_FINISH);
    return deflater.Output();
}

}  // namespace gavelon::testing_support
