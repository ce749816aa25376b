/*
 * Sends an alert by running the apprise program and judging it by its exit code. Send starts the
 * child with its output tied to a pipe, reads that pipe until it ends or the deadline passes, and
 * then collects the exit status. The order matters: the parent's writing end must be closed before
 * reading, and the child is waited for after its output is drained. What the program printed
 * becomes the answer, with the URL masked.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/alerts/AlertChannel.h"
#include "core/alerts/AlertText.h"

extern char** environ;

namespace gavelon {
namespace {

// As long as a transfer may take in all.
constexpr auto AppriseDeadline = std::chrono::seconds(120);
constexpr std::size_t AnswerLength = 200;

// Every occurrence of `secret` in `text` as "[url]": apprise may echo the address it was given.
std::string Hidden(std::string text, const std::string& secret) {
    // An empty secret would be found at every position, and the loop below would never end.
    if (secret.empty()) {
        return text;
    }
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
        text.replace(at, secret.size(), "[url]");
    }
    return text;
}

class AppriseChannel final : public AlertChannel {
public:
    explicit AppriseChannel(AppriseSettings settings) : m_settings(std::move(settings)) {}
    std::string Kind() const override { return "apprise"; }

    // The program runs straight from posix_spawnp with each text one argument: no shell sees
    // the URL, the title or the body.
    ChannelAnswer Send(const RemoteAlert& alert) override {
        const std::string title = AlertTitle(alert);
        const std::string body = AlertMessage(alert) + "\n" + OneLine(alert.url);
        std::string program = m_settings.program;
        std::string titleFlag = "-t";
        std::string bodyFlag = "-b";
        std::string url = m_settings.url;
        // These pointers lead into the local strings above, which must stay alive and unchanged
        // until posix_spawnp returns.
        char* argv[] = {program.data(),
                        titleFlag.data(),
                        const_cast<char*>(title.c_str()),
                        bodyFlag.data(),
                        const_cast<char*>(body.c_str()),
                        url.data(),
                        nullptr};
        int output[2];
        // O_CLOEXEC keeps both pipe ends from staying open in the started program; the copies made
        // by dup2 as its output and error streams do stay open.
        if (pipe2(output, O_CLOEXEC) != 0) {
            return {false, "no pipe for apprise"};
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // With /dev/null as input, a program that asks a question reads end of file at once and
        // does not wait for an answer.
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_adddup2(&actions, output[1], 2);
        pid_t child = 0;
        const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // While the parent held this end open, read would never report the end of the output, even
        // after the child had gone.
        close(output[1]);
        if (spawned != 0) {
            close(output[0]);
            return {false, program + " is not installed or cannot run"};
        }
        const std::string said = ReadUntilEnd(output[0], child);
        close(output[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed at the deadline has not exited normally, so it counts as not sent,
        // whatever it printed.
        const bool sent = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // The URL is masked before the text is cut to length. Cut first, a URL across the limit
        // would leave a part that no longer matches and would be shown.
        std::string answer = Hidden(OneLine(said), m_settings.url).substr(0, AnswerLength);
        const std::string code = WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                                   : std::string("stopped after the deadline");
        return {sent, code + (answer.empty() ? "" : " " + answer)};
    }

private:
    // What the program printed, until it closes its output or the deadline passes (when it
    // is killed).
    static std::string ReadUntilEnd(int fd, pid_t child) {
        std::string said;
        const auto deadline = std::chrono::steady_clock::now() + AppriseDeadline;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                kill(child, SIGKILL);
                return said;
            }
            pollfd watch{fd, POLLIN, 0};
            // Waits a second at most, then goes round to check the deadline again. An interrupted
            // poll takes the same way.
            if (poll(&watch, 1, static_cast<int>(std::min<std::int64_t>(left.count(), 1000))) <=
                0) {
                continue;
            }
            char buffer[1024];
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got <= 0) {
                return said;
            }
            // Reading goes on after the limit and drops the rest, so the child does not block on a
            // full pipe. The last piece kept may carry `said` to 5119 bytes.
            if (said.size() < 4096) {
                said.append(buffer, static_cast<std::size_t>(got));
            }
        }
    }

    AppriseSettings m_settings;
};

}  // namespace

std::unique_ptr<AlertChannel> MakeAppriseChannel(AppriseSettings settings) {
    return std::make_unique<AppriseChannel>(std::move(settings));
}

}  // namespace gavelon
