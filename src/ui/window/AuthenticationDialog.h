#pragma once

#include <QDialog>
#include <QLineEdit>

#include <optional>

namespace gavelon {

struct EnteredCredentials {
    QString user;
    QString password;
};

// Asks for a user name and password when a server wants them for an address.
class AuthenticationDialog : public QDialog {
    Q_OBJECT

public:
    explicit AuthenticationDialog(const QString& url, QWidget* parent = nullptr);

    EnteredCredentials Entered() const { return {m_user.text(), m_password.text()}; }

    QLineEdit& UserField() { return m_user; }
    QLineEdit& PasswordField() { return m_password; }

    // nullopt when the user cancels.
    static std::optional<EnteredCredentials> Ask(const QString& url, QWidget* parent);
    // The same from any thread: the dialog runs on the window thread, one request at a time,
    // while the asking thread waits; nullopt at once when downloads are abandoned.
    static std::optional<EnteredCredentials> AskFromAnyThread(const QString& url);

private:
    QLineEdit m_user;
    QLineEdit m_password;
};

}  // namespace gavelon
