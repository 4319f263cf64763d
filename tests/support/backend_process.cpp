/*
 * Runs the kio-backend program as a child process and talks HTTP to it over 127.0.0.1. The
 * constructor makes a temporary folder for the database, then Start forks, runs the program and
 * waits for the line that names its port. Stop and Kill both go through End, which reaps the child
 * and forgets its process id. A restart passes the port learned at the first start, so addresses
 * handed out earlier stay valid. Each Send opens a connection through Connect and reads until the
 * server closes it.
 */
#include "support/backend_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kio {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(fmt::format("kio-backend: could not {}", step));
}

/// Reads to the end, or to the first `last`, and closes the descriptor.
std::string ReadAndClose(int descriptor, char last = '\0') {
    std::string text;
    char chunk[4096];
    // An empty text ends with no character, so at least one read is made. Stopping at a newline
    // matters for a program that runs on: its output stays open, and waiting for the end would
    // block.
    for (ssize_t count = 0; !text.ends_with(last) && (count = read(descriptor, chunk, sizeof chunk)) > 0;) {
        text.append(chunk, count);
    }
    close(descriptor);
    return text;
}

}  // namespace

BackendProcess::BackendProcess(Options options)
    : options_(std::move(options)), folder_(fs::temp_directory_path() / "kio-backend-XXXXXX") {
    Check(mkdtemp(folder_.data()), "make a folder");
    Start();
}

BackendProcess::~BackendProcess() {
    Kill();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool BackendProcess::Stop() { return End(SIGTERM); }

void BackendProcess::Kill() { End(SIGKILL); }

void BackendProcess::Restart(const std::string& now) {
    Check(Stop(), "stop cleanly");
    if (!now.empty()) options_.now = now;
    Start();
}

void BackendProcess::SetNow(const std::string& now) {
    Check(Send("POST", "/time/set", fmt::format(R"({{"now":"{}"}})", now)).status == 200, "set the clock");
    options_.now = now;
}

std::string BackendProcess::address() const { return fmt::format("http://127.0.0.1:{}", port_); }

std::string BackendProcess::socketAddress() const { return fmt::format("ws://127.0.0.1:{}/socket", port_); }

BackendProcess::Answer BackendProcess::Send(std::string_view method, std::string_view target, std::string_view body,
                                            std::string_view headers) const {
    // The answer is read up to the end of the connection, so the request asks the server to close
    // it. Otherwise the read would last until the timeout set in Connect.
    const std::string text = ReadAndClose(
        Connect(fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                            method, target, body.size(), headers, body)));
    int status = 0;
    const size_t gap = text.find("\r\n\r\n");
    Check(std::sscanf(text.c_str(), "HTTP/1.1 %d", &status) == 1 && gap != text.npos, "read an answer");
    return {status, text.substr(gap + 4)};
}

int BackendProcess::Connect(std::string_view bytes) const {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 20};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const bool sent = connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 &&
                      send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    if (!sent) close(descriptor);
    Check(sent, "send a request");
    return descriptor;
}

void BackendProcess::Start() {
    std::vector<std::string> words = {fs::read_symlink("/proc/self/exe").replace_filename("kio-backend")};
    words.insert(words.end(), {"--port", std::to_string(port_), "--db", folder_ + "/backend.db"});
    words.insert(words.end(), {"--rivals", std::to_string(options_.rivals)});
    if (!options_.now.empty()) words.insert(words.end(), {"--now", options_.now});
    std::vector<char*> arguments;
    // These pointers lead into the strings of `words`, which must not change or grow from here
    // until execv.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    Check(pipe2(output, O_CLOEXEC) == 0, "make a pipe");
    const int child = fork();
    Check(child >= 0, "fork");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves no server behind.
        if (options_.openFiles > 0) {
            const rlimit limit{.rlim_cur = static_cast<rlim_t>(options_.openFiles),
                               .rlim_max = static_cast<rlim_t>(options_.openFiles)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        dup2(output[1], STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        // Reached only when execv fails. The pipe then closes without a line, so the parent's
        // check for "start" throws.
        _exit(127);
    }
    processId_ = child;
    // While the parent held this end open, a child that died before printing would leave the read
    // below waiting forever.
    close(output[1]);
    Check(std::sscanf(ReadAndClose(output[0], '\n').c_str(), "listening on 127.0.0.1:%d", &port_) == 1, "start");
}

bool BackendProcess::End(int signal) {
    // Besides having nothing to end, kill with process id 0 would signal the test's own process
    // group.
    if (processId_ == 0) return true;
    int status = 0;
    kill(processId_, signal);
    waitpid(std::exchange(processId_, 0), &status, 0);
    // A child ended by a signal has not exited in this sense, so SIGKILL gives false, which Kill
    // ignores.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kio
