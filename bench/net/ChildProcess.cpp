/*
 * Starts a child with its output joined to a pipe, collects what it writes until the pipe closes,
 * then reaps it and checks its exit status. The output is drained before `waitpid`, since a child
 * with more to write than the pipe holds would block and never exit. A failed pipe, start or exit
 * status becomes a `runtime_error`.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace gavelon::bench {
namespace {

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&m_actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&m_actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

}  // namespace

std::string RunProgram(const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe(output) != 0) {
        throw std::runtime_error("pipe failed");
    }
    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(actions.Get(), output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(actions.Get(), output[0]);

    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow from `arguments`, which stays alive for the whole call; the cast
        // only meets the C signature.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], actions.Get(), nullptr, argv.data(), environ);
    // The parent's copy of the write end must go before the loop below: while it is open, `read`
    // never reports end of file.
    close(output[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[4096];
        ssize_t received = 0;
        while ((received = read(output[0], buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(received));
        }
    }
    close(output[0]);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed");
    }
    return text;
}

}  // namespace gavelon::bench
