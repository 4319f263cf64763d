#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"

namespace kio::backend {

class Socket;

/// The open push sockets, one for each player. A player is online from logging that socket in until it closes.
class Sessions {
public:
    /// Hands the socket its id. An earlier socket of the player is told "kicked" and closed.
    void Open(const std::string& playerId, Socket& socket);
    /// Answers whether that took the player offline.
    bool Close(const std::string& playerId, Socket& socket);

    bool HasSocket(const std::string& playerId, std::string_view socketId) const;
    void LogIn(const std::string& playerId) { sessions_.at(playerId).loggedIn = true; }
    bool IsOnline(const std::string& playerId) const;

    /// Holds an event for an online player until `SendPushes` or `DropPushes`.
    void Push(const std::string& playerId, std::string_view event, const Json& data);
    void SendPushes();
    void DropPushes() { held_.clear(); }

private:
    struct Session {
        Socket* socket;
        std::string socketId;
        bool loggedIn = false;
    };

    std::map<std::string, Session> sessions_;
    std::vector<std::pair<std::string, std::string>> held_;
};

}  // namespace kio::backend
