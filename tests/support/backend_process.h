#pragma once

#include <string>
#include <string_view>

namespace kio {

/// The real `kio-backend` on a free port, with a database of its own that goes when this does.
/// Link the target `backend_process`. Whatever goes wrong throws `std::runtime_error`.
class BackendProcess {
public:
    struct Options {
        std::string now = "2026-03-02T09:00:00Z";  ///< A Monday. Empty for the machine's clock.
        int rivals = 0;
        int openFiles = 0;  ///< The most descriptors it may hold; 0 for the system's limit.
    };

    struct Answer {
        int status;
        std::string body;
    };

    BackendProcess() : BackendProcess(Options{}) {}
    /// Returns once the program listens.
    explicit BackendProcess(Options options);
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;
    ~BackendProcess();

    /// Asks the program to end. Answers whether it ended well, which it does not after a sanitizer's report.
    bool Stop();
    /// `kill -9`.
    void Kill();
    /// Starts it again on the same port and database, stopping it first if it runs. The clock starts at `now`, by
    /// default at the time last given.
    void Restart(const std::string& now = "");
    /// Moves the running program's clock; its sockets stay open.
    void SetNow(const std::string& now);

    int port() const { return port_; }
    int processId() const { return processId_; }
    /// "http://127.0.0.1:PORT"
    std::string address() const;
    /// "ws://127.0.0.1:PORT/socket"
    std::string socketAddress() const;

    /// One blocking request, for arranging and checking behind the back of the client under test.
    /// `headers` are whole lines, each ending in CR LF.
    Answer Send(std::string_view method, std::string_view target, std::string_view body = "",
                std::string_view headers = "") const;
    /// Opens a connection, writes the bytes and hands over its descriptor, whose reads time out.
    int Connect(std::string_view bytes) const;

private:
    void Start();
    bool End(int signal);

    Options options_;
    std::string folder_;
    int processId_ = 0;
    int port_ = 0;
};

}  // namespace kio
