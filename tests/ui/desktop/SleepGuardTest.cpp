// Keeping the computer awake through logind's sleep inhibitor, against a stand-in logind on a
// private bus: asked once, held while wanted, let go by closing the descriptor it gave.
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QTest>

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include "PrivateBus.h"
#include "ui/desktop/LogindSleepGuard.h"

namespace gavelon {
namespace {

// Hands out the write end of a pipe as the inhibitor and keeps the read end: once every copy
// of the write end is closed, the read end sees its end.
class FakeLogind : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeLogind() override {
        if (readEnd >= 0) {
            close(readEnd);
        }
    }
    QStringList asked;
    int readEnd = -1;

    // Whether the inhibitor handed out is still held by someone.
    bool Held() const {
        pollfd watch{.fd = readEnd, .events = POLLIN, .revents = 0};
        return readEnd >= 0 && poll(&watch, 1, 0) == 0;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        asked << QStringList{what, who, why, mode}.join(QLatin1Char('|'));
        int ends[2] = {-1, -1};
        if (pipe(ends) != 0) {
            return {};
        }
        readEnd = ends[0];
        QDBusUnixFileDescriptor handed(ends[1]);  // a copy of its own
        close(ends[1]);
        return handed;
    }
};

using SleepGuardTest = PrivateBusTest;

TEST_F(SleepGuardTest, HoldsTheInhibitorWhileWantedAndLetsGoAfter) {
    QDBusConnection serviceBus = Connect(QStringLiteral("service"));
    FakeLogind logind;
    ASSERT_TRUE(serviceBus.registerObject(QStringLiteral("/org/freedesktop/login1"), &logind,
                                          QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.login1")));

    LogindSleepGuard guard(Connect(QStringLiteral("program")));
    guard.Hold(true);
    guard.Hold(true);  // every tick says so: still one inhibitor
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.Holding(); }, 5000));
    guard.Hold(true);
    QTest::qWait(100);
    ASSERT_EQ(logind.asked.size(), 1);
    EXPECT_TRUE(logind.asked[0].startsWith(QStringLiteral("sleep|Gavelon|")));
    EXPECT_TRUE(logind.asked[0].endsWith(QStringLiteral("|block")));
    EXPECT_TRUE(logind.Held());

    guard.Hold(false);
    EXPECT_FALSE(guard.Holding());
    EXPECT_FALSE(logind.Held());
}

TEST_F(SleepGuardTest, WithoutLogindNothingIsHeldAndNothingFails) {
    LogindSleepGuard guard(Connect(QStringLiteral("program")));
    guard.Hold(true);
    QTest::qWait(300);
    EXPECT_FALSE(guard.Holding());
    guard.Hold(false);

    LogindSleepGuard unconnected(QDBusConnection(QStringLiteral("no bus")));
    unconnected.Hold(true);
    EXPECT_FALSE(unconnected.Holding());
}

}  // namespace
}  // namespace gavelon

#include "SleepGuardTest.moc"
