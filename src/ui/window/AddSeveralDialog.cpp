/*
 * Builds the box and wires its buttons; nothing here reads item numbers out of the pasted text,
 * which Text() hands over as typed.
 */
#include "ui/window/AddSeveralDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gavelon {

// m_text is a member, yet has the dialog as parent. Members are destroyed before the base class
// deletes its children, so it has left the child list by then and is not deleted twice.
AddSeveralDialog::AddSeveralDialog(QWidget* parent) : QDialog(parent), m_text(this) {
    setWindowTitle(tr("Add Several Items"));
    auto* prompt =
        new QLabel(tr("Paste item numbers or addresses of items, one a line or between spaces "
                      "or commas:"),
                   this);
    prompt->setWordWrap(true);
    prompt->setBuddy(&m_text);
    m_text.setTabChangesFocus(true);
    m_text.setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text.setMinimumSize(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 60,
                          fontMetrics().height() * 10);

    auto* buttons = new QDialogButtonBox(this);
    m_add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_add->setEnabled(false);
    // Spaces and empty lines alone keep Add off. The signal comes on changes, so the button is
    // switched off by hand above for the empty start.
    connect(&m_text, &QPlainTextEdit::textChanged, this,
            [this] { m_add->setEnabled(!Text().trimmed().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(&m_text, 1);
    layout->addWidget(buttons);
    m_text.setFocus();
}

}  // namespace gavelon
