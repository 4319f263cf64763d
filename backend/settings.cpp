/*
 * Reads the settings file into typed structures and checks them on the way, so that a wrong value
 * stops the start and not a later request. Load parses the file and passes its sections to one
 * reader each. These use the field checks made for requests, whose refusals Load turns into
 * start-up errors.
 */
#include "settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "http/message.h"

namespace kio::backend {
namespace {

// The position is the stored weekday, so Monday is 0 and Wednesday is 2.
constexpr std::array<std::string_view, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};

void Expect(bool valid, std::string_view name) { Require(valid, Status::BadRequest, fmt::format("Invalid {}", name)); }

// An empty list is refused, because the rivals' seeding picks from these lists and takes
// remainders by their lengths.
std::vector<Json> List(const Fields& fields, std::string_view name) {
    const auto items = fields.json()[name].items();
    Expect(!items.empty(), name);
    return items;
}

std::vector<int> Counts(const Fields& fields, std::string_view name) {
    std::vector<int> counts;
    // Each number is wrapped in an object under the list's name, so that the usual check applies
    // and an error names the list: seats of [5, 10] are checked as seats 5, then seats 10.
    for (const Json& item : List(fields, name)) counts.push_back(Fields(Json::Object({{name, item}})).Integer(name, 1));
    return counts;
}

TeamSettings ReadTeams(const Fields& teams) {
    return {.capacity = teams.Integer("capacity", 1),
            .coLeaders = teams.Integer("coLeaders", 0),
            .listRows = teams.Integer("listRows", 1),
            .keptMessages = teams.Integer("keptMessages", 1),
            .livesPerRequest = teams.Integer("livesPerRequest", 1),
            .lifeRequestCooldown = teams.Integer("lifeRequestCooldownMinutes", 0) * kMinute,
            .heldLivesLimit = teams.Integer("heldLivesLimit", 0)};
}

// PerStage needs a goal for each entry of seats, whereas Chests accepts a list of any length but
// zero.
enum class Goals { None, PerStage, Chests };

EventSettings ReadEvent(const Json& events, const std::string& name, Goals goals = Goals::None) {
    const Fields event(events[name]);
    // The least value allowed is also the default: without the key, pointsPerWin is 1 and
    // lossPercent is 0.
    const auto optional = [&](std::string_view key, int least) {
        return event.json()[key].isNull() ? least : event.Integer(key, least);
    };
    const auto weekday = std::find(kWeekdays.begin(), kWeekdays.end(), event.json()["firstDay"].text());
    // The spelling must match exactly, so "monday" is refused.
    Expect(weekday != kWeekdays.end(), name + " firstDay");
    const EventSettings read{.name = name,
                             .firstWeekday = static_cast<int>(weekday - kWeekdays.begin()),
                             .duration = event.Integer("days", 1, 7) * kDay,
                             .seats = Counts(event, "seats"),
                             .rivals = optional("rivals", 0),
                             .goals = goals == Goals::None ? std::vector<int>() : Counts(event, "goals"),
                             .gatherTime = optional("gatherMinutes", 0) * kMinute,
                             .pointsPerWin = optional("pointsPerWin", 1),
                             .lossPercent = optional("lossPercent", 0)};
    // Seats for three stages need three goals, since both lists are read by stage.
    Expect(goals != Goals::PerStage || read.goals.size() == read.seats.size(), name + " goals");
    return read;
}

std::vector<EventSettings> ReadScoreEvents(const Fields& root, const Json& events) {
    std::vector<EventSettings> read;
    for (const Json& name : List(root, "scoreEvents")) read.push_back(ReadEvent(events, name.text()));
    return read;
}

RivalSettings ReadRivals(const Fields& rivals) {
    // Read first because it is the lower bound of the fastest pace: with 10 here, the other must
    // lie from 10 to 200, which keeps the range for the dice in order.
    const int slowest = rivals.Integer("slowestLevelsPerDay", 1);
    return {.count = rivals.Integer("count", 0),
            .icons = rivals.Integer("icons", 1),
            .emblems = rivals.Integer("emblems", 1),
            .replyTime = rivals.Integer("replySeconds", 0) * kSecond,
            .slowestLevelsPerDay = slowest,
            .fastestLevelsPerDay = rivals.Integer("fastestLevelsPerDay", slowest, 200),
            .countries = List(rivals, "countries"),
            .names = List(rivals, "names"),
            .teamAdjectives = List(rivals, "teamAdjectives"),
            .teamNouns = List(rivals, "teamNouns"),
            .teamMottos = List(rivals, "teamMottos")};
}

}  // namespace

Settings Settings::Load(const std::string& path) {
    std::ifstream file(path);
    // A file that cannot be opened reads as empty text, which is not valid JSON, so both cases end
    // in the error below.
    const auto json = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    if (!json) throw std::runtime_error(fmt::format("cannot read the settings in {}", path));

    try {
        const Fields root(*json);
        const Fields location((*json)["location"]);
        const Json events = (*json)["events"];
        return {.deleteKey = root.Text("deleteKey", 32, 32),
                .gameId = root.Text("gameId", 36, 36),
                .location = Json::Object({{"country", location.Id("country")}, {"region", location.Id("region")}}),
                .leaderboardRows = root.Integer("leaderboardRows", 1),
                .teams = ReadTeams(Fields((*json)["teams"])),
                .scoreEvents = ReadScoreEvents(root, events),
                .bunnyRace = ReadEvent(events, "bunny-race", Goals::PerStage),
                .watersPath = ReadEvent(events, "waters-path", Goals::PerStage),
                .teamFestival = ReadEvent(events, "team-festivals", Goals::Chests),
                .dojoCup = ReadEvent(events, "dojo-cup"),
                .rivals = ReadRivals(Fields((*json)["rivals"]))};
    } catch (const Refusal& refusal) {
        // The refusal's reason names the setting, and the path is put before it.
        throw std::runtime_error(fmt::format("{}: {}", path, refusal.reason));
    }
}

}  // namespace kio::backend
