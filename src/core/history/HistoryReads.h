#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/history/PriceHistory.h"
#include "core/refresh/RefreshEngine.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

// Reads items' histories for the window without making it wait: each is read on the
// database's thread, after the writes asked for before it, and handed over on the window's
// thread. Used on the window's thread only.
class HistoryReads {
public:
    using Viewer = std::function<void(ItemId itemId, std::vector<PriceSample> samples)>;

    HistoryReads(HistoryStore& store, WindowPoster postToWindow);
    ~HistoryReads();
    HistoryReads(const HistoryReads&) = delete;
    HistoryReads& operator=(const HistoryReads&) = delete;

    // Where the followed item's history goes.
    void SetViewer(Viewer viewer);
    // Follows the item, or none: its history is read and shown. An answer asked for before
    // is stale then and dropped, so only the latest choice shows.
    void Follow(std::optional<ItemId> itemId);
    std::optional<ItemId> Followed() const { return m_followed; }
    // A sample was recorded for the item: the followed item's history is read again.
    void Recorded(ItemId itemId);
    // The histories of the items, in their order, handed to `done` together.
    void ReadEach(const std::vector<ItemId>& itemIds,
                  std::function<void(std::vector<std::vector<PriceSample>>)> done);

private:
    void ReadFollowed();
    // Reads on the store's thread and runs `take` with the answer on the window's thread,
    // unless this object is gone by then.
    void Read(ItemId itemId, std::function<void(std::vector<PriceSample>)> take);

    HistoryStore& m_store;
    WindowPoster m_post;
    Viewer m_viewer;
    std::optional<ItemId> m_followed;
    // Counts the followed reads asked for; only the latest one's answer shows.
    std::uint64_t m_asked = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace gavelon
