/*
 * Checks how auction alerts reach the desktop, with a fake notification service and the tested
 * classes talking over a private D-Bus daemon. A test opens a "service" connection for the fake
 * and a "program" connection for DesktopNotifications. The fake has to be registered before
 * anything is posted, since its absence is a tested case of its own. Its slot runs from the test's
 * event loop, so the tests wait with qWaitFor before they read what it recorded.
 */
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "PrivateBus.h"
#include "RecordingOpener.h"
#include "ui/DesktopEndingAlerts.h"
#include "ui/DesktopNotifications.h"

namespace gavelon {
namespace {

// A stand-in for the desktop's notification service that records what it is sent.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList summaries;
    QStringList bodies;
    // Holds just the latest call's list: Notify assigns here, while it appends to the other three.
    QStringList actions;
    QList<QVariantMap> hints;

public slots:
    // Qt matches an incoming call to a slot by name and parameter types, so the unused parameters
    // have to stay.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& notificationActions, const QVariantMap& notificationHints, int) {
        summaries << summary;
        bodies << body;
        actions = notificationActions;
        hints << notificationHints;
        // Worked out after the append, so the first call returns 41 + 1 = 42 and the second 43.
        return 41 + summaries.size();
    }
};

TEST_F(PrivateBusTest, NothingIsPostedWithoutAService) {
    testing::RecordingOpener opener;
    DesktopNotifications notifications(Connect(QStringLiteral("program")), opener);
    EXPECT_FALSE(notifications.Post(QStringLiteral("Auction Ending Alert"), QStringLiteral("x"),
                                    QStringLiteral("http://cgi.ebay.com/")));
}

TEST_F(PrivateBusTest, PostsWithAnOpenActionThatOpensTheAddress) {
    QDBusConnection serviceBus = Connect(QStringLiteral("service"));
    FakeNotificationService service;
    // The object is exported before the name is claimed, so whoever sees the name can already
    // reach Notify.
    ASSERT_TRUE(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                          &service, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    testing::RecordingOpener opener;
    DesktopNotifications notifications(Connect(QStringLiteral("program")), opener);
    // The ampersands in the address have to come through as they are, unlike the one in the body.
    const QString url = QStringLiteral("http://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=1&rd=1");
    ASSERT_TRUE(notifications.Post(QStringLiteral("Auction Ending Alert"),
                                   QStringLiteral("Lamp <big> & shade"), url));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.summaries.size() == 1; }, 5000));
    EXPECT_EQ(service.summaries[0], QStringLiteral("Auction Ending Alert"));
    // The service may read markup in the body; the page's text arrives escaped.
    EXPECT_EQ(service.bodies[0], QStringLiteral("Lamp &lt;big&gt; &amp; shade"));
    // Actions travel as pairs of key and label; the key "open" is what the signal below sends
    // back.
    EXPECT_EQ(service.actions,
              (QStringList{QStringLiteral("open"), QStringLiteral("Open auction")}));
    EXPECT_EQ(service.hints[0].value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("io.github.gavelon.Gavelon"));
    // In the notification specification 1 is normal and 2 critical; the last argument of the next
    // Post makes the difference.
    EXPECT_EQ(service.hints[0].value(QStringLiteral("urgency")).toInt(), 1);
    ASSERT_TRUE(notifications.Post(QStringLiteral("Auction Ending Alert"), QStringLiteral("Lamp"),
                                   url, true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.hints.size() == 2; }, 5000));
    EXPECT_EQ(service.hints[1].value(QStringLiteral("urgency")).toInt(), 2);
    // The fake records a call before its reply goes out, so two recorded hints do not yet mean
    // that the program knows both ids.
    QTest::qWait(100);  // the replies with the notifications' ids arrive

    QDBusMessage invoked = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    // Id 42 is the first notification's. Exactly one address may be opened for it, although two
    // notifications were posted.
    invoked << uint(42) << QStringLiteral("open");
    ASSERT_TRUE(serviceBus.send(invoked));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened.empty(); }, 5000));
    EXPECT_EQ(opener.opened, std::vector<std::wstring>{url.toStdWString()});
}

struct AlertStyleCase {
    const char* name;
    AlertStyle style;
    bool serviceRuns;
    int popups;
    int notifications;
};

class AlertStyleTest : public PrivateBusTest,
                       public ::testing::WithParamInterface<AlertStyleCase> {};

// Each alert shows once where the user wants it, and never gets lost for want of a service.
TEST_P(AlertStyleTest, ShowsTheAlertWhereChosen) {
    const AlertStyleCase& c = GetParam();
    QDBusConnection serviceBus = Connect(QStringLiteral("service"));
    FakeNotificationService service;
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
                      .Why = L"Ends within 5 minutes"},
                     c.style);
    // An expected notification can be waited for; one that must not come gives no event, so a
    // stray one gets 100 ms to turn up.
    if (c.notifications > 0) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service.summaries.isEmpty(); }, 5000));
    } else {
        QTest::qWait(100);
    }
    EXPECT_EQ(service.summaries.size(), c.notifications);
    if (c.notifications > 0) {
        EXPECT_EQ(service.bodies[0], QStringLiteral("eBay auction listed below is about to end!\n"
                                                    "Ends within 5 minutes\nLamp"));
    }
    // The local vector keeps the loop independent of the list inside `alerts` while the popups
    // close.
    const std::vector<AlertPopup*> popups = alerts.OpenAlerts();
    EXPECT_EQ(static_cast<int>(popups.size()), c.popups);
    for (AlertPopup* popup : popups) {
        popup->close();
    }
}

// The popup is the fallback: without a service, Notification goes from 0 popups to 1, while Both
// keeps its single popup either way.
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
