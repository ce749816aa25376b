#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

#include <chrono>
#include <memory>
#include <vector>

#include "core/list/WatchListPorts.h"
#include "ui/alerts/AlertPopup.h"
#include "ui/alerts/DesktopNotifications.h"

namespace gavelon {

// Raises each alert on the desktop's notification service, as a popup at the bottom
// right of the screen (stacked above the popups still open), or both, as the user chose. An
// alert meant for the notification service shows as a popup where no service runs: it is never
// lost.
class DesktopEndingAlerts : public EndingAlerts {
public:
    DesktopEndingAlerts(BrowserOpener& opener, std::unique_ptr<DesktopNotifications> notifications,
                        std::chrono::milliseconds autoClose = std::chrono::seconds(8));

    void ShowAlert(const ItemAlert& alert, AlertStyle style) override;
    // A notification that tells the result stays for the popups' time, then goes; any other
    // goes at once.
    void AuctionOver(const std::wstring& itemNumber) override;

    // The alerts open now, oldest first.
    std::vector<AlertPopup*> OpenAlerts() const;

private:
    void ShowPopup(const QString& title, const QString& message, const QString& name,
                   const QString& url);

    BrowserOpener& m_opener;
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::chrono::milliseconds m_autoClose;
    std::vector<QPointer<AlertPopup>> m_open;
    // Items whose standing notification tells their result.
    QSet<QString> m_resultPosted;
};

}  // namespace gavelon
