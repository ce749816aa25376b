#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "LoopbackServers.h"

namespace gavelon::testing_support {

// A plain SMTP server on 127.0.0.1 that takes every mail (AUTH PLAIN included) but offers no
// TLS, and keeps what each connection told it: the commands and the message as received.
class SmtpSink {
public:
    struct Mail {
        std::vector<std::string> commands;  // EHLO, AUTH, MAIL FROM, RCPT TO, in order
        std::string message;                // DATA, CRLF kept, the final dot taken off
        bool delivered = false;
    };

    // `refuseData`: answers DATA with 554, as a server that will not take the mail.
    explicit SmtpSink(bool refuseData = false);
    std::string Url() const;
    // One for each connection so far.
    std::vector<Mail> Sessions() const;
    std::vector<Mail> Delivered() const;

private:
    void Serve(int connection);

    bool m_refuseData;
    mutable std::mutex m_mutex;
    std::vector<Mail> m_mails;
    RawServer m_server;
};

}  // namespace gavelon::testing_support
