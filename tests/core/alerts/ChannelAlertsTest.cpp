// Which alerts go to which channel, once, on a worker, with retries and quiet hours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <latch>

#include "core/alerts/ChannelAlerts.h"
#include "core/alerts/StoredSentAlerts.h"

namespace gavelon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 2027-01-15 12:00:00 UTC.
constexpr std::int64_t Noon = 1'800'014'400;
// Waits of a few milliseconds, because the tests really sit through the retries.
constexpr RetrySpacing QuickRetries{std::chrono::milliseconds(1), std::chrono::milliseconds(5),
                                    std::chrono::milliseconds(1)};

// Sends nothing: keeps each alert's key, and fails the first `failures` tries.
class RecordingChannel final : public AlertChannel {
public:
    explicit RecordingChannel(int failures = 0) : m_failures(failures) {}
    std::string Kind() const override { return "fake"; }
    // Runs on the worker while the test may be reading, hence the lock. The try is noted before
    // the failure check, so Tries() counts failed sends too: with two failures, three tries leave
    // one entry in Sent().
    ChannelAnswer Send(const RemoteAlert& alert) override {
        const std::lock_guard lock(m_mutex);
        m_tries.push_back(AlertKey(alert));
        if (m_failures > 0) {
            --m_failures;
            return {false, "HTTP 503 try later"};
        }
        m_sent.push_back(AlertKey(alert));
        m_alerts.push_back(alert);
        return {true, "HTTP 200"};
    }
    // Returns a copy made under the lock, so the caller never holds a reference to a vector the
    // worker may still append to.
    std::vector<RemoteAlert> Alerts() const {
        const std::lock_guard lock(m_mutex);
        return m_alerts;
    }
    std::vector<std::string> Tries() const {
        const std::lock_guard lock(m_mutex);
        return m_tries;
    }
    std::vector<std::string> Sent() const {
        const std::lock_guard lock(m_mutex);
        return m_sent;
    }

private:
    mutable std::mutex m_mutex;
    int m_failures;
    std::vector<std::string> m_tries;
    std::vector<std::string> m_sent;
    std::vector<RemoteAlert> m_alerts;
};

// Keeps the marks of sent alerts in memory only. Hold() stores nothing and LoadHeld() is empty, so
// a test about alerts held back over a restart has to use StoredSentAlerts instead.
class MemorySentAlerts final : public SentAlerts {
public:
    std::vector<SentMark> LoadAll() override { return m_marks; }
    void Record(const SentMark& mark) override {
        const std::lock_guard lock(m_mutex);
        m_marks.push_back(mark);
    }
    std::vector<HeldAlert> LoadHeld() override { return {}; }
    void Hold(const HeldAlert&) override {}
    void Release(std::int64_t, const std::string&, const std::string&) override {}
    // The tests read this directly, without the lock, and so only after WaitUntilIdle().
    std::vector<SentMark> m_marks;
    std::mutex m_mutex;
};

// Each call gives the same ItemID, so items built separately count as one and the same when sent
// alerts are matched.
AuctionItem Item(std::int64_t end) {
    AuctionItem item;
    item.ItemID = 3;
    item.eBayItemNumber = L"123456789012";
    item.ItemName = L"Brass lamp";
    item.Domain = L"ebay.com";
    item.CurrentBid = 20;
    item.TimeInSeconds = end;
    return item;
}

// Ticks an item ending at Noon + `endIn` through the given seconds left, as the count-down
// does.
void TickThrough(ChannelAlerts& alerts, const std::vector<std::int64_t>& secondsLeft,
                 std::int64_t end = Noon + 3600) {
    // The moment passed along is the end less the seconds left, so the two agree: with the default
    // end, 3600 left is Noon itself. The clock given to ChannelAlerts does not move with it.
    for (const std::int64_t left : secondsLeft) {
        alerts.TimeLeft(Item(end), L"https://www.ebay.com/itm/123456789012", left, end - left);
    }
}

// With no offset, local time is UTC, so quiet hours can be read straight from the UTC times in a
// test.
ChannelAlerts::LocalOffset Utc() {
    return [](std::int64_t) { return 0; };
}

// A clock that stands still, for tests where nothing has to wait for a later time.
ChannelAlerts::Clock AtNoon() {
    return [] { return Noon; };
}

TEST(ChannelAlertsTest, EachChannelSendsItsOwnLeadsOnce) {
    MemorySentAlerts sent;
    ChannelAlerts alerts(sent, Utc(), AtNoon(), QuickRetries);
    auto phone = std::make_unique<RecordingChannel>();
    auto mail = std::make_unique<RecordingChannel>();
    // The channel is about to be moved into `alerts`, which owns it from then on. The reference
    // stays good because moving a unique_ptr leaves the object where it is, but it must not be
    // used after `alerts` is gone.
    RecordingChannel& phoneSeen = *phone;
    RecordingChannel& mailSeen = *mail;
    alerts.AddChannel({.id = "phone", .leads = {30, 5}}, std::move(phone));
    alerts.AddChannel({.id = "mail", .leads = {1}}, std::move(mail));
    alerts.Start();
    // The phone's leads fall due at 1799 and 299, the mail's at 59. The ticks after each of these
    // are still inside the same lead and must send nothing more.
    TickThrough(alerts, {3600, 1799, 1700, 1000, 299, 298, 100, 59, 58, 1});
    alerts.WaitUntilIdle();
    EXPECT_THAT(phoneSeen.Sent(), ElementsAre("lead:30", "lead:5"));
    EXPECT_THAT(mailSeen.Sent(), ElementsAre("lead:1"));
}

TEST(ChannelAlertsTest, LeadsPassedAtOnceSendOneAlert) {
    MemorySentAlerts sent;
    ChannelAlerts alerts(sent, Utc(), AtNoon(), QuickRetries);
    auto phone = std::make_unique<RecordingChannel>();
    RecordingChannel& seen = *phone;
    alerts.AddChannel({.id = "phone", .leads = {30, 5, 1}}, std::move(phone));
    alerts.Start();
    // 240 s is inside both the 30- and 5-minute leads, so only the nearer one goes, and the
    // 1-minute lead is not reached.
    TickThrough(alerts, {240, 200});
    alerts.WaitUntilIdle();
    EXPECT_THAT(seen.Sent(), ElementsAre("lead:5"));
}

TEST(ChannelAlertsTest, APausedChannelSendsNothing) {
    MemorySentAlerts sent;
    ChannelAlerts alerts(sent, Utc(), AtNoon(), QuickRetries);
    auto phone = std::make_unique<RecordingChannel>();
    RecordingChannel& seen = *phone;
    alerts.AddChannel({.id = "phone", .leads = {5}, .paused = true}, std::move(phone));
    alerts.Start();
    TickThrough(alerts, {200});
    AuctionItem before = Item(Noon);
    AuctionItem after = before;
    // Together with the `true` passed below, this would set off the end alert, so both leads and
    // rules are tried against the pause.
    after.Result = 1;
    alerts.ReadFound(before, after, {}, L"https://www.ebay.com/itm/1", true, Noon + 10);
    alerts.WaitUntilIdle();
    // Tries rather than Sent: a paused channel must not even attempt a send.
    EXPECT_THAT(seen.Tries(), IsEmpty());
}

TEST(ChannelAlertsTest, EachChannelSendsTheRulesItChose) {
    MemorySentAlerts sent;
    ChannelAlerts alerts(sent, Utc(), AtNoon(), QuickRetries);
    auto phone = std::make_unique<RecordingChannel>();
    auto hook = std::make_unique<RecordingChannel>();
    RecordingChannel& phoneSeen = *phone;
    RecordingChannel& hookSeen = *hook;
    alerts.AddChannel({.id = "phone", .rules = AboveMyMaxRule}, std::move(phone));
    alerts.AddChannel({.id = "hook", .rules = EndedRule | ReserveMetRule}, std::move(hook));
    alerts.Start();
    // The read changes three things at once: the bid goes from 20 to 60, past the maximum of 50,
    // the reserve is met, and a result appears. Each channel then picks out the causes in its own
    // rule mask.
    AuctionItem before = Item(Noon);
    before.ReserveMet = 0;
    AuctionItem after = before;
    after.CurrentBid = 60;
    after.ReserveMet = 1;
    after.Result = 1;
    ItemChoices choices;
    choices.MyMax = 50;
    alerts.ReadFound(before, after, choices, L"https://www.ebay.com/itm/1", true, Noon + 10);
    // The same change read again sends nothing more.
    alerts.ReadFound(before, after, choices, L"https://www.ebay.com/itm/1", true, Noon + 20);
    alerts.WaitUntilIdle();
    EXPECT_THAT(phoneSeen.Sent(), ElementsAre("overMyMax"));
    // The order is that of the causes, not of the bits as written in the channel's mask.
    EXPECT_THAT(hookSeen.Sent(), ElementsAre("reserveMet", "ended"));
}

TEST(ChannelAlertsTest, QuietHoursHoldBackAllButTheLastFiveMinutes) {
    struct Case {
        int offsetSeconds;    // the computer's zone
        std::int64_t endUtc;  // the item's end
        std::vector<std::string> sent;
    };
    // The end is at 12:00 UTC; the 30-minute lead comes at 11:30 UTC, the 5-minute at 11:55.
    const Case cases[] = {
        {0, Noon, {"lead:30", "overMyMax", "lead:5"}},
        // UTC+12: 23:30 and 23:55 local, quiet.
        {12 * 3600, Noon, {"lead:5"}},
        // UTC-5: 06:30 and 06:55 local, quiet until 07:00.
        {-5 * 3600, Noon, {"lead:5"}},
        // UTC-4: 07:30 local, after the quiet hours.
        {-4 * 3600, Noon, {"lead:30", "overMyMax", "lead:5"}},
    };
    for (const Case& c : cases) {
        MemorySentAlerts sent;
        // The offset is captured by value and is the same for any moment, so each case is a fixed
        // zone.
        ChannelAlerts alerts(
            sent, [offset = c.offsetSeconds](std::int64_t) { return offset; }, AtNoon(),
            QuickRetries);
        auto phone = std::make_unique<RecordingChannel>();
        RecordingChannel& seen = *phone;
        // Quiet hours are minutes after local midnight, here 1380 to 420. The start is larger than
        // the end, so the span runs over midnight.
        alerts.AddChannel({.id = "phone", .leads = {30, 5}, .quiet = QuietHours{23 * 60, 7 * 60}},
                          std::move(phone));
        alerts.Start();
        // 1790 s before the end is 11:30:10 UTC, and the read below carries the same moment. Both
        // the 30-minute lead and the passed maximum therefore fall in the quiet hours or outside
        // them together.
        TickThrough(alerts, {1790}, c.endUtc);
        AuctionItem before = Item(c.endUtc);
        AuctionItem after = before;
        after.CurrentBid = 60;
        ItemChoices choices;
        choices.MyMax = 50;
        // No result is set and the end was not watched, so the passed maximum is the only rule
        // this read can set off.
        alerts.ReadFound(before, after, choices, L"https://www.ebay.com/itm/1", false,
                         c.endUtc - 1790);
        // 290 s before the end is 11:55:10 UTC, inside the last five minutes, so this lead goes in
        // every zone, quiet or not.
        TickThrough(alerts, {290}, c.endUtc);
        alerts.WaitUntilIdle();
        EXPECT_EQ(seen.Sent(), c.sent) << c.offsetSeconds;
    }
}

TEST(ChannelAlertsTest, AFailedSendIsTriedTwiceMoreThenTheChannelIsReportedFailing) {
    struct Case {
        int failures;
        std::size_t tries;
        bool sent;
        bool failing;
    };
    // Three tries are the limit. With two failures the third try succeeds; with five the channel
    // gives up after three.
    const Case cases[] = {{0, 1, true, false}, {2, 3, true, false}, {5, 3, false, true}};
    for (const Case& c : cases) {
        MemorySentAlerts sent;
        ChannelAlerts alerts(sent, Utc(), AtNoon(), QuickRetries);
        auto phone = std::make_unique<RecordingChannel>(c.failures);
        RecordingChannel& seen = *phone;
        alerts.AddChannel({.id = "phone", .leads = {5}}, std::move(phone));
        alerts.Start();
        TickThrough(alerts, {200});
        alerts.WaitUntilIdle();
        EXPECT_EQ(seen.Tries().size(), c.tries) << c.failures;
        EXPECT_EQ(seen.Sent().size(), c.sent ? 1U : 0U) << c.failures;
        // The mark is recorded only once a send succeeds, so an alert that was given up leaves
        // none.
        EXPECT_EQ(sent.m_marks.size(), c.sent ? 1U : 0U) << c.failures;
        // The status follows the last try: after two failures and a success the channel is not
        // failing, and its answer is "HTTP 200".
        const ChannelStatus status = alerts.Statuses().at(0);
        EXPECT_EQ(status.id, "phone");
        EXPECT_EQ(status.failing, c.failing) << c.failures;
        EXPECT_EQ(status.lastAnswer, c.sent ? "HTTP 200" : "HTTP 503 try later");
    }
}

// Blocks until the test lets it go.
class HeldChannel final : public AlertChannel {
public:
    std::string Kind() const override { return "held"; }
    ChannelAnswer Send(const RemoteAlert&) override {
        // This blocks the worker, not the test. A latch stays open once it reaches zero, so one
        // release lets this send and the later ones through.
        m_release.wait();
        return {true, "late"};
    }
    std::latch m_release{1};
};

TEST(ChannelAlertsTest, ASlowChannelNeverHoldsUpTheCaller) {
    MemorySentAlerts sent;
    ChannelAlerts alerts(sent, Utc(), AtNoon(), QuickRetries);
    auto held = std::make_unique<HeldChannel>();
    HeldChannel& channel = *held;
    alerts.AddChannel({.id = "held", .leads = {5, 1}}, std::move(held));
    alerts.Start();
    // Were a send made on this thread, the first tick would wait for ever.
    TickThrough(alerts, {200, 50});
    // This must come before WaitUntilIdle(), which would otherwise wait for a send that cannot
    // finish.
    channel.m_release.count_down();
    alerts.WaitUntilIdle();
    // The 1-minute lead was queued while the 5-minute send was still blocked, and neither was
    // lost.
    EXPECT_EQ(sent.m_marks.size(), 2U);
}

// An older list file: the Item table but no SentAlert table.
std::filesystem::path OlderListFile() {
    // The process id keeps test processes running side by side off each other's file, and the
    // remove below clears what a stopped run left behind.
    const auto path = std::filesystem::temp_directory_path() /
                      ("gavelon-sent-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // With only this table present, opening the file has to add what sent alerts need.
    sqlite3_exec(db, "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY, ItemName TEXT)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    return path;
}

TEST(ChannelAlertsTest, WhatWasSentIsNotSentAgainAfterARestart) {
    const auto path = OlderListFile();
    std::vector<std::string> secondRun;
    // Each pass builds the table, the store and the alerts anew and destroys them at its end, so
    // the second knows of the first only what the file holds.
    for (int run = 0; run < 2; ++run) {
        SentAlertTbl table;
        ASSERT_TRUE(table.Open(path.string()));
        StoredSentAlerts stored(table);
        ChannelAlerts alerts(stored, Utc(), AtNoon(), QuickRetries);
        auto phone = std::make_unique<RecordingChannel>();
        auto other = std::make_unique<RecordingChannel>();
        RecordingChannel& seen = *phone;
        RecordingChannel& otherSeen = *other;
        alerts.AddChannel({.id = "phone", .leads = {30, 5}}, std::move(phone));
        // Marks belong to a channel id. Under a new id the second channel has none, although the
        // first run's "mail" sent the same lead.
        alerts.AddChannel({.id = run == 0 ? "mail" : "new-mail", .leads = {30}}, std::move(other));
        alerts.Start();
        // 1600 s is still inside the 30-minute lead, so the phone would send it again if its mark
        // were not read back. 290 s then brings the 5-minute lead, which only the phone has.
        TickThrough(alerts, run == 0 ? std::vector<std::int64_t>{1700}
                                     : std::vector<std::int64_t>{1600, 290});
        alerts.WaitUntilIdle();
        if (run == 0) {
            EXPECT_THAT(seen.Sent(), ElementsAre("lead:30"));
        } else {
            // The 30-minute lead went before the restart; a channel new since then sends it.
            EXPECT_THAT(seen.Sent(), ElementsAre("lead:5"));
            EXPECT_THAT(otherSeen.Sent(), ElementsAre("lead:30"));
        }
    }
    std::filesystem::remove(path);
}

// An item that ends at 02:00, in quiet hours from 23:00 to 07:00: its result waits for 07:00
// and goes once, whole, also when the program is restarted at night; the night's lead and
// rule alert are dropped, stale by then.
TEST(ChannelAlertsTest, AResultHeldBackByQuietHoursGoesOnceTheyEnd) {
    constexpr std::int64_t TwoAm = Noon - 10 * 3600;
    constexpr std::int64_t SevenAm = Noon - 5 * 3600;
    struct Case {
        const char* what;
        bool restartAtNight;
    };
    const Case cases[] = {{"running through", false}, {"restarted at 06:59", true}};
    for (const Case& c : cases) {
        const auto path = OlderListFile();
        SentAlertTbl table;
        ASSERT_TRUE(table.Open(path.string()));
        StoredSentAlerts stored(table);
        // The worker reads the clock while the test sets it, hence the atomic. It starts at
        // 01:30:10, inside the quiet hours.
        std::atomic<std::int64_t> now{TwoAm - 1790};
        // Starts a fresh ChannelAlerts over the same stored table, as a restart would. The
        // returned pointer is to a channel owned by the returned object and is good only as long
        // as that lives.
        const auto run = [&] {
            auto alerts = std::make_unique<ChannelAlerts>(
                stored, Utc(), [&now] { return now.load(); }, QuickRetries);
            auto phone = std::make_unique<RecordingChannel>();
            RecordingChannel& seen = *phone;
            alerts->AddChannel({.id = "phone", .leads = {30}, .quiet = QuietHours{23 * 60, 7 * 60}},
                               std::move(phone));
            alerts->Start();
            return std::pair{std::move(alerts), &seen};
        };
        auto [alerts, seen] = run();
        TickThrough(*alerts, {1790}, TwoAm);
        AuctionItem before = Item(TwoAm);
        AuctionItem after = before;
        after.CurrentBid = 60;
        after.NumberOfBids = 4;
        after.Result = 1;
        ItemChoices choices;
        choices.MyMax = 50;
        // Ten seconds after the end, at 02:00:10. The read below sets off both the passed maximum
        // and the end, and only the end is worth keeping until morning.
        now = TwoAm + 10;
        alerts->ReadFound(before, after, choices, L"https://www.ebay.com/itm/1", true, now);
        // A held alert does not count as work in hand here; if it did, this would wait for 07:00
        // on a clock that only the test moves.
        alerts->WaitUntilIdle();
        EXPECT_THAT(seen->Tries(), IsEmpty()) << c.what;

        if (c.restartAtNight) {
            // The first run is destroyed before the next one starts, so that only one at a time
            // works on the stored table.
            alerts.reset();
            // 06:59 is still quiet, so the new run has to take up the held alert without sending
            // it.
            now = SevenAm - 60;
            // Both are replaced together, as the old `seen` pointed into the run just destroyed.
            std::tie(alerts, seen) = run();
            alerts->WaitUntilIdle();
            EXPECT_THAT(seen->Tries(), IsEmpty()) << c.what;
        }
        // Only the clock moves, with no tick and no read, so the held alert has to go by the time
        // alone.
        now = SevenAm + 1;
        alerts->WaitUntilIdle();
        // The night's "lead:30" and "overMyMax" must be missing here, not merely come later.
        EXPECT_THAT(seen->Sent(), ElementsAre("ended")) << c.what;
        ASSERT_EQ(seen->Alerts().size(), 1U) << c.what;
        // In the restarted case these values can only have come from the file, so the stored alert
        // must carry the name, result, final bid, bid count and address whole.
        const RemoteAlert sentAlert = seen->Alerts()[0];
        EXPECT_EQ(sentAlert.name, "Brass lamp") << c.what;
        EXPECT_EQ(sentAlert.result, "Sold") << c.what;
        EXPECT_EQ(sentAlert.bid, 60) << c.what;
        EXPECT_EQ(sentAlert.bids, 4) << c.what;
        EXPECT_EQ(sentAlert.url, "https://www.ebay.com/itm/1") << c.what;

        // Gone from the held ones: a later start sends nothing again.
        alerts.reset();
        EXPECT_THAT(table.ReadHeld(), IsEmpty()) << c.what;
        // One more start, now after the quiet hours: a held alert left in the table, or a lost
        // mark, would show up as a second try.
        std::tie(alerts, seen) = run();
        alerts->WaitUntilIdle();
        EXPECT_THAT(seen->Tries(), IsEmpty()) << c.what;
        alerts.reset();
        std::filesystem::remove(path);
    }
}

// The program stopped between marking a held alert sent and letting it go: it goes no more.
TEST(ChannelAlertsTest, AHeldAlertMarkedSentIsNotSentAgain) {
    const auto path = OlderListFile();
    SentAlertTbl table;
    ASSERT_TRUE(table.Open(path.string()));
    StoredSentAlerts stored(table);
    AuctionItem item = Item(Noon);
    item.Result = 1;
    const RemoteAlert ended =
        MakeRemoteAlert(item, L"https://www.ebay.com/itm/1", AlertCause::Ended, 0, Noon);
    // These two calls leave the table as a stop at that point would: the alert is still held
    // although its mark is there.
    stored.Hold({"phone", ended});
    // The mark must name the same item, channel and key as the held alert, for by these three the
    // two are matched.
    stored.Record({ended.itemId, "phone", AlertKey(ended), Noon + 60});
    ChannelAlerts alerts(stored, Utc(), AtNoon(), QuickRetries);
    auto phone = std::make_unique<RecordingChannel>();
    RecordingChannel& seen = *phone;
    alerts.AddChannel({.id = "phone", .leads = {30}}, std::move(phone));
    alerts.Start();
    alerts.WaitUntilIdle();
    EXPECT_THAT(seen.Tries(), IsEmpty());
    // The leftover is also cleared from the table, so it does not come up again at each start.
    EXPECT_THAT(table.ReadHeld(), IsEmpty());
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace gavelon
