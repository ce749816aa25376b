/*
 * Asks the user for a name and password on behalf of a server, from whichever thread needs them.
 * AskFromAnyThread brings the request to the GUI thread, Ask runs the modal dialog there, and the
 * answer travels back as an optional that is empty after a cancel.
 */
#include "ui/AuthenticationDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMetaObject>
#include <QThread>
#include <QVBoxLayout>

#include <mutex>

#include "ui/AppIdentity.h"

namespace gavelon {

AuthenticationDialog::AuthenticationDialog(const QString& url, QWidget* parent)
    : QDialog(parent), m_user(this), m_password(this) {
    setWindowTitle(ApplicationTitle + QStringLiteral(" - Authentication"));
    auto* intro = new QLabel(QStringLiteral("The server asks for a user name and password for:"));
    auto* address = new QLabel(url);
    // The address comes from outside: shown as text, never as markup.
    address->setTextFormat(Qt::PlainText);
    address->setWordWrap(true);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_password.setEchoMode(QLineEdit::Password);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&User name:"), &m_user);
    fields->addRow(QStringLiteral("&Password:"), &m_password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(address);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    m_user.setFocus(Qt::OtherFocusReason);
}

std::optional<EnteredCredentials> AuthenticationDialog::Ask(const QString& url, QWidget* parent) {
    AuthenticationDialog dialog(url, parent);
    // Closing the window or pressing Escape also ends in a rejection, so both count as a cancel.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Entered();
}

std::optional<EnteredCredentials> AuthenticationDialog::AskFromAnyThread(const QString& url) {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    // A blocking queued call to one's own thread would wait for itself forever, so the GUI thread
    // asks directly.
    if (QThread::currentThread() == qApp->thread()) {
        return Ask(url, QApplication::activeWindow());
    }
    std::optional<EnteredCredentials> entered;
    // The calling thread waits until the lambda has run on the GUI thread, which is why it may
    // capture locals by reference and why `entered` is filled on return.
    QMetaObject::invokeMethod(
        qApp, [&] { entered = Ask(url, QApplication::activeWindow()); },
        Qt::BlockingQueuedConnection);
    return entered;
}

}  // namespace gavelon
