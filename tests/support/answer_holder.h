#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kio {

/// Stands between a client and a server of this machine and passes everything on both ways, except the answers to
/// the requests it is told to hold: the server does what they ask, and the client never hears of it. So a test can end
/// the client at the one moment between a server's taking a request and the client's learning of it.
/// Link the target `backend_process`. Whatever goes wrong on setting up throws `std::runtime_error`.
class AnswerHolder {
public:
    /// Passes on to `port` on 127.0.0.1.
    explicit AnswerHolder(int port);
    AnswerHolder(const AnswerHolder&) = delete;
    AnswerHolder& operator=(const AnswerHolder&) = delete;
    ~AnswerHolder();

    /// "http://127.0.0.1:PORT"
    std::string address() const;
    /// From now on keeps back the answer to each request whose first line holds `target`.
    void Hold(std::string target);
    /// Whether the server answered such a request, now or within `seconds`.
    bool WaitForHeldAnswer(double seconds);

private:
    void Accept();
    void Relay(int client);
    /// Whether this first part of a request is one to hold.
    bool ToHold(const std::string& bytes);

    int listener_ = -1;
    int port_ = 0;
    int targetPort_ = 0;
    /// Written to once, on the way out, to wake every thread.
    int stop_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable answered_;
    std::string target_;
    bool held_ = false;
    std::thread accepter_;
    /// One for each connection.
    std::vector<std::thread> relays_;
};

}  // namespace kio
