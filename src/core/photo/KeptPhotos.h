#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/ItemId.h"
#include "core/photo/PhotoDownload.h"

namespace gavelon {

// The program's one keeper of the items' photos, in the folder beside the list's file once
// that is known (PhotoFolderBeside): the file is named on the database's thread, the photos
// asked for on workers. It must outlive the workers that ask.
class KeptPhotos {
public:
    // The bytes at an address, or nullopt (FetchPhoto).
    using Fetch = std::function<std::optional<std::string>(const std::string& address)>;
    // The kind of image the bytes hold, as one of PhotoSuffixes; nullopt when they hold none
    // that the window can show.
    using ImageCheck = std::function<std::optional<std::string>(std::string_view bytes)>;

    explicit KeptPhotos(Fetch fetch = FetchPhoto);
    KeptPhotos(const KeptPhotos&) = delete;
    KeptPhotos& operator=(const KeptPhotos&) = delete;

    // The list's file; any thread.
    void SetDatabase(const std::filesystem::path& listFile);

    // The item's photo from `address`: the one kept, else downloaded, checked and kept in place
    // of any other. Nullopt while no list file is known, for an address of none, and when the
    // download fails or its bytes are no image; nothing is kept then. On a worker.
    std::optional<std::filesystem::path> Photo(ItemId itemId, const std::wstring& address,
                                               const ImageCheck& check);

    // Drops the photos of items deleted from the list; a download for one of them that is under
    // way keeps nothing when it comes. Any thread.
    void DropDeleted(const std::vector<ItemId>& itemIds);
    // The item's photo is now the one at `address` (a read named it): one kept from another
    // address is dropped, a download of this one under way still counts. Any thread.
    void KeepOnlyFrom(ItemId itemId, const std::wstring& address);

private:
    std::optional<std::filesystem::path> Folder();

    const Fetch m_fetch;
    std::mutex m_mutex;
    std::filesystem::path m_folder;
    // Two workers may fetch one item's photo at once (chosen, left and chosen again): their
    // files are looked at and written one at a time. Never held across a download.
    std::mutex m_files;
    // The items deleted, under m_files: their ids are never given again.
    std::set<ItemId> m_deleted;
};

}  // namespace gavelon
