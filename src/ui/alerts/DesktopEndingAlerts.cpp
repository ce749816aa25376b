/*
 * Turns an alert into texts and shows it as a desktop notification, a popup or both. ShowAlert
 * tries the notification first where the style allows it, and falls back to a popup when the post
 * is refused. Popups are stacked by the places of those still open. m_resultPosted links ShowAlert
 * with AuctionOver: it tells whether an item's notification carries the result and should stay a
 * while.
 */
#include "ui/alerts/DesktopEndingAlerts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <algorithm>

#include "ui/alerts/AlertPlacement.h"
#include "ui/list/RowTexts.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

constexpr int AlertGap = 6;

// "Current bid: $12.50", or the final price once the auction ended; the number as the user's
// locale writes it. Empty when the bid is not known.
QString BidLine(const ItemAlert& alert) {
    // A negative bid stands for an unknown one; a bid of 0 is still shown.
    if (alert.Bid < 0) {
        return QString();
    }
    // Both parts are filled in by one call, so a percent sign in the unit is not taken for a
    // placeholder. "$" and 12.5 give "$12.50" in an English locale.
    const QString amount = QStringLiteral("%1%2").arg(FromWide(alert.CurrencyUnit),
                                                      QLocale().toString(alert.Bid, 'f', 2));
    return alert.Cause == AlertCause::Ended
               ? QCoreApplication::translate("DesktopEndingAlerts", "Final price: %1").arg(amount)
               : QCoreApplication::translate("DesktopEndingAlerts", "Current bid: %1").arg(amount);
}

QString Tr(const char* text) {
    return QCoreApplication::translate("DesktopEndingAlerts", text);
}

// "Ends within 5 minutes", "The bid passed your maximum", "Ended: Sold".
QString WhyText(const ItemAlert& alert) {
    switch (alert.Cause) {
        case AlertCause::Lead:
            return alert.LeadMinutes == 1 ? Tr("Ends within 1 minute")
                                          : Tr("Ends within %1 minutes").arg(alert.LeadMinutes);
        case AlertCause::AboveMyMax:
            return Tr("The bid passed your maximum");
        case AlertCause::ReserveMet:
            return Tr("The reserve was met");
        case AlertCause::Ended:
            return Tr("Ended: %1")
                .arg(TimeLeftText({.Kind = TimeLeftKind::Ended, .Result = alert.Result}));
    }
    return {};
}

}  // namespace

DesktopEndingAlerts::DesktopEndingAlerts(BrowserOpener& opener,
                                         std::unique_ptr<DesktopNotifications> notifications,
                                         std::chrono::milliseconds autoClose)
    : m_opener(opener), m_notifications(std::move(notifications)), m_autoClose(autoClose) {}

std::vector<AlertPopup*> DesktopEndingAlerts::OpenAlerts() const {
    std::vector<AlertPopup*> open;
    for (const QPointer<AlertPopup>& alert : m_open) {
        // The pointer is null once the alert is deleted. A closed alert may live until the event
        // loop deletes it, so the hidden ones are left out too.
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
    const QString why =
        ending ? QCoreApplication::translate("DesktopEndingAlerts",
                                             "eBay auction listed below is about to end!\n") +
                     WhyText(alert)
               : WhyText(alert);
    const QString bid = BidLine(alert);
    const QString message = bid.isEmpty() ? why : why + QLatin1Char('\n') + bid;
    const QString name = FromWide(alert.ItemName);
    const QString item = FromWide(alert.ItemNumber);
    // The address was fixed when the alert was raised; later site changes do not move it.
    const QString url = FromWide(alert.ItemPageUrl);
    // The order matters: a popup-only alert never reaches Post, and a missing notifier is not
    // called.
    const bool posted =
        style != AlertStyle::Popup && m_notifications &&
        m_notifications->Post(item, title, message + QLatin1Char('\n') + name, url, alert.Critical);
    if (posted && alert.Cause == AlertCause::Ended) {
        m_resultPosted.insert(item);
    } else if (posted) {
        // The new notification replaces the item's earlier one, so an old mark of a result no
        // longer holds.
        m_resultPosted.remove(item);
    }
    // Reached for the popup style, for both, and whenever posting failed.
    if (!posted || style == AlertStyle::Both) {
        ShowPopup(title, message, name, url);
    }
}

void DesktopEndingAlerts::AuctionOver(const std::wstring& itemNumber) {
    if (!m_notifications) {
        return;
    }
    const QString item = FromWide(itemNumber);
    // remove() is true only if the item was marked, so the mark is tested and cleared in one step.
    if (m_resultPosted.remove(item)) {
        // The notifier is the timer's context, so the call is dropped if the notifier is destroyed
        // first.
        QTimer::singleShot(
            m_autoClose, m_notifications.get(),
            [notifications = m_notifications.get(), item] { notifications->Withdraw(item); });
    } else {
        m_notifications->Withdraw(item);
    }
}

void DesktopEndingAlerts::ShowPopup(const QString& title, const QString& message,
                                    const QString& name, const QString& url) {
    // Drops the entries of deleted alerts, or the list would grow with each popup.
    std::erase_if(m_open, [](const QPointer<AlertPopup>& alert) { return alert.isNull(); });
    auto* alert = new AlertPopup(title, message, name, m_autoClose);
    QObject::connect(alert, &AlertPopup::LinkClicked, alert,
                     [this, url] { m_opener.Open(ToWide(url)); });

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    std::vector<QRect> taken;
    for (AlertPopup* open : OpenAlerts()) {
        // An alert still sliding counts at the place it is sliding to.
        taken.push_back(open->Place());
    }
    // On a free 1024 by 768 area an alert 300 by 120 gets its top left at 718, 642, with 6 pixels
    // free to the right and below. A second one of that size gets its top at 516.
    const QRect place = PlaceAlert(available, alert->size(), taken, AlertGap);
    m_open.emplace_back(alert);
    // bottom() is the last row of the area, so one more starts the slide just below it.
    alert->SlideIn(place, available.bottom() + 1);
}

}  // namespace gavelon
