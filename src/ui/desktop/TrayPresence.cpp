/*
 * Keeps a tray icon, its tooltip and its menu in step with the watched items. The constructor
 * builds the fixed menu entries first, because Update writes to the heading and inserts rows
 * before the separator. Update then takes its texts from DescribeEndingsForTray and shows each
 * listed ending as a disabled row, which later calls reuse.
 */
#include "ui/desktop/TrayPresence.h"

#include <QIcon>

#include <utility>

namespace gavelon {

TrayPresence::TrayPresence(MainWindow& window, const WatchListItems& items,
                           std::function<std::int64_t()> ebayNow)
    : m_window(window),
      m_items(items),
      m_ebayNow(std::move(ebayNow)),
      m_icon(QIcon(QStringLiteral(":/icons/gavelon.svg"))) {
    m_heading = m_menu.addAction(QString());
    m_heading->setEnabled(false);
    m_endingsEnd = m_menu.addSeparator();
    m_menu.addAction(tr("&Show Gavelon"), &m_window, &MainWindow::BringToFront);
    m_menu.addAction(&window.RefreshAction());
    m_menu.addAction(&window.PreferencesAction());
    m_menu.addSeparator();
    m_menu.addAction(&window.ExitAction());
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    ToggleWindow();
                }
            });
    Update();
    m_icon.show();
}

void TrayPresence::Update() {
    const std::int64_t now = m_ebayNow();
    // A list changed within the second already shown appears only once the clock has moved on.
    if (now == m_shownSecond) {
        return;
    }
    m_shownSecond = now;
    const TrayTexts texts = DescribeEndingsForTray(m_items, now);
    m_icon.setToolTip(texts.ToolTip);
    m_heading->setText(texts.Heading);
    // Rows come and go at the tail: from 5 endings to 3, the last two are deleted, and a deleted
    // action leaves the menu by itself.
    while (m_endings.size() > texts.NextEndings.size()) {
        delete m_endings.takeLast();
    }
    while (m_endings.size() < texts.NextEndings.size()) {
        auto* entry = new QAction(&m_menu);
        entry->setEnabled(false);
        m_menu.insertAction(m_endingsEnd, entry);
        m_endings.append(entry);
    }
    for (qsizetype i = 0; i < m_endings.size(); ++i) {
        // An "&" in a name is a letter, not a mnemonic.
        QString text = texts.NextEndings[i];
        m_endings[i]->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

void TrayPresence::SayStillRunning() {
    m_icon.showMessage(QStringLiteral("Gavelon"),
                       tr("Gavelon keeps running in the tray so that alerts still "
                          "come. Quit from the tray icon's menu or with Ctrl+Q."),
                       QIcon(QStringLiteral(":/icons/gavelon.svg")));
}

void TrayPresence::ToggleWindow() {
    // A minimized window still counts as visible to Qt, so without the second test a click would
    // hide it instead of raising it.
    if (m_window.isVisible() && !m_window.isMinimized()) {
        m_window.hide();
    } else {
        m_window.BringToFront();
    }
}

}  // namespace gavelon
