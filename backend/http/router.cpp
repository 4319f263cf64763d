/*
 * Keeps one route per pattern, so registering a pattern again replaces its handler and method, and
 * dispatches each request by its decoded path.
 */
#include "http/router.h"

namespace kio::backend {

void Router::Get(const std::string& pattern, Handler handler) { routes_[pattern] = {"GET", std::move(handler)}; }

void Router::Post(const std::string& pattern, Handler handler) { routes_[pattern] = {"POST", std::move(handler)}; }

Response Router::Dispatch(World& world, const Request& request) const {
    const auto path = request.Path();
    std::string folder;
    for (size_t i = 0; i + 1 < path.size(); ++i) folder += path[i] + '/';

    auto route = routes_.find(folder + '*');
    if (route == routes_.end()) route = routes_.find(folder + path.back());
    Require(route != routes_.end(), Status::NotFound, "No such endpoint");
    Require(route->second.method == request.method, Status::MethodNotAllowed, "Method not allowed");
    return route->second.handler(world, request);
}

}  // namespace kio::backend
