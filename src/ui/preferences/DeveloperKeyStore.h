#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "api/ApiKeys.h"

namespace gavelon {

// Where the secret may rest: the desktop's keyring, nothing else.
class SecretKeyring {
public:
    virtual ~SecretKeyring() = default;
    enum class Result { Done, NotFound, Unavailable };
    virtual Result Read(const QString& key, std::string& value) = 0;
    virtual Result Write(const QString& key, const std::string& value) = 0;
    virtual Result Remove(const QString& key) = 0;
};

// The freedesktop Secret Service through QtKeychain, waited for on a local event loop.
std::unique_ptr<SecretKeyring> MakeDesktopKeyring();

// The user's eBay developer keys: kept in the keyring, never in the database, the settings
// file or a log. Where no keyring answers, the keys entered last until the program exits.
// Keys neither stored nor entered come from GAVELON_EBAY_CLIENT_ID and
// GAVELON_EBAY_CLIENT_SECRET.
class DeveloperKeyStore {
public:
    explicit DeveloperKeyStore(std::unique_ptr<SecretKeyring> keyring = MakeDesktopKeyring());

    // The keys in force; the keyring is read once.
    ApiKeys Keys();
    // Stores `keys` (both empty: removes them). False when no keyring took them: they last
    // until exit.
    bool Save(const ApiKeys& keys);
    // False once a keyring failed to answer.
    bool KeyringAvailable() const { return m_keyringAvailable; }
    // Told the keys in force whenever the user saves new ones.
    void OnChange(std::function<void(const ApiKeys&)> listener) {
        m_onChange = std::move(listener);
    }

private:
    void Load();

    std::unique_ptr<SecretKeyring> m_keyring;
    std::optional<ApiKeys> m_keys;  // read or entered
    bool m_keyringAvailable = true;
    std::function<void(const ApiKeys&)> m_onChange;
};

}  // namespace gavelon
