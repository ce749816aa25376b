#include "ui/DialogMessageBoxes.h"

#include <QMessageBox>

#include "ui/AppIdentity.h"
#include "ui/QtText.h"

namespace gavelon {

void DialogMessageBoxes::ShowMessage(const std::wstring& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, FromWide(text), QMessageBox::Ok,
                    m_owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DialogMessageBoxes::AskYesNo(const std::wstring& question) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle, FromWide(question),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace gavelon
