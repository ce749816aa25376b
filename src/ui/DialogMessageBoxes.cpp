/*
 * Shows the core's texts in Qt message boxes over the owner window. ShowMessage and AskYesNo block
 * in exec() until the user answers, while ShowNotice returns at once.
 */
#include "ui/DialogMessageBoxes.h"

#include <QMessageBox>

#include "ui/AppIdentity.h"
#include "ui/CoreTexts.h"

namespace gavelon {

void DialogMessageBoxes::ShowMessage(const std::wstring& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, CoreText(text), QMessageBox::Ok,
                    m_owner);
    // Left to itself, Qt guesses the format and could render markup found in the text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// No loop of its own: the window's timer and reads go on while it is open.
void DialogMessageBoxes::ShowNotice(const std::wstring& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, ApplicationTitle, CoreText(text),
                                QMessageBox::Ok, m_owner);
    box->setObjectName(QStringLiteral("Notice"));
    box->setTextFormat(Qt::PlainText);
    // Nothing here keeps a pointer to the box, so closing it has to free it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool DialogMessageBoxes::AskYesNo(const std::wstring& question) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle, CoreText(question),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape picks No, so dismissing the question never counts as consent.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace gavelon
