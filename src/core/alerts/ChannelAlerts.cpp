#include "core/alerts/ChannelAlerts.h"

#include <time.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

#include "core/alerts/AlertRules.h"

namespace gavelon {
namespace {

// A lead this near the end goes out even in quiet hours.
constexpr int UrgentLeadMinutes = 5;
// Three tries in all: the first and two more.
constexpr int Tries = 3;

using SteadyClock = std::chrono::steady_clock;

}  // namespace

// Sends one channel's alerts in turn, each try after the time set for it.
class ChannelAlerts::Worker {
public:
    Worker(AlertChannel& channel, SentAlerts& sent, std::string id, RetrySpacing spacing)
        : m_channel(channel),
          m_sent(sent),
          m_id(std::move(id)),
          m_spacing(spacing),
          m_thread([this] { Run(); }) {}

    ~Worker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Queue(RemoteAlert alert) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back({std::move(alert), 0, SteadyClock::now()});
        }
        m_wake.notify_all();
    }

    ChannelStatus Status() const {
        const std::lock_guard lock(m_mutex);
        return m_status;
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    }

private:
    struct Job {
        RemoteAlert alert;
        int triesDone = 0;
        SteadyClock::time_point notBefore;
    };

    void Run() {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            if (m_jobs.empty()) {
                m_idle.notify_all();
                m_wake.wait(lock);
                continue;
            }
            const auto next = std::ranges::min_element(
                m_jobs, [](const Job& a, const Job& b) { return a.notBefore < b.notBefore; });
            if (next->notBefore > SteadyClock::now()) {
                m_wake.wait_until(lock, next->notBefore);
                continue;
            }
            Job job = std::move(*next);
            m_jobs.erase(next);
            m_busy = true;
            lock.unlock();
            const ChannelAnswer answer = m_channel.Send(job.alert);
            if (answer.sent) {
                m_sent.Record({job.alert.itemId, m_id, AlertKey(job.alert), job.alert.raisedAt});
            }
            lock.lock();
            m_busy = false;
            Note(answer);
            if (!answer.sent && ++job.triesDone < Tries) {
                job.notBefore = SteadyClock::now() + Spacing(job.alert);
                m_jobs.push_back(std::move(job));
            }
        }
    }

    void Note(const ChannelAnswer& answer) {
        m_status.lastAnswer = answer.answer;
        m_status.failedTries = answer.sent ? 0 : m_status.failedTries + 1;
        m_status.failing = m_status.failedTries >= Tries;
    }

    // Both further tries fit before the end of a lead: a third of the time left apart.
    std::chrono::milliseconds Spacing(const RemoteAlert& alert) const {
        std::chrono::milliseconds spacing = m_spacing.longest;
        if (alert.cause == AlertCause::Lead && alert.secondsLeft > 0) {
            spacing = std::min(spacing, std::chrono::milliseconds(alert.secondsLeft * 1000 / 3));
        }
        return std::max(spacing, m_spacing.shortest);
    }

    AlertChannel& m_channel;
    SentAlerts& m_sent;
    const std::string m_id;
    const RetrySpacing m_spacing;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    ChannelStatus m_status;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

struct ChannelAlerts::Entry {
    ChannelChoice choice;
    std::unique_ptr<AlertChannel> channel;
    // Claimed per item: AlertKey of each alert sent, or handed on to send, or held back.
    std::map<std::int64_t, std::set<std::string>> claimed;
    std::unique_ptr<Worker> worker;
};

ChannelAlerts::ChannelAlerts(SentAlerts& sent, LocalOffset localOffset, RetrySpacing spacing)
    : m_sent(sent), m_localOffset(std::move(localOffset)), m_spacing(spacing) {}

ChannelAlerts::~ChannelAlerts() {
    // The workers end before the channels they send on.
    for (const auto& entry : m_entries) {
        entry->worker.reset();
    }
}

void ChannelAlerts::AddChannel(ChannelChoice choice, std::unique_ptr<AlertChannel> channel) {
    auto entry = std::make_unique<Entry>();
    entry->choice = std::move(choice);
    entry->channel = std::move(channel);
    entry->worker = std::make_unique<Worker>(*entry->channel, m_sent, entry->choice.id, m_spacing);
    const std::lock_guard lock(m_mutex);
    for (const int lead : entry->choice.leads) {
        m_longestLead = std::max(m_longestLead, lead);
    }
    m_entries.push_back(std::move(entry));
}

void ChannelAlerts::Start() {
    const std::vector<SentMark> marks = m_sent.LoadAll();
    const std::lock_guard lock(m_mutex);
    for (const SentMark& mark : marks) {
        for (const auto& entry : m_entries) {
            if (entry->choice.id == mark.channel) {
                entry->claimed[mark.itemId].insert(mark.alert);
            }
        }
    }
    m_started = true;
}

int ChannelAlerts::SystemLocalOffset(std::int64_t utc) {
    const time_t seconds = static_cast<time_t>(utc);
    tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff);
}

bool ChannelAlerts::InQuietHours(const ChannelChoice& choice, std::int64_t now) const {
    if (!choice.quiet) {
        return false;
    }
    const std::int64_t local = now + m_localOffset(now);
    const int minute = static_cast<int>(((local % 86400) + 86400) % 86400 / 60);
    const auto [start, end] = *choice.quiet;
    return start <= end ? minute >= start && minute < end : minute >= start || minute < end;
}

int ChannelAlerts::AlertedLead(const Entry& entry, std::int64_t itemId) const {
    const auto found = entry.claimed.find(itemId);
    int nearest = 0;
    if (found == entry.claimed.end()) {
        return nearest;
    }
    for (const std::string& key : found->second) {
        if (key.starts_with("lead:")) {
            const int lead = std::atoi(key.c_str() + 5);
            nearest = nearest == 0 ? lead : std::min(nearest, lead);
        }
    }
    return nearest;
}

bool ChannelAlerts::Claim(Entry& entry, const RemoteAlert& alert) {
    return entry.claimed[alert.itemId].insert(AlertKey(alert)).second;
}

// Quiet hours hold an alert back for good, but a lead in the last five minutes.
void ChannelAlerts::Offer(Entry& entry, const RemoteAlert& alert, std::int64_t now) {
    if (!Claim(entry, alert)) {
        return;
    }
    const bool urgent = alert.cause == AlertCause::Lead && alert.leadMinutes <= UrgentLeadMinutes;
    if (!urgent && InQuietHours(entry.choice, now)) {
        return;
    }
    entry.worker->Queue(alert);
}

void ChannelAlerts::TimeLeft(const AuctionItem& item, const std::wstring& itemUrl,
                             std::int64_t secondsLeft, std::int64_t now) {
    if (!m_started || secondsLeft <= 0) {
        return;
    }
    const std::lock_guard lock(m_mutex);
    // Most items are far from every lead: nothing to look up for them.
    if (secondsLeft >= std::int64_t{m_longestLead} * 60) {
        return;
    }
    for (const auto& entry : m_entries) {
        if (entry->choice.paused) {
            continue;
        }
        const std::optional<int> lead =
            DueLead(entry->choice.leads, secondsLeft, AlertedLead(*entry, item.ItemID));
        if (lead) {
            Offer(*entry, MakeRemoteAlert(item, itemUrl, AlertCause::Lead, *lead, now), now);
        }
    }
}

void ChannelAlerts::ReadFound(const AuctionItem& before, const AuctionItem& after,
                              const ItemChoices& choices, const std::wstring& itemUrl,
                              bool watchedTheEnd, std::int64_t now) {
    if (!m_started) {
        return;
    }
    const std::lock_guard lock(m_mutex);
    for (const auto& entry : m_entries) {
        if (entry->choice.paused) {
            continue;
        }
        for (const AlertCause cause :
             RulesSetOff(before, after, choices, entry->choice.rules, watchedTheEnd)) {
            Offer(*entry, MakeRemoteAlert(after, itemUrl, cause, 0, now), now);
        }
    }
}

std::vector<ChannelStatus> ChannelAlerts::Statuses() const {
    const std::lock_guard lock(m_mutex);
    std::vector<ChannelStatus> statuses;
    for (const auto& entry : m_entries) {
        ChannelStatus status = entry->worker->Status();
        status.id = entry->choice.id;
        status.kind = entry->channel->Kind();
        statuses.push_back(std::move(status));
    }
    return statuses;
}

void ChannelAlerts::WaitUntilIdle() {
    std::vector<Worker*> workers;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& entry : m_entries) {
            workers.push_back(entry->worker.get());
        }
    }
    for (Worker* worker : workers) {
        worker->WaitUntilIdle();
    }
}

}  // namespace gavelon
