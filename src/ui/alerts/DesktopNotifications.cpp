/*
 * Sends alerts over D-Bus and keeps track of which notification belongs to which item. Post sends
 * without waiting, and the reply brings the id under which the address and the item are then
 * stored. The service's signals use that id to open the address or to forget the notification.
 * Since a withdrawal can overtake a reply, posts still in flight are counted for each item.
 */
#include "ui/alerts/DesktopNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "core/list/WatchListPorts.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString OpenAction = QStringLiteral("open");
// The notification specification's urgency levels.
constexpr uchar NormalUrgency = 1;
constexpr uchar CriticalUrgency = 2;

}  // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, BrowserOpener& opener,
                                           QObject* parent)
    : QObject(parent), m_bus(bus), m_opener(opener) {
    // Without a connection no signals are subscribed, and Post and Close check for it again.
    if (m_bus.isConnected()) {
        m_bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                      SLOT(OnActionInvoked(uint, QString)));
        m_bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                      SLOT(OnNotificationClosed(uint, uint)));
    }
}

// True means that the call was sent, not that the service has accepted it. False lets the caller
// show the alert another way.
bool DesktopNotifications::Post(const QString& item, const QString& summary, const QString& body,
                                const QString& url, bool critical) {
    if (!m_bus.isConnected() || !m_bus.interface() ||
        !m_bus.interface()->isServiceRegistered(Service).value()) {
        return false;
    }
    // An id of 0 asks for a new notification, a known id replaces that one. The closing -1 leaves
    // the display time to the service.
    QDBusMessage notify =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The body may hold markup for the service, so the page's text is escaped.
    notify << ApplicationTitle << m_idOf.value(item, 0) << QStringLiteral("gavelon") << summary
           << body.toHtmlEscaped() << QStringList{OpenAction, tr("Open auction")}
           << QVariantMap{{QStringLiteral("desktop-entry"), DesktopId},
                          {QStringLiteral("urgency"),
                           QVariant::fromValue(uchar(critical ? CriticalUrgency : NormalUrgency))}}
           << int(-1);
    // A new post overrides an earlier withdrawal that was still waiting for an id.
    m_withdrawnWhilePending.remove(item);
    ++m_pending[item];
    // Asynchronous: a slow service must not hold up the count-down.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(notify), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, item, url](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                if (--m_pending[item] <= 0) {
                    m_pending.remove(item);
                }
                // A failed call brings no id, so what is stored for the item stays.
                if (!reply.isValid()) {
                    return;
                }
                const uint id = reply.value();
                const uint previous = m_idOf.value(item, 0);
                // The service may answer with another id than the one to be replaced; the old id's
                // address is then dropped.
                if (previous != 0 && previous != id) {
                    m_urls.remove(previous);
                }
                m_urls.insert(id, url);
                m_idOf.insert(item, id);
                // Waits for the last reply in flight. If an item is posted once and withdrawn
                // before the reply, the count falls from 1 to 0 here, the new id has just been
                // stored, and Withdraw can close it.
                if (m_withdrawnWhilePending.contains(item) && !m_pending.contains(item)) {
                    m_withdrawnWhilePending.remove(item);
                    Withdraw(item);
                }
            });
    return true;
}

void DesktopNotifications::Withdraw(const QString& item) {
    // Marks the item for the reply still to come; a notification already standing is closed below
    // as well.
    if (m_pending.contains(item)) {
        m_withdrawnWhilePending.insert(item);
    }
    const auto found = m_idOf.constFind(item);
    if (found == m_idOf.cend()) {
        return;
    }
    // Copied first, as erasing the entry invalidates the iterator.
    const uint id = *found;
    m_idOf.erase(found);
    m_urls.remove(id);
    Close(id);
}

void DesktopNotifications::Close(uint id) {
    if (!m_bus.isConnected()) {
        return;
    }
    QDBusMessage close = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                        QStringLiteral("CloseNotification"));
    close << id;
    m_bus.asyncCall(close);
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& action) {
    const auto found = m_urls.constFind(id);
    // The signal reaches other programs' listeners too, so ids not posted from here are ignored.
    // "default" is the click on the notification itself.
    if (found != m_urls.cend() && (action == OpenAction || action == u"default")) {
        m_opener.Open(ToWide(*found));
    }
}

void DesktopNotifications::OnNotificationClosed(uint id, uint) {
    m_urls.remove(id);
    // The hash is keyed by item, so the id has to be searched for. After Withdraw both entries are
    // already gone and nothing happens.
    for (auto it = m_idOf.begin(); it != m_idOf.end(); ++it) {
        if (*it == id) {
            m_idOf.erase(it);
            break;
        }
    }
}

}  // namespace gavelon
