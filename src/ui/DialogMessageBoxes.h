#pragma once

#include <QPointer>
#include <QWidget>

#include "core/WatchListPorts.h"

namespace gavelon {

// Message boxes over the main window, captioned with the program's name: modal ones, and
// notices that stay open while the window goes on.
class DialogMessageBoxes : public MessageBoxes {
public:
    explicit DialogMessageBoxes(QWidget* owner) : m_owner(owner) {}

    void ShowMessage(const std::wstring& text) override;
    void ShowNotice(const std::wstring& text) override;
    bool AskYesNo(const std::wstring& question) override;

private:
    QPointer<QWidget> m_owner;
};

}  // namespace gavelon
