#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/AuthenticationPrompt.h"

namespace gavelon {

// One mail handed to an SMTP server on the rules of every transfer (TransferRules.h): the
// deadline, the silence allowed, the proxy and the certificates.
struct MailRequest {
    std::string server{};     // smtp://HOST:PORT or smtps://HOST:PORT
    bool requireTls = false;  // STARTTLS on smtp://
    std::optional<Credentials> login{};
    std::string from{};
    std::vector<std::string> to{};
    std::string message{};  // the whole message, headers and body, with CRLF line ends
};

struct MailAnswer {
    bool sent = false;
    int replyCode = 0;  // the server's last reply; 0 when none arrived
    // libcurl's words when the mail was not taken; empty when it was.
    std::string failure{};
};

// Refuses, without connecting, a server that is not MailServerIsSafe. Nothing is written
// anywhere; several threads may send at once.
MailAnswer SendMail(const MailRequest& request);

}  // namespace gavelon
