#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>

namespace gavelon {

class BrowserOpener;

// Posts alerts to the desktop's notification service (org.freedesktop.Notifications), each with
// an "Open auction" action that opens its address, so an alert is seen while the window is
// hidden. Where no such service runs, nothing is posted.
class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    DesktopNotifications(const QDBusConnection& bus, BrowserOpener& opener,
                         QObject* parent = nullptr);

    // False when no notification service runs on the bus.
    // A critical one stays until the user closes it. Each names Gavelon's desktop entry, so
    // that the desktop shows its icon and groups its notifications.
    bool Post(const QString& summary, const QString& body, const QString& url,
              bool critical = false);

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnNotificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    BrowserOpener& m_opener;
    QHash<uint, QString> m_urls;
};

}  // namespace gavelon
