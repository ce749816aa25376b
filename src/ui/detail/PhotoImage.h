#pragma once

#include <QImage>
#include <QSize>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Qt's judgement of a photo's bytes, on the worker that fetched them: the window shows only
// what Qt can read.
namespace gavelon {

// One of PhotoSuffixes for bytes that Qt reads as an image of a kind kept, within a sane
// size; nullopt for anything else (a page, a truncated file, a picture of gigapixels).
std::optional<std::string> ReadableImageKind(std::string_view bytes);

// The kept photo scaled down (never up) to fit `box`, its aspect kept; a null image when the
// file does not read.
QImage LoadPhotoToFit(const std::filesystem::path& file, QSize box);

}  // namespace gavelon
