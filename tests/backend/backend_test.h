#pragma once

#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/backend_process.h"

namespace kio {

using Json = nlohmann::json;

/// Speaks to the real program over HTTP and WebSocket, as the game does. Time starts on Monday 2 March 2026, 09:00.
class BackendTest : public testing::Test {
protected:
    struct Reply {
        int status;
        std::string text;

        /// The body, which must have come with a 200.
        Json json() const;
    };

    explicit BackendTest(int rivals = 0) : backend(BackendProcess::Options{.rivals = rivals}) {}
    ~BackendTest() override;

    Reply Get(const std::string& path);
    Reply Post(const std::string& path, const Json& body = Json::object(), const std::string& headers = "");
    /// A request to the teams service with the player's device and socket ids.
    Reply Teams(const std::string& player, const std::string& request, Json body = Json::object());
    /// Saves the player at that level and creates a profile named "Name-" and the id.
    void Register(const std::string& player, int level = 30, const std::string& country = "DE");
    /// Opens the player's socket without logging it in.
    void OpenSocket(const std::string& player);
    void CloseSocket(const std::string& player);
    void LogIn(const std::string& player);
    /// Registers and logs in all of them; the first founds a team and the others join it. Answers its id.
    std::string FormTeam(const std::vector<std::string>& players, const std::string& name = "Lotus Club");
    /// The data of the next such event on the player's socket; earlier events are skipped.
    Json Await(const std::string& player, const std::string& event);
    /// The data of the next pushed team message of that kind.
    Json AwaitMessage(const std::string& player, int type);

    /// The record with every date between 09:00 and 10:00, and every generated id, replaced by "DATE" and "ID".
    static Json Masked(const Json& record);
    /// That member of each row.
    static Json Each(const Json& rows, const std::string& member);

    BackendProcess backend;
    std::map<std::string, int> sockets;
    std::map<std::string, std::string> socketIds;
};

}  // namespace kio
