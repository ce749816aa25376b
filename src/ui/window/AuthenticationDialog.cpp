/*
 * Gets a user name and password from the user, either directly on the window thread or for another
 * thread that blocks until the answer is there. In the second case the dialog is posted to the
 * window thread, and the two sides meet in a PendingQuestion that both of them own. The asking
 * thread waits in short steps, first for its turn and then for the answer, so that it can leave
 * when transfers are abandoned.
 */
#include "ui/window/AuthenticationDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMetaObject>
#include <QThread>
#include <QVBoxLayout>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "net/TransferAbandon.h"
#include "ui/window/AppIdentity.h"

namespace gavelon {

AuthenticationDialog::AuthenticationDialog(const QString& url, QWidget* parent)
    : QDialog(parent), m_user(this), m_password(this) {
    setWindowTitle(tr("%1 - Authentication").arg(ApplicationTitle));
    auto* intro = new QLabel(tr("The server asks for a user name and password for:"));
    auto* address = new QLabel(url);
    // The address comes from outside: shown as text, never as markup.
    address->setTextFormat(Qt::PlainText);
    address->setWordWrap(true);
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_password.setEchoMode(QLineEdit::Password);
    auto* fields = new QFormLayout;
    fields->addRow(tr("&User name:"), &m_user);
    fields->addRow(tr("&Password:"), &m_password);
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
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Entered();
}

namespace {

// One question on its way between a download thread and the window thread.
struct PendingQuestion {
    // Guards done and entered, which the window thread writes and the asking thread reads.
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    // Still empty once done is set means that the user cancelled.
    std::optional<EnteredCredentials> entered;
};

constexpr auto AbandonCheckPeriod = std::chrono::milliseconds(100);

}  // namespace

// The window thread shows the dialog without waiting in a loop of its own; the asking thread
// waits, and gives up when the program closes and abandons its downloads.
std::optional<EnteredCredentials> AuthenticationDialog::AskFromAnyThread(const QString& url) {
    // Waiting here on the window thread would block for good: the posted dialog could only run on
    // the thread that waits.
    if (QThread::currentThread() == qApp->thread()) {
        return Ask(url, QApplication::activeWindow());
    }
    static std::timed_mutex oneAtATime;
    // Taken in timed tries, since a plain lock() could not give up while another thread's question
    // is open. It is held until this function returns.
    std::unique_lock turn(oneAtATime, std::defer_lock);
    while (!turn.try_lock_for(AbandonCheckPeriod)) {
        if (TransfersAbandoned()) {
            return std::nullopt;
        }
    }
    // Shared, because the asking thread may give up and return while the dialog is still open; the
    // dialog's handler then still has a question to write to.
    auto question = std::make_shared<PendingQuestion>();
    QMetaObject::invokeMethod(
        qApp,
        [url, question] {
            auto* dialog = new AuthenticationDialog(url, QApplication::activeWindow());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // Comes for OK and Cancel alike, so that a cancelled dialog wakes the asking thread
            // too. The fields are copied out here, as the dialog deletes itself after closing.
            QObject::connect(dialog, &QDialog::finished, dialog, [dialog, question](int result) {
                const std::lock_guard lock(question->mutex);
                if (result == QDialog::Accepted) {
                    question->entered = dialog->Entered();
                }
                question->done = true;
                question->answered.notify_all();
            });
            dialog->open();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(question->mutex);
    // The wait releases the mutex, which lets the handler in, and tests done before sleeping, so
    // an answer given before the wait began is not missed. False means that the period ran out
    // with no answer.
    while (!question->answered.wait_for(lock, AbandonCheckPeriod, [&] { return question->done; })) {
        if (TransfersAbandoned()) {
            return std::nullopt;
        }
    }
    return question->entered;
}

}  // namespace gavelon
