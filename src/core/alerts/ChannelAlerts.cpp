/*
 * Decides for each channel which alerts are due and hands them to that channel's own thread to
 * send. TimeLeft and ReadFound take m_mutex and ask DueLead or RulesSetOff; Offer then claims the
 * alert before it queues, holds or drops it. Claims live in memory, and a mark goes on file only
 * after a send succeeds. Start turns the marks back into claims, so channels are added before it.
 * Locks are taken in one order, m_mutex and then a worker's, never the reverse.
 */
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

// Sends one channel's alerts in turn, each try after the time set for it; an alert held back
// by quiet hours is kept on file first and waits for them to end.
class ChannelAlerts::Worker {
public:
    Worker(AlertChannel& channel, SentAlerts& sent, std::string id, RetrySpacing spacing,
           std::function<bool()> quietNow)
        : m_channel(channel),
          m_sent(sent),
          m_id(std::move(id)),
          m_spacing(spacing),
          m_quietNow(std::move(quietNow)),
          m_thread([this] { Run(); }) {}

    // A send in progress is waited out, with no further try after it. Queued alerts are lost; Run
    // puts the held ones on file before it returns.
    ~Worker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Queue(RemoteAlert alert) { Add({std::move(alert), 0, SteadyClock::now()}); }

    // Waits for the quiet hours to end; `kept`: it is on file already.
    void Hold(RemoteAlert alert, bool kept) {
        Add({std::move(alert), 0, SteadyClock::now(), true, kept});
    }

    ChannelStatus Status() const {
        const std::lock_guard lock(m_mutex);
        return m_status;
    }

    void WaitUntilIdle() {
        std::unique_lock lock(m_mutex);
        // A job waiting for its next try counts as due, so this may last through all the tries.
        // m_busy covers the job Run has taken off the list, which would look idle otherwise.
        m_idle.wait(lock, [this] { return !m_busy && Waiting(QuietNow()) == m_jobs.end(); });
    }

private:
    // One alert on its way. `triesDone` counts failed tries, `held` lets it go only outside quiet
    // hours, and `kept` makes KeepHeld pass it by.
    struct Job {
        RemoteAlert alert;
        int triesDone = 0;
        SteadyClock::time_point notBefore;
        bool held = false;
        bool kept = false;
    };

    void Add(Job job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_all();
    }

    // The clock is asked only when a held job waits on it.
    bool QuietNow() const { return std::ranges::any_of(m_jobs, &Job::held) && m_quietNow(); }

    // The job to try first: the earliest, the held ones only once the quiet hours are over.
    std::deque<Job>::iterator Waiting(bool quiet) {
        auto next = m_jobs.end();
        for (auto job = m_jobs.begin(); job != m_jobs.end(); ++job) {
            if (!(job->held && quiet) &&
                (next == m_jobs.end() || job->notBefore < next->notBefore)) {
                next = job;
            }
        }
        return next;
    }

    void Run() {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            KeepHeld(lock);
            // KeepHeld may have let the lock go, so the pick comes after it. The iterator holds
            // only until the next push_back, hence the job is moved out and erased before the
            // unlock below.
            const auto next = Waiting(QuietNow());
            if (next == m_jobs.end()) {
                m_idle.notify_all();
                if (m_jobs.empty()) {
                    m_wake.wait(lock);
                } else {
                    // Only held jobs are left and quiet hours are on. No job's own time tells when
                    // they end, so the thread looks again after quietCheck.
                    m_wake.wait_for(lock, m_spacing.quietCheck);
                }
                continue;
            }
            if (next->notBefore > SteadyClock::now()) {
                m_wake.wait_until(lock, next->notBefore);
                continue;
            }
            Job job = std::move(*next);
            m_jobs.erase(next);
            m_busy = true;
            lock.unlock();
            const ChannelAnswer answer = m_channel.Send(job.alert);
            // With Tries at 3, failures at triesDone 0 and 1 lead to another try; at 2 the alert
            // is given up.
            const bool again = !answer.sent && job.triesDone + 1 < Tries;
            if (answer.sent) {
                // Recorded before it is released: a stop between the two leaves both on file, and
                // Start then finds it claimed and releases it. The other order could leave
                // neither, and the alert could go out again.
                m_sent.Record({job.alert.itemId, m_id, AlertKey(job.alert), job.alert.raisedAt});
            }
            // A held alert given up is released too, or each start would try it anew.
            if (job.held && !again) {
                m_sent.Release(job.alert.itemId, m_id, AlertKey(job.alert));
            }
            lock.lock();
            m_busy = false;
            Note(answer);
            if (again) {
                ++job.triesDone;
                job.notBefore = SteadyClock::now() + Spacing(job.alert);
                m_jobs.push_back(std::move(job));
            }
        }
        // What is held outlasts the program.
        KeepHeld(lock);
    }

    // Puts the held alerts not yet on file there, with the lock let go meanwhile.
    void KeepHeld(std::unique_lock<std::mutex>& lock) {
        std::vector<RemoteAlert> keep;
        for (Job& job : m_jobs) {
            if (job.held && !job.kept) {
                job.kept = true;
                keep.push_back(job.alert);
            }
        }
        if (keep.empty()) {
            return;
        }
        lock.unlock();
        for (RemoteAlert& alert : keep) {
            m_sent.Hold({m_id, std::move(alert)});
        }
        lock.lock();
    }

    void Note(const ChannelAnswer& answer) {
        m_status.lastAnswer = answer.answer;
        m_status.failedTries = answer.sent ? 0 : m_status.failedTries + 1;
        m_status.failing = m_status.failedTries >= Tries;
    }

    // Both further tries fit before the end of a lead: a third of the time left apart.
    std::chrono::milliseconds Spacing(const RemoteAlert& alert) const {
        // secondsLeft is from when the alert was raised. With the default spacing, 90 seconds give
        // 30000 ms, 300 give 100000 and are cut to 60000, and 2 give 666 and are raised to 1000.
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
    const std::function<bool()> m_quietNow;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    ChannelStatus m_status;
    bool m_busy = false;
    bool m_stopping = false;
    // Last, so that the thread starts when every member Run uses is constructed.
    std::thread m_thread;
};

// Lives on the heap and stays put, because the worker's quiet check refers to `choice`. `worker`
// comes after `channel` so that it is destroyed first.
struct ChannelAlerts::Entry {
    ChannelChoice choice;
    std::unique_ptr<AlertChannel> channel;
    // Claimed per item: AlertKey of each alert sent, or handed on to send, or held back.
    std::map<std::int64_t, std::set<std::string>> claimed;
    std::unique_ptr<Worker> worker;
};

ChannelAlerts::ChannelAlerts(SentAlerts& sent, LocalOffset localOffset, Clock now,
                             RetrySpacing spacing)
    : m_sent(sent),
      m_localOffset(std::move(localOffset)),
      m_now(std::move(now)),
      m_spacing(spacing) {}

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
    // The worker asks this with its own mutex held, so InQuietHours must not take m_mutex: Offer
    // calls the worker with m_mutex held, and the two could deadlock. The clock and the offset are
    // called from several threads.
    entry->worker = std::make_unique<Worker>(
        *entry->channel, m_sent, entry->choice.id, m_spacing,
        [this, &choice = entry->choice] { return InQuietHours(choice, m_now()); });
    const std::lock_guard lock(m_mutex);
    for (const int lead : entry->choice.leads) {
        m_longestLead = std::max(m_longestLead, lead);
    }
    m_entries.push_back(std::move(entry));
}

void ChannelAlerts::Start() {
    const std::vector<SentMark> marks = m_sent.LoadAll();
    std::vector<HeldAlert> held = m_sent.LoadHeld();
    // Sent just before the program stopped last time: no longer held.
    std::vector<HeldAlert> sentBefore;
    {
        const std::lock_guard lock(m_mutex);
        for (const SentMark& mark : marks) {
            for (const auto& entry : m_entries) {
                if (entry->choice.id == mark.channel) {
                    entry->claimed[mark.itemId].insert(mark.alert);
                }
            }
        }
        for (HeldAlert& one : held) {
            const auto entry = std::ranges::find(
                m_entries, one.channel,
                [](const auto& each) -> const std::string& { return each->choice.id; });
            if (entry == m_entries.end()) {
                continue;
            }
            // A failed claim means a mark or an earlier held copy has the same key. A paused
            // channel's alert is claimed but not handed on, and stays on file for a later start.
            if (!Claim(**entry, one.alert)) {
                sentBefore.push_back(std::move(one));
            } else if (!(*entry)->choice.paused) {
                (*entry)->worker->Hold(std::move(one.alert), true);
            }
        }
    }
    for (const HeldAlert& one : sentBefore) {
        m_sent.Release(one.alert.itemId, one.channel, AlertKey(one.alert));
    }
    // Last, because an alert offered before the marks are claimed could go out a second time.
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
    // The second remainder keeps times before 1970 within the day: a local time of -60 gives 86340
    // seconds, minute 1439.
    const int minute = static_cast<int>(((local % 86400) + 86400) % 86400 / 60);
    const auto [start, end] = *choice.quiet;
    // The start is in, the end is out. From 1380 to 420, minutes 1410 and 419 are quiet and 420 is
    // not; an equal start and end means no quiet hours.
    return start <= end ? minute >= start && minute < end : minute >= start || minute < end;
}

int ChannelAlerts::AlertedLead(const Entry& entry, std::int64_t itemId) const {
    const auto found = entry.claimed.find(itemId);
    int nearest = 0;
    if (found == entry.claimed.end()) {
        return nearest;
    }
    // The set is in text order, where 15 comes before 5, so every key is looked at. Keys "lead:15"
    // and "lead:5" give 5; with no lead claimed the answer is 0.
    for (const std::string& key : found->second) {
        if (key.starts_with("lead:")) {
            const int lead = std::atoi(key.c_str() + 5);
            nearest = nearest == 0 ? lead : std::min(nearest, lead);
        }
    }
    return nearest;
}

// The caller holds m_mutex. Claims are not taken back, even when every try fails.
bool ChannelAlerts::Claim(Entry& entry, const RemoteAlert& alert) {
    return entry.claimed[alert.itemId].insert(AlertKey(alert)).second;
}

void ChannelAlerts::Offer(Entry& entry, const RemoteAlert& alert, std::int64_t now) {
    // Claimed before quiet hours are asked about, so a lead dropped at night is not raised again
    // by the next tick.
    if (!Claim(entry, alert)) {
        return;
    }
    const bool urgent = alert.cause == AlertCause::Lead && alert.leadMinutes <= UrgentLeadMinutes;
    if (urgent || !InQuietHours(entry.choice, now)) {
        entry.worker->Queue(alert);
    } else if (alert.cause == AlertCause::Ended) {
        // A result is still news in the morning; a lead or a bid's news would not be.
        entry.worker->Hold(alert, false);
    }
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
            // Rule alerts are keyed by cause alone, so each cause goes once per item and channel.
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
    // The pointers are copied out so that the wait, which can last several tries, does not hold
    // m_mutex and stall TimeLeft. Entries are not removed before the destructor.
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
