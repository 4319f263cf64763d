/*
 * Starts the driver as a child process and talks to it over a socket pair: a line for each
 * command, a line of JSON for each answer. `Do` goes through `Try`, and `Try` through `Send`;
 * after a bare `Send`, the next `Try` would read the answer left over. `Quit` and `Kill` close the
 * channel and reap the child, so no command may follow them.
 */
#include "journeys/game_process.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "platform/text/strings.h"

namespace kio {

GameProcess::GameProcess(std::vector<std::string> options) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kio-drive");
    std::vector<char*> arguments{program.data()};
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Without the close-on-exec flag the driver would inherit the test's end too and never see its
    // input end. The copies made by `dup2` do not carry the flag.
    Check(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "cannot make a socket pair");
    processId_ = fork();
    Check(processId_ >= 0, "cannot start the driver");
    if (processId_ == 0) {
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    // With this end left open, a dead driver would leave `Try` waiting instead of giving it `EOF`.
    close(ends[1]);
    channel_ = fdopen(ends[0], "r");
}

GameProcess::~GameProcess() {
    if (channel_) Quit();
}

void GameProcess::Send(const std::string& command) {
    const std::string line = command + '\n';
    send(fileno(channel_), line.data(), line.size(), MSG_NOSIGNAL);
}

Json GameProcess::Try(const std::string& command) {
    Send(command);
    std::string answer;
    for (int c; (c = std::fgetc(channel_)) != '\n'; answer += static_cast<char>(c)) {
        if (c == EOF) Fail("the game ended during: " + command);
    }
    return Json::Parse(answer);
}

Json GameProcess::Do(const std::string& commands) {
    Json answer;
    for (const std::string& command : Split(commands, '\n')) {
        answer = Try(command);
        Check(answer["ok"].AsBool(), command + ": " + answer["error"].AsString());
    }
    return answer;
}

bool GameProcess::Quit() {
    // The driver quits at the end of its input.
    std::fclose(std::exchange(channel_, nullptr));
    int status = 0;
    waitpid(processId_, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void GameProcess::Kill() {
    // The signal goes first, since closing the channel first would let the driver begin an orderly
    // exit.
    kill(processId_, SIGKILL);
    std::fclose(std::exchange(channel_, nullptr));
    waitpid(processId_, nullptr, 0);
}

}  // namespace kio
