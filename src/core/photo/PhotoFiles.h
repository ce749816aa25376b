#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/ItemId.h"

// The items' photos on disk, in a folder beside the list's file. Each is named by its item's
// id alone, never by anything a page or a server said, so no name can reach outside the
// folder; beside it a small file keeps the address it came from. None of these may run on the
// window's thread: they touch the disk.
namespace gavelon {

// "Gavelon-photos" beside "Gavelon.db": the list file's name without its extension, then
// "-photos".
std::filesystem::path PhotoFolderBeside(const std::filesystem::path& listFile);

// The kept photo of the item when it came from `address`; nullopt when none is kept, or one
// from another address.
std::optional<std::filesystem::path> KeptPhotoFrom(const std::filesystem::path& folder,
                                                   ItemId itemId, std::string_view address);

// Keeps the bytes as the item's photo from `address`, in place of any before; `suffix` is one
// of PhotoSuffixes. The photo and its address are written in full before either counts, so a
// crash leaves the old photo, or none. The path of the kept photo; nullopt when the disk
// took none.
std::optional<std::filesystem::path> KeepPhoto(const std::filesystem::path& folder, ItemId itemId,
                                               std::string_view address, std::string_view bytes,
                                               std::string_view suffix);

// Drops whatever the folder keeps for the item; nothing when it keeps nothing.
void DropKeptPhoto(const std::filesystem::path& folder, ItemId itemId);

// The kinds of image kept, by the suffix of their file.
inline constexpr std::string_view PhotoSuffixes[] = {"jpg", "png", "gif", "webp", "bmp"};

}  // namespace gavelon
