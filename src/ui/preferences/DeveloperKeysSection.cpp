/*
 * Shows the two key fields with a hint on where to get keys and a note on how long they last. The
 * note's text is chosen once, in the constructor. The fields hold the edited text until Keys()
 * reads it back.
 */
#include "ui/preferences/DeveloperKeysSection.h"

#include <QFormLayout>

namespace gavelon {

// The fields and the note are members that also have this widget as parent: they are destroyed
// before the base class deletes its children, so none is deleted twice.
DeveloperKeysSection::DeveloperKeysSection(const ApiKeys& keys, bool keyringAvailable,
                                           QWidget* parent)
    : QGroupBox(tr("eBay developer keys"), parent),
      m_clientId(this),
      m_clientSecret(this),
      m_keyringNote(this) {
    auto* where =
        new QLabel(tr("Free for registered developers at "
                      "<a href=\"https://developer.ebay.com/my/keys\">developer.ebay.com</a>; "
                      "leave both empty to read item pages only."),
                   this);
    where->setOpenExternalLinks(true);
    where->setWordWrap(true);
    m_clientId.setText(QString::fromStdString(keys.clientId));
    m_clientSecret.setText(QString::fromStdString(keys.clientSecret));
    m_clientSecret.setEchoMode(QLineEdit::Password);
    m_keyringNote.setWordWrap(true);
    m_keyringNote.setText(keyringAvailable ? tr("The secret is kept in the desktop's keyring.")
                                           : tr("No keyring is available: the keys last until "
                                                "Gavelon exits."));
    auto* layout = new QFormLayout(this);
    layout->addRow(where);
    layout->addRow(tr("Client ID"), &m_clientId);
    layout->addRow(tr("Client secret"), &m_clientSecret);
    layout->addRow(&m_keyringNote);
}

// Blanks around a pasted key are dropped: " abc " gives "abc".
ApiKeys DeveloperKeysSection::Keys() const {
    return {m_clientId.text().trimmed().toStdString(),
            m_clientSecret.text().trimmed().toStdString()};
}

}  // namespace gavelon
