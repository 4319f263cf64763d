#pragma once

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace kio {

/// The server's end of one connection, plain or TLS. Its calls block.
class LoopbackPeer {
public:
    LoopbackPeer(int fd, SSL_CTX* tls) : fd_(fd), tls_(tls ? SSL_new(tls) : nullptr) {
        if (!tls_) return;
        SSL_set_fd(tls_, fd_);
        SSL_set_accept_state(tls_);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    ~LoopbackPeer() {
        SSL_free(tls_);
        close(fd_);
    }

    /// Appends what comes next; false at the end of the connection.
    bool Receive(std::string& bytes) {
        char chunk[16 << 10];
        const long count = tls_ ? SSL_read(tls_, chunk, sizeof chunk) : recv(fd_, chunk, sizeof chunk, 0);
        if (count > 0) bytes.append(chunk, count);
        return count > 0;
    }

    bool WaitForBytes(int milliseconds) const {
        pollfd waiting{.fd = fd_, .events = POLLIN};
        return poll(&waiting, 1, milliseconds) > 0;
    }

    void Send(const std::string& bytes) {
        if (bytes.empty()) return;
        tls_ ? SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size())) : send(fd_, bytes.data(), bytes.size(), 0);
    }

    /// Ends the connection in good order.
    void Finish() {
        if (tls_) SSL_shutdown(tls_);
        Cut();
    }

    /// From any thread: also wakes a call that is blocked.
    void Cut() const { shutdown(fd_, SHUT_RDWR); }

private:
    int fd_;
    SSL* tls_;
};

}  // namespace kio
