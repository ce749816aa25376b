#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/alerts/AlertChannel.h"
#include "core/alerts/SentAlerts.h"
#include "core/list/WatchListPorts.h"

namespace gavelon {

// Quiet hours on the computer's own clock, minutes after local midnight; the start may be
// after the end (23:00 to 07:00 spans midnight).
struct QuietHours {
    int startMinute = 23 * 60;
    int endMinute = 7 * 60;
    bool operator==(const QuietHours&) const = default;
};

// Which alerts one channel sends.
struct ChannelChoice {
    // Names the channel in the stored marks: stable across restarts, never a secret.
    std::string id{};
    std::vector<int> leads{};   // minutes, as AlertLeads gives them
    int rules = AllAlertRules;  // AlertRule bits
    bool paused = false;
    std::optional<QuietHours> quiet{};
};

// How a channel fares, for the window to show.
struct ChannelStatus {
    std::string id{};
    std::string kind{};
    // Every try of the last alert failed, and none was sent since.
    bool failing = false;
    int failedTries = 0;       // in a row
    std::string lastAnswer{};  // the server's (or the program's) answer to the last try
};

// When a failed send is tried again: twice, spaced to fit within the time left of a lead (a
// third of it), never nearer than `shortest` nor further than `longest`. An alert held back by
// quiet hours looks every `quietCheck` whether they are over.
struct RetrySpacing {
    std::chrono::milliseconds shortest{1000};
    std::chrono::milliseconds longest{60000};
    std::chrono::milliseconds quietCheck{30000};
};

// Hands the watch list's alerts to the channels away from the desk. The decisions are made
// on the caller's thread, in memory, under a lock held for no network and no disk; each
// channel sends, tries again and records what it sent on a worker of its own.
//
// Quiet hours drop a lead (but one of five minutes or less) and a rule's alert, which would be
// stale by morning; an item's end with its result is held back, kept with the marks, and goes
// once they are over, also after a restart.
//
// Start once, with the channels, from any thread but the window's (it reads the marks of
// what was sent); then hand it to WatchList::SetRemoteAlerts. Until Start has loaded the
// marks nothing is sent; a lead due meanwhile goes on the next tick.
class ChannelAlerts final : public RemoteAlerts {
public:
    // The computer's distance from UTC at a UTC instant, in seconds: its zone, injected.
    using LocalOffset = std::function<int(std::int64_t utc)>;
    // UTC seconds on the clock the alerts' `now` come from: when held alerts may go.
    using Clock = std::function<std::int64_t()>;

    ChannelAlerts(SentAlerts& sent, LocalOffset localOffset, Clock now, RetrySpacing spacing = {});
    // Stops the workers; alerts not yet sent are dropped, but for the held ones, kept.
    ~ChannelAlerts() override;
    ChannelAlerts(const ChannelAlerts&) = delete;
    ChannelAlerts& operator=(const ChannelAlerts&) = delete;

    void AddChannel(ChannelChoice choice, std::unique_ptr<AlertChannel> channel);
    void Start();

    void TimeLeft(const AuctionItem& item, const std::wstring& itemUrl, std::int64_t secondsLeft,
                  std::int64_t now) override;
    void ReadFound(const AuctionItem& before, const AuctionItem& after, const ItemChoices& choices,
                   const std::wstring& itemUrl, bool watchedTheEnd, std::int64_t now) override;

    std::vector<ChannelStatus> Statuses() const;
    // Waits until no send is running or due, held alerts waiting for their quiet hours aside:
    // for tests and a tidy close.
    void WaitUntilIdle();

    // The computer's distance from UTC by the process's zone (TZ or /etc/localtime).
    static int SystemLocalOffset(std::int64_t utc);

private:
    class Worker;
    struct Entry;

    bool InQuietHours(const ChannelChoice& choice, std::int64_t now) const;
    // Claims the alert for the channel in memory; false when it was claimed before.
    bool Claim(Entry& entry, const RemoteAlert& alert);
    void Offer(Entry& entry, const RemoteAlert& alert, std::int64_t now);
    int AlertedLead(const Entry& entry, std::int64_t itemId) const;

    SentAlerts& m_sent;
    LocalOffset m_localOffset;
    Clock m_now;
    RetrySpacing m_spacing;
    std::vector<std::unique_ptr<Entry>> m_entries;
    // Guards the entries' claims.
    mutable std::mutex m_mutex;
    std::atomic<bool> m_started{false};
    int m_longestLead = 0;
};

}  // namespace gavelon
