/*
 * Holds the channels in memory between the settings and keyring, where they are stored, and the
 * hub that sends to them; Save updates all of these together.
 */
#include "ui/alerts/RemoteChannelsKeeper.h"

#include <QSettings>

#include "ui/alerts/RemoteAlertsHub.h"
#include "ui/preferences/DeveloperKeyStore.h"
#include "ui/window/AppIdentity.h"

namespace gavelon {

RemoteChannelsKeeper::RemoteChannelsKeeper(std::unique_ptr<SecretKeyring> keyring,
                                           RemoteAlertsHub& hub)
    : m_keyring(std::move(keyring)), m_hub(hub) {}

// Defined here because the header only declares SecretKeyring, and unique_ptr needs the full type
// to delete it.
RemoteChannelsKeeper::~RemoteChannelsKeeper() = default;

const std::vector<RemoteChannelSetup>& RemoteChannelsKeeper::Channels() {
    if (!m_channels) {
        QSettings settings(SettingsOrganization, SettingsApplication);
        m_channels = LoadRemoteChannels(settings, *m_keyring);
    }
    return *m_channels;
}

bool RemoteChannelsKeeper::Save(std::vector<RemoteChannelSetup> channels) {
    QSettings settings(SettingsOrganization, SettingsApplication);
    const bool kept = SaveRemoteChannels(settings, *m_keyring, channels);
    // Done even when the keyring refused, so the hub still gets the new secrets.
    m_channels = std::move(channels);
    m_hub.Configure(*m_channels);
    return kept;
}

std::vector<ChannelStatus> RemoteChannelsKeeper::Statuses() const {
    return m_hub.Statuses();
}

void RemoteChannelsKeeper::Apply() {
    // Channels loads the list if nothing has yet.
    m_hub.Configure(Channels());
}

}  // namespace gavelon
