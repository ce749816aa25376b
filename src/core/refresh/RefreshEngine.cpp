#include "core/refresh/RefreshEngine.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace gavelon {

void RunInline(std::function<void()> work) {
    work();
}

RefreshEngine::RefreshEngine(Hooks hooks) : m_hooks(std::move(hooks)) {}

RefreshEngine::~RefreshEngine() {
    *m_alive = false;
}

void RefreshEngine::SetDownloadsAtOnce(int downloads) {
    m_downloadsAtOnce = std::clamp(downloads, 1, MaxDownloadsAtOnce);
    Pump();
}

void RefreshEngine::StartCycle(bool remember) {
    if (m_cycleRunning) {
        m_cycleRequested = m_cycleRequested || remember;
        return;
    }
    const std::vector<ItemId> items = m_hooks.CycleItems();
    m_cycleQueue.assign(items.begin(), items.end());
    m_cycleRunning = true;
    m_cycleDone = 0;
    m_cycleTotal = static_cast<int>(items.size());
    m_hooks.CycleChanged();
    Pump();
}

void RefreshEngine::ReadNow(ItemId itemId) {
    if (!m_inFlight.contains(itemId) && m_urgentIds.insert(itemId).second) {
        m_urgent.push_back(itemId);
        Pump();
    }
}

// Results may come back inside a dispatch (a runner that works at once): the outer loop
// goes on instead of nesting.
void RefreshEngine::Pump() {
    if (m_pumping) {
        m_pumpAgain = true;
        return;
    }
    m_pumping = true;
    do {
        m_pumpAgain = false;
        ItemId itemId = 0;
        bool forCycle = false;
        while (static_cast<int>(m_inFlight.size()) < m_downloadsAtOnce &&
               TakeNext(itemId, forCycle)) {
            std::optional<AuctionItem> seed = m_hooks.Seed(itemId);
            if (!seed) {
                if (forCycle) {
                    ++m_cycleDone;
                }
                continue;
            }
            Dispatch(itemId, std::move(*seed), forCycle);
        }
    } while (m_pumpAgain);
    m_pumping = false;
    EndCycleIfDone();
}

// The next item to read: urgent ones first; an item being read already is skipped, as its
// read is as fresh as a new one.
bool RefreshEngine::TakeNext(ItemId& itemId, bool& forCycle) {
    for (auto* queue : {&m_urgent, &m_cycleQueue}) {
        while (!queue->empty()) {
            itemId = queue->front();
            queue->pop_front();
            forCycle = queue == &m_cycleQueue;
            if (!forCycle) {
                m_urgentIds.erase(itemId);
            }
            if (!m_inFlight.contains(itemId)) {
                return true;
            }
            if (forCycle) {
                ++m_cycleDone;
            }
        }
    }
    return false;
}

void RefreshEngine::Dispatch(ItemId itemId, AuctionItem seed, bool forCycle) {
    m_inFlight.insert(itemId);
    if (forCycle) {
        ++m_cycleInFlight;
    }
    const SiteInfo& site = m_hooks.Site(seed);
    m_hooks.RunInBackground([this, itemId, forCycle, item = std::move(seed), &site,
                             read = m_hooks.Read, post = m_hooks.PostToWindow,
                             alive = m_alive]() mutable {
        RefreshOutcome outcome = RefreshOutcome::Unreadable;
        AuctionItem kept = item;
        try {
            outcome = read(item, site);
        } catch (const std::exception&) {
            // Out of memory or the like: the item keeps its facts.
            outcome = RefreshOutcome::Unreadable;
        }
        if (outcome != RefreshOutcome::Read) {
            // A failed read brings no facts; only how long eBay asked to wait goes on.
            const std::int64_t waitSeconds = item.WaitSeconds;
            item = std::move(kept);
            item.WaitSeconds = waitSeconds;
        }
        // The result tells which site it is from, whatever the reader did with the record.
        item.Domain = site.Domain;
        post([this, itemId, forCycle, item = std::move(item), outcome, alive]() mutable {
            if (*alive) {
                Finished(itemId, forCycle, item, outcome);
            }
        });
    });
}

void RefreshEngine::Finished(ItemId itemId, bool forCycle, AuctionItem& item,
                             RefreshOutcome outcome) {
    m_inFlight.erase(itemId);
    if (forCycle) {
        --m_cycleInFlight;
        ++m_cycleDone;
    }
    m_hooks.Apply(item, outcome);
    if (forCycle) {
        m_hooks.CycleChanged();
    }
    Pump();
}

void RefreshEngine::EndCycleIfDone() {
    if (!m_cycleRunning || !m_cycleQueue.empty() || m_cycleInFlight > 0 || m_pumping) {
        return;
    }
    m_cycleRunning = false;
    m_hooks.CycleChanged();
    if (std::exchange(m_cycleRequested, false)) {
        StartCycle(false);
    }
}

}  // namespace gavelon
