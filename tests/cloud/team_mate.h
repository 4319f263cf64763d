#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "platform/net/web_socket.h"
#include "support/backend_process.h"
#include "support/net/step_until.h"

namespace kio {

/// Another player of the back-end who is online at the same time. The game's clients can be only one, so this one
/// speaks by hand: it makes its profile, connects its socket and logs into teams.
class TeamMate {
public:
    TeamMate(const BackendProcess& backend, std::string id, std::string nickname = "Mate")
        : backend_(backend), id_(std::move(id)), socket_(backend.socketAddress() + "?deviceID=" + id_) {
        Post("social/set_initial_social_data", {{"nickname", nickname}, {"icon", 6}, {"country", "NZ"}});
        socket_.onMessage.AddOnce(
            kForever, [this](const std::string& push) { socketId_ = Json::Parse(push)["data"]["socketID"]; });
        socket_.Connect();
        StepUntil([this] {
            socket_.DispatchMessages();
            return socketId_.isString();
        });
        Post("teams/login");
    }

    Json Post(const std::string& path, std::vector<JsonMember> members = {}) const {
        const Json body = Json::Object(std::move(members)).Set("deviceID", id_).Set("socketID", socketId_);
        const auto answer = backend_.Send("POST", "/" + path, body.Dump());
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        return Json::TryParse(answer.body).value_or(nullptr);
    }

    const std::string& id() const { return id_; }

private:
    const BackendProcess& backend_;
    std::string id_;
    WebSocket socket_;
    Json socketId_;
};

}  // namespace kio
