/*
 * Runs the notification code against a fake service on a private bus and compares what the service
 * received with what each alert should produce. Calls go out over one connection named "program"
 * and reach the fake over another named "service", so they cross the bus as real messages. The
 * fake's slots run from the event loop of the test's own thread, which is why results are awaited
 * with qWaitFor before they are read. The ids it hands out tie later replacements, closings and
 * action signals to earlier posts. The last, parameterised test covers the choice between a
 * notification and a popup, with and without a service.
 */
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "PrivateBus.h"
#include "RecordingOpener.h"
#include "ui/alerts/DesktopEndingAlerts.h"
#include "ui/alerts/DesktopNotifications.h"

namespace gavelon {
namespace {

// A stand-in for the desktop's notification service that records what it is sent.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList appNames;
    QStringList summaries;
    QStringList bodies;
    QStringList actions;
    QList<QVariantMap> hints;
    QList<uint> replaced;
    QList<uint> closed;
    // The ids standing now.
    QSet<uint> shown;

public slots:
    // Every call appends one entry to each list, replacements included, so index n of a list
    // belongs to the n-th call. Only the actions are overwritten, leaving those of the latest
    // call. The summary is appended before the id is worked out: the first new notification gets
    // 41 + 1 = 42, the second 43.
    uint Notify(const QString& appName, uint replacesId, const QString&, const QString& summary,
                const QString& body, const QStringList& notificationActions,
                const QVariantMap& notificationHints, int) {
        appNames << appName;
        summaries << summary;
        bodies << body;
        actions = notificationActions;
        hints << notificationHints;
        replaced << replacesId;
        // As the service does: a replaced notification keeps its id.
        const uint id = replacesId != 0 ? replacesId : uint(41 + summaries.size());
        // Inserting an id that already stands changes nothing, so a replacement leaves the set at
        // the same size.
        shown.insert(id);
        return id;
    }
    // Keeps the order of closing in one list and takes the id out of the standing ones. No
    // NotificationClosed signal is sent back.
    void CloseNotification(uint id) {
        closed << id;
        shown.remove(id);
    }
};

// Nothing on this bus owns the notification name, so Post has to report failure by its return
// value. A caller can then show the alert some other way.
TEST_F(PrivateBusTest, NothingIsPostedWithoutAService) {
    testing::RecordingOpener opener;
    DesktopNotifications notifications(Connect(QStringLiteral("program")), opener);
    EXPECT_FALSE(notifications.Post(QStringLiteral("1"), QStringLiteral("Auction Ending Alert"),
                                    QStringLiteral("x"), QStringLiteral("http://cgi.ebay.com/")));
}

TEST_F(PrivateBusTest, PostsWithAnOpenActionThatOpensTheAddress) {
    QDBusConnection serviceBus = Connect(QStringLiteral("service"));
    FakeNotificationService service;
    // The object goes on the bus before the name is claimed, so whoever sees the name can already
    // reach the object behind it.
    ASSERT_TRUE(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                          &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    testing::RecordingOpener opener;
    DesktopNotifications notifications(Connect(QStringLiteral("program")), opener);
    const QString url = QStringLiteral("http://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=1&rd=1");
    ASSERT_TRUE(notifications.Post(QStringLiteral("1"), QStringLiteral("Auction Ending Alert"),
                                   QStringLiteral("Lamp <big> & shade"), url));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.summaries.size() == 1; }, 5000));
    EXPECT_EQ(service.summaries[0], QStringLiteral("Auction Ending Alert"));
    // The desktop names the product that posted it.
    EXPECT_EQ(service.appNames[0], QStringLiteral("Gavelon"));
    // The service may read markup in the body; the page's text arrives escaped.
    EXPECT_EQ(service.bodies[0], QStringLiteral("Lamp &lt;big&gt; &amp; shade"));
    EXPECT_EQ(service.actions,
              (QStringList{QStringLiteral("open"), QStringLiteral("Open auction")}));
    EXPECT_EQ(service.hints[0].value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("io.github.gavelon.Gavelon"));
    EXPECT_EQ(service.hints[0].value(QStringLiteral("urgency")).toInt(), 1);
    // The fifth argument raises the urgency hint from 1 to 2. This second post also takes id 43,
    // so the signal below has two notifications to choose from.
    ASSERT_TRUE(notifications.Post(QStringLiteral("2"), QStringLiteral("Auction Ending Alert"),
                                   QStringLiteral("Lamp"), url, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.hints.size() == 2; }, 5000));
    EXPECT_EQ(service.hints[1].value(QStringLiteral("urgency")).toInt(), 2);
    QTest::qWait(100);  // the replies with the notifications' ids arrive

    QDBusMessage invoked = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    // 42 is the id the fake gave the first post, and "open" is the action key sent along with it.
    // The fake has no signals of its own, so the test builds this one by hand and sends it from
    // the service's connection.
    invoked << uint(42) << QStringLiteral("open");
    ASSERT_TRUE(serviceBus.send(invoked));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened.empty(); }, 5000));
    // Both posts carry the same address, so the single entry shows that one signal opens it once,
    // not once for each notification.
    EXPECT_EQ(opener.opened, std::vector<std::wstring>{url.toStdWString()});
}

// An item's leads replace its notification instead of piling up; its end's result replaces
// that in turn, and once the auction is over and the result has been seen, it is withdrawn. An
// item without a result alert has its lead withdrawn at once.
TEST_F(PrivateBusTest, EachItemKeepsOneNotificationUntilItsAuctionIsOver) {
    QDBusConnection serviceBus = Connect(QStringLiteral("service"));
    FakeNotificationService service;
    ASSERT_TRUE(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                          &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    testing::RecordingOpener opener;
    DesktopEndingAlerts alerts(
        opener, std::make_unique<DesktopNotifications>(Connect(QStringLiteral("program")), opener),
        std::chrono::milliseconds(200));
    // Only leads are critical here, which the urgency check on the result below relies on. Item
    // number, cause, lead and bid vary; the name, address and currency are the same for both
    // items.
    const auto alert = [](const wchar_t* item, AlertCause cause, int lead, double bid) {
        return ItemAlert{.ItemNumber = item,
                         .ItemName = L"Lamp",
                         .ItemPageUrl = L"http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=1",
                         .Cause = cause,
                         .LeadMinutes = lead,
                         .Result = static_cast<int>(AuctionResult::Sold),
                         .Critical = cause == AlertCause::Lead,
                         .Bid = bid,
                         .CurrencyUnit = L"$"};
    };
    // Takes the total of posts so far, replacements included: it ends at 4 although only two ids
    // exist. The extra wait matters because the next alert for an item can name the notification
    // to replace only after the reply has brought its id.
    const auto waitForPosts = [&](int count) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return service.summaries.size() == count; }, 5000));
        QTest::qWait(50);  // the reply with the id arrives
    };
    alerts.ShowAlert(alert(L"1", AlertCause::Lead, 5, 10), AlertStyle::Notification);
    waitForPosts(1);
    alerts.ShowAlert(alert(L"2", AlertCause::Lead, 5, 7), AlertStyle::Notification);
    waitForPosts(2);
    alerts.ShowAlert(alert(L"1", AlertCause::Lead, 1, 11), AlertStyle::Notification);
    waitForPosts(3);
    alerts.ShowAlert(alert(L"1", AlertCause::Ended, 0, 12.5), AlertStyle::Notification);
    waitForPosts(4);
    // Item 1 gets 42 and item 2 gets 43, both as new posts with 0. Item 1's second lead and its
    // result then each replace 42, so four posts leave two notifications standing.
    EXPECT_EQ(service.replaced, (QList<uint>{0, 0, 42, 42}));
    EXPECT_EQ(service.shown, (QSet<uint>{42, 43}));
    EXPECT_TRUE(service.bodies[3].contains(QStringLiteral("Final price: $12.50")))
        << service.bodies[3].toStdString();
    EXPECT_FALSE(service.hints[3].value(QStringLiteral("urgency")).toInt() == 2);

    // Item 2 has shown only a lead, so its 43 is closed first. Item 1 shows a result, so 42 has to
    // outlast this call and be closed later.
    alerts.AuctionOver(L"2");
    alerts.AuctionOver(L"1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.closed.size() == 1; }, 5000));
    EXPECT_EQ(service.closed, QList<uint>{43});
    // The result stays for a while, then goes too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.isEmpty(); }, 5000));
    EXPECT_EQ(service.closed, (QList<uint>{43, 42}));
}

// One row of the table: the chosen style, whether a service is there, and how many popups and
// notifications one alert must then give.
struct AlertStyleCase {
    const char* name;
    AlertStyle style;
    bool serviceRuns;
    int popups;
    int notifications;
};

// PrivateBusTest is already the fixture, so only the parameter interface is added. TestWithParam
// would bring in a second ::testing::Test base.
class AlertStyleTest : public PrivateBusTest,
                       public ::testing::WithParamInterface<AlertStyleCase> {};

// Each alert shows once where the user wants it, and never gets lost for want of a service.
TEST_P(AlertStyleTest, ShowsTheAlertWhereChosen) {
    const AlertStyleCase& c = GetParam();
    QDBusConnection serviceBus = Connect(QStringLiteral("service"));
    FakeNotificationService service;
    // Without registration the fake still exists but cannot be reached, so its lists stay empty
    // and can be checked in the same way.
    if (c.serviceRuns) {
        ASSERT_TRUE(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                              &service, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    testing::RecordingOpener opener;
    DesktopEndingAlerts alerts(
        opener, std::make_unique<DesktopNotifications>(Connect(QStringLiteral("program")), opener),
        std::chrono::seconds(10));
    alerts.ShowAlert({.ItemNumber = L"1",
                      .ItemName = L"Lamp",
                      .ItemPageUrl = L"http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=1",
                      .Cause = AlertCause::Lead,
                      .LeadMinutes = 5,
                      .Bid = 12.5,
                      .CurrencyUnit = L"$"},
                     c.style);
    // An expected notification is waited for until it arrives. When none is expected there is
    // nothing to wait for, so a fixed pause gives a wrong one time to show up before the count is
    // checked.
    if (c.notifications > 0) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service.summaries.isEmpty(); }, 5000));
    } else {
        QTest::qWait(100);
    }
    EXPECT_EQ(service.summaries.size(), c.notifications);
    if (c.notifications > 0) {
        EXPECT_EQ(service.bodies[0], QStringLiteral("eBay auction listed below is about to end!\n"
                                                    "Ends within 5 minutes\nCurrent bid: $12.50\n"
                                                    "Lamp"));
    }
    const std::vector<AlertPopup*> popups = alerts.OpenAlerts();
    EXPECT_EQ(static_cast<int>(popups.size()), c.popups);
    // Walks a local copy of the pointers, so closing a popup cannot upset the loop even if the
    // list of open alerts changes.
    for (AlertPopup* popup : popups) {
        popup->close();
    }
}

// Without a service, Notification falls back to one popup, while Both stays at one popup and does
// not add a second in place of the notification. Popup sends nothing even when the service runs.
// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Styles, AlertStyleTest,
    ::testing::Values(
        AlertStyleCase{"NotificationWithService", AlertStyle::Notification, true, 0, 1},
        AlertStyleCase{"NotificationWithoutService", AlertStyle::Notification, false, 1, 0},
        AlertStyleCase{"PopupWithService", AlertStyle::Popup, true, 1, 0},
        AlertStyleCase{"BothWithService", AlertStyle::Both, true, 1, 1},
        AlertStyleCase{"BothWithoutService", AlertStyle::Both, false, 1, 0}),
    [](const ::testing::TestParamInfo<AlertStyleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon

#include "NotificationsTest.moc"
