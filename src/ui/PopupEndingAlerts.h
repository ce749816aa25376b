#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>
#include <memory>
#include <vector>

#include "core/WatchListPorts.h"
#include "ui/AlertPopup.h"
#include "ui/DesktopNotifications.h"

namespace gavelon {

// Raises each ending alert as a popup at the bottom right of the screen, stacked above the
// alerts still open, and also on the desktop's notification service when one runs.
class PopupEndingAlerts : public EndingAlerts {
public:
    PopupEndingAlerts(BrowserOpener& opener, std::unique_ptr<DesktopNotifications> notifications,
                      std::chrono::milliseconds autoClose = std::chrono::seconds(8));

    void ShowEndingAlert(const std::wstring& itemNumber, const std::wstring& itemName,
                         const std::wstring& itemPageUrl) override;

    // The alerts open now, oldest first.
    std::vector<AlertPopup*> OpenAlerts() const;

private:
    BrowserOpener& m_opener;
    std::unique_ptr<DesktopNotifications> m_notifications;
    std::chrono::milliseconds m_autoClose;
    std::vector<QPointer<AlertPopup>> m_open;
};

}  // namespace gavelon
