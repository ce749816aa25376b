/*
 * Follows remote alert channels from storage to the screen. The settings tests save and load a
 * list through QSettings and a keyring in memory, and read the file's raw text to see that no
 * secret got into it. The Preferences tests click through the real section and dialog, with a
 * responder filling in the modal window. The last test sends a real request to an HTTP server on
 * this computer and waits in the event loop for the answer.
 */
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "FakeKeyring.h"
#include "LoopbackServers.h"
#include "ModalResponder.h"
#include "ui/alerts/RemoteChannelDialog.h"
#include "ui/alerts/RemoteChannelSetup.h"
#include "ui/alerts/RemoteChannelsSection.h"
#include "ui/preferences/PreferencesDialog.h"

namespace gavelon {
namespace {

using testing::FakeKeyring;

// Made-up secrets, each distinct enough to be found in a file's text.
const QString NtfyToken = QStringLiteral("tk_madeup_ntfy_7f3a");
const QString MailPassword = QStringLiteral("madeup-mail-pass-91c2");
const QString AppriseUrl = QStringLiteral("tgram://madeup-bot-token-55e1/4711");

// Builds the same list afresh on each call, so a loaded list can be compared with a new one. Three
// of the five channels carry a secret (ntfy, the first mail channel and Apprise), which is where
// the counts of keyring entries below come from.
std::vector<RemoteChannelSetup> EveryKind() {
    // The leads are out of order, so comparing after a load also shows that their order is kept.
    // Quiet hours are minutes after midnight: 22 * 60 + 30 = 1350 to 6 * 60 = 360, a span that
    // runs over midnight.
    RemoteChannelSetup ntfy{.id = QStringLiteral("c1"),
                            .kind = ChannelKind::Ntfy,
                            .address = QStringLiteral("https://ntfy.sh/gavelon-test"),
                            .secret = NtfyToken,
                            .leads = {5, 30, 1},
                            .rules = ReserveMetRule | EndedRule,
                            .quiet = QuietHours{22 * 60 + 30, 6 * 60}};
    RemoteChannelSetup mail{.id = QStringLiteral("c2"),
                            .kind = ChannelKind::Email,
                            .address = QStringLiteral("smtp.example.org"),
                            .port = 465,
                            .security = MailSecurity::Smtps,
                            .user = QStringLiteral("bidder"),
                            .from = QStringLiteral("gavelon@example.org"),
                            .to = QStringLiteral("me@example.org"),
                            .secret = MailPassword,
                            .leads = {10},
                            .rules = AboveMyMaxRule,
                            .paused = true};
    // The computer's own mail server, without TLS.
    RemoteChannelSetup localMail{.id = QStringLiteral("c5"),
                                 .kind = ChannelKind::Email,
                                 .address = QStringLiteral("localhost"),
                                 .port = 25,
                                 .security = MailSecurity::Plain,
                                 .to = QStringLiteral("me@localhost")};
    // Neither a secret nor a lead: both must come back empty, not filled in with defaults.
    RemoteChannelSetup hook{.id = QStringLiteral("c3"),
                            .kind = ChannelKind::Webhook,
                            .address = QStringLiteral("https://example.org/hook"),
                            .leads = {}};  // the rules' alerts only
    // The whole Apprise address counts as the secret, because it holds a token, so `address` stays
    // empty.
    RemoteChannelSetup apprise{.id = QStringLiteral("c4"),
                               .kind = ChannelKind::Apprise,
                               .secret = AppriseUrl,
                               .leads = {60, 1440}};
    return {ntfy, mail, localMail, hook, apprise};
}

// Members are built in the order they are declared: the folder has to come before the path made
// from it. The keyring's State lives in the fixture, so it outlasts the keyrings that a test
// creates.
class AlertChannelSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath(QStringLiteral("Gavelon.conf"));
    FakeKeyring::State m_keyring;

    // Reads what is on disk, so a QSettings with changes pending must be destroyed or synced
    // first.
    QString FileText() {
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }
};

TEST_F(AlertChannelSettingsTest, EveryKindComesBackWithItsSecretsOnlyInTheKeyring) {
    {
        // The block ends the life of the QSettings, whose destructor writes the pending changes to
        // the file.
        QSettings settings(m_path, QSettings::IniFormat);
        FakeKeyring keyring(m_keyring);
        EXPECT_TRUE(SaveRemoteChannels(settings, keyring, EveryKind()));
    }
    const QString text = FileText();
    EXPECT_TRUE(text.contains(QStringLiteral("ntfy.sh/gavelon-test"))) << text.toStdString();
    // The bare scheme "tgram" is looked for as well, since it would still turn up if the address
    // were stored only in part or with some characters escaped.
    for (const QString& secret : {NtfyToken, MailPassword, AppriseUrl, QStringLiteral("tgram")}) {
        EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
    }
    EXPECT_EQ(m_keyring.entries.size(), 3u);

    QSettings settings(m_path, QSettings::IniFormat);
    FakeKeyring keyring(m_keyring);
    // Both objects are new, so the list can come only from the file and the keyring's entries.
    EXPECT_EQ(LoadRemoteChannels(settings, keyring), EveryKind());
}

TEST_F(AlertChannelSettingsTest, ARemovedChannelTakesItsSecretFromTheKeyring) {
    QSettings settings(m_path, QSettings::IniFormat);
    FakeKeyring keyring(m_keyring);
    SaveRemoteChannels(settings, keyring, EveryKind());
    std::vector<RemoteChannelSetup> kept = EveryKind();
    kept.erase(kept.begin());  // the ntfy channel, with its token
    // Saving the shorter list is all that tells the store of the removal; it must find the dropped
    // channel's secret by itself and erase it.
    SaveRemoteChannels(settings, keyring, kept);
    EXPECT_EQ(LoadRemoteChannels(settings, keyring), kept);
    // The search goes by value, so it finds the token under whatever key it might have been left.
    // Of the three secrets, two remain.
    for (const auto& [key, value] : m_keyring.entries) {
        EXPECT_NE(value, NtfyToken.toStdString()) << key.toStdString();
    }
    EXPECT_EQ(m_keyring.entries.size(), 2u);
}

TEST_F(AlertChannelSettingsTest, WithoutAKeyringTheSecretsAreNotWrittenAnywhere) {
    m_keyring.available = false;
    QSettings settings(m_path, QSettings::IniFormat);
    FakeKeyring keyring(m_keyring);
    // The false result reports the secrets that could not be kept. The channels themselves are
    // still saved, as the load below shows.
    EXPECT_FALSE(SaveRemoteChannels(settings, keyring, EveryKind()));
    // `settings` is still alive here, so its changes are pushed to disk before the file is read.
    settings.sync();
    EXPECT_FALSE(FileText().contains(MailPassword));
    const std::vector<RemoteChannelSetup> loaded = LoadRemoteChannels(settings, keyring);
    // An assertion, not an expectation, because the next line indexes the list. Element 1 is the
    // mail channel, which went in with a password and comes back without one.
    ASSERT_EQ(loaded.size(), EveryKind().size());
    EXPECT_TRUE(loaded[1].secret.isEmpty());
}

// The Preferences page: Add opens the channel's dialog; what is entered there is listed and
// given back; Remove takes it away.
TEST(AlertChannelsPreferencesTest, AddEditAndRemoveAChannel) {
    PreferencesDialog dialog(Preferences{15, 5});
    dialog.ShowRemoteChannels({}, {}, [] { return std::int64_t{1'700'000'000}; });
    RemoteChannelsSection& section = *dialog.RemoteChannels();
    dialog.show();
    // Must be set up before the click: the click opens a modal dialog and does not return until
    // that dialog closes, so nothing after it could fill in the fields.
    testing::RespondToNextModal([](QWidget& modal) {
        auto& channel = dynamic_cast<RemoteChannelDialog&>(modal);
        // The kind is picked by its data rather than its position, so the order of the box's
        // entries does not matter.
        channel.KindBox().setCurrentIndex(channel.KindBox().findData(int(ChannelKind::Email)));
        EXPECT_TRUE(channel.PortBox().isVisibleTo(&channel));
        channel.AddressField().setText(QStringLiteral("smtp.example.org"));
        channel.PortBox().setValue(2525);
        channel.UserField().setText(QStringLiteral("bidder"));
        channel.SecretField().setText(MailPassword);
        channel.ToField().setText(QStringLiteral("me@example.org"));
        channel.LeadsField().setText(QStringLiteral("5, 30, 1"));
        // Only this rule is unticked, and the channel ends up with the other two, so a new channel
        // starts with all three ticked.
        channel.RuleBox(ReserveMetRule).setChecked(false);
        channel.QuietBox().setChecked(true);
        channel.QuietFromField().setTime(QTime(23, 15));
        channel.QuietToField().setTime(QTime(6, 45));
        channel.accept();
    });
    section.AddButton().click();
    ASSERT_EQ(section.Channels().size(), 1u);
    const RemoteChannelSetup added = section.Channels().front();
    EXPECT_FALSE(added.id.isEmpty());
    EXPECT_EQ(added.kind, ChannelKind::Email);
    EXPECT_EQ(added.port, 2525);
    EXPECT_EQ(added.secret, MailPassword);
    EXPECT_EQ(added.leads, (std::vector<int>{5, 30, 1}));
    EXPECT_EQ(added.rules, AboveMyMaxRule | EndedRule);
    // An assertion, since the lines below dereference the optional. They expect 23:15 as minute
    // 1395 and 6:45 as minute 405.
    ASSERT_TRUE(added.quiet);
    EXPECT_EQ(added.quiet->startMinute, 23 * 60 + 15);
    EXPECT_EQ(added.quiet->endMinute, 6 * 60 + 45);
    EXPECT_TRUE(section.List().item(0)->text().contains(QStringLiteral("me@example.org")));

    // Edit works on the selected row, so the row is chosen before the button is clicked.
    section.List().setCurrentRow(0);
    testing::RespondToNextModal([](QWidget& modal) {
        auto& channel = dynamic_cast<RemoteChannelDialog&>(modal);
        // The kind is fixed once a channel exists, and the stored password is filled in again, so
        // accepting the dialog does not lose it.
        EXPECT_FALSE(channel.KindBox().isEnabled());
        EXPECT_EQ(channel.SecretField().text(), MailPassword);
        channel.PausedBox().setChecked(true);
        channel.accept();
    });
    section.EditButton().click();
    ASSERT_EQ(section.Channels().size(), 1u);
    EXPECT_TRUE(section.Channels().front().paused);
    EXPECT_EQ(section.Channels().front().id, added.id);

    section.List().setCurrentRow(0);
    section.RemoveButton().click();
    EXPECT_TRUE(section.Channels().empty());
}

// The setup and the status carry the same id, c3; the row's text must then include the last answer
// as the server gave it.
TEST(AlertChannelsPreferencesTest, AFailingChannelShowsTheServersAnswer) {
    RemoteChannelSetup hook{.id = QStringLiteral("c3"),
                            .kind = ChannelKind::Webhook,
                            .address = QStringLiteral("https://example.org/hook")};
    RemoteChannelsSection section({hook},
                                  {ChannelStatus{.id = "c3",
                                                 .kind = "webhook",
                                                 .failing = true,
                                                 .failedTries = 3,
                                                 .lastAnswer = "HTTP 503: busy"}},
                                  [] { return std::int64_t{0}; });
    EXPECT_TRUE(section.List().item(0)->text().contains(QStringLiteral("HTTP 503: busy")));
}

struct TestAlertCase {
    const char* name;
    int status;
    bool sent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failing case would be printed as raw bytes.
void PrintTo(const TestAlertCase& test, std::ostream* out) {
    *out << test.name;
}

class TestAlertButtonTest : public ::testing::TestWithParam<TestAlertCase> {};

// The button sends through the fields as they stand, to a webhook on this computer, and shows
// the answer without the window waiting for it.
TEST_P(TestAlertButtonTest, ShowsTheReceiversAnswer) {
    // The handler runs on a thread of the server, so `bodies` is touched only under the mutex.
    // Both are declared before the server and are therefore destroyed after it.
    std::mutex mutex;
    std::vector<std::string> bodies;
    testing_support::HttpTestServer server;
    server.Routes().Post("/webhook",
                         [&](const httplib::Request& request, httplib::Response& response) {
                             {
                                 const std::lock_guard lock(mutex);
                                 bodies.push_back(request.body);
                             }
                             response.status = GetParam().status;
                             response.set_content("receiver says hello", "text/plain");
                         });
    server.Start();

    // The setup has no address; it is typed into the field afterwards, so a request that arrives
    // proves the button reads the fields and not the stored channel.
    RemoteChannelSetup hook{.id = QStringLiteral("c3"), .kind = ChannelKind::Webhook};
    RemoteChannelDialog dialog(hook, true, [] { return std::int64_t{1'700'000'000}; });
    dialog.AddressField().setText(QString::fromStdWString(server.Url("/webhook")));
    dialog.show();
    dialog.TestButton().click();
    // A disabled button right after the click shows that the click came back while the answer was
    // still outstanding.
    EXPECT_FALSE(dialog.TestButton().isEnabled());
    // Waiting here runs the event loop, through which the answer reaches the dialog; the button
    // coming back marks the end of the attempt.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.TestButton().isEnabled(), 20000);
    const QString answer = dialog.TestAnswer().text();
    EXPECT_EQ(answer.startsWith(QStringLiteral("Sent")), GetParam().sent) << answer.toStdString();
    EXPECT_TRUE(answer.contains(QString::number(GetParam().status))) << answer.toStdString();
    const std::lock_guard lock(mutex);
    // Exactly one request in both cases: a refused test message is not tried again.
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_FALSE(bodies.front().empty());
}

// The last argument names each case after its `name`, which may therefore hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, TestAlertButtonTest,
                         ::testing::Values(TestAlertCase{"taken", 200, true},
                                           TestAlertCase{"refused", 500, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gavelon
