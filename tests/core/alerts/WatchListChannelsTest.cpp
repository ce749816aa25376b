// The watch list hands its alert decisions to the channels, which keep their own leads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WatchListFakes.h"
#include "core/alerts/ChannelAlerts.h"

namespace gavelon {
namespace {

using gavelon::testing::WatchListHarness;
using ::testing::ElementsAre;

// Records what it is asked to send in place of sending it. The mutex lets Send run on another
// thread than the test's call to Sent.
class KeyChannel final : public AlertChannel {
public:
    std::string Kind() const override { return "keys"; }
    ChannelAnswer Send(const RemoteAlert& alert) override {
        const std::lock_guard lock(m_mutex);
        m_sent.push_back(AlertKey(alert) + " " + alert.itemNumber + " " + alert.url);
        return {true, "ok"};
    }
    std::vector<std::string> Sent() {
        const std::lock_guard lock(m_mutex);
        return m_sent;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_sent;
};

// Remembers nothing, so no alert counts as sent or held from an earlier run.
class NoMarks final : public SentAlerts {
public:
    std::vector<SentMark> LoadAll() override { return {}; }
    void Record(const SentMark&) override {}
    std::vector<HeldAlert> LoadHeld() override { return {}; }
    void Hold(const HeldAlert&) override {}
    void Release(std::int64_t, const std::string&, const std::string&) override {}
};

TEST(WatchListChannels, TheChannelsGetTheirOwnLeadsAndRulesButNotASilencedItem) {
    WatchListHarness h;
    NoMarks marks;
    ChannelAlerts channels(
        marks, [](std::int64_t) { return 0; }, [&h] { return h.Now; });
    auto phone = std::make_unique<KeyChannel>();
    // Taken before the move below; the object stays at its address, so this is valid as long as
    // `channels` lives.
    KeyChannel& seen = *phone;
    channels.AddChannel({.id = "phone", .leads = {30}, .rules = AboveMyMaxRule | EndedRule},
                        std::move(phone));
    channels.Start();
    h.List.SetRemoteAlerts(&channels);
    h.Watch(L"111", 3600);
    h.Watch(L"222", 3600);
    h.Start();
    h.List.SetNoAlerts(h.Rows.Rows[h.Rows.RowOf(L"222")].ItemId, true);
    h.List.SetMyMax(h.Rows.Rows[h.Rows.RowOf(L"111")].ItemId, 10);
    // 3600 - 1801 leaves 1799 seconds, just inside the phone's 30 minutes but far from the
    // desktop's five.
    h.Now += 1801;
    h.Ticks(1);
    h.Ebay.Pages[L"111"].CurrentBid = 12;
    h.Ebay.Pages[L"222"].CurrentBid = 12;
    h.List.RequestRefreshAll();
    // 1799 - 1600 leaves 199 seconds, which is inside the desktop's lead. The phone has no lead of
    // five minutes and must stay quiet.
    h.Now += 1600;
    h.Ticks(1);
    h.Now += 300;  // past the end: the final read
    h.Ebay.Pages[L"111"].NumberOfBids = 3;
    h.Ticks(20);
    channels.WaitUntilIdle();
    // `channels` is destroyed before `h`, so the list must let go of it first.
    h.List.SetRemoteAlerts(nullptr);
    const std::string url = " https://www.ebay.com/itm/111";
    // The exact list also proves that silenced item 222 sent nothing, though its bid and end were
    // the same.
    EXPECT_THAT(seen.Sent(),
                ElementsAre("lead:30 111" + url, "overMyMax 111" + url, "ended 111" + url));
    // The desktop keeps its own lead of five minutes.
    EXPECT_EQ(h.Alerts.Why, (std::vector<testing::AlertWhy>{
                                testing::RuleAlert(AlertCause::AboveMyMax), testing::LeadAlert(5),
                                testing::EndedAlert(AuctionResult::Sold)}));
}

}  // namespace
}  // namespace gavelon
