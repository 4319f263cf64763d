#pragma once

#include <functional>
#include <optional>
#include <string>

#include "http/router.h"
#include "http/server.h"
#include "world.h"

namespace kio::backend {

/// The game's services over one database. Each request is one transaction, and what it pushes leaves only once
/// that is committed.
class Backend final : public Service {
public:
    /// Seeds the simulated players when the database has none. `startTime` replaces the machine's time.
    Backend(const Settings& settings, const std::string& databasePath, std::optional<Millis> startTime);

    Response Handle(const Request& request) override;
    std::variant<std::string, Response> AdmitSocket(const Request& request) override;
    void OnSocketOpened(const std::string& playerId, Socket& socket) override;
    void OnSocketClosed(const std::string& playerId, Socket& socket) override;
    void OnSecond() override;

private:
    /// Runs `work` as one transaction. Answers the failure, if there was one.
    std::optional<Response> Attempt(const std::function<void()>& work);

    World world_;
    Router router_;
    Millis simulatedAt_ = 0;
};

}  // namespace kio::backend
