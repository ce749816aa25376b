/*
 * Gives each test its own dbus-daemon: SetUp keeps the address it prints, Connect opens named
 * connections to it, and TearDown drops them before stopping the daemon.
 */
#pragma once

#include <QDBusConnection>
#include <QProcess>

#include <gtest/gtest.h>

namespace gavelon {

// A private message bus, so that the test talks to no service of the machine's desktop.
class PrivateBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        ASSERT_TRUE(m_daemon.waitForStarted(5000));
        ASSERT_TRUE(m_daemon.waitForReadyRead(5000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        ASSERT_FALSE(m_address.isEmpty());
    }
    void TearDown() override {
        // Qt keeps connections by name for the whole process; left in place, these would hand the
        // next test a link to a dead bus.
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    QDBusConnection Connect(const QString& name) {
        return QDBusConnection::connectToBus(m_address, name);
    }

    QProcess m_daemon;
    QString m_address;
};

}  // namespace gavelon
