// Each channel's real requests, to loopback stand-ins the tests start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "LoopbackServers.h"
#include "ScopedEnvironment.h"
#include "SmtpSink.h"
#include "base/Utf8.h"
#include "core/alerts/AlertChannel.h"
#include "core/alerts/AlertText.h"

namespace gavelon {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::HttpTestServer;
using testing_support::ScopedEnvironment;
using testing_support::SmtpSink;

// This is 2027-01-15 08:00:00 UTC. The dates expected below come from it: an alert with 240
// seconds left ends at 08:04:00Z, and the mail's Date header reads 08:00:00.
constexpr std::int64_t Now = 1'800'000'000;

// Keeps endUtc and secondsLeft in step, both counted from Now, so an expected end time can be
// worked out from the seconds passed in. A test that needs another cause changes the returned
// alert, as the webhook test does for Ended.
RemoteAlert LeadAlert(std::string name, std::int64_t secondsLeft, int lead) {
    return {.itemId = 7,
            .itemNumber = "123456789012",
            .name = std::move(name),
            .site = "ebay.de",
            .bid = 41.5,
            .currency = "EUR",
            .bids = 6,
            .endUtc = Now + secondsLeft,
            .secondsLeft = secondsLeft,
            .cause = AlertCause::Lead,
            .leadMinutes = lead,
            .url = "https://www.ebay.de/itm/123456789012",
            .raisedAt = Now};
}

// What a stand-in server was sent.
struct Received {
    // httplib compares these names without regard to case, so a lookup doesn't depend on how the
    // client spelled the header.
    httplib::Headers headers;
    std::string body;
};

// Answers POST /topic with one fixed status and keeps each request for the test to look at. The
// handler runs on the server's side while the test calls All(), hence the mutex. m_server is
// declared last, so it is built after the mutex and the vector its handler uses, and destroyed
// before them.
class PostReceiver {
public:
    explicit PostReceiver(int status = 200) {
        // The handler holds `this`, so a PostReceiver must stay where it was built. The route is
        // added before Start(), so no request can arrive without it.
        m_server.Routes().Post("/topic", [this, status](const httplib::Request& request,
                                                        httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            m_received.push_back({request.headers, request.body});
            response.status = status;
            // The body differs by status so that a test can recognise it in the channel's answer:
            // 507 leads to "HTTP 507 topic is full".
            response.set_content(status == 200 ? R"({"id":"x1"})" : "topic is full", "text/plain");
        });
        m_server.Start();
    }
    std::string Url() const { return ToUtf8(m_server.Url("/topic")); }
    // Returns a copy made under the lock; a later request doesn't show up in it, so call it after
    // Send has returned.
    std::vector<Received> All() const {
        const std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Received> m_received;
    HttpTestServer m_server;
};

class ChannelsTest : public testing::Test {
protected:
    // Runs before each test body, so the channels are made and used with the proxy settings
    // already gone from the environment.
    void SetUp() override { m_environment.RemoveProxySettings(); }
    ScopedEnvironment m_environment;
};

std::string Header(const Received& received, const std::string& name) {
    const auto found = received.headers.find(name);
    return found != received.headers.end() ? found->second : "<none>";
}

TEST_F(ChannelsTest, NtfyPostsTheTitleMessageLinkActionPriorityAndToken) {
    struct Case {
        std::int64_t secondsLeft;
        int lead;
        std::string priority;
    };
    // 300 seconds is the last value expected to get priority 5, and 301 the first to get 4. The
    // lead changes along with it: 5 minutes for the first two cases, 30 for the others.
    const Case cases[] = {{290, 5, "5"}, {300, 5, "5"}, {301, 30, "4"}, {1700, 30, "4"}};
    for (const Case& c : cases) {
        // A new receiver for each case keeps the count at one request and index 0 on this case's
        // request.
        PostReceiver ntfy;
        const auto channel = MakeNtfyChannel({ntfy.Url(), "tk_made_up_123"});
        const ChannelAnswer answer = channel->Send(LeadAlert("Brass lamp", c.secondsLeft, c.lead));
        // Stops the test here with the channel's own answer as the message, as the checks below
        // need a request to have arrived.
        ASSERT_TRUE(answer.sent) << answer.answer;
        EXPECT_THAT(answer.answer, HasSubstr("HTTP 200"));
        ASSERT_EQ(ntfy.All().size(), 1U);
        const Received got = ntfy.All()[0];
        EXPECT_EQ(Header(got, "Title"), "Brass lamp");
        EXPECT_EQ(Header(got, "Priority"), c.priority) << c.secondsLeft;
        EXPECT_EQ(Header(got, "Click"), "https://www.ebay.de/itm/123456789012");
        EXPECT_EQ(Header(got, "Actions"),
                  "view, Open auction, https://www.ebay.de/itm/123456789012");
        EXPECT_EQ(Header(got, "Tags"), "hourglass_flowing_sand");
        EXPECT_EQ(Header(got, "Authorization"), "Bearer tk_made_up_123");
        // The sentence names the lead, not the time that is left: with 1700 seconds to go, which
        // is 28m 20s, it still says 30 minutes. The exact time has its own "Time left" line.
        EXPECT_THAT(got.body, HasSubstr("Ends within " + std::to_string(c.lead) + " minutes"));
        EXPECT_THAT(got.body, HasSubstr("Current bid: 41.50 EUR (6 bids)"));
        EXPECT_THAT(got.body, HasSubstr("Time left: "));
    }
}

TEST_F(ChannelsTest, NtfyWithoutTokenSendsNoAuthorisation) {
    PostReceiver ntfy;
    ASSERT_TRUE(MakeNtfyChannel({ntfy.Url(), ""})->Send(LeadAlert("Lamp", 200, 5)).sent);
    // An empty token must leave the header out altogether. A bare "Bearer " would come back from
    // Header() as a value and fail here.
    EXPECT_EQ(Header(ntfy.All().at(0), "Authorization"), "<none>");
}

TEST_F(ChannelsTest, NamesFromAPageCannotAddHeadersAndNonAsciiIsEncoded) {
    PostReceiver ntfy;
    const auto channel = MakeNtfyChannel({ntfy.Url(), ""});
    // The name carries a line break, a header of its own and then the blank line that would end
    // the headers. Each run of CR and LF must become one space, so "\r\n\r\n" before "body" gives
    // a single space in the expected title.
    ASSERT_TRUE(channel->Send(LeadAlert("Lamp\r\nX-Injected: yes\r\n\r\nbody", 200, 5)).sent);
    ASSERT_TRUE(channel->Send(LeadAlert("Tischlampe für Büro", 200, 5)).sent);
    const auto all = ntfy.All();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0].headers.count("X-Injected"), 0U);
    EXPECT_EQ(Header(all[0], "Title"), "Lamp X-Injected: yes body");
    // A header value with characters outside ASCII goes out as an RFC 2047 encoded word: charset,
    // B for Base64, then the UTF-8 bytes of the name. The plain name in the request before it is
    // sent as it is.
    EXPECT_EQ(Header(all[1], "Title"), "=?UTF-8?B?VGlzY2hsYW1wZSBmw7xyIELDvHJv?=");
}

TEST_F(ChannelsTest, AServerThatRefusesIsNotSentAndItsAnswerIsKept) {
    PostReceiver ntfy(507);
    const ChannelAnswer answer = MakeNtfyChannel({ntfy.Url(), ""})->Send(LeadAlert("L", 200, 5));
    EXPECT_FALSE(answer.sent);
    // Compared whole: the status and the server's body are joined by one space, so the reason the
    // server gave reaches the reader.
    EXPECT_EQ(answer.answer, "HTTP 507 topic is full");
}

TEST_F(ChannelsTest, WebhookPostsTheAlertAsJson) {
    PostReceiver hook;
    const auto channel = MakeWebhookChannel({hook.Url()});
    // Quotes and angle brackets in the name check that JSON escaping is applied once and HTML
    // escaping not at all; after parsing, the name must equal this text again.
    RemoteAlert ended = LeadAlert("Brass \"lamp\" <b>", 0, 0);
    ended.cause = AlertCause::Ended;
    ended.result = "Sold";
    ASSERT_TRUE(channel->Send(LeadAlert("Brass lamp", 240, 5)).sent);
    ASSERT_TRUE(channel->Send(ended).sent);
    const auto all = hook.All();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(Header(all[0], "Content-Type"), "application/json");
    const auto lead = nlohmann::json::parse(all[0].body);
    // Comparing parsed objects ignores key order and spacing but fails on an extra or a missing
    // key, so this also proves that a lead alert carries no "result". The end is Now plus 240
    // seconds, 08:04:00Z.
    EXPECT_EQ(lead,
              nlohmann::json::parse(R"({"item":"123456789012","name":"Brass lamp","site":"ebay.de",
                  "bid":41.5,"currency":"EUR","bids":6,"end":"2027-01-15T08:04:00Z",
                  "secondsLeft":240,"reason":"lead","minutes":5,
                  "url":"https://www.ebay.de/itm/123456789012"})"));
    const auto end = nlohmann::json::parse(all[1].body);
    EXPECT_EQ(end["reason"], "ended");
    EXPECT_EQ(end["result"], "Sold");
    EXPECT_EQ(end["name"], "Brass \"lamp\" <b>");
    // An ended alert has no lead, so the key is left out and not sent as 0. A receiver can tell
    // the two kinds apart by "reason".
    EXPECT_FALSE(end.contains("minutes"));
}

// Covers http with and without a token, a scheme that isn't HTTP, and mail without STARTTLS or a
// login. The same http and smtp schemes are accepted in the other tests, where the host is the
// loopback, so it is the remote host that makes the plain ones fail.
TEST_F(ChannelsTest, PlainRemoteAddressesAreRefusedBeforeAnyConnection) {
    // 192.0.2.0/24 is reserved for documentation: nothing is ever there, and nothing is tried.
    const std::unique_ptr<AlertChannel> channels[] = {
        MakeNtfyChannel({"http://192.0.2.10/topic", "tk_made_up"}),
        MakeWebhookChannel({"http://192.0.2.10/hook"}),
        MakeWebhookChannel({"ftp://192.0.2.10/hook"}),
        MakeEmailChannel(
            {.server = "smtp://192.0.2.10:25", .from = "a@b.example", .to = "c@d.example"}),
    };
    for (const auto& channel : channels) {
        const ChannelAnswer answer = channel->Send(LeadAlert("Lamp", 200, 5));
        // Kind() names the channel in the failure message, since the loop gives no other hint
        // which entry failed.
        EXPECT_FALSE(answer.sent) << channel->Kind();
        EXPECT_THAT(answer.answer, HasSubstr("refused")) << channel->Kind();
    }
}

// AUTH PLAIN's Base64 of "\0bidder\0pw-made-up".
constexpr const char* BidderLogin = "AUTH PLAIN AGJpZGRlcgBwdy1tYWRlLXVw";

TEST_F(ChannelsTest, EmailSendsAPlainTextMailWithEncodedSubjectDateAndMessageId) {
    SmtpSink sink;
    // startTls is left off, so this also shows that a login over plain SMTP is allowed to a
    // loopback server.
    const auto channel = MakeEmailChannel({.server = sink.Url(),
                                           .user = "bidder",
                                           .password = "pw-made-up",
                                           .from = "gavelon@home.example",
                                           .to = "me@phone.example"});
    const ChannelAnswer answer =
        channel->Send(LeadAlert("Tischlampe für Büro\r\nBcc: victim@x.example", 200, 5));
    ASSERT_TRUE(answer.sent) << answer.answer;
    // The answer is the code of the server's final reply without its text; a refusal, tested
    // further down, is matched by substring as more may follow the code.
    EXPECT_EQ(answer.answer, "SMTP 250");
    const auto mails = sink.Delivered();
    ASSERT_EQ(mails.size(), 1U);
    // The sink joins a login sent in two steps into one line, so this match holds whether or not
    // the client sends the credentials along with AUTH PLAIN.
    EXPECT_THAT(mails[0].commands, testing::Contains(BidderLogin));
    // Matched by substring because SMTP lets a client add parameters after the sender's address.
    // The recipient's line below is compared whole, so nothing may follow it.
    EXPECT_THAT(mails[0].commands,
                testing::Contains(HasSubstr("MAIL FROM:<gavelon@home.example>")));
    EXPECT_THAT(mails[0].commands, testing::Contains("RCPT TO:<me@phone.example>"));
    const std::string& message = mails[0].message;
    // The leading CRLF ties the match to the start of a line, so the same text inside another
    // header or the body wouldn't count.
    EXPECT_THAT(message, HasSubstr("\r\nSubject: =?UTF-8?B?"));
    // The date is that of Now, carried by the alert, not the time at which the test runs.
    EXPECT_THAT(message, HasSubstr("Date: Fri, 15 Jan 2027 08:00:00 +0000\r\n"));
    // Digits, a dot, the value of Now, and after the @ the domain of the `from` address, here
    // home.example.
    EXPECT_THAT(message,
                testing::ContainsRegex("Message-ID: <[0-9]+\\.1800000000@home\\.example>"));
    EXPECT_THAT(message, HasSubstr("Content-Type: text/plain; charset=UTF-8\r\n"));
    EXPECT_THAT(message, HasSubstr("\r\nhttps://www.ebay.de/itm/123456789012\r\n"));
    EXPECT_THAT(message, HasSubstr("Current bid: 41.50 EUR (6 bids)\r\n"));
    // The name's line break is a space: no Bcc header, no line of its own.
    EXPECT_THAT(message, Not(HasSubstr("\r\nBcc:")));
    // The name appears in the body in plain UTF-8, unlike in the Subject, and its line break has
    // become a space there too.
    EXPECT_THAT(message, HasSubstr("Tischlampe für Büro Bcc: victim@x.example\r\n"));
}

TEST_F(ChannelsTest, EmailThatTheServerRefusesReportsItsAnswer) {
    // The sink still accepts the sender and the recipient and says 554 at DATA, so the channel
    // must report the code of that late reply and not an earlier 250.
    SmtpSink sink(/*refuseData=*/true);
    const ChannelAnswer answer =
        MakeEmailChannel({.server = sink.Url(), .from = "a@home.example", .to = "b@x.example"})
            ->Send(LeadAlert("Lamp", 200, 5));
    EXPECT_FALSE(answer.sent);
    EXPECT_THAT(answer.answer, HasSubstr("SMTP 554"));
}

// With STARTTLS asked for, a server that cannot give it never sees the password or the mail.
TEST_F(ChannelsTest, EmailWithStartTlsStopsWhereTheServerOffersNoTls) {
    SmtpSink sink;
    const ChannelAnswer answer = MakeEmailChannel({.server = sink.Url(),
                                                   .startTls = true,
                                                   .user = "bidder",
                                                   .password = "pw-made-up",
                                                   .from = "a@home.example",
                                                   .to = "b@x.example"})
                                     ->Send(LeadAlert("Lamp", 200, 5));
    EXPECT_FALSE(answer.sent);
    EXPECT_TRUE(sink.Delivered().empty());
    // One session proves that the channel did connect and then gave up, without a second try in
    // plain text. It also guards the index on the next line.
    ASSERT_EQ(sink.Sessions().size(), 1U);
    EXPECT_THAT(sink.Sessions()[0].commands, testing::Not(testing::Contains(HasSubstr("AUTH"))));
}

TEST_F(ChannelsTest, EmailRefusesAddressesThatWouldAddRecipients) {
    SmtpSink sink;
    // Unlike a name, whose line breaks turn into spaces, an address with a line break fails the
    // whole mail. No session at all means that the check comes before the connection.
    const ChannelAnswer answer = MakeEmailChannel({.server = sink.Url(),
                                                   .from = "a@home.example",
                                                   .to = "b@x.example>\r\nRCPT TO:<c@y.example"})
                                     ->Send(LeadAlert("Lamp", 200, 5));
    EXPECT_FALSE(answer.sent);
    EXPECT_TRUE(sink.Sessions().empty());
}

// A stand-in for apprise: writes each argument it got on a line of its own, then exits with
// `status`, echoing its last argument as apprise does on failure.
std::filesystem::path FakeApprise(const std::filesystem::path& folder, int status) {
    // The script must be called "apprise", the name the channel looks for on PATH when no program
    // is given. A "--" line after each argument marks where it ends, as the body itself holds line
    // breaks. The arguments come as -t, title, -b, body, URL, so $5 is the URL.
    const std::filesystem::path script = folder / "apprise";
    std::ofstream(script) << "#!/bin/sh\n"
                             "for a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > \""
                          << (folder / "arguments").string() << "\"\n"
                          << "echo \"could not reach $5\"\n"
                          << "exit " << status << "\n";
    // The stream above is a temporary, so the script is written out and closed by now. Without the
    // execute permission it couldn't be started.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// A file that can't be opened reads as an empty string, so a script that never ran shows up as a
// mismatch in the comparison.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Gives each test a folder of its own at the front of PATH. A test that wants a working program
// puts one there with FakeApprise; the channel then finds it by name.
class AppriseTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time apart. Tests within one
        // process share the name, so TearDown has to empty it between them.
        m_folder = std::filesystem::temp_directory_path() /
                   ("gavelon-apprise-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
        // The folder comes first so that the script wins over an apprise installed on the machine;
        // the rest of PATH is kept behind it.
        m_environment.Set("PATH", m_folder.string() + ":" + std::getenv("PATH"));
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::filesystem::path m_folder;
    ScopedEnvironment m_environment;
};

TEST_F(AppriseTest, TheUrlTitleAndBodyAreEachOneArgumentAndNoShellSeesThem) {
    FakeApprise(m_folder, 0);
    // Both touch commands name files in the test's folder. Were the URL put through a shell, "ran"
    // or "ran2" would appear there, which the last two checks look for.
    const std::string url = "json://127.0.0.1:1/x?a=1&b=$(touch " + (m_folder / "ran").string() +
                            ");touch " + (m_folder / "ran2").string();
    const auto channel = MakeAppriseChannel({.url = url});
    const ChannelAnswer answer = channel->Send(LeadAlert("Lamp `id` $HOME; rm -rf /", 200, 5));
    ASSERT_TRUE(answer.sent) << answer.answer;
    const std::string arguments = ReadAll(m_folder / "arguments");
    // The whole file is compared, so the order and number of arguments are fixed as well. 200
    // seconds are written as 3m 20s, and the name is in the title but not repeated in the body.
    EXPECT_EQ(arguments,
              "-t\n--\nLamp `id` $HOME; rm -rf /\n--\n-b\n--\nEnds within 5 minutes\n"
              "Current bid: 41.50 EUR (6 bids)\nTime left: 3m 20s\n"
              "https://www.ebay.de/itm/123456789012\n--\n" +
                  url + "\n--\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "ran"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "ran2"));
}

TEST_F(AppriseTest, AFailureIsReportedWithoutTheUrl) {
    FakeApprise(m_folder, 1);
    // The URL holds the login for the service. The script prints it back in its error line, so the
    // channel has to put "[url]" in its place before the text is shown or kept.
    const std::string url = "pover://user_made_up@token_made_up";
    const ChannelAnswer answer = MakeAppriseChannel({.url = url})->Send(LeadAlert("L", 200, 5));
    EXPECT_FALSE(answer.sent);
    EXPECT_THAT(answer.answer, HasSubstr("exit 1"));
    EXPECT_THAT(answer.answer, HasSubstr("could not reach [url]"));
    EXPECT_THAT(answer.answer, Not(HasSubstr("token_made_up")));
}

TEST_F(AppriseTest, AMissingProgramIsReported) {
    // FakeApprise isn't called here; the name given as the program exists nowhere on PATH, and the
    // answer must say so in words and not as an exit code.
    const ChannelAnswer answer =
        MakeAppriseChannel({.url = "json://127.0.0.1:1/", .program = "gavelon-no-such-apprise"})
            ->Send(LeadAlert("L", 200, 5));
    EXPECT_FALSE(answer.sent);
    EXPECT_THAT(answer.answer, HasSubstr("not installed"));
}

}  // namespace
}  // namespace gavelon
