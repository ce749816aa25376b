#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/alerts/RemoteChannelSetup.h"

namespace gavelon {

class RemoteAlertsHub;
class SecretKeyring;

// The channels away from the desk: read once from the settings file and the keyring, saved
// back there and handed to the hub that sends to them.
class RemoteChannelsKeeper {
public:
    RemoteChannelsKeeper(std::unique_ptr<SecretKeyring> keyring, RemoteAlertsHub& hub);
    ~RemoteChannelsKeeper();

    const std::vector<RemoteChannelSetup>& Channels();
    // Stores `channels` and sends to them from now on. False when the keyring took no secret:
    // the secrets last until exit.
    bool Save(std::vector<RemoteChannelSetup> channels);
    std::vector<ChannelStatus> Statuses() const;
    // Hands the stored channels to the hub.
    void Apply();

private:
    std::unique_ptr<SecretKeyring> m_keyring;
    RemoteAlertsHub& m_hub;
    std::optional<std::vector<RemoteChannelSetup>> m_channels;
};

}  // namespace gavelon
