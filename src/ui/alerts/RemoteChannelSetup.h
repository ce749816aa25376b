#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "core/alerts/AlertChannel.h"
#include "core/alerts/ChannelAlerts.h"

class QSettings;

namespace gavelon {

class SecretKeyring;

enum class ChannelKind { Ntfy, Email, Webhook, Apprise };

// Plain: no TLS, taken only for a mail server on this computer (its own mail transfer agent).
enum class MailSecurity { StartTls, Smtps, Plain };

// One channel away from the desk as the user set it up. `secret` is the ntfy access token,
// the mail password or the Apprise URL: it rests in the keyring only.
struct RemoteChannelSetup {
    QString id{};  // stable, made when the channel is added; never a secret
    ChannelKind kind = ChannelKind::Ntfy;
    QString address{};  // ntfy topic address, webhook address; the mail server's host
    int port = 587;
    MailSecurity security = MailSecurity::StartTls;
    QString user{};
    QString from{};
    QString to{};
    QString secret{};
    std::vector<int> leads{5};
    int rules = AllAlertRules;
    bool paused = false;
    std::optional<QuietHours> quiet{};
    bool operator==(const RemoteChannelSetup&) const = default;
};

// "ntfy", "email", "webhook", "apprise", as AlertChannel::Kind says.
QString KindCode(ChannelKind kind);
// The channel's kind and where it goes, for a list: "ntfy: https://ntfy.sh/topic".
QString ChannelSummary(const RemoteChannelSetup& setup);
// The leads as the user writes them: "5, 30, 1".
QString LeadsLine(const std::vector<int>& leads);
// A fresh id for a channel not yet stored.
QString NewChannelId();

ChannelChoice ChoiceOf(const RemoteChannelSetup& setup);
std::unique_ptr<AlertChannel> MakeChannel(const RemoteChannelSetup& setup);

// The channels in the settings file, each with its secret from `keyring`. A secret the
// keyring does not give stays empty.
std::vector<RemoteChannelSetup> LoadRemoteChannels(QSettings& settings, SecretKeyring& keyring);
// Writes `channels` in place of the stored ones: their secrets to `keyring`, the rest to
// `settings`; removed channels' secrets leave the keyring. False when the keyring did not take
// a secret (it lasts in memory only).
bool SaveRemoteChannels(QSettings& settings, SecretKeyring& keyring,
                        const std::vector<RemoteChannelSetup>& channels);

}  // namespace gavelon
