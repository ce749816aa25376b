/*
 * Words the API budget for a label that shows itself when given figures and hides without them.
 * Show() does the work on each call, and the static Text() makes the wording from the figures
 * alone.
 */
#include "ui/window/ApiBudgetPane.h"

#include <QDateTime>
#include <QLocale>

namespace gavelon {
namespace {

// Digits grouped as the window's language writes them: "3,210", "3.210".
QString Grouped(int number) {
    // Languages other than German get English grouping, whatever the user's locale would write.
    const QLocale locale(QLocale().language() == QLocale::German ? QLocale::German
                                                                 : QLocale::English);
    return locale.toString(number);
}

QString LocalHoursAndMinutes(std::int64_t utc) {
    return QDateTime::fromSecsSinceEpoch(utc).toLocalTime().toString(QStringLiteral("HH:mm"));
}

}  // namespace

ApiBudgetPane::ApiBudgetPane(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ApiBudget"));
    // Hidden explicitly, so that showing the parent does not bring up an empty label before Show()
    // has figures.
    hide();
}

QString ApiBudgetPane::Text(const ApiBudgetFigures& figures) {
    if (figures.Spent) {
        return tr("eBay's API: today's calls are spent; reading pages until %1")
            .arg(LocalHoursAndMinutes(figures.ResetUtc));
    }
    return tr("eBay API: %1 of %2 calls left today")
        .arg(Grouped(figures.Remaining), Grouped(figures.Limit));
}

void ApiBudgetPane::Show(const std::optional<ApiBudgetFigures>& figures) {
    if (!figures) {
        setVisible(false);
        return;
    }
    const QString text = Text(*figures);
    if (text != this->text()) {
        setText(text);
        setToolTip(tr("eBay gives each application a number of API calls a day; the day begins "
                      "at midnight in California (%1 here). Gavelon spends them on items in their "
                      "last hour, final reads and pages that fail, and reads the pages otherwise.")
                       .arg(LocalHoursAndMinutes(figures->ResetUtc)));
    }
    // Outside the text test, as the label may have been hidden in between and come back with the
    // same text.
    setVisible(true);
}

}  // namespace gavelon
