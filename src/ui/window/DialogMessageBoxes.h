#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/list/MessageBoxes.h"

namespace gavelon {

// Message boxes over the main window, captioned with the program's name: modal ones, and
// notices and reports that stay open while the window goes on. Only reports are no warning.
// The watch list's notices are worded here; the window's own come already in words.
class DialogMessageBoxes : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget* owner) : m_owner(owner) {}

    void ShowMessage(const Notice& notice) override;
    void ShowNotice(const Notice& notice) override;
    void ShowReport(const AddReport& report) override;
    bool AskYesNo(const Question& question) override;

    void ShowMessage(const QString& text);
    void ShowNotice(const QString& text);
    void ShowReport(const QString& text);
    bool AskYesNo(const QString& question);

private:
    // No loop of its own: the window's timer and reads go on while it is open.
    void ShowOpen(QMessageBox::Icon icon, const QString& name, const QString& text);

    QPointer<QWidget> m_owner;
};

}  // namespace gavelon
