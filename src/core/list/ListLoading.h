#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/list/MessageBoxes.h"
#include "core/refresh/RefreshEngine.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

// The list's start: the store reads it on its own thread while the window goes on, the user is
// told what the start found about the file, and what was entered before it arrived waits.
class ListLoading {
public:
    // `take` gets the list read, once, on the window's thread; `enter` then gets each entry
    // that waited for it, in the order entered.
    ListLoading(WatchListStore& store, MessageBoxes& messages, WindowPoster postToWindow,
                std::function<void(StoredList&)> take,
                std::function<void(const std::wstring&)> enter);
    ~ListLoading();
    ListLoading(const ListLoading&) = delete;
    ListLoading& operator=(const ListLoading&) = delete;

    // Asks the store for the list.
    void AskForList();
    bool Loaded() const { return m_loaded; }
    // Before the list is loaded the entry waits for it (true); false once it is there.
    bool HoldUntilLoaded(const std::wstring& entry);

private:
    void ApplyLoaded(StoredList list);
    // False when a new list is to be loaded in place of an unreadable one (the user's yes);
    // this list is then dropped.
    bool TellAboutTheFile(const StoredList& list);

    WatchListStore& m_store;
    MessageBoxes& m_messages;
    WindowPoster m_postToWindow;
    std::function<void(StoredList&)> m_take;
    std::function<void(const std::wstring&)> m_enter;
    bool m_loaded = false;
    std::vector<std::wstring> m_enteredBeforeLoad;
    // The name the user agreed to keep an unreadable file under, to start a new list in its
    // place.
    std::optional<std::filesystem::path> m_keptAsAgreed;
    // Cleared when the loading goes, for what the store's thread posts after that.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace gavelon
