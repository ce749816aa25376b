/*
 * Requests the inhibitor over D-Bus without blocking and keeps the descriptor from the reply. The
 * latest wish, whether a request is under way and the descriptor are held apart, because the wish
 * can change before the reply comes.
 */
#include "ui/desktop/LogindSleepGuard.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace gavelon {

namespace {

const QString Service = QStringLiteral("org.freedesktop.login1");
const QString Path = QStringLiteral("/org/freedesktop/login1");
const QString Interface = QStringLiteral("org.freedesktop.login1.Manager");

}  // namespace

LogindSleepGuard::LogindSleepGuard(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {}

void LogindSleepGuard::Hold(bool awake) {
    m_wanted = awake;
    if (!awake) {
        // Closing the descriptor is what lets logind go.
        m_lock = QDBusUnixFileDescriptor();
        return;
    }
    // Repeated calls make no second request. With Hold(true), Hold(false), Hold(true) before the
    // reply, the one request serves the last call too.
    if (Holding() || m_asking || !m_bus.isConnected()) {
        return;
    }
    QDBusMessage inhibit =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep") << QStringLiteral("Gavelon")
            << tr("An auction you watch ends within minutes") << QStringLiteral("block");
    m_asking = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                // Cleared on failure too, so a later Hold(true) asks again.
                m_asking = false;
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
                // An answer that comes after the last minutes passed is let go at once.
                if (reply.isValid() && m_wanted) {
                    // The copy keeps the descriptor open after the reply is destroyed.
                    m_lock = reply.value();
                }
                finished->deleteLater();
            });
}

}  // namespace gavelon
