/*
 * Drives a whole watch list window, from adding channels in Preferences to an alert arriving over
 * HTTP at a receiver on this computer. The receiver has one path that accepts and one that answers
 * 503, so success and failure are seen in the same run. The fixture owns the database folder, the
 * keyring contents and the hub, and a window only borrows them. A second window opened later in
 * the test therefore finds what the first one stored. Once the first window is gone, the files on
 * disk are searched for the channel's token.
 */
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "FakeKeyring.h"
#include "LoopbackServers.h"
#include "ModalResponder.h"
#include "RecordingOpener.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/alerts/RemoteAlertsHub.h"
#include "ui/alerts/RemoteChannelDialog.h"
#include "ui/alerts/RemoteChannelsSection.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/WatchListWindow.h"

namespace gavelon {
namespace {

// The clock never moves: the window and the hub both get this value, so how far away an item's end
// lies does not depend on when the test runs.
constexpr std::int64_t Now = 1303400000;
// Distinctive enough that finding it in a file means the channel's secret was written there.
const QString Token = QStringLiteral("tk_madeup_window_3b9d");

// A webhook receiver on this computer; "/down" answers as a server that is down.
class Receiver {
public:
    // Routes are set before the server starts. The handler runs on a thread of the server while
    // the test reads the bodies, hence the lock on both sides.
    Receiver() {
        m_server.Routes().Post(
            "/hook", [this](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard lock(m_mutex);
                m_bodies.push_back(request.body);
                response.set_content("ok", "text/plain");
            });
        m_server.Routes().Post("/down", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content("down for upkeep", "text/plain");
        });
        m_server.Start();
    }
    QString Url(const char* path) const { return QString::fromStdWString(m_server.Url(path)); }
    // Returns a copy made under the lock, so the caller can look at it while further requests come
    // in.
    std::vector<std::string> Bodies() const {
        const std::lock_guard lock(m_mutex);
        return m_bodies;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_bodies;
    // Declared last and so destroyed first, while the mutex and the list its handler uses still
    // exist.
    testing_support::HttpTestServer m_server;
};

class RemoteAlertsWindowTest : public ::testing::Test {
protected:
    // QSettings outlives the process, so the channels are removed before the test as well as after
    // it: a run that broke off must not leave channels for the next.
    void SetUp() override {
        QSettings(SettingsOrganization, SettingsApplication)
            .remove(QStringLiteral("AlertChannels"));
    }
    void TearDown() override {
        QSettings(SettingsOrganization, SettingsApplication)
            .remove(QStringLiteral("AlertChannels"));
    }

    std::unique_ptr<WatchListWindow> Open() {
        WatchListSources sources;
        const std::filesystem::path folder = m_folder.path().toStdString();
        // Opening the database also tells the hub which file it is, so the hub has its database
        // only once the store has been opened.
        sources.Store = std::make_unique<TableWatchListStore>(
            [this, folder](CItemTbl& items, CSettingTbl& settings) {
                DatabaseStartup startup = OpenDatabase(folder, items, settings);
                m_hub.SetDatabase(startup.File.string());
                return startup;
            });
        sources.EbayNow = [] { return Now; };
        // Stands in for reading the item's page. The end is always 120 seconds after the fixed
        // clock, inside the 5-minute lead the channels are given, so an alert is due as soon as
        // the item is added.
        sources.Refresh = [](AuctionItem& item, const SiteInfo&) {
            item.ItemName = L"Item " + item.eBayItemNumber;
            item.AuctionEndTime = L"Apr-21-11 18:03:12 PDT";
            item.CurrencyUnit = L"$";
            item.CurrentBid = 10;
            item.Quantity = 1;
            item.TimeInSeconds = Now + 120;
            return RefreshOutcome::Read;
        };
        sources.StartClockSync = [] {};
        sources.Browser = std::make_unique<testing::RecordingOpener>();
        sources.Keyring = std::make_unique<testing::FakeKeyring>(m_developerKeyring);
        sources.ChannelKeyring = std::make_unique<testing::FakeKeyring>(m_keyring);
        sources.RemoteChannels = &m_hub;
        auto window = std::make_unique<WatchListWindow>(std::move(sources));
        window->Start();
        EXPECT_TRUE(window->WaitUntilLoaded());
        return window;
    }

    // Joins the label's text and tooltip so that a caller can search both at once, and returns an
    // empty string while nothing is failing. isVisibleTo asks whether the label would show with
    // its window, whether or not the window itself is on screen.
    static QString FailingLine(WatchListWindow& window) {
        for (QLabel* label : window.Window().statusBar()->findChildren<QLabel*>()) {
            if (label->isVisibleTo(&window.Window()) &&
                label->text().contains(QStringLiteral("not getting through"))) {
                return label->text() + QStringLiteral(" | ") + label->toolTip();
            }
        }
        return {};
    }

    QTemporaryDir m_folder;
    testing::FakeKeyring::State m_keyring;
    testing::FakeKeyring::State m_developerKeyring;
    // Before the window: it outlives the watch list that sends to it.
    RemoteAlertsHub m_hub{
        [] { return Now; }, [](std::int64_t) { return 0; },
        RetrySpacing{std::chrono::milliseconds(10), std::chrono::milliseconds(50)}};
};

// Reads each regular file below the folder whole and as binary, so text inside a database file is
// found too. Returning the paths makes a failed comparison name the files.
std::vector<std::string> FilesHolding(const std::filesystem::path& folder,
                                      const std::string& text) {
    std::vector<std::string> holding;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        if (bytes.find(text) != std::string::npos) {
            holding.push_back(entry.path().string());
        }
    }
    return holding;
}

// Preferences > Add: the channel is kept, its token in the keyring only, and the watch list's
// alerts go to it; one that fails is named in the status bar with its server's answer.
TEST_F(RemoteAlertsWindowTest, ChannelsSetInPreferencesGetTheAlerts) {
    Receiver receiver;
    auto window = Open();
    const auto addChannel = [&](const QString& address, const QString& secret) {
        // Each responder is set before the step that opens its dialog, because a modal dialog
        // holds up the caller until it is closed. The inner one fills in and accepts the channel
        // during the click, so the channel is in the list when Preferences is accepted.
        testing::RespondToNextModal([&](QWidget& modal) {
            auto& preferences = static_cast<PreferencesDialog&>(modal);
            ASSERT_NE(preferences.RemoteChannels(), nullptr);
            testing::RespondToNextModal([&](QWidget& inner) {
                auto& channel = dynamic_cast<RemoteChannelDialog&>(inner);
                // Looks the kind up by its stored value, so the order and wording of the box's
                // entries do not matter.
                channel.KindBox().setCurrentIndex(
                    channel.KindBox().findData(int(ChannelKind::Ntfy)));
                channel.AddressField().setText(address);
                channel.SecretField().setText(secret);
                channel.LeadsField().setText(QStringLiteral("5"));
                channel.accept();
            });
            preferences.RemoteChannels()->AddButton().click();
            preferences.accept();
        });
        window->Window().PreferencesAction().trigger();
    };
    addChannel(receiver.Url("/hook"), Token);
    addChannel(receiver.Url("/down"), QString());
    ASSERT_NE(window->RemoteChannels(), nullptr);
    ASSERT_EQ(window->RemoteChannels()->Channels().size(), 2u);

    QLineEdit& entry = window->Window().Panel().ItemNumberEntry();
    QTest::keyClicks(&entry, QStringLiteral("555"));
    QTest::keyClick(&entry, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !receiver.Bodies().empty(); }, 15000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FailingLine(*window).isEmpty(); }, 15000));
    EXPECT_TRUE(FailingLine(*window).contains(QStringLiteral("HTTP 503 down for upkeep")))
        << FailingLine(*window).toStdString();
    // The window goes first so that it can give the hub no more work; waiting for the hub then
    // lets sends already under way finish before the files are searched.
    window->Window().close();
    window.reset();
    m_hub.WaitUntilIdle();

    // Two channels were added but only the first has a secret, so one entry is expected.
    EXPECT_EQ(m_keyring.entries.size(), 1u);
    // Qt keeps its settings files below this folder on Linux, so the variable has to be set for
    // the search to cover them.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(FilesHolding(config, Token.toStdString()), std::vector<std::string>{});
    EXPECT_EQ(FilesHolding(m_folder.path().toStdString(), Token.toStdString()),
              std::vector<std::string>{});
    // What Preferences wrote comes back in the next window.
    auto next = Open();
    // The first channel added is still in front. Its token was in none of the files searched, so
    // it has to come back by way of the keyring state the fixture kept.
    ASSERT_EQ(next->RemoteChannels()->Channels().size(), 2u);
    EXPECT_EQ(next->RemoteChannels()->Channels().front().secret, Token);
    next->Window().close();
}

}  // namespace
}  // namespace gavelon
