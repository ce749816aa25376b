#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

namespace gavelon {

// File > Add Several: a box to paste item numbers or addresses into, between line breaks,
// spaces or commas.
class AddSeveralDialog : public QDialog {
    Q_OBJECT

public:
    explicit AddSeveralDialog(QWidget* parent = nullptr);

    QString Text() const { return m_text.toPlainText(); }
    QPlainTextEdit& TextBox() { return m_text; }
    QPushButton& AddButton() { return *m_add; }

private:
    QPlainTextEdit m_text;
    QPushButton* m_add = nullptr;
};

}  // namespace gavelon
