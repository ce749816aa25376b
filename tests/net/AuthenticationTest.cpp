/*
 * Checks how GetPage asks for a password when a server answers 401: a ScriptedPrompt supplies the
 * answers and records the URL of each question. The parameterized test runs one server through
 * right, wrong, cancelled and missing answers; the redirect test uses two servers to see which one
 * the prompt names and which one gets the password. The prompt stays set after GetPage returns, so
 * each test clears it at its end.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "DownloadTest.h"
#include "LoopbackServers.h"
#include "net/HttpAgent.h"

namespace gavelon {
namespace {

using namespace testing_support;

// Gives the scripted answers in turn; an empty answer is a cancel.
class ScriptedPrompt : public AuthenticationPrompt {
public:
    explicit ScriptedPrompt(std::vector<std::optional<Credentials>> answers)
        : m_answers(std::move(answers)) {}

    std::optional<Credentials> Ask(const std::wstring& url) override {
        const std::lock_guard lock(m_mutex);
        // The URL is recorded first, so the size is the number of this question and size - 1 the
        // index of its answer. With {Wrong, Right} the second call returns m_answers[1]; a third
        // finds size 3 above 2 and cancels, so an unexpected extra question does not read past the
        // end.
        m_askedFor.push_back(url);
        if (m_askedFor.size() > m_answers.size()) {
            return std::nullopt;
        }
        return m_answers[m_askedFor.size() - 1];
    }

    std::vector<std::wstring> AskedFor() const {
        const std::lock_guard lock(m_mutex);
        return m_askedFor;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::optional<Credentials>> m_answers;
    std::vector<std::wstring> m_askedFor;
};

const Credentials Right{"buyer", "secret"};
const Credentials Wrong{"buyer", "guess"};

struct AuthenticationCase {
    const char* name;
    bool promptGiven;
    std::vector<std::optional<Credentials>> answers;
    int expectedStatus;
    std::wstring expectedPage;
    int expectedHttpStatus;
    std::size_t expectedQuestions;
};

class AuthenticationTest : public DownloadTest,
                           public testing::WithParamInterface<AuthenticationCase> {
protected:
    ~AuthenticationTest() override { SetAuthenticationPrompt(nullptr); }
};

TEST_P(AuthenticationTest, AsksThePromptWhileTheServerAnswers401) {
    const AuthenticationCase& scripted = GetParam();
    HttpTestServer server;
    server.Routes().Get(
        "/members", [](const httplib::Request& request, httplib::Response& response) {
            // "buyer:secret" in base64
            if (request.get_header_value("Authorization") == "Basic YnV5ZXI6c2VjcmV0") {
                response.set_content("members only", "application/octet-stream");
            } else {
                response.status = 401;
                response.set_header("WWW-Authenticate", "Basic realm=\"watch list\"");
                response.set_content("denied", "application/octet-stream");
            }
        });
    server.Start();
    // Made even when no prompt is given, so that the NoPrompt case can check that it was asked
    // nothing.
    const auto prompt = std::make_shared<ScriptedPrompt>(scripted.answers);
    SetAuthenticationPrompt(scripted.promptGiven ? prompt : nullptr);

    const std::wstring url = server.Url("/members");
    std::wstring page;
    int httpStatus = 0;
    EXPECT_EQ(GetPage(url, page, &httpStatus), scripted.expectedStatus);
    EXPECT_EQ(page, scripted.expectedPage);
    EXPECT_EQ(httpStatus, scripted.expectedHttpStatus);
    // Each question must name the requested URL: RetriedUntilRight expects three copies of it,
    // NoPrompt an empty list.
    EXPECT_EQ(prompt->AskedFor(), std::vector<std::wstring>(scripted.expectedQuestions, url));
}

// A cancel or a missing prompt gives status 3 with HTTP status 401, and the page stays empty
// although the server sent "denied" as its body.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthenticationTest,
    testing::Values(
        AuthenticationCase{"RightAtOnce", true, {Right}, 0, L"members only", 200, 1},
        AuthenticationCase{
            "RetriedUntilRight", true, {Wrong, Wrong, Right}, 0, L"members only", 200, 3},
        AuthenticationCase{"CancelledAtOnce", true, {std::nullopt}, 3, L"", 401, 1},
        AuthenticationCase{
            "CancelledAfterAWrongAnswer", true, {Wrong, std::nullopt}, 3, L"", 401, 2},
        AuthenticationCase{"NoPrompt", false, {}, 3, L"", 401, 0}),
    [](const testing::TestParamInfo<AuthenticationCase>& info) {
        return std::string(info.param.name);
    });

// The page moved to another server, which asks for a password: the prompt names that server,
// and only it receives the password.
TEST_F(DownloadTest, AfterARedirectThePromptNamesTheServerThatAsked) {
    HttpTestServer target;
    target.Routes().Get(
        "/members", [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_header_value("Authorization") == "Basic YnV5ZXI6c2VjcmV0") {
                response.set_content("members only", "application/octet-stream");
            } else {
                response.status = 401;
                response.set_header("WWW-Authenticate", "Basic realm=\"watch list\"");
            }
        });
    target.Start();
    const std::wstring members = target.Url("/members");
    // The log and its mutex are declared before origin, so they outlive the server whose handler
    // uses them.
    std::vector<std::string> originAuthorizations;
    std::mutex originMutex;
    HttpTestServer origin;
    origin.Routes().Get(
        "/start", [&](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(originMutex);
            originAuthorizations.push_back(request.get_header_value("Authorization"));
            response.set_redirect(std::string(members.begin(), members.end()), 302);
        });
    origin.Start();
    const auto prompt =
        std::make_shared<ScriptedPrompt>(std::vector<std::optional<Credentials>>{Wrong, Right});
    SetAuthenticationPrompt(prompt);

    std::wstring page;
    int httpStatus = 0;
    const int status = GetPage(origin.Url("/start"), page, &httpStatus);
    // This test runs on DownloadTest, which does not clear the prompt as AuthenticationTest does,
    // so it is cleared here.
    SetAuthenticationPrompt(nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(page, L"members only");
    EXPECT_EQ(httpStatus, 200);
    EXPECT_EQ(prompt->AskedFor(), (std::vector<std::wstring>{members, members}));
    const std::lock_guard lock(originMutex);
    // A single entry means the origin was visited once: the retries with a password went straight
    // to the target.
    EXPECT_EQ(originAuthorizations, std::vector<std::string>{""});
}

}  // namespace
}  // namespace gavelon
