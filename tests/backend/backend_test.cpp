/*
 * Sends HTTP requests for a player and reads the backend's pushes through a small WebSocket client
 * on a plain socket. OpenSocket must come before Teams or Await: it fills sockets, which Await
 * reads from, and socketIds, which Teams puts into the body. Pushes are read in order of arrival
 * and skipped ones are not kept, so a test has to await events in the order in which they were
 * sent.
 */
#include "backend/backend_test.h"

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kio {
namespace {

std::string Receive(int socket, size_t count) {
    std::string bytes(count, '\0');
    // MSG_WAITALL blocks until the whole count is there, so a shorter result means that the
    // connection ended or the read failed.
    if (recv(socket, bytes.data(), count, MSG_WAITALL) != std::ssize(bytes)) throw std::runtime_error("no push came");
    return bytes;
}

/// One WebSocket message, which may come in fragments of less than 64 KiB.
std::string ReceiveMessage(int socket) {
    const auto byte = [&] { return static_cast<unsigned char>(Receive(socket, 1)[0]); };
    std::string message;
    for (bool isLast = false; !isLast;) {
        isLast = byte() & 0x80;
        size_t length = byte();
        if (length == 126) {
            // Two statements, because the operands of a single expression could be evaluated in
            // either order. The high byte comes first: 0x01 and 0x2C make 256 + 44 = 300.
            length = byte() << 8;
            length |= byte();
        }
        message += Receive(socket, length);
    }
    return message;
}

}  // namespace

Json BackendTest::Reply::json() const {
    // Throwing also fails the test at a setup call whose result is ignored, as in Register.
    if (status != 200) throw std::runtime_error(std::to_string(status) + " " + text);
    return text.empty() ? Json() : Json::parse(text);
}

BackendTest::~BackendTest() {
    EXPECT_TRUE(backend.Stop());
    for (const auto& [player, socket] : sockets) close(socket);
}

BackendTest::Reply BackendTest::Get(const std::string& path) {
    const auto [status, body] = backend.Send("GET", "/" + path);
    return {status, body};
}

BackendTest::Reply BackendTest::Post(const std::string& path, const Json& body, const std::string& headers) {
    const auto [status, text] = backend.Send("POST", "/" + path, body.dump(), headers);
    return {status, text};
}

BackendTest::Reply BackendTest::Teams(const std::string& player, const std::string& request, Json body) {
    body["deviceID"] = player;
    body["socketID"] = socketIds[player];
    return Post("teams/" + request, body);
}

void BackendTest::Register(const std::string& player, int level, const std::string& country) {
    Post("save/save/" + player, {{"level", level}}).json();
    Post("social/set_initial_social_data",
         {{"deviceID", player}, {"nickname", "Name-" + player}, {"icon", 3}, {"country", country}})
        .json();
}

void BackendTest::OpenSocket(const std::string& player) {
    const int socket =
        backend.Connect("GET /socket?deviceID=" + player +
                        " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n");
    // Read byte by byte up to the blank line, since a longer read could swallow the start of the
    // first frame, which Await needs.
    for (std::string head; !head.ends_with("\r\n\r\n");) head += Receive(socket, 1);
    sockets[player] = socket;
    socketIds[player] = Await(player, "provide_socket_id").at("socketID");
}

void BackendTest::CloseSocket(const std::string& player) { close(sockets.extract(player).mapped()); }

void BackendTest::LogIn(const std::string& player) {
    OpenSocket(player);
    Teams(player, "login").json();
}

std::string BackendTest::FormTeam(const std::vector<std::string>& players, const std::string& name) {
    Json team = {{"teamName", name},  {"description", "Hi"}, {"emblem", 2},
                 {"isClosed", false}, {"requiredLevel", 0},  {"level", 30}};
    for (const std::string& player : players) {
        Register(player);
        LogIn(player);
        // The first answer puts the new team's id into the body, and the later join_team requests
        // send it along. The list must not be empty, or there is no id to return.
        team["teamID"] = Teams(player, player == players[0] ? "create_team" : "join_team", team).json().at("teamID");
    }
    return team["teamID"];
}

Json BackendTest::Await(const std::string& player, const std::string& event) {
    for (;;) {
        const Json packet = Json::parse(ReceiveMessage(sockets.at(player)));
        if (packet.at("event") == event) return packet.at("data");
    }
}

Json BackendTest::AwaitMessage(const std::string& player, int type) {
    for (;;) {
        const Json message = Await(player, "team_message");
        if (message.at("message_type") == type) return message.at("data");
    }
}

Json BackendTest::Masked(const Json& record) {
    if (record.is_string()) {
        const std::string text = record;
        // 2026-03-02T09:05:00.000Z has 24 characters and T09: at index 10, so it is masked; the
        // same date at 10:05 stays.
        if (text.size() == 24 && text.starts_with("2026-03-") && text.substr(10, 4) == "T09:") return "DATE";
        // Length alone marks an id, so any other text of 32 characters is masked too.
        return text.size() == 32 ? Json("ID") : record;
    }
    Json masked = record;
    if (masked.is_structured()) {
        for (Json& member : masked) member = Masked(member);
    }
    return masked;
}

Json BackendTest::Each(const Json& rows, const std::string& member) {
    Json values = Json::array();
    for (const Json& row : rows) values.push_back(row.at(member));
    return values;
}

}  // namespace kio
