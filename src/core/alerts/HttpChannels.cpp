// The channels that post to a web server: ntfy and a webhook.
#include <nlohmann/json.hpp>

#include "core/alerts/AlertChannel.h"
#include "core/alerts/AlertText.h"
#include "net/HttpRequest.h"
#include "net/HttpUrl.h"
#include "net/PageStatus.h"

namespace gavelon {
namespace {

// The last five minutes are urgent.
constexpr std::int64_t UrgentSeconds = 5 * 60;
// Enough of a server's answer to tell what it wanted.
constexpr std::size_t AnswerLength = 200;

// Nothing is sent in this case. The worker counts it as a failed try like any other and may try
// again.
ChannelAnswer Refused() {
    return {false, "refused: a remote address must be https (plain http only to this computer)"};
}

// An exchange that did not complete gives its failure text. One that did counts as sent only with
// a status from 200 to 299, so a 404 is a failed try with the server's words.
ChannelAnswer AnswerOf(const HttpAnswer& answer) {
    if (answer.status != PageStatus::Complete) {
        return {false, "no answer: " + answer.failure};
    }
    const bool sent = answer.httpStatus >= 200 && answer.httpStatus < 300;
    // Cut before it goes through OneLine, so a long page costs little. Empty text leaves the
    // status alone, as in "HTTP 204".
    std::string said = OneLine(answer.body.substr(0, AnswerLength));
    return {sent, "HTTP " + std::to_string(answer.httpStatus) + (said.empty() ? "" : " " + said)};
}

// Lead leaves the switch, and a test alert, which MakeTestAlert raises as a lead, gets its own tag
// after it.
std::string NtfyTag(const RemoteAlert& alert) {
    switch (alert.cause) {
        case AlertCause::AboveMyMax:
            return "money_with_wings";
        case AlertCause::ReserveMet:
            return "white_check_mark";
        case AlertCause::Ended:
            return "checkered_flag";
        case AlertCause::Lead:
            break;
    }
    return alert.test ? "test_tube" : "hourglass_flowing_sand";
}

// Puts the title, priority and tags in headers and the message in the body, as ntfy reads them.
class NtfyChannel final : public AlertChannel {
public:
    explicit NtfyChannel(NtfySettings settings) : m_settings(std::move(settings)) {}
    std::string Kind() const override { return "ntfy"; }

    ChannelAnswer Send(const RemoteAlert& alert) override {
        if (!CarriesSecretsSafely(m_settings.topicUrl)) {
            return Refused();
        }
        // It goes into header lines, where a line break would start another header.
        const std::string url = OneLine(alert.url);
        HttpRequest request{.method = "POST", .url = m_settings.topicUrl};
        // 300 seconds left give "5" and 301 give "4". 0 also gives "4": an alert after the end is
        // no longer urgent.
        request.headers = {
            "Title: " + EncodedHeaderWord(AlertTitle(alert)),
            "Priority: " + std::string(alert.secondsLeft > 0 && alert.secondsLeft <= UrgentSeconds
                                           ? "5"
                                           : "4"),
            "Tags: " + NtfyTag(alert),
            "Content-Type: text/plain; charset=utf-8",
        };
        // An address with a comma or a semicolon would split the action.
        if (CarriesSecretsSafely(url) && url.find_first_of(",;") == std::string::npos) {
            // An address that fails the test costs the alert only its link.
            request.headers.push_back("Click: " + url);
            request.headers.push_back("Actions: view, Open auction, " + url);
        }
        // Without a token the request carries no Authorization header.
        if (!m_settings.token.empty()) {
            request.headers.push_back("Authorization: Bearer " + OneLine(m_settings.token));
        }
        request.body = AlertMessage(alert);
        return AnswerOf(SendRequest(request));
    }

private:
    NtfySettings m_settings;
};

// Posts the alert as a JSON object. Values need no OneLine here, since JSON escapes line breaks.
class WebhookChannel final : public AlertChannel {
public:
    explicit WebhookChannel(WebhookSettings settings) : m_settings(std::move(settings)) {}
    std::string Kind() const override { return "webhook"; }

    ChannelAnswer Send(const RemoteAlert& alert) override {
        if (!CarriesSecretsSafely(m_settings.url)) {
            return Refused();
        }
        // "name" carries AlertTitle's text, not alert.name.
        nlohmann::json body = {
            {"item", alert.itemNumber},
            {"name", AlertTitle(alert)},
            {"site", alert.site},
            {"bid", alert.bid},
            {"currency", alert.currency},
            {"bids", alert.bids},
            {"end", IsoUtc(alert.endUtc)},
            {"secondsLeft", alert.secondsLeft},
            {"reason", ReasonWord(alert.cause)},
            {"url", alert.url},
        };
        // "minutes", "result" and "test" are there only when they apply, so a receiver must not
        // count on them.
        if (alert.cause == AlertCause::Lead) {
            body["minutes"] = alert.leadMinutes;
        }
        if (!alert.result.empty()) {
            body["result"] = alert.result;
        }
        if (alert.test) {
            body["test"] = true;
        }
        // In dump, -1 writes the object on one line, and false leaves letters outside ASCII as
        // UTF-8.
        HttpRequest request{
            .method = "POST",
            .url = m_settings.url,
            .headers = {"Content-Type: application/json"},
            // Invalid UTF-8 from a page is replaced, never thrown on.
            .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
        return AnswerOf(SendRequest(request));
    }

private:
    WebhookSettings m_settings;
};

}  // namespace

std::unique_ptr<AlertChannel> MakeNtfyChannel(NtfySettings settings) {
    return std::make_unique<NtfyChannel>(std::move(settings));
}

std::unique_ptr<AlertChannel> MakeWebhookChannel(WebhookSettings settings) {
    return std::make_unique<WebhookChannel>(std::move(settings));
}

}  // namespace gavelon
