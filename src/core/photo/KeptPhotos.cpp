/*
 * Looks for an item's photo on disk and otherwise downloads, checks and keeps it, while other
 * threads may delete items or change the folder. One mutex guards the folder path, the other the
 * photo files and the set of deleted ids. Folder() returns a copy and lets go of its lock before
 * the files are locked, so the two are never held together.
 */
#include "core/photo/KeptPhotos.h"

#include <utility>

#include "base/Utf8.h"
#include "core/photo/PhotoFiles.h"

namespace gavelon {

KeptPhotos::KeptPhotos(Fetch fetch) : m_fetch(std::move(fetch)) {}

void KeptPhotos::SetDatabase(const std::filesystem::path& listFile) {
    const std::lock_guard lock(m_mutex);
    m_folder = PhotoFolderBeside(listFile);
}

std::optional<std::filesystem::path> KeptPhotos::Folder() {
    const std::lock_guard lock(m_mutex);
    return m_folder.empty() ? std::nullopt : std::optional(m_folder);
}

std::optional<std::filesystem::path> KeptPhotos::Photo(ItemId itemId, const std::wstring& address,
                                                       const ImageCheck& check) {
    // This copy serves the whole call: a list file set during the download changes the folder only
    // for later calls.
    const auto folder = Folder();
    if (!folder || itemId <= 0 || address.empty()) {
        return std::nullopt;
    }
    const std::string url = ToUtf8(address);
    {
        const std::lock_guard lock(m_files);
        if (m_deleted.contains(itemId)) {
            return std::nullopt;
        }
        if (auto kept = KeptPhotoFrom(*folder, itemId, url)) {
            return kept;
        }
    }
    const std::optional<std::string> bytes = m_fetch(url);
    const std::optional<std::string> suffix = bytes ? check(*bytes) : std::nullopt;
    if (!suffix) {
        return std::nullopt;
    }
    const std::lock_guard lock(m_files);
    // Kept now, the photo of an item deleted meanwhile would stay on disk for good.
    if (m_deleted.contains(itemId)) {
        return std::nullopt;
    }
    return KeepPhoto(*folder, itemId, url, *bytes, *suffix);
}

void KeptPhotos::DropDeleted(const std::vector<ItemId>& itemIds) {
    const auto folder = Folder();
    const std::lock_guard lock(m_files);
    for (const ItemId itemId : itemIds) {
        // Noted even while no folder is known, so that Photo refuses the id later too.
        m_deleted.insert(itemId);
        if (folder) {
            DropKeptPhoto(*folder, itemId);
        }
    }
}

void KeptPhotos::KeepOnlyFrom(ItemId itemId, const std::wstring& address) {
    const auto folder = Folder();
    if (!folder) {
        return;
    }
    const std::lock_guard lock(m_files);
    // The id isn't marked as deleted, so Photo can still fetch from the new address.
    if (!KeptPhotoFrom(*folder, itemId, ToUtf8(address))) {
        DropKeptPhoto(*folder, itemId);
    }
}

}  // namespace gavelon
