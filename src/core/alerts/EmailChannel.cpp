/*
 * Sends an alert as a plain-text mail. Send checks both addresses, builds the message and puts
 * SendMail's reply into words for the status. The check comes first because the addresses are
 * written into the headers as they are.
 */
#include <random>

#include "base/CivilTime.h"
#include "core/alerts/AlertChannel.h"
#include "core/alerts/AlertText.h"
#include "net/MailRequest.h"

namespace gavelon {
namespace {

// "Sun, 03 Jan 2027 13:40:55 +0000": RFC 5322's date, in UTC.
std::string MailDate(std::int64_t utc) {
    // English names whatever the locale, which strftime would follow. Weekday counts from 0 for
    // Sunday, Month from 1.
    constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const CivilTime civil = CivilFromWallSeconds(utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04lld %02d:%02d:%02d +0000", Days[civil.Weekday],
                  civil.Day, Months[civil.Month - 1], static_cast<long long>(civil.Year),
                  civil.Hour, civil.Minute, civil.Second);
    return text;
}

// A bare address, local@domain, with nothing that could end the header or the envelope.
bool PlainAddress(const std::string& address) {
    // "a@b" passes; "@b", "a@" and "a@b@c" do not.
    const std::size_t at = address.find('@');
    return at != std::string::npos && at > 0 && at + 1 < address.size() &&
           address.find_first_of(" \t\r\n<>,;:\"()[]\\") == std::string::npos &&
           address.find('@', at + 1) == std::string::npos;
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A carriage return already there is dropped, so a line that ends in CR LF does not come
        // out with two CRs.
        if (c == '\n') {
            out += "\r\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

// Send draws from m_random without a lock, so one channel must not send on two threads at once;
// its Worker sends one alert at a time.
class EmailChannel final : public AlertChannel {
public:
    explicit EmailChannel(EmailSettings settings) : m_settings(std::move(settings)) {}
    std::string Kind() const override { return "email"; }

    ChannelAnswer Send(const RemoteAlert& alert) override {
        const std::string from = m_settings.from.empty() ? m_settings.to : m_settings.from;
        if (!PlainAddress(from) || !PlainAddress(m_settings.to)) {
            return {false, "refused: the sender and the recipient must be plain addresses"};
        }
        MailRequest request{.server = m_settings.server,
                            .requireTls = m_settings.startTls,
                            .from = from,
                            .to = {m_settings.to},
                            .message = Message(alert, from)};
        // No user means no login is tried; a password alone is not passed on.
        if (!m_settings.user.empty()) {
            request.login = Credentials{m_settings.user, m_settings.password};
        }
        const MailAnswer answer = SendMail(request);
        if (answer.sent) {
            return {true, "SMTP " + std::to_string(answer.replyCode)};
        }
        // A reply code of 0 is left out, so the failure text stands alone.
        return {false, (answer.replyCode != 0 ? "SMTP " + std::to_string(answer.replyCode) + " "
                                              : std::string()) +
                           answer.failure};
    }

private:
    std::string Message(const RemoteAlert& alert, const std::string& from) {
        // PlainAddress has made sure of the '@' before this is called.
        const std::string domain = from.substr(from.find('@') + 1);
        const std::string subject = (alert.test ? "" : "Gavelon: ") + AlertTitle(alert);
        // Drawn anew for each call, so a second try has another Message-ID, while its Date stays
        // the time the alert was raised.
        const std::string id =
            std::to_string(m_random()) + "." + std::to_string(alert.raisedAt) + "@" + domain;
        std::string text = "Date: " + MailDate(alert.raisedAt) + "\n";
        text += "From: " + from + "\n";
        text += "To: " + m_settings.to + "\n";
        text += "Subject: " + EncodedHeaderWord(subject) + "\n";
        text += "Message-ID: <" + id + ">\n";
        text += "MIME-Version: 1.0\n";
        text += "Content-Type: text/plain; charset=UTF-8\n";
        text += "Content-Transfer-Encoding: 8bit\n";
        // The second line break ends the headers; all after it is the body.
        text += "Auto-Submitted: auto-generated\n\n";
        text +=
            AlertTitle(alert) + "\n\n" + AlertMessage(alert) + "\n\n" + OneLine(alert.url) + "\n";
        return WithCrLf(text);
    }

    EmailSettings m_settings;
    std::mt19937_64 m_random{std::random_device{}()};
};

}  // namespace

std::unique_ptr<AlertChannel> MakeEmailChannel(EmailSettings settings) {
    return std::make_unique<EmailChannel>(std::move(settings));
}

}  // namespace gavelon
