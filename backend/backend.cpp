/*
 * Joins the database, the routes, the sockets and the simulation of rivals into one service. After
 * construction, requests, socket events and simulation steps run through Attempt, which fixes the
 * current time, opens a transaction and decides whether queued pushes are sent or dropped.
 * Handlers share `world_`, so the `now` they read is the one set for their transaction.
 */
#include "backend.h"

#include <fmt/core.h>

#include <cstdlib>

#include "accounts/player.h"
#include "rivals/rivals.h"
#include "routes.h"
#include "schema.h"
#include "teams/team.h"

namespace kio::backend {
namespace {

constexpr Millis kSimulationStep = 5 * kSecond;

}  // namespace

Backend::Backend(const Settings& settings, const std::string& databasePath, std::optional<Millis> startTime)
    : world_{settings, Database(databasePath)} {
    // The start time must be in place before `now` is read, because the seeding below works with
    // the same world.
    if (startTime) world_.clock.Set(*startTime);
    world_.now = world_.clock.Now();
    // This uses Transact directly, so an exception leaves the constructor and no Backend exists
    // over a half-prepared database.
    world_.db.Transact([&] {
        PrepareSchema(world_.db);
        SeedRivals(world_);
    });

    AddUtilityRoutes(router_);
    AddSaveRoutes(router_);
    AddSocialRoutes(router_);
    AddLeaderboardRoutes(router_);
    AddTeamRoutes(router_);
    AddScoreEventRoutes(router_, world_.settings);
    AddRaceRoutes(router_, world_.settings);
    AddTeamEventRoutes(router_, world_.settings);
}

Response Backend::Handle(const Request& request) {
    OnSecond();  // The clock may have jumped since the last tick.
    Response response;
    const auto failure = Attempt([&] { response = router_.Dispatch(world_, request); });
    // The failure takes precedence over the response, since the commit can still fail after the
    // handler has filled one in.
    return failure.value_or(response);
}

std::variant<std::string, Response> Backend::AdmitSocket(const Request& request) {
    std::string playerId;
    // Attempt is used here to turn a refusal into a response, which the caller gets in place of a
    // player id.
    const auto failure = Attempt([&] {
        Require(request.Path() == std::vector<std::string>{"socket"}, Status::NotFound, "No such endpoint");
        playerId = RealPlayerId(request.Query().Id("deviceID"));
    });
    if (failure) return *failure;
    return playerId;
}

void Backend::OnSocketOpened(const std::string& playerId, Socket& socket) {
    Attempt([&] {
        // A player may connect again while an earlier socket still counts as online. That presence
        // is ended before Open records the new socket.
        if (world_.sessions.IsOnline(playerId)) AnnouncePresence(world_, playerId, "offline");
        world_.sessions.Open(playerId, socket);
    });
}

void Backend::OnSocketClosed(const std::string& playerId, Socket& socket) {
    // Close stays outside Attempt, so the session is closed even when the announcement fails. Its
    // result decides whether there is anything to announce.
    if (world_.sessions.Close(playerId, socket)) Attempt([&] { AnnouncePresence(world_, playerId, "offline"); });
}

void Backend::OnSecond() {
    const Millis now = world_.clock.Now();
    // The absolute difference matters when the clock is set back: from 100,000 to 40,000 it is
    // 60,000 and a step runs, whereas a signed test would hold the simulation until the old time
    // came round again.
    if (std::abs(now - simulatedAt_) < kSimulationStep) return;
    // The time is noted before the step runs, so a failing simulation is tried again after five
    // seconds and not on each call.
    simulatedAt_ = now;
    Attempt([&] { SimulateRivals(world_); });
}

std::optional<Response> Backend::Attempt(const std::function<void()>& work) {
    world_.now = world_.clock.Now();
    std::optional<Response> failure;
    try {
        world_.db.Transact(work);
        // Pushes go out after Transact has returned, hence after the commit. Sent earlier, they
        // could report a change that is then rolled back.
        world_.sessions.SendPushes();
    } catch (const Refusal& refusal) {
        failure.emplace(refusal.status, refusal.reason);
    } catch (const std::exception& error) {
        // The details go to the error stream and the caller gets a fixed text; only a Refusal
        // carries its reason to the client.
        fmt::print(stderr, "kio-backend: {}\n", error.what());
        failure.emplace(Status::InternalError, "Internal error");
    }
    if (failure) world_.sessions.DropPushes();
    return failure;
}

}  // namespace kio::backend
