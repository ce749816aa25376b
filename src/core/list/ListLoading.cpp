#include "core/list/ListLoading.h"

#include <malloc.h>

#include <utility>

#include "store/DatabaseStartup.h"

namespace gavelon {

ListLoading::ListLoading(WatchListStore& store, MessageBoxes& messages, WindowPoster postToWindow,
                         std::function<void(StoredList&)> take,
                         std::function<void(const std::wstring&)> enter)
    : m_store(store),
      m_messages(messages),
      m_postToWindow(std::move(postToWindow)),
      m_take(std::move(take)),
      m_enter(std::move(enter)) {}

ListLoading::~ListLoading() {
    *m_alive = false;
}

// The window never waits for the file: the list is read on the database's thread, which
// waits out another program's lock, and shows when it arrives.
void ListLoading::AskForList() {
    m_store.LoadList([this, alive = m_alive, post = m_postToWindow](StoredList list) mutable {
        post([this, alive, list = std::move(list)]() mutable {
            if (*alive) {
                ApplyLoaded(std::move(list));
            }
        });
    });
}

bool ListLoading::HoldUntilLoaded(const std::wstring& entry) {
    if (m_loaded) {
        return false;
    }
    m_enteredBeforeLoad.push_back(entry);
    return true;
}

bool ListLoading::TellAboutTheFile(const StoredList& list) {
    if (!list.Opened) {
        m_messages.ShowMessage(CanNotCreateDatabase{});
    }
    if (list.Unreadable) {
        if (m_keptAsAgreed) {
            // Still there after the yes: it could not be moved.
            m_messages.ShowMessage(NotSetAside{list.File, *m_keptAsAgreed});
            return true;
        }
        if (list.StartNewList &&
            m_messages.AskYesNo(UnreadableListQuestion{list.File, *list.Unreadable})) {
            m_keptAsAgreed = list.Unreadable->KeptAs;
            list.StartNewList->store(true);
            AskForList();
            return false;
        }
    }
    if (!list.PassedOver.empty()) {
        m_messages.ShowNotice(ListPassedOver{list.PassedOver, list.File});
    }
    return true;
}

void ListLoading::ApplyLoaded(StoredList list) {
    if (m_loaded || !TellAboutTheFile(list)) {
        return;
    }
    m_loaded = true;
    m_take(list);
    list = {};
    // The list was read into memory of the database thread's own, and its copies are gone
    // now: hand the freed pages back rather than keep them for the program's whole run.
    malloc_trim(0);
    for (const std::wstring& entered : std::exchange(m_enteredBeforeLoad, {})) {
        m_enter(entered);
    }
}

}  // namespace gavelon
