/*
 * Passes the question to AuthenticationDialog, which may block the calling thread, and hands back
 * the answer as UTF-8 strings; a cancelled dialog gives nullopt.
 */
#include "ui/window/DialogAuthenticationPrompt.h"

#include "ui/window/AuthenticationDialog.h"
#include "ui/window/QtText.h"

namespace gavelon {

std::optional<Credentials> DialogAuthenticationPrompt::Ask(const std::wstring& url) {
    const auto entered = AuthenticationDialog::AskFromAnyThread(FromWide(url));
    if (!entered) {
        return std::nullopt;
    }
    return Credentials{entered->user.toStdString(), entered->password.toStdString()};
}

}  // namespace gavelon
