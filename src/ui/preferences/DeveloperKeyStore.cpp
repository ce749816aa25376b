/*
 * Hands out the API keys from memory, the keyring or the environment, in that order. The first
 * call for them reads the keyring; once keys are loaded or saved, the copy in m_keys answers. A
 * keyring that fails is not used again while the store lives.
 */
#include "ui/preferences/DeveloperKeyStore.h"

#include <string.h>

namespace gavelon {
namespace {

const QString ClientIdKey = QStringLiteral("ebay-client-id");
const QString ClientSecretKey = QStringLiteral("ebay-client-secret");

// The bytes are overwritten before the clear, which alone would leave them in memory; the compiler
// may not drop explicit_bzero.
void Wipe(std::string& text) {
    explicit_bzero(text.data(), text.size());
    text.clear();
}

}  // namespace

DeveloperKeyStore::DeveloperKeyStore(std::unique_ptr<SecretKeyring> keyring)
    : m_keyring(std::move(keyring)) {}

void DeveloperKeyStore::Load() {
    ApiKeys stored;
    const auto id = m_keyring->Read(ClientIdKey, stored.clientId);
    const auto secret = id == SecretKeyring::Result::Done
                            ? m_keyring->Read(ClientSecretKey, stored.clientSecret)
                            : id;
    if (id == SecretKeyring::Result::Unavailable || secret == SecretKeyring::Result::Unavailable) {
        m_keyringAvailable = false;
    }
    if (secret == SecretKeyring::Result::Done && !stored.Empty()) {
        m_keys = std::move(stored);
    }
    Wipe(stored.clientSecret);
}

ApiKeys DeveloperKeyStore::Keys() {
    if (!m_keys && m_keyringAvailable) {
        Load();
    }
    return m_keys ? *m_keys : ApiKeysFromEnvironment();
}

bool DeveloperKeyStore::Save(const ApiKeys& keys) {
    if (m_keys) {
        Wipe(m_keys->clientSecret);
    }
    // Empty keys count as entered too: after they are saved, Keys() returns them and not the
    // environment's.
    m_keys = keys;
    if (m_onChange) {
        m_onChange(keys);
    }
    if (!m_keyringAvailable) {
        return false;
    }
    // NotFound counts as removed; a first failure skips the second call.
    const bool stored =
        keys.Empty()
            ? m_keyring->Remove(ClientIdKey) != SecretKeyring::Result::Unavailable &&
                  m_keyring->Remove(ClientSecretKey) != SecretKeyring::Result::Unavailable
            : m_keyring->Write(ClientIdKey, keys.clientId) == SecretKeyring::Result::Done &&
                  m_keyring->Write(ClientSecretKey, keys.clientSecret) ==
                      SecretKeyring::Result::Done;
    m_keyringAvailable = stored;
    return stored;
}

}  // namespace gavelon
