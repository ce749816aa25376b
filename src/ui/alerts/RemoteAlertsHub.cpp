/*
 * Passes the watch list's alerts on to the set of channels in force and replaces that set when the
 * setup changes. SetDatabase and Configure store their argument under the mutex and queue Rebuild,
 * which makes and starts a new ChannelAlerts, swaps it into m_current and ends the old one. The
 * alert calls work on a shared_ptr copy of m_current, so a swap cannot destroy the set under them.
 * Sending needs both a database path and at least one channel, given in either order.
 */
#include "ui/alerts/RemoteAlertsHub.h"

#include <chrono>
#include <thread>

#include "core/alerts/StoredSentAlerts.h"
#include "store/SentAlertTbl.h"

namespace gavelon {

RemoteAlertsHub::RemoteAlertsHub(ChannelAlerts::Clock now, ChannelAlerts::LocalOffset localOffset,
                                 RetrySpacing spacing)
    : m_now(std::move(now)), m_localOffset(std::move(localOffset)), m_spacing(spacing) {
    // With one thread no two rebuilds overlap, which is why m_table and m_sent need no lock.
    m_worker.setMaxThreadCount(1);
}

RemoteAlertsHub::~RemoteAlertsHub() {
    // Drops the rebuilds still queued, then waits for a running one, which uses this object.
    m_worker.clear();
    m_worker.waitForDone();
    // The channels' workers end before the marks they record to.
    std::lock_guard lock(m_mutex);
    // Left to the members' own destruction, m_sent would go before m_current, as it is declared
    // after it.
    m_current.reset();
}

void RemoteAlertsHub::SetDatabase(const std::string& path) {
    {
        std::lock_guard lock(m_mutex);
        // The first path stays; later calls change nothing.
        if (m_database) {
            return;
        }
        m_database = path;
    }
    m_worker.start([this] { Rebuild(); });
}

void RemoteAlertsHub::Configure(std::vector<RemoteChannelSetup> channels) {
    {
        std::lock_guard lock(m_mutex);
        m_channels = std::move(channels);
    }
    m_worker.start([this] { Rebuild(); });
}

void RemoteAlertsHub::Rebuild() {
    std::vector<RemoteChannelSetup> channels;
    std::string database;
    {
        // Copies are taken so that the slow work below runs without the lock that Current needs.
        std::lock_guard lock(m_mutex);
        if (!m_database) {
            return;
        }
        channels = m_channels;
        database = *m_database;
    }
    if (!m_table) {
        m_table = std::make_unique<SentAlertTbl>();
        if (!m_table->Open(database)) {
            return;  // no marks, no sends: each alert would go again after a restart
        }
        m_sent = std::make_unique<StoredSentAlerts>(*m_table);
    }
    // Reached without m_sent when an earlier Open failed: m_table is set by then, so the open is
    // not repeated.
    if (!m_sent) {
        return;
    }
    // Stays null for an empty list, and the swap below then ends all sending.
    std::shared_ptr<ChannelAlerts> made;
    if (!channels.empty()) {
        made = std::make_shared<ChannelAlerts>(*m_sent, m_localOffset, m_now, m_spacing);
        for (const RemoteChannelSetup& setup : channels) {
            made->AddChannel(ChoiceOf(setup), MakeChannel(setup));
        }
        made->Start();
    }
    std::shared_ptr<ChannelAlerts> old;
    {
        std::lock_guard lock(m_mutex);
        // After the swap Current no longer gives out the old set, so its use count can only fall
        // to the one held here.
        old = std::exchange(m_current, made);
    }
    // The old channels' workers are stopped here, off the window's thread: a call of the
    // window's still holding them ends first (it decides in memory only).
    while (old.use_count() > 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    old.reset();
}

std::shared_ptr<ChannelAlerts> RemoteAlertsHub::Current() const {
    std::lock_guard lock(m_mutex);
    return m_current;
}

void RemoteAlertsHub::TimeLeft(const AuctionItem& item, const std::wstring& itemUrl,
                               std::int64_t secondsLeft, std::int64_t now) {
    // Without a set the alert is dropped, not queued.
    if (const std::shared_ptr<ChannelAlerts> current = Current()) {
        current->TimeLeft(item, itemUrl, secondsLeft, now);
    }
}

void RemoteAlertsHub::ReadFound(const AuctionItem& before, const AuctionItem& after,
                                const ItemChoices& choices, const std::wstring& itemUrl,
                                bool watchedTheEnd, std::int64_t now) {
    if (const std::shared_ptr<ChannelAlerts> current = Current()) {
        current->ReadFound(before, after, choices, itemUrl, watchedTheEnd, now);
    }
}

std::vector<ChannelStatus> RemoteAlertsHub::Statuses() const {
    const std::shared_ptr<ChannelAlerts> current = Current();
    return current ? current->Statuses() : std::vector<ChannelStatus>{};
}

void RemoteAlertsHub::WaitUntilIdle() {
    // Rebuilds come first, as they make the set waited for next.
    m_worker.waitForDone();
    if (const std::shared_ptr<ChannelAlerts> current = Current()) {
        current->WaitUntilIdle();
    }
}

}  // namespace gavelon
