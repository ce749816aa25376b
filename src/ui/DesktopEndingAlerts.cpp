/*
 * Turns an alert into texts and shows them through the notification service, a popup or both.
 * ShowAlert builds the title and message and tries the service first; ShowPopup then places a new
 * popup clear of those still open. The popups are tracked through QPointer, which becomes null
 * once a popup is destroyed, so the list may hold dead entries between calls.
 */
#include "ui/DesktopEndingAlerts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "ui/AlertPlacement.h"
#include "ui/CoreTexts.h"
#include "ui/QtText.h"

namespace gavelon {
namespace {

constexpr int AlertGap = 6;

}  // namespace

DesktopEndingAlerts::DesktopEndingAlerts(BrowserOpener& opener,
                                         std::unique_ptr<DesktopNotifications> notifications,
                                         std::chrono::milliseconds autoClose)
    : m_opener(opener), m_notifications(std::move(notifications)), m_autoClose(autoClose) {}

// Leaves out popups already destroyed and those hidden but not yet destroyed. New popups are
// appended, so the order is that of their raising.
std::vector<AlertPopup*> DesktopEndingAlerts::OpenAlerts() const {
    std::vector<AlertPopup*> open;
    for (const QPointer<AlertPopup>& alert : m_open) {
        if (alert && alert->isVisible()) {
            open.push_back(alert);
        }
    }
    return open;
}

void DesktopEndingAlerts::ShowAlert(const ItemAlert& alert, AlertStyle style) {
    const bool ending = alert.Cause == AlertCause::Lead;
    const QString title =
        ending ? QCoreApplication::translate("DesktopEndingAlerts", "Auction Ending Alert")
               : QCoreApplication::translate("DesktopEndingAlerts", "Auction Alert");
    // An ending alert says which lead raised it below its sentence; a rule's alert says the rule.
    const QString message =
        ending ? QCoreApplication::translate("DesktopEndingAlerts",
                                             "eBay auction listed below is about to end!\n") +
                     CoreText(alert.Why)
               : CoreText(alert.Why);
    const QString name = FromWide(alert.ItemName);
    // The address was fixed when the alert was raised; later site changes do not move it.
    const QString url = FromWide(alert.ItemPageUrl);
    // Post is not called at all for the Popup style. With Both, a failed post still gives one
    // popup, and a successful one gives the popup as well.
    const bool posted =
        style != AlertStyle::Popup && m_notifications &&
        m_notifications->Post(title, message + QLatin1Char('\n') + name, url, alert.Critical);
    if (!posted || style == AlertStyle::Both) {
        ShowPopup(title, message, name, url);
    }
}

void DesktopEndingAlerts::ShowPopup(const QString& title, const QString& message,
                                    const QString& name, const QString& url) {
    std::erase_if(m_open, [](const QPointer<AlertPopup>& alert) { return alert.isNull(); });
    auto* alert = new AlertPopup(title, message, name, m_autoClose);
    // The popup is also the context of the connection, which therefore ends with it. The address
    // is copied into the lambda, but the opener is reached through this object, which must outlive
    // the popup.
    QObject::connect(alert, &AlertPopup::LinkClicked, alert,
                     [this, url] { m_opener.Open(ToWide(url)); });

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    std::vector<QRect> taken;
    for (AlertPopup* open : OpenAlerts()) {
        // An alert still sliding counts at the place it is sliding to.
        taken.push_back(open->Place());
    }
    // The new popup joins the list only after its place is chosen, so it is not counted among the
    // places taken.
    const QRect place = PlaceAlert(available, alert->size(), taken, AlertGap);
    m_open.emplace_back(alert);
    // QRect's bottom is its last row inside, so one more is the first row below the area: 768 for
    // the fallback of 768 rows.
    alert->SlideIn(place, available.bottom() + 1);
}

}  // namespace gavelon
