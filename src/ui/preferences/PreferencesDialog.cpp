/*
 * Builds the preferences dialog from the current values, checks what was entered and carries it
 * back to the caller. OK runs accept(), which fills a copy, applies the desktop choices and only
 * then replaces the values and closes; a refused entry keeps the dialog open. The editor at the
 * end runs the dialog, saves changed channels and keys itself after OK and returns the other
 * values. The remote channels' section is added after construction, where the editor has channels
 * to show.
 */
#include "ui/preferences/PreferencesDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "core/alerts/AlertRules.h"
#include "ui/alerts/RemoteChannelsKeeper.h"
#include "ui/alerts/RemoteChannelsSection.h"
#include "ui/desktop/AutostartEntry.h"
#include "ui/preferences/DeveloperKeyStore.h"
#include "ui/preferences/DeveloperKeysSection.h"
#include "ui/window/AppIdentity.h"
#include "ui/window/MainWindow.h"
#include "ui/window/QtText.h"

namespace gavelon {

QString BadLeadsMessage() {
    return PreferencesDialog::tr(
        "Alert from 1 minute to a week (10080 minutes) before auction ends, in whole minutes; "
        "several leads go between commas: 5, 30, 1.");
}

namespace {

// Digits only, as in the fields of the original form; the length keeps typed numbers within
// reach of a 32-bit value check.
const QRegularExpression DigitsOnly(QStringLiteral("[0-9]{0,10}"));

// RuleBits, RuleTitles and m_ruleBoxes share one index: a rule's bit, title and box must keep the
// same place. The titles are only marked for translation here; the constructor's tr() looks them
// up.
constexpr std::array<AlertRule, 3> RuleBits{AboveMyMaxRule, ReserveMetRule, EndedRule};
constexpr std::array<const char*, 3> RuleTitles{
    QT_TRANSLATE_NOOP("gavelon::PreferencesDialog", "The bid passes my maximum"),
    QT_TRANSLATE_NOOP("gavelon::PreferencesDialog", "The reserve is met"),
    QT_TRANSLATE_NOOP("gavelon::PreferencesDialog", "The item ends, with its result")};

}  // namespace

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* parent,
                                     const ApiKeys& keys, bool keyringAvailable)
    : QDialog(parent),
      m_refreshRate(this),
      m_alertLeads(this),
      m_alertStyle(this),
      m_keepInTray(tr("Keep running in the tray when the window is closed"), this),
      m_startWithSession(tr("Start with my desktop session"), this),
      m_keys(new DeveloperKeysSection(keys, keyringAvailable, this)),
      m_values(current) {
    setWindowTitle(tr("Preferences"));
    // Room for six digits in the dialog's own font, whatever its size.
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                           2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    m_refreshRate.setValidator(new QRegularExpressionValidator(DigitsOnly, &m_refreshRate));
    m_refreshRate.setFixedWidth(fieldWidth);
    m_refreshRate.setText(QString::number(current.RefreshRate));
    m_alertLeads.setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("5, 30, 60, 1440")));
    m_alertLeads.setToolTip(tr("Several leads between commas: 5, 30, 1"));
    m_alertLeads.setText(FromWide(LeadsText(current)));
    m_alertStyle.addItem(tr("Desktop notification (a popup where there is none)"),
                         static_cast<int>(AlertStyle::Notification));
    m_alertStyle.addItem(tr("Popup"), static_cast<int>(AlertStyle::Popup));
    m_alertStyle.addItem(tr("Both"), static_cast<int>(AlertStyle::Both));
    m_alertStyle.setCurrentIndex(m_alertStyle.findData(static_cast<int>(current.Alerts)));

    // Layouts place every control from its own size, so larger fonts push rather than cover.
    auto* timing = new QGridLayout;
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    timing->addWidget(label(tr("Refresh every")), 0, 0);
    timing->addWidget(&m_refreshRate, 0, 1);
    timing->addWidget(label(tr("minutes")), 0, 2);
    timing->addWidget(label(tr("Alert me")), 1, 0);
    timing->addWidget(&m_alertLeads, 1, 1);
    timing->addWidget(label(tr("minutes before auction ends")), 1, 2);
    timing->addWidget(label(tr("Show alerts as")), 2, 0);
    timing->addWidget(&m_alertStyle, 2, 1, 1, 2);
    timing->setColumnStretch(2, 1);

    auto* rules = new QGroupBox(tr("Also alert me when"), this);
    auto* rulesLayout = new QVBoxLayout(rules);
    for (std::size_t i = 0; i < RuleBits.size(); ++i) {
        m_ruleBoxes[i] = new QCheckBox(tr(RuleTitles[i]), rules);
        m_ruleBoxes[i]->setChecked((current.Rules & RuleBits[i]) != 0);
        rulesLayout->addWidget(m_ruleBoxes[i]);
    }

    auto* desktop = new QGroupBox(tr("Desktop"), this);
    auto* desktopLayout = new QVBoxLayout(desktop);
    // These two come from the window and the session, not from `current`, and accept() applies
    // them directly instead of putting them in the values handed back.
    m_keepInTray.setChecked(MainWindow::KeepsRunningInTray());
    m_startWithSession.setChecked(StartsWithSession());
    m_startWithSession.setToolTip(tr("Gavelon starts hidden in the tray"));
    desktopLayout->addWidget(&m_keepInTray);
    desktopLayout->addWidget(&m_startWithSession);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    // accept() is virtual, so this reaches the override below with its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(timing);
    layout->addWidget(rules);
    layout->addWidget(desktop);
    layout->addWidget(m_keys);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so it grows by itself when ShowRemoteChannels()
    // adds a section.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab follows the order on screen, pair by pair. The rule boxes are linked by number: a fourth
    // would need its own link here and a new last box in ShowRemoteChannels().
    setTabOrder(&m_refreshRate, &m_alertLeads);
    setTabOrder(&m_alertLeads, &m_alertStyle);
    setTabOrder(&m_alertStyle, m_ruleBoxes[0]);
    setTabOrder(m_ruleBoxes[0], m_ruleBoxes[1]);
    setTabOrder(m_ruleBoxes[1], m_ruleBoxes[2]);
    setTabOrder(m_ruleBoxes[2], &m_keepInTray);
    setTabOrder(&m_keepInTray, &m_startWithSession);
    setTabOrder(&m_startWithSession, &m_keys->ClientIdField());
    setTabOrder(&m_keys->ClientIdField(), &m_keys->ClientSecretField());
    setTabOrder(&m_keys->ClientSecretField(), ok);
    setTabOrder(ok, cancel);
    layout->activate();
}

// Goes between the constructor, whose layout and tab chain it extends, and exec(); each call adds
// a new section.
void PreferencesDialog::ShowRemoteChannels(std::vector<RemoteChannelSetup> channels,
                                           std::vector<ChannelStatus> statuses,
                                           std::function<std::int64_t()> now) {
    m_remoteChannels =
        new RemoteChannelsSection(std::move(channels), std::move(statuses), std::move(now), this);
    // The constructor set a QVBoxLayout, so the cast holds. Timing, rules, desktop and keys stand
    // at 0 to 3: the section goes in at 3 - 1 = 2, and the desktop choices move to 3.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // Under the desktop's alerts, above the desktop choices.
    layout->insertWidget(layout->indexOf(m_keys) - 1, m_remoteChannels);
    // The new controls are linked in between the last rule box and the tray box, which the
    // constructor had joined directly.
    setTabOrder(m_ruleBoxes[2], &m_remoteChannels->List());
    setTabOrder(&m_remoteChannels->List(), &m_remoteChannels->AddButton());
    setTabOrder(&m_remoteChannels->AddButton(), &m_remoteChannels->EditButton());
    setTabOrder(&m_remoteChannels->EditButton(), &m_remoteChannels->RemoveButton());
    setTabOrder(&m_remoteChannels->RemoveButton(), &m_keepInTray);
}

// A rule without a box gets the first box.
QCheckBox& PreferencesDialog::RuleBox(AlertRule rule) {
    for (std::size_t i = 0; i < RuleBits.size(); ++i) {
        if (RuleBits[i] == rule) {
            return *m_ruleBoxes[i];
        }
    }
    return *m_ruleBoxes[0];
}

// The warning is modal: the field gets the focus once it is dismissed, with its text selected so
// that typing replaces it.
void PreferencesDialog::Refuse(QLineEdit& field, const QString& message) {
    QMessageBox::warning(this, ApplicationTitle, message);
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
}

// `value` is written only on success. Text the validator lets through can still fail: an empty
// field, or 9999999999, which has ten digits but is beyond the 32-bit maximum of 2147483647.
bool PreferencesDialog::ReadField(QLineEdit& field, int& value) {
    bool isInteger = false;
    const int read = field.text().trimmed().toInt(&isInteger, 10);
    if (!isInteger) {
        Refuse(field, tr("Enter an integer."));
        return false;
    }
    value = read;
    return true;
}

void PreferencesDialog::accept() {
    // A copy, so that preferences without a control here keep their values and a refused entry
    // leaves m_values as they were.
    Preferences entered = m_values;
    entered.Alerts = AlertStyleFromCode(m_alertStyle.currentData().toInt());
    if (!ReadField(m_refreshRate, entered.RefreshRate)) {
        return;
    }
    if (entered.RefreshRate <= 0) {
        Refuse(m_refreshRate, tr("Refresh at least every 1 minute."));
        return;
    }
    std::optional<std::vector<int>> leads = ReadLeads(ToWide(m_alertLeads.text()));
    if (!leads) {
        Refuse(m_alertLeads, BadLeadsMessage());
        return;
    }
    // The first lead has its own field: {5, 30, 1} gives NotifyMinutes 5 and MoreLeads {30, 1}.
    // front() relies on ReadLeads() giving at least one lead when it succeeds.
    entered.NotifyMinutes = leads->front();
    entered.MoreLeads.assign(leads->begin() + 1, leads->end());
    // Rebuilt from zero, since the copy still has the old bits and a cleared box must drop its
    // own.
    entered.Rules = 0;
    for (std::size_t i = 0; i < RuleBits.size(); ++i) {
        if (m_ruleBoxes[i]->isChecked()) {
            entered.Rules |= RuleBits[i];
        }
    }
    // Comes after the field checks because it changes settings outside the dialog: a refused field
    // above leaves them untouched.
    if (!ApplyDesktopChoices()) {
        return;
    }
    m_values = entered;
    QDialog::accept();
}

bool PreferencesDialog::ApplyDesktopChoices() {
    MainWindow::SetKeepsRunningInTray(m_keepInTray.isChecked());
    // Only a change is written: an entry the user edited by hand stays as it is.
    if (m_startWithSession.isChecked() != StartsWithSession() &&
        !SetStartWithSession(m_startWithSession.isChecked())) {
        QMessageBox::warning(
            this, ApplicationTitle,
            tr("The autostart entry %1 could not be changed.").arg(AutostartEntryPath()));
        m_startWithSession.setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

std::optional<Preferences> DialogPreferencesEditor::Edit(const Preferences& current) {
    // Keys() comes before KeyringAvailable(): it may read the keyring, and a failure there shows
    // only afterwards. Without a key store the fields start empty.
    const ApiKeys keys = m_keys ? m_keys->Keys() : ApiKeys{};
    PreferencesDialog dialog(current, m_owner, keys, !m_keys || m_keys->KeyringAvailable());
    if (m_channels) {
        dialog.ShowRemoteChannels(m_channels->Channels(), m_channels->Statuses(), m_now);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // m_channels is tested first: without it the dialog was given no section to read. Only changed
    // channels are saved, and a failed save brings a warning but does not hold back the keys and
    // values below.
    if (m_channels && dialog.RemoteChannels()->Channels() != m_channels->Channels() &&
        !m_channels->Save(dialog.RemoteChannels()->Channels())) {
        QMessageBox::warning(m_owner, ApplicationTitle,
                             PreferencesDialog::tr("No keyring took the channels' passwords and "
                                                   "tokens: they last until Gavelon closes."));
    }
    const ApiKeys entered = dialog.KeysSection().Keys();
    // Compared with the keys the dialog opened with: keys that came from the environment and were
    // left alone are not written to the keyring.
    if (m_keys &&
        (entered.clientId != keys.clientId || entered.clientSecret != keys.clientSecret)) {
        m_keys->Save(entered);
    }
    return dialog.Values();
}

}  // namespace gavelon
