#include "support/answer_holder.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace kio {
namespace {

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(fmt::format("answer holder: could not {}", step));
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool WriteAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that
        // has gone into a failed call instead of a SIGPIPE that would end the test.
        const ssize_t written = send(descriptor, bytes, count, MSG_NOSIGNAL);
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

AnswerHolder::AnswerHolder(int port) : targetPort_(port) {
    Check(pipe(stop_) == 0, "make a pipe");
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Check(listener_ >= 0, "make a socket");
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    sockaddr_in address = Loopback(0);
    Check(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "bind");
    Check(listen(listener_, 16) == 0, "listen");
    socklen_t length = sizeof address;
    Check(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0, "find its port");
    port_ = ntohs(address.sin_port);
    accepter_ = std::thread(&AnswerHolder::Accept, this);
}

AnswerHolder::~AnswerHolder() {
    const char wake = 0;
    if (write(stop_[1], &wake, 1) != 1) std::terminate();
    accepter_.join();
    // The accepter has ended, so the list can no longer grow. Holding the mutex here could block
    // for good, since a relay may need it before it can end.
    for (std::thread& relay : relays_) relay.join();
    close(listener_);
    close(stop_[0]);
    close(stop_[1]);
}

std::string AnswerHolder::address() const { return fmt::format("http://127.0.0.1:{}", port_); }

void AnswerHolder::Hold(std::string target) {
    const std::lock_guard lock(mutex_);
    target_ = std::move(target);
}

bool AnswerHolder::WaitForHeldAnswer(double seconds) {
    std::unique_lock lock(mutex_);
    // An answer held before this call counts too, since held_ is never set back.
    return answered_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return held_; });
}

bool AnswerHolder::ToHold(const std::string& bytes) {
    const std::lock_guard lock(mutex_);
    // An empty text would be found in every line, so it has to mean that nothing is held.
    if (target_.empty()) return false;
    const std::string firstLine = bytes.substr(0, bytes.find("\r\n"));
    return firstLine.find(target_) != std::string::npos;
}

void AnswerHolder::Accept() {
    for (;;) {
        pollfd waiting[] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (poll(waiting, 2, -1) < 0) continue;
        if (waiting[1].revents) return;
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        const std::lock_guard lock(mutex_);
        relays_.emplace_back(&AnswerHolder::Relay, this, client);
    }
}

void AnswerHolder::Relay(int client) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(targetPort_);
    if (server < 0 || connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (server >= 0) close(server);
        close(client);
        return;
    }
    // A request to hold leaves its connection silent towards the client, whatever the server says after it.
    bool holding = false;
    char chunk[16384];
    for (bool open = true; open;) {
        pollfd waiting[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (poll(waiting, 3, -1) < 0) continue;
        if (waiting[2].revents) break;
        // Any event counts, not just input: after a hang-up or an error recv comes to return 0 or
        // less, which ends the relay.
        if (waiting[0].revents) {
            const ssize_t count = recv(client, chunk, sizeof chunk, 0);
            if (count <= 0) break;
            if (!holding) holding = ToHold(std::string(chunk, static_cast<std::size_t>(count)));
            open = WriteAll(server, chunk, static_cast<std::size_t>(count));
        }
        if (open && waiting[1].revents) {
            const ssize_t count = recv(server, chunk, sizeof chunk, 0);
            if (count <= 0) break;
            if (holding) {
                const std::lock_guard lock(mutex_);
                held_ = true;
                answered_.notify_all();
            } else {
                open = WriteAll(client, chunk, static_cast<std::size_t>(count));
            }
        }
    }
    close(server);
    close(client);
}

}  // namespace kio
