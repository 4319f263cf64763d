#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace kio::backend {

enum class Status {
    Ok = 200,
    Created = 201,
    NoContent = 204,
    Found = 302,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
};

/// Thrown to turn a request down: all it did is undone, and the reason is the answer's bare text.
struct Refusal {
    Status status;
    std::string reason;
};

/// Refuses the request unless the condition holds.
void Require(bool condition, Status status, std::string_view reason);

/// The members of a JSON object, each refused with a 400 unless it has the type and size asked for.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {}

    /// Lengths count characters, not bytes. A text holding a control character, a line break (also U+2028 and U+2029)
    /// or a tab is refused: names, team texts and chat are shown on one line or wrapped by the game, and stored as
    /// they come.
    std::string Text(std::string_view name, int shortest, int longest) const;
    std::string Id(std::string_view name) const;
    int Integer(std::string_view name, int least, int most = INT32_MAX) const;
    bool Flag(std::string_view name) const;
    const Json& json() const { return object_; }

private:
    Json object_;
};

struct Request {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;  ///< By lower-case name.
    std::string body;

    /// The decoded segments of the path.
    std::vector<std::string> Path() const;
    /// The last segment, which names a player or a country.
    std::string PathId() const;
    Fields Query() const;
    Fields Body() const;
    std::string Header(const std::string& name) const;
};

struct Response {
    Response(Status code = Status::Ok, std::string text = "") : status(code), body(std::move(text)) {}
    Response(const Json& json) : status(Status::Ok), body(json.Dump()), isJson(true) {}

    Status status;
    std::string body;
    bool isJson = false;
};

}  // namespace kio::backend
