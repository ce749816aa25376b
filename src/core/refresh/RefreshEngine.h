#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "base/AuctionItem.h"
#include "base/RefreshOutcome.h"
#include "base/SiteTable.h"

namespace gavelon {

// Reads `item`'s facts for `site`; runs on a worker thread, so it must not touch the window.
using ItemRefresh = std::function<RefreshOutcome(AuctionItem& item, const SiteInfo& site)>;
// Runs work later: on a worker thread (BackgroundRunner) or on the window thread
// (WindowPoster).
using BackgroundRunner = std::function<void(std::function<void()>)>;
using WindowPoster = std::function<void(std::function<void()>)>;

// Runs work at once on the calling thread: for tests and tools that need no threads.
void RunInline(std::function<void()> work);

inline constexpr int MaxDownloadsAtOnce = 8;
inline constexpr int DefaultDownloadsAtOnce = 4;

// Reads items on worker threads, a bounded number at once, and hands each result to the
// window thread. Every member is called on the window thread only, and every hook it is given
// is called there too, except `Read`. An item is never read twice at once.
class RefreshEngine {
public:
    struct Hooks {
        ItemRefresh Read;
        BackgroundRunner RunInBackground;
        WindowPoster PostToWindow;
        // The items of a cycle, in the order to read them.
        std::function<std::vector<ItemId>()> CycleItems;
        // The record to read for an item id (its number and what it keeps if not read), or
        // nullopt when the item left the list meanwhile.
        std::function<std::optional<AuctionItem>(ItemId itemId)> Seed;
        // The site an item is read from, asked with its seed when its read starts.
        std::function<const SiteInfo&(const AuctionItem& seed)> Site;
        std::function<void(AuctionItem& item, RefreshOutcome outcome)> Apply;
        // A cycle ended, or its progress changed.
        std::function<void()> CycleChanged;
    };

    explicit RefreshEngine(Hooks hooks);
    // Results that arrive later are dropped.
    ~RefreshEngine();
    RefreshEngine(const RefreshEngine&) = delete;
    RefreshEngine& operator=(const RefreshEngine&) = delete;

    // 1 … MaxDownloadsAtOnce.
    void SetDownloadsAtOnce(int downloads);

    // Starts a cycle over every item. While one runs, `remember` keeps the request for when
    // it ends; otherwise it is dropped.
    void StartCycle(bool remember);
    // Reads one item ahead of any cycle, unless it is being read or waiting for that already.
    void ReadNow(ItemId itemId);

    bool CycleRunning() const { return m_cycleRunning; }
    int CycleDone() const { return m_cycleDone; }
    int CycleTotal() const { return m_cycleTotal; }
    // The item is being read now.
    bool Reading(ItemId itemId) const { return m_inFlight.contains(itemId); }
    // Some item is being read, or a cycle runs.
    bool Busy() const { return m_cycleRunning || !m_inFlight.empty(); }

private:
    void Pump();
    bool TakeNext(ItemId& itemId, bool& forCycle);
    void Dispatch(ItemId itemId, AuctionItem seed, bool forCycle);
    void Finished(ItemId itemId, bool forCycle, AuctionItem& item, RefreshOutcome outcome);
    void EndCycleIfDone();

    Hooks m_hooks;
    int m_downloadsAtOnce = DefaultDownloadsAtOnce;
    std::deque<ItemId> m_urgent;
    // What m_urgent holds, to ask of it without a scan: thousands may be added at once.
    std::unordered_set<ItemId> m_urgentIds;
    std::deque<ItemId> m_cycleQueue;
    std::unordered_set<ItemId> m_inFlight;
    int m_cycleInFlight = 0;
    bool m_cycleRunning = false;
    bool m_cycleRequested = false;
    int m_cycleDone = 0;
    int m_cycleTotal = 0;
    bool m_pumping = false;
    bool m_pumpAgain = false;
    // Read on the window thread by results on their way back: false once the engine is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace gavelon
