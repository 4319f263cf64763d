#pragma once

#include <functional>
#include <map>
#include <string>

#include "http/message.h"

namespace kio::backend {

struct World;

/// Finds the handler of a request. A pattern is a path such as "save/load/*"; only its last segment may be a star.
class Router {
public:
    using Handler = std::function<Response(World&, const Request&)>;

    void Get(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);
    Response Dispatch(World& world, const Request& request) const;

private:
    struct Route {
        std::string method;
        Handler handler;
    };

    std::map<std::string, Route> routes_;
};

}  // namespace kio::backend
