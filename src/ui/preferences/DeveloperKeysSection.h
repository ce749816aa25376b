#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "api/ApiKeys.h"

namespace gavelon {

// The "eBay developer keys" part of the preferences: client id and secret, where to get them,
// and whether the keyring keeps them.
class DeveloperKeysSection : public QGroupBox {
    Q_OBJECT

public:
    DeveloperKeysSection(const ApiKeys& keys, bool keyringAvailable, QWidget* parent);

    ApiKeys Keys() const;

    QLineEdit& ClientIdField() { return m_clientId; }
    QLineEdit& ClientSecretField() { return m_clientSecret; }
    const QLabel& KeyringNote() const { return m_keyringNote; }

private:
    QLineEdit m_clientId;
    QLineEdit m_clientSecret;
    QLabel m_keyringNote;
};

}  // namespace gavelon
