#include "ui/window/DialogMessageBoxes.h"

#include <QMessageBox>

#include "ui/window/AppIdentity.h"
#include "ui/window/CoreTexts.h"

namespace gavelon {

void DialogMessageBoxes::ShowMessage(const std::wstring& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, CoreText(text), QMessageBox::Ok,
                    m_owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DialogMessageBoxes::ShowNotice(const std::wstring& text) {
    ShowOpen(QMessageBox::Warning, QStringLiteral("Notice"), text);
}

void DialogMessageBoxes::ShowReport(const std::wstring& text) {
    ShowOpen(QMessageBox::Information, QStringLiteral("Report"), text);
}

void DialogMessageBoxes::ShowOpen(QMessageBox::Icon icon, const QString& name,
                                  const std::wstring& text) {
    auto* box = new QMessageBox(icon, ApplicationTitle, CoreText(text), QMessageBox::Ok, m_owner);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool DialogMessageBoxes::AskYesNo(const std::wstring& question) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle, CoreText(question),
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace gavelon
