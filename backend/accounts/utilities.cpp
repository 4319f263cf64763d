// The small services: the time, the country lookup, analytics and progress reports.
#include "base/secrets.h"
#include "http/router.h"
#include "routes.h"
#include "world.h"

namespace kio::backend {
namespace {

// The limit is shared by all devices together, so a busy device can push out the events of a quiet
// one.
constexpr int kKeptAnalyticsEvents = 10'000;
constexpr size_t kLargestReport = 16 * 1024;
constexpr int kLastLevelType = 4;

Response SetTime(World& world, const Request& request) {
    // The clock counts as set once the Backend constructor was given a start time. Otherwise it
    // follows the machine, and this request is refused.
    Require(world.clock.wasSet(), Status::Forbidden, "The clock can be set only after a start with --now");
    const auto now = ParseIsoDate(request.Body().Id("now"));
    Require(now.has_value(), Status::BadRequest, "Invalid now");
    // `world.now` keeps the instant at which this transaction began; the next transaction is the
    // first to see the new time.
    world.clock.Set(*now);
    return {};
}

// The size is tested on the raw bytes before Body() is called, so an oversized report is refused
// without being read as fields. A body of 16,384 bytes passes, one of 16,385 does not.
Fields Report(const Request& request) {
    Require(request.body.size() <= kLargestReport, Status::TooLarge, "Request too large");
    return request.Body();
}

Response LogEvent(World& world, const Request& request) {
    const Fields event = Report(request);
    // The result is dropped: the call is made for its check alone, and the event name is stored as
    // part of the whole document.
    event.Id("Event");
    world.db.Run("INSERT INTO analytics (device_id, date, event) VALUES (?, ?, ?)",
                 {event.Id("deviceId"), world.now, event.json()});
    // The row just inserted sets the cut. After id 10,005 the rows up to id 5 go, which leaves at
    // most the 10,000 ids from 6 to 10,005.
    world.db.Run("DELETE FROM analytics WHERE id <= last_insert_rowid() - ?", {kKeptAnalyticsEvents});
    return {};
}

/// The device that a progress request is about, once the request has shown the game's identifier.
std::string Reporter(World& world, const Request& request) {
    Require(IsSameSecret(request.Header("x-game-id"), world.settings.gameId), Status::Forbidden, "Unknown game");
    return request.Query().Id("deviceId");
}

Response CreateReporter(World& world, const Request& request) {
    // A repeated request keeps the existing row, and with it a token already issued to the device.
    world.db.Run("INSERT OR IGNORE INTO reporters (device_id) VALUES (?)", {Reporter(world, request)});
    return {};
}

Response IssueToken(World& world, const Request& request) {
    const std::string token = NewId();
    // Only the digest is stored, so the token itself cannot be read back later and is sent just
    // this once. The column holds one digest, so a new token ends the previous one. No changed row
    // means that the device was not registered through CreateReporter.
    const int found = world.db.Run("UPDATE reporters SET token_digest = ? WHERE device_id = ?",
                                   {Digest(token), Reporter(world, request)});
    Require(found > 0, Status::NotFound, "User not found");
    return Json::Object({{"access_token", token}, {"token_type", "Bearer"}});
}

Response ReportProgress(World& world, const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string device = Reporter(world, request);
    const std::string authorization = request.Header("authorization");
    // The scheme is tested first, so substr runs only on a header of at least its 7 characters.
    // The query matches device and digest together, so a token issued to one device does not work
    // for another.
    Require(authorization.starts_with(kScheme) &&
                world.db.Exists("SELECT 1 FROM reporters WHERE device_id = ? AND token_digest = ?",
                                {device, Digest(authorization.substr(kScheme.size()))}),
            Status::Unauthorized, "Invalid token");

    const Fields report = Report(request);
    // `level` is checked but not stored in a column of its own; it remains inside the report.
    report.Integer("level", 0);
    world.db.Run("INSERT OR REPLACE INTO progress VALUES (?, ?, ?)",
                 {device, report.Integer("levelType", 0, kLastLevelType), report.json()});
    return {};
}

}  // namespace

void AddUtilityRoutes(Router& router) {
    router.Get("time/now", [](World& world, const Request&) { return Json::Object({{"now", IsoDate(world.now)}}); });
    router.Post("time/set", SetTime);
    router.Get("geo/json", [](World& world, const Request&) { return world.settings.location; });
    router.Post("analytics/log", LogEvent);
    router.Post("progress/v3/users", CreateReporter);
    router.Post("progress/token", IssueToken);
    router.Post("progress/v2/progress", ReportProgress);
}

}  // namespace kio::backend
