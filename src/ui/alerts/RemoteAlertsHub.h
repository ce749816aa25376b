#pragma once

#include <QThreadPool>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/alerts/ChannelAlerts.h"
#include "core/list/WatchListPorts.h"
#include "ui/alerts/RemoteChannelSetup.h"

namespace gavelon {

class SentAlertTbl;
class StoredSentAlerts;

// The watch list's RemoteAlerts, handed to the channels the user set up. The channels are
// made and started, and old ones stopped, on a worker of the hub's own, so that the window
// never waits for the database or a send in flight; until they are there alerts go nowhere.
class RemoteAlertsHub final : public RemoteAlerts {
public:
    // `now`: the clock the watch list's alerts are timed by, for the alerts held back by quiet
    // hours.
    explicit RemoteAlertsHub(
        ChannelAlerts::Clock now,
        ChannelAlerts::LocalOffset localOffset = &ChannelAlerts::SystemLocalOffset,
        RetrySpacing spacing = {});
    ~RemoteAlertsHub() override;
    RemoteAlertsHub(const RemoteAlertsHub&) = delete;
    RemoteAlertsHub& operator=(const RemoteAlertsHub&) = delete;

    // Where the marks of what was sent are kept: the list's database file. Callable from any
    // thread, once.
    void SetDatabase(const std::string& path);
    // Sends to `channels` from now on.
    void Configure(std::vector<RemoteChannelSetup> channels);

    void TimeLeft(const AuctionItem& item, const std::wstring& itemUrl, std::int64_t secondsLeft,
                  std::int64_t now) override;
    void ReadFound(const AuctionItem& before, const AuctionItem& after, const ItemChoices& choices,
                   const std::wstring& itemUrl, bool watchedTheEnd, std::int64_t now) override;

    std::vector<ChannelStatus> Statuses() const;
    // For tests: waits until the channels are made and their sends done.
    void WaitUntilIdle();

private:
    void Rebuild();
    std::shared_ptr<ChannelAlerts> Current() const;

    ChannelAlerts::Clock m_now;
    ChannelAlerts::LocalOffset m_localOffset;
    RetrySpacing m_spacing;
    mutable std::mutex m_mutex;
    std::optional<std::string> m_database;       // guarded
    std::vector<RemoteChannelSetup> m_channels;  // guarded
    std::shared_ptr<ChannelAlerts> m_current;    // guarded
    // Read and written on the worker only.
    std::unique_ptr<SentAlertTbl> m_table;
    std::unique_ptr<StoredSentAlerts> m_sent;
    // One thread: rebuilds run in the order asked. Last, so that it ends first.
    QThreadPool m_worker;
};

}  // namespace gavelon
