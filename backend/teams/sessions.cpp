/*
 * Keeps one push socket per player and the packets waiting to go out. Open stores a socket as not
 * logged in, LogIn must follow before Push accepts anything, and SendPushes delivers the held
 * packets in the order they were pushed.
 */
#include "teams/sessions.h"

#include "base/secrets.h"
#include "http/server.h"

namespace kio::backend {
namespace {

std::string Packet(std::string_view event, const Json& data) {
    return Json::Object({{"event", event}, {"data", data}}).Dump();
}

}  // namespace

void Sessions::Open(const std::string& playerId, Socket& socket) {
    const Session session{&socket, NewId()};
    if (const auto earlier = sessions_.find(playerId); earlier != sessions_.end()) {
        earlier->second.socket->Send(Packet("kicked", Json::Object({})));
        earlier->second.socket->Close();
    }
    // The new entry starts with loggedIn false, so a player who reconnects has to log in again.
    sessions_[playerId] = session;
    socket.Send(Packet("provide_socket_id", Json::Object({{"socketID", session.socketId}})));
}

bool Sessions::Close(const std::string& playerId, Socket& socket) {
    const auto found = sessions_.find(playerId);
    // A replaced socket may report its closing late. The pointer check keeps that from erasing the
    // newer session.
    if (found == sessions_.end() || found->second.socket != &socket) return false;
    const bool wasOnline = found->second.loggedIn;
    sessions_.erase(found);
    return wasOnline;
}

bool Sessions::HasSocket(const std::string& playerId, std::string_view socketId) const {
    const auto found = sessions_.find(playerId);
    return found != sessions_.end() && IsSameSecret(socketId, found->second.socketId);
}

bool Sessions::IsOnline(const std::string& playerId) const {
    const auto found = sessions_.find(playerId);
    return found != sessions_.end() && found->second.loggedIn;
}

void Sessions::Push(const std::string& playerId, std::string_view event, const Json& data) {
    if (IsOnline(playerId)) held_.emplace_back(playerId, Packet(event, data));
}

void Sessions::SendPushes() {
    // Emptying held_ first leaves anything pushed meanwhile for the next call.
    for (auto& [playerId, packet] : std::exchange(held_, {})) {
        // The player may have gone offline since the push, and at() throws for a missing session.
        if (IsOnline(playerId)) sessions_.at(playerId).socket->Send(std::move(packet));
    }
}

}  // namespace kio::backend
