#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/alerts/RemoteAlert.h"

namespace gavelon {

// What one send did: whether the other end took the alert, and its answer in a line (the
// status and the start of what it said, or why nothing was sent). Never holds a secret.
struct ChannelAnswer {
    bool sent = false;
    std::string answer{};
};

// One way an alert reaches the bidder away from the desk. Send blocks on the network or a
// process: it runs on a worker, never on the window's thread. The secrets it holds (tokens,
// passwords, Apprise URLs) are values in memory only.
class AlertChannel {
public:
    virtual ~AlertChannel() = default;
    // "ntfy", "email", "webhook", "apprise".
    virtual std::string Kind() const = 0;
    virtual ChannelAnswer Send(const RemoteAlert& alert) = 0;
};

struct NtfySettings {
    std::string topicUrl{};  // https://ntfy.sh/my-topic, or a self-hosted server's
    std::string token{};     // sent as "Authorization: Bearer …" when not empty
};

struct EmailSettings {
    std::string server{};  // smtp://HOST:PORT or smtps://HOST:PORT
    bool startTls = false;
    std::string user{};
    std::string password{};
    std::string from{};
    std::string to{};
};

struct WebhookSettings {
    std::string url{};
};

struct AppriseSettings {
    std::string url{};                // any Apprise URL; a secret, as it holds the service's keys
    std::string program = "apprise";  // looked up on PATH
};

std::unique_ptr<AlertChannel> MakeNtfyChannel(NtfySettings settings);
std::unique_ptr<AlertChannel> MakeEmailChannel(EmailSettings settings);
std::unique_ptr<AlertChannel> MakeWebhookChannel(WebhookSettings settings);
std::unique_ptr<AlertChannel> MakeAppriseChannel(AppriseSettings settings);

}  // namespace gavelon
