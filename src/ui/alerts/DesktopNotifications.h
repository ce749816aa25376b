#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>

namespace gavelon {

class BrowserOpener;

// Posts alerts to the desktop's notification service (org.freedesktop.Notifications), each with
// an "Open auction" action that opens its address, so an alert is seen while the window is
// hidden. Where no such service runs, nothing is posted. Each item has at most one notification
// standing: a new one for the item replaces it, and withdrawing the item closes it.
class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    DesktopNotifications(const QDBusConnection& bus, BrowserOpener& opener,
                         QObject* parent = nullptr);

    // False when no notification service runs on the bus.
    // A critical one stays until the user closes it. Each names Gavelon's desktop entry, so
    // that the desktop shows its icon and groups its notifications.
    bool Post(const QString& item, const QString& summary, const QString& body, const QString& url,
              bool critical = false);
    // Closes the item's notification, if one stands.
    void Withdraw(const QString& item);

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnNotificationClosed(uint id, uint reason);

private:
    void Close(uint id);

    QDBusConnection m_bus;
    BrowserOpener& m_opener;
    QHash<uint, QString> m_urls;
    // The id the service gave each item's standing notification.
    QHash<QString, uint> m_idOf;
    // Posts whose ids have not come yet, by item; an item withdrawn meanwhile is closed when its
    // id comes.
    QHash<QString, int> m_pending;
    QSet<QString> m_withdrawnWhilePending;
};

}  // namespace gavelon
