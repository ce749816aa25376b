/*
 * Stores one image per item as two files named by its id: the image itself, and a small address
 * file whose presence marks the image as kept. KeepPhoto clears the old pair, writes the image and
 * then the address. KeptPhotoFrom hands out an image only if the stored address equals the one
 * asked for, byte for byte. Nothing is locked here, so calls that change the same item must not
 * overlap.
 */
#include "core/photo/PhotoFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace gavelon {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view AddressSuffix = "address";
// The most an address file may hold: an address is far shorter (LongestPhotoAddress).
constexpr std::size_t LongestAddressFile = 16 * 1024;

fs::path ItemFile(const fs::path& folder, ItemId itemId, std::string_view suffix) {
    return folder / (std::to_string(itemId) + "." + std::string(suffix));
}

std::optional<std::string> ReadSmallFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Room for one byte over the limit tells a full file from one too long: 16384 bytes pass,
    // while a longer file yields 16385 and is refused.
    std::string text(LongestAddressFile + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text.size() > LongestAddressFile ? std::nullopt : std::optional(text);
}

// Writes the bytes under a name of their own, then puts them in the place of `file`.
bool WriteWhole(const fs::path& file, std::string_view bytes) {
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings a late write error into the stream's state before the check. A failed
        // open ends there too.
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(part, ignored);
            return false;
        }
    }
    std::error_code error;
    // The stream is closed by now, and the part file lies in the same folder, so the rename
    // replaces `file` in one step.
    fs::rename(part, file, error);
    if (error) {
        fs::remove(part, error);
        return false;
    }
    return true;
}

}  // namespace

fs::path PhotoFolderBeside(const fs::path& listFile) {
    return listFile.parent_path() / (listFile.stem().string() + "-photos");
}

std::optional<fs::path> KeptPhotoFrom(const fs::path& folder, ItemId itemId,
                                      std::string_view address) {
    const auto kept = ReadSmallFile(ItemFile(folder, itemId, AddressSuffix));
    if (!kept || *kept != address) {
        return std::nullopt;
    }
    for (const std::string_view suffix : PhotoSuffixes) {
        fs::path photo = ItemFile(folder, itemId, suffix);
        std::error_code error;
        if (fs::is_regular_file(photo, error)) {
            return photo;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> KeepPhoto(const fs::path& folder, ItemId itemId, std::string_view address,
                                  std::string_view bytes, std::string_view suffix) {
    // The lookup and the drop go through this list only: an image under another suffix would never
    // be found or removed.
    if (std::find(std::begin(PhotoSuffixes), std::end(PhotoSuffixes), suffix) ==
        std::end(PhotoSuffixes)) {
        return std::nullopt;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return std::nullopt;
    }
    // The old address goes first: until the new one is written, no photo counts as kept.
    DropKeptPhoto(folder, itemId);
    fs::path photo = ItemFile(folder, itemId, suffix);
    // The image must be in place before its address, which vouches for it. If the address fails,
    // the image already written is dropped too.
    if (!WriteWhole(photo, bytes) ||
        !WriteWhole(ItemFile(folder, itemId, AddressSuffix), address)) {
        DropKeptPhoto(folder, itemId);
        return std::nullopt;
    }
    return photo;
}

void DropKeptPhoto(const fs::path& folder, ItemId itemId) {
    std::error_code ignored;
    // The address goes first: if the work stops here, the image left behind no longer counts as
    // kept.
    fs::remove(ItemFile(folder, itemId, AddressSuffix), ignored);
    for (const std::string_view suffix : PhotoSuffixes) {
        fs::remove(ItemFile(folder, itemId, suffix), ignored);
    }
}

}  // namespace gavelon
