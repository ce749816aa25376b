/*
 * Makes single-colour PNG images in memory and converts between item numbers and photo paths.
 * SamplePhotoPng lays out raw pixel rows, deflates them with zlib and has AppendChunk wrap each
 * part. Nothing is stored, so an image is computed again on each call.
 */
#include "SamplePhotos.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <functional>

namespace gavelon::sample {
namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// The length counts the data alone, while the CRC covers type and data together, so the two are
// joined before the checksum is taken.
void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    AppendBigEndian(png, static_cast<std::uint32_t>(
                             crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string SamplePhotoPath(std::string_view number) {
    return std::string(PhotoPathStart) + std::string(number) + std::string(PhotoPathEnd);
}

std::optional<std::string> NumberOfPhotoPath(std::string_view target) {
    if (!target.starts_with(PhotoPathStart) || !target.ends_with(PhotoPathEnd)) {
        return std::nullopt;
    }
    // The start ends in '/' and the end begins with '.', so they cannot overlap and the length
    // cannot wrap below zero. "/images/.png" leaves an empty number, which is refused next.
    const std::string_view number = target.substr(
        PhotoPathStart.size(), target.size() - PhotoPathStart.size() - PhotoPathEnd.size());
    if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(number);
}

std::string SamplePhotoPng(std::string_view number) {
    // The three low bytes of the hash become red, green and blue. A number keeps its colour as
    // long as the program runs, but two numbers may share one.
    const std::size_t hash = std::hash<std::string_view>{}(number);
    const std::array<char, 3> colour{static_cast<char>(hash & 0xFF),
                                     static_cast<char>((hash >> 8) & 0xFF),
                                     static_cast<char>((hash >> 16) & 0xFF)};
    std::string rows;
    for (int y = 0; y < SamplePhotoHeight; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < SamplePhotoWidth; ++x) {
            rows.append(colour.data(), colour.size());
        }
    }
    // compressBound gives the worst case; compress then writes the real size into packedSize, and
    // the resize cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, SamplePhotoWidth);
    AppendBigEndian(header, SamplePhotoHeight);
    // The explicit length keeps the zero bytes, which would otherwise end the string after two.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, plain
    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
}

std::string NamingPhoto(std::string page, std::string_view address) {
    const std::size_t head = page.find("<head>");
    if (head != std::string::npos) {
        page.insert(head + 6,
                    "<meta property=\"og:image\" content=\"" + std::string(address) + "\">");
    }
    return page;
}

}  // namespace gavelon::sample
