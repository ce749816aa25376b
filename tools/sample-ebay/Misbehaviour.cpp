/*
 * Makes the bytes for answers that are not proper pages: repeatable noise computed afresh on each
 * call, and filler text built on first use and then shared as a view.
 */
#include "Misbehaviour.h"

namespace gavelon::sample {

std::string BinaryNoise(std::size_t bytes) {
    std::string noise(bytes, '\0');
    std::uint32_t state = 2463534242u;
    for (char& byte : noise) {
        // xorshift32
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The remainder is 0 to 254, so adding 1 gives 1 to 255 and never a zero byte.
        byte = static_cast<char>(1 + state % 255);
    }
    return noise;
}

std::string_view FillerText() {
    static const std::string filler = [] {
        std::string text;
        while (text.size() < 65536) {
            text += "<p>Lorem ipsum dolor sit amet, consectetur adipiscing elit.</p>\r\n";
        }
        return text;
    }();
    return filler;
}

}  // namespace gavelon::sample
