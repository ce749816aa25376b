/*
 * Edits the refresh interval, the alert lead and the developer keys in one modal dialog. The
 * constructor fills the fields and lays them out by hand; OK runs accept, which closes the dialog
 * and replaces the kept values only when both numbers pass. DialogPreferencesEditor::Edit runs the
 * dialog, returns the numbers to its caller and hands changed keys to the key store itself.
 */
#include "ui/PreferencesDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "ui/AppIdentity.h"
#include "ui/DeveloperKeyStore.h"
#include "ui/DeveloperKeysSection.h"
#include "ui/DialogUnits.h"

namespace gavelon {
namespace {

// Digits only, as in the fields of the original form; the length keeps typed numbers within
// reach of a 32-bit value check.
const QRegularExpression DigitsOnly(QStringLiteral("[0-9]{0,10}"));

}  // namespace

PreferencesDialog::PreferencesDialog(const Preferences& current, QWidget* parent,
                                     const ApiKeys& keys, bool keyringAvailable)
    : QDialog(parent),
      m_refreshRate(this),
      m_notifyMinutes(this),
      m_keys(new DeveloperKeysSection(keys, keyringAvailable, this)),
      m_values(current) {
    setWindowTitle(QStringLiteral("Preferences"));
    const DialogUnits units(font());
    // The given size is a minimum: a widget that needs more room in the current font grows to its
    // hint, to the right and downwards, and its neighbours do not move aside.
    const auto place = [&](QWidget& widget, int x, int y, int width, int height) {
        QRect rect = units.Rect(x, y, width, height);
        rect.setWidth(std::max(rect.width(), widget.sizeHint().width()));
        rect.setHeight(std::max(rect.height(), widget.minimumSizeHint().height()));
        widget.setGeometry(rect);
    };
    const auto label = [&](const char* text, int x, int y, int width) {
        auto* widget = new QLabel(QString::fromLatin1(text), this);
        place(*widget, x, y, width, 8);
    };
    label("Refresh every", 21, 18, 47);
    place(m_refreshRate, 73, 16, 26, 14);
    label("minutes", 107, 18, 26);
    label("Alert me", 21, 37, 28);
    place(m_notifyMinutes, 73, 34, 26, 14);
    label("minutes before auction ends", 107, 37, 92);
    for (QLineEdit* field : {&m_refreshRate, &m_notifyMinutes}) {
        field->setValidator(new QRegularExpressionValidator(DigitsOnly, field));
    }
    m_refreshRate.setText(QString::number(current.RefreshRate));
    m_notifyMinutes.setText(QString::number(current.NotifyMinutes));

    // The keys section lays itself out; the buttons go below it.
    const QRect keysRect = units.Rect(7, 56, 210, 0);
    // heightForWidth is not positive for a widget whose height does not depend on its width; the
    // size hint serves then.
    m_keys->setGeometry(keysRect.x(), keysRect.y(), keysRect.width(),
                        m_keys->heightForWidth(keysRect.width()) > 0
                            ? m_keys->heightForWidth(keysRect.width())
                            : m_keys->sizeHint().height());
    const int buttonsY = m_keys->geometry().bottom() + units.Y(7);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    // The y of 0 is replaced below by buttonsY, which is already converted and must not pass
    // through the units again.
    place(*ok, 102, 0, 50, 14);
    place(*cancel, 156, 0, 50, 14);
    ok->move(ok->x(), buttonsY);
    cancel->move(cancel->x(), buttonsY);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each call goes on from the widget placed by the one before, so the order of these calls
    // matters.
    setTabOrder(&m_refreshRate, &m_notifyMinutes);
    setTabOrder(&m_notifyMinutes, &m_keys->ClientIdField());
    setTabOrder(&m_keys->ClientIdField(), &m_keys->ClientSecretField());
    setTabOrder(&m_keys->ClientSecretField(), ok);
    setTabOrder(ok, cancel);
    setFixedSize(units.X(224), std::max(units.Y(95), ok->geometry().bottom() + units.Y(7)));
}

void PreferencesDialog::Refuse(QLineEdit& field, const QString& message) {
    QMessageBox::warning(this, ApplicationTitle, message);
    field.setFocus(Qt::OtherFocusReason);
    field.selectAll();
}

bool PreferencesDialog::ReadField(QLineEdit& field, int& value) {
    bool isInteger = false;
    // The validator lets an empty field and ten digits through; an empty text and 9999999999 both
    // fail here, the second because it does not fit an int.
    const int read = field.text().trimmed().toInt(&isInteger, 10);
    if (!isInteger) {
        Refuse(field, QStringLiteral("Enter an integer."));
        return false;
    }
    value = read;
    return true;
}

void PreferencesDialog::accept() {
    // Filled as a copy, so a refused field leaves the kept values as they were. Reading stops at
    // the first bad field, so one message appears at a time.
    Preferences entered = m_values;
    if (!ReadField(m_refreshRate, entered.RefreshRate) ||
        !ReadField(m_notifyMinutes, entered.NotifyMinutes)) {
        return;
    }
    // The validator accepts 0, so the lower limit is checked here.
    if (entered.RefreshRate <= 0) {
        Refuse(m_refreshRate, QStringLiteral("Refresh at least every 1 minute."));
        return;
    }
    if (entered.NotifyMinutes <= 0) {
        Refuse(m_notifyMinutes, QStringLiteral("Alert at least 1 minute before auction ends."));
        return;
    }
    m_values = entered;
    QDialog::accept();
}

std::optional<Preferences> DialogPreferencesEditor::Edit(const Preferences& current) {
    // Without a key store the section starts with blank keys and is told that the keyring is
    // available, and the save below is skipped.
    const ApiKeys keys = m_keys ? m_keys->Keys() : ApiKeys{};
    PreferencesDialog dialog(current, m_owner, keys, !m_keys || m_keys->KeyringAvailable());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const ApiKeys entered = dialog.KeysSection().Keys();
    // Compared with the keys the dialog began with, so an OK that left them alone does not call
    // Save.
    if (m_keys &&
        (entered.clientId != keys.clientId || entered.clientSecret != keys.clientSecret)) {
        m_keys->Save(entered);
    }
    return dialog.Values();
}

}  // namespace gavelon
