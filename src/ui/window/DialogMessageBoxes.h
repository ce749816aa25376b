#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "core/list/WatchListPorts.h"

namespace gavelon {

// Message boxes over the main window, captioned with the program's name: modal ones, and
// notices and reports that stay open while the window goes on. Only reports are no warning.
class DialogMessageBoxes : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget* owner) : m_owner(owner) {}

    void ShowMessage(const std::wstring& text) override;
    void ShowNotice(const std::wstring& text) override;
    void ShowReport(const std::wstring& text) override;
    bool AskYesNo(const std::wstring& question) override;

private:
    // No loop of its own: the window's timer and reads go on while it is open.
    void ShowOpen(QMessageBox::Icon icon, const QString& name, const std::wstring& text);

    QPointer<QWidget> m_owner;
};

}  // namespace gavelon
