#include "core/list/ListStatus.h"

#include <utility>

namespace gavelon {

ListStatus::ListStatus(StatusDisplay* display, MessageBoxes& messages, WatchListStore& store,
                       Sources sources)
    : m_display(display), m_messages(messages), m_store(store), m_sources(std::move(sources)) {}

void ListStatus::ShowProgress(bool cycleRunning, int done, int total) {
    if (m_display == nullptr) {
        return;
    }
    const std::pair<int, int> shown = cycleRunning ? std::pair{done, total} : std::pair{0, 0};
    if (m_shownProgress != shown) {
        m_shownProgress = shown;
        m_display->ShowRefreshProgress(shown.first, shown.second);
    }
}

// Asked every tick, shown only when it changed.
void ListStatus::ShowClockState() {
    if (m_display == nullptr) {
        return;
    }
    ClockState state{.Settled = m_sources.ClockSettled(), .Reading = m_sources.ClockReading()};
    if (m_shownClock != state) {
        m_shownClock = state;
        m_display->ShowClockState(*m_shownClock);
    }
}

void ListStatus::ShowSaveState() {
    if (m_display == nullptr) {
        return;
    }
    const SaveState state = SaveStateOf(m_store.Unsaved());
    if (state != m_shownSaveState) {
        m_shownSaveState = state;
        m_display->ShowSaveState(state);
    }
}

// Notices stay open while the count-down, the refresh and the alerts go on. Each is taken
// once, so a tick while one is open shows it no second time.
void ListStatus::ShowNotices() {
    if (m_sources.TakeKeysRejectedNotice()) {
        m_messages.ShowNotice(KeysRejected{});
    }
    if (m_store.TakeReplacedFileNotice()) {
        m_messages.ShowNotice(ReplacedFile{});
    }
    if (const UnsavedWrites rejected = m_store.TakeRejected(); !rejected.Empty()) {
        m_messages.ShowNotice(ChangesNotSaved{rejected});
    }
}

}  // namespace gavelon
