/*
 * Shows the program's message boxes, in two steps: the overloads for notices, reports and
 * questions turn them into words, and the QString overloads put the words on screen. ShowMessage
 * and AskYesNo return when the user has answered, ShowNotice and ShowReport at once.
 */
#include "ui/window/DialogMessageBoxes.h"

#include <QMessageBox>

#include "ui/window/AppIdentity.h"
#include "ui/window/NoticeWords.h"

namespace gavelon {

void DialogMessageBoxes::ShowMessage(const Notice& notice) {
    ShowMessage(NoticeWords(notice));
}

void DialogMessageBoxes::ShowNotice(const Notice& notice) {
    ShowNotice(NoticeWords(notice));
}

void DialogMessageBoxes::ShowReport(const AddReport& report) {
    ShowReport(AddReportWords(report));
}

bool DialogMessageBoxes::AskYesNo(const Question& question) {
    return AskYesNo(QuestionWords(question));
}

void DialogMessageBoxes::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, text, QMessageBox::Ok, m_owner);
    // Left to itself the box would guess the format, and a text that looks like HTML would be
    // shown as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DialogMessageBoxes::ShowNotice(const QString& text) {
    ShowOpen(QMessageBox::Warning, QStringLiteral("Notice"), text);
}

void DialogMessageBoxes::ShowReport(const QString& text) {
    ShowOpen(QMessageBox::Information, QStringLiteral("Report"), text);
}

void DialogMessageBoxes::ShowOpen(QMessageBox::Icon icon, const QString& name,
                                  const QString& text) {
    // On the heap, as the box outlives this call; it deletes itself when closed. Each call opens a
    // box of its own.
    auto* box = new QMessageBox(icon, ApplicationTitle, text, QMessageBox::Ok, m_owner);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool DialogMessageBoxes::AskYesNo(const QString& question) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle, question,
                    QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box counts as No.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace gavelon
