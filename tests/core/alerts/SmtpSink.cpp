/*
 * Plays the server's side of an SMTP conversation and records it for the tests. Serve runs once
 * for each connection: it opens a record in m_mails, then reads a line, answers it and goes on
 * until QUIT or the peer closes. Sessions copies the records and Delivered filters that copy.
 * m_mutex guards m_mails and isn't held while sending or receiving. The order of the commands
 * isn't checked.
 */
#include "SmtpSink.h"

#include <sys/socket.h>

#include <optional>

namespace gavelon::testing_support {
namespace {

// One line up to CRLF, without it; nullopt when the peer closed.
std::optional<std::string> ReadLine(int connection) {
    // Reading byte by byte takes nothing beyond the CRLF, so no buffer has to be carried to the
    // next call. A bare LF doesn't end a line, and an unfinished line is dropped when the peer
    // closes.
    std::string line;
    char c = 0;
    while (recv(connection, &c, 1, 0) == 1) {
        line += c;
        if (line.ends_with("\r\n")) {
            line.resize(line.size() - 2);
            return line;
        }
    }
    return std::nullopt;
}

}  // namespace

// m_server is the last member, so the mutex and the list exist before it can call Serve.
SmtpSink::SmtpSink(bool refuseData)
    : m_refuseData(refuseData), m_server([this](int connection) { Serve(connection); }) {}

std::string SmtpSink::Url() const {
    return "smtp://127.0.0.1:" + std::to_string(m_server.Port());
}

std::vector<SmtpSink::Mail> SmtpSink::Sessions() const {
    const std::lock_guard lock(m_mutex);
    return m_mails;
}

std::vector<SmtpSink::Mail> SmtpSink::Delivered() const {
    std::vector<Mail> delivered = Sessions();
    std::erase_if(delivered, [](const Mail& mail) { return !mail.delivered; });
    return delivered;
}

// Each command is kept before it is answered, so a client that has its answer finds it kept.
void SmtpSink::Serve(int connection) {
    // An index and not a reference: another connection may add a record and move the elements of
    // m_mails.
    std::size_t session = 0;
    {
        const std::lock_guard lock(m_mutex);
        session = m_mails.size();
        m_mails.emplace_back();
    }
    const auto keep = [this, session](const std::string& command) {
        const std::lock_guard lock(m_mutex);
        m_mails[session].commands.push_back(command);
    };
    SendAll(connection, "220 sink ESMTP\r\n");
    for (std::optional<std::string> next = ReadLine(connection); next;
         next = ReadLine(connection)) {
        const std::string& line = *next;
        if (line.starts_with("EHLO")) {
            keep(line);
            // A hyphen after the code means more lines follow, a space marks the last. STARTTLS
            // isn't listed.
            SendAll(connection, "250-sink\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n");
        } else if (line.starts_with("AUTH")) {
            std::string login = line;
            if (line == "AUTH PLAIN") {
                // Without an initial response the credentials come on the next line.
                SendAll(connection, "334 \r\n");
                login += " " + ReadLine(connection).value_or("");
            }
            keep(login);
            SendAll(connection, "235 2.7.0 Accepted\r\n");
        } else if (line.starts_with("MAIL") || line.starts_with("RCPT")) {
            keep(line);
            SendAll(connection, "250 OK\r\n");
        } else if (line == "DATA") {
            if (m_refuseData) {
                SendAll(connection, "554 5.7.1 Mail refused by the sink\r\n");
                // The session goes on with the next command, and its record stays undelivered.
                continue;
            }
            SendAll(connection, "354 Go on\r\n");
            std::string message;
            for (std::optional<std::string> data = ReadLine(connection); data && *data != ".";
                 data = ReadLine(connection)) {
                // A dot doubled by the client at the start of a line stays doubled.
                message += *data + "\r\n";
            }
            {
                const std::lock_guard lock(m_mutex);
                // Stored before the 250 goes out, so a client that has its answer finds the mail
                // in Delivered().
                m_mails[session].message = std::move(message);
                m_mails[session].delivered = true;
            }
            SendAll(connection, "250 2.0.0 Queued\r\n");
        } else if (line == "STARTTLS") {
            keep(line);
            SendAll(connection, "454 4.7.0 TLS not available\r\n");
        } else if (line == "QUIT") {
            SendAll(connection, "221 Bye\r\n");
            return;
        } else {
            // Other commands, such as RSET or NOOP, are accepted but not kept.
            SendAll(connection, "250 OK\r\n");
        }
    }
}

}  // namespace gavelon::testing_support
