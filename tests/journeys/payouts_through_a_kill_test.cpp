// Every payout outside the shop's packs, reached by taps from a save and a server that stand just before it, and cut
// off by a kill at each step between the tap and its save: started again, the player has it once or not at all, never
// twice, and no claim stands without its content, neither the device's mark nor the server's.
#include <fmt/core.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "cloud/team_mate.h"
#include "data/user/user.h"
#include "journeys/player.h"
#include "platform/device/device.h"
#include "platform/device/version.h"
#include "platform/json/json_fields.h"
#include "platform/storage/prefs.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

/// Where the server stands, for the device of `id`.
struct Server {
    const BackendProcess& backend;
    std::string id;
    /// The group that the device was put in, or its team.
    mutable std::string room;
    /// A team mate of the device, online for as long as the test runs.
    mutable std::shared_ptr<const TeamMate> mate;

    Json Get(const std::string& target) const {
        const BackendProcess::Answer answer = backend.Send("GET", target);
        return answer.status == 200 && !answer.body.empty() ? Json::Parse(answer.body) : Json();
    }
    void Post(const std::string& target, const std::string& body) const {
        const BackendProcess::Answer answer = backend.Send("POST", target, body);
        Check(answer.status == 200, fmt::format("{}: {} {}", target, answer.status, answer.body));
    }
};

/// One kind of payout: the save and the server just before it, the taps from home up to the one that pays, and
/// what it leaves in the record.
struct Payout {
    const char* name;
    /// When the server is arranged, or none to play offline; and when the game is played.
    std::optional<std::string> arranged;
    std::string now;
    std::function<void(User&)> seed;
    std::function<void(const Server&)> arrange;
    /// Paid by itself as the game comes home, against the record as saved: its tap is the start.
    bool onArrival = false;
    /// From home, settled, up to the tap that pays: what comes before the record is read, and then the taps.
    std::function<void(Player&)> lead;
    std::vector<std::string> reach;
    std::string tap;
    /// In place of the tap, when the payout follows something else, such as a level won.
    std::function<void(Player&)> act;
    /// Whether the server has taken the claim; empty where none is made.
    std::function<bool(const Server&)> claimed;
    /// What only the payout sets, by its place in the record and the value it is set to.
    std::vector<std::pair<std::string, Json>> marks;
    /// What it pays, by its place in the record and the amount it adds; 0 for an amount drawn by chance, which then
    /// is whatever the running game held.
    std::vector<std::pair<std::string, int>> content;
    /// Saved only once its screen is done, or by the game's next save, so that a kill once paid may take back the mark
    /// and the content together, and leave the claim to be made again.
    bool withTheNextSave = false;
    /// The window, where every event of the week is on and home's column of their buttons needs a taller one.
    std::string size = "540x960";
};

std::ostream& operator<<(std::ostream& out, const Payout& payout) { return out << payout.name; }

/// "1.2.3" is 123.
int VersionNumber() {
    std::string digits(GameVersion());
    std::erase(digits, '.');
    return std::stoi(digits);
}

/// The id of an event's group as the server sends it.
std::string IdOf(const Json& group) {
    for (const char* key : {"_id", "roomId"}) {
        if (group.isObject() && group.Has(key)) return group[key].AsString();
    }
    return {};
}

/// A ranked event of the device, joined in its window with a score that puts it first among no one else.
std::function<void(const Server&)> JoinedWithScore(std::string event) {
    return [event](const Server& server) {
        server.room = IdOf(server.Get(fmt::format("/{}/join/{}", event, server.id)));
        server.Post(fmt::format("/{}/add_score/{}", event, server.id), R"({"score": 40})");
    };
}

/// A race of the device, joined at its level 50 and run to level 60.
std::function<void(const Server&)> RaceRun(std::string event) {
    return [event](const Server& server) {
        const BackendProcess::Answer joined =
            server.backend.Send("POST", fmt::format("/{}/join/{}", event, server.id), R"({"start_level": 50})");
        server.room = IdOf(Json::Parse(joined.body));
        server.Post(fmt::format("/{}/set_cur_level/{}", event, server.id), R"({"cur_level": 60})");
    };
}

/// The first stage of the race across water, joined at level 50 and rowed across.
void StageRowed(const Server& server) {
    const BackendProcess::Answer joined =
        server.backend.Send("POST", "/waters-path/join/" + server.id, R"({"stage": 0, "start_level": 50})");
    server.room = IdOf(Json::Parse(joined.body));
    server.Post("/waters-path/set_cur_level/" + server.id,
                fmt::format(R"({{"level": 53, "gameId": "{}"}})", server.room));
}

/// The server has closed the device's group in that event: it sends another, or none.
std::function<bool(const Server&)> GroupClosed(std::string event) {
    return [event](const Server& server) {
        return IdOf(server.Get(fmt::format("/{}/get/{}", event, server.id))) != server.room;
    };
}

/// The id of an open team for late players that `me` has just made, as the game makes one.
std::string MadeTeam(const TeamMate& me) {
    return me
        .Post("teams/create_team", {{"teamName", "Kill Testers"},
                                    {"description", ""},
                                    {"emblem", 1},
                                    {"isClosed", false},
                                    {"requiredLevel", 21},
                                    {"level", 60}})["teamID"]
        .AsString();
}

/// A team of the device alone, made as the game makes one, that has joined the team event and won `score` in it.
std::function<void(const Server&)> TeamScored(std::string event, int score) {
    return [event, score](const Server& server) {
        const std::string team = MadeTeam(TeamMate(server.backend, server.id, "Kill Test"));
        const std::string member = fmt::format(R"("deviceID": "{}", "teamID": "{}")", server.id, team);
        const BackendProcess::Answer joined =
            server.backend.Send("POST", fmt::format("/{}/join", event), "{" + member + "}");
        server.room = IdOf(Json::Parse(joined.body));
        server.Post(fmt::format("/{}/contribute", event), fmt::format(R"({{{}, "score": {}}})", member, score));
    };
}

/// A late player who has been shown the teams and is in one.
void InATeam(User& user) {
    user.SetLevel(60);
    user.didShowTeamsTutorial = true;
}

/// The device's team, made as the game makes one, and a mate who has joined it and then done `act`.
std::function<void(const Server&)> MateHas(std::function<void(const Server&, const TeamMate& me)> act) {
    return [act](const Server& server) {
        const TeamMate me(server.backend, server.id, "Kill Test");
        server.room = MadeTeam(me);
        server.mate = std::make_shared<const TeamMate>(server.backend, "kill-test-mate", "Mia");
        server.mate->Post("teams/join_team", {{"teamID", server.room}, {"level", 40}});
        act(server, me);
    };
}

/// The team's chat as the mate has it.
Json ChatOfTheMate(const Server& server) {
    return server.mate->Post("teams/get_my_team_chat", {{"teamID", server.room}});
}

bool HoldsTheDevice(const Json& ids, const Server& server) {
    for (const Json& id : ids.items()) {
        if (id.AsString() == server.id) return true;
    }
    return false;
}

/// The mate's save shows the premium pass of the month: the device is offered its gift.
void MateBoughtThePass(const Server& server, const TeamMate&) {
    server.Post("/save/save/" + server.mate->id(),
                fmt::format(R"({{"kioPassProgressV2": {{"lastPlayedMonth": {}, "premiumType": 2}}}})", 2026 * 12 + 3));
}

/// A chest of the team festival that the server has marked claimed, by the player, the team's only member.
bool FestivalChestClaimed(const Server& server) {
    const Json festival = server.Get("/team-festivals/get/" + server.id);
    for (const Json& row : festival["contributors"].items()) {
        if (!row["claimed_chests"].items().empty()) return true;
    }
    return false;
}

/// Plays the level from home and wins it.
void PlayAndWin(Player& player) {
    player.Tap("PlayButton");
    // The start popup may ask a question of the device's first.
    for (int turn = 0; turn < 6 && !player.Sees("DiscardButton", 1); ++turn) {
        for (const char* button : {"QuestionForm/NoButton", "StartButton"}) {
            if (player.Sees(button, 0.5)) player.Tap(button);
        }
    }
    player.Win();
}

const Payout kPayouts[] = {
    {.name = "Tournament",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-13T10:00:00",
     .seed = [](User& user) { user.SetLevel(50); },
     .arrange = JoinedWithScore("tournaments"),
     .tap = "TournamentClaimPopup/ClaimButton",
     .claimed = GroupClosed("tournaments"),
     .content = {{"gold", 400}}},
    {.name = "BadgeRun",
     .arranged = "2026-03-13T10:00:00",
     .now = "2026-03-16T10:00:00",
     .seed = [](User& user) { user.SetLevel(50); },
     .arrange = JoinedWithScore("badge-run"),
     .tap = "BadgeRunClaimPopup/ClaimButton",
     .claimed = GroupClosed("badge-run"),
     .content = {{"gold", 300}, {"boostersOwned/discard", 2}, {"boostersOwned/undo", 2}, {"boostersOwned/shuffle", 2}}},
    {.name = "WeeklyContest",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-16T10:00:00",
     .seed = [](User& user) { user.SetLevel(60); },
     .arrange = JoinedWithScore("weekly-contest"),
     .reach = {"LeaderboardsTab", "WeeklyButton"},
     .tap = "WeeklyContestPanel/ContinueButton",
     .claimed = GroupClosed("weekly-contest"),
     .content = {{"gold", 500},
                 {"preboosterData/preboostersOwned/plusOne", 2},
                 {"preboosterData/preboostersOwned/yinYang", 2},
                 {"preboosterData/preboostersOwned/tornado", 2}}},
    {.name = "BunnyRace",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-09T12:00:00",
     .seed = [](User& user) { user.SetLevel(60); },
     .arrange = RaceRun("bunny-race"),
     .tap = "BunnyRacePanel/ClaimButton",
     .claimed = GroupClosed("bunny-race"),
     .content = {{"gold", 150}}},
    {.name = "StagedRace",
     .arranged = "2026-03-13T10:00:00",
     .now = "2026-03-13T11:00:00",
     .seed =
         [](User& user) {
             user.SetLevel(53);
             user.watersPathData.guided = true;
         },
     .arrange = StageRowed,
     .tap = "Lane0/ClaimButton",
     .claimed = GroupClosed("waters-path"),
     .marks = {{"watersPathData/lastCompletedStage", Json(0)}},
     .content = {{"gold", 30}}},
    {.name = "DailyReward",
     .arranged = "2026-03-11T10:00:00",
     .now = "2026-03-11T10:00:00",
     .tap = "DailyRewardPopup/Claim",
     .marks = {{"dailyRewardData/lastClaimedDay", Json(0)}},
     .content = {{"gold", 20}},
     .withTheNextSave = true},
    // The tenth level of a chest pays it, and the fifteenth of the backgrounds' chest brings the next one, in the
    // win's own save.
    {.name = "LevelWinAndItsChests",
     .now = "2026-03-11T10:00:00",
     .seed =
         [](User& user) {
             user.SetLevel(25);
             user.chestProgress.levelChestCollected = 2;
             user.chestProgress.levelChestProgress = 9;
             user.chestProgress.journeyChestProgress = 14;
             user.lastUnlockedBg = 1;
         },
     .act = PlayAndWin,
     .marks = {{"level", Json(26)}, {"chestProgress/levelChestCollected", Json(3)}, {"lastUnlockedBg", Json(2)}},
     .content = {{"gold", 0}}},
    // The day's level of the calendar, won: its coins and its day's mark, in the win's own save.
    {.name = "CalendarLevelWin",
     .now = "2026-03-11T10:00:00",
     .lead = [](Player& player) { player.Do("level Daily"); },
     .act = [](Player& player) { player.Win(); },
     .marks = {{"completedDailyLevelsOfMonths/2026_03", Json::Parse("[11]")}},
     .content = {{"gold", 10}}},
    // The first room with all but its last object in place: the last is bought, and the room then finished. The room
    // stays done across a kill, and can be finished again.
    {.name = "RoomCompletion",
     .now = "2026-03-11T10:00:00",
     .seed =
         [](User& user) {
             user.SetLotus(5000);
             for (int object = 0; object < 12; ++object) user.decorationDataV2.placedItems[object] = 0;
         },
     .reach = {"DecorationButton", "ObjectSelection/Card", "Color1", "ApplyButton"},
     .tap = "DoneButton",
     .marks = {{"decorationDataV2/completedRoomPlacedItems/8/12", Json(1)}},
     .content = {{"gold", 100}, {"boostersOwned/discard", 1}, {"boostersOwned/undo", 1}, {"boostersOwned/shuffle", 1}},
     .withTheNextSave = true},
    // A finished room pays for its first share.
    {.name = "RoomShare",
     .arranged = "2026-03-11T10:00:00",
     .now = "2026-03-11T10:00:00",
     .seed =
         [](User& user) {
             user.SetLotus(5000);
             for (int object = 0; object < 12; ++object) user.decorationDataV2.placedItems[object] = 0;
         },
     .reach = {"DecorationButton", "ObjectSelection/Card", "Color1", "ApplyButton"},
     .tap = "ShareButton",
     .marks = {{"decorationDataV2/shareData/sharedRooms", Json::Parse("[8]")}},
     .content = {{"gold", 5}}},
    // The gift of a prebooster that the player's level has opened, offered on arrival.
    {.name = "PreboosterUnlockGift",
     .now = "2026-03-11T10:00:00",
     .seed = [](User& user) { user.preboosterData.unlockRewardReceived[Prebooster::tornado] = false; },
     .tap = "PreboosterUnlockPopup/ClaimButton",
     .marks = {{"preboosterData/unlockRewardReceived/tornado", Json(true)}},
     .content = {{"preboosterData/preboostersOwned/tornado", 3}},
     .withTheNextSave = true},
    // The coins of a new version, and of a return after three days away.
    {.name = "UpdateGift",
     .now = "2026-03-11T10:00:00",
     .seed = [](User& user) { user.lastAppVer = VersionNumber() - 1; },
     .onArrival = true,
     .marks = {{"lastAppVer", Json(VersionNumber())}},
     .content = {{"gold", 50}},
     .withTheNextSave = true},
    {.name = "WelcomeBackGift",
     .arranged = "2026-03-11T10:00:00",
     .now = "2026-03-11T10:00:00",
     .seed = [](User& user) { user.lastOpenDateServerTime = DateTime::ParseIso("2026-03-07T10:00:00Z"); },
     .onArrival = true,
     .content = {{"gold", 50}, {"boostersOwned/undo", 1}},
     .withTheNextSave = true},
    // Five golden tiles of the running week wait to reach the bar, whose first tier lies three ahead.
    {.name = "GoldenTileTier",
     .arranged = "2026-03-11T10:00:00",
     .now = "2026-03-11T10:00:00",
     .seed =
         [](User& user) {
             user.SetLevel(50);
             user.goldenTileV2Progress.goldenTilesToAdd = 5;
             user.goldenTileV2Progress.eventData.lastEndDate = *DateTime::ParseIso("2026-03-13T00:00:00Z");
         },
     .onArrival = true,
     .marks = {{"goldenTileV2Progress/index", Json(1)}},
     .content = {{"gold", 15}}},
    // The player's team of one has filled the festival's first chest on Monday: opened while it runs, or paid with
    // the first place's coins by the claim once it is over.
    {.name = "TeamFestivalChest",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-10T10:00:00",
     .seed = InATeam,
     .arrange = TeamScored("team-festivals", 120),
     .reach = {"Home_TeamFestivalButton"},
     .tap = "Chest1/OpenButton",
     .claimed = FestivalChestClaimed,
     .content = {{"gold", 30}, {"boostersOwned/undo", 1}},
     .size = "540x1400"},
    {.name = "TeamFestivalClaim",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-13T10:00:00",
     .seed = InATeam,
     .arrange = TeamScored("team-festivals", 120),
     .reach = {"Home_TeamFestivalButton"},
     .tap = "TeamFestivalPopup/ClaimButton",
     .claimed = GroupClosed("team-festivals"),
     .content = {{"gold", 130}, {"boostersOwned/undo", 1}},
     .size = "540x1400"},
    // The only team in its cup, and its only member: the first place's coins and the first team's.
    {.name = "TeamCupClaim",
     .arranged = "2026-03-13T10:00:00",
     .now = "2026-03-16T10:00:00",
     .seed = InATeam,
     .arrange = TeamScored("dojo-cup", 40),
     .reach = {"Home_DojoCupButton"},
     .tap = "DojoCupPopup/ClaimButton",
     .claimed = GroupClosed("dojo-cup"),
     .content = {{"gold", 400}},
     .size = "540x1400"},
    // A team mate bought the pass: the gift in the chat, and the lives between mates.
    {.name = "MateGiftFromTheChat",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-09T10:00:00",
     .seed = InATeam,
     .arrange = MateHas(MateBoughtThePass),
     .reach = {"TeamIcon"},
     .tap = "PremiumPurchasedMessage/ClaimButton",
     .claimed =
         [](const Server& server) {
             const Json gift = ChatOfTheMate(server)["premiumPurchasedMessages"][0];
             return gift.isObject() && !HoldsTheDevice(gift["claimableDeviceIDs"], server);
         },
     .content = {{"gold", 10}}},
    {.name = "LifeGivenToAMate",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-09T10:00:00",
     .seed = InATeam,
     .arrange = MateHas([](const Server& server, const TeamMate&) { server.mate->Post("teams/request_life"); }),
     .reach = {"TeamIcon"},
     .tap = "IncomingLifeRequest/HelpButton",
     .claimed =
         [](const Server& server) {
             return HoldsTheDevice(ChatOfTheMate(server)["lifeRequests"][0]["donators"], server);
         },
     .content = {{"gold", 5}}},
    {.name = "ReceivedLifeUsed",
     .arranged = "2026-03-09T10:00:00",
     .now = "2026-03-09T10:00:00",
     .seed =
         [](User& user) {
             InATeam(user);
             user.SetLifes(2);
             // Made on this machine's clock, the record would count from its date, a later one than the game's.
             user.lastLifeCalculateTime = *DateTime::ParseIso("2030-01-01T00:00:00Z");
             user.infiniteLifeData.infiniteBoostersUntil = *DateTime::ParseIso("2026-03-01T00:00:00Z");
         },
     .arrange = MateHas([](const Server& server, const TeamMate& me) {
         me.Post("teams/request_life");
         server.mate->Post("teams/donate_life", {{"requesterID", server.id}});
     }),
     // The first tap at home after the start may go to nothing.
     .lead =
         [](Player& player) {
             for (int tap = 0; tap < 3 && !player.Sees("MoreLivesPopup/FreeLivesButton", 1); ++tap) {
                 player.Tap("LifePanel");
             }
         },
     .reach = {"MoreLivesPopup/FreeLivesButton"},
     .tap = "ReceivedLife/UseButton",
     .claimed =
         [](const Server& server) {
             return server.Get("/social/get/" + server.id)["teamData"]["receivedLifes"].items().empty();
         },
     .content = {{"lifes", 1}}},
    {.name = "ShopAdCoins",
     .now = "2026-03-11T10:00:00",
     .reach = {"GoldPanel"},
     .tap = "ShopPanel/RewardedCoin/Watch",
     .content = {{"gold", 15}}},
    // Offered as the shop closes, once in half an hour.
    {.name = "ShopReturnAdCoins",
     .now = "2026-03-11T10:00:00",
     .reach = {"GoldPanel", "ShopPanel/CloseButton"},
     .tap = "RewardedCoinOfferPopup/Watch",
     .content = {{"gold", 20}}},
};

/// How much of a payout a record holds, against the record before it.
struct Held {
    std::size_t paid = 0;
    std::size_t marked = 0;
    /// Amounts that are neither nothing nor the payout's.
    std::vector<std::string> odd;
};

/// `drawn` holds what the running game was paid of the amounts drawn by chance, where it is known.
Held HeldOf(const Payout& payout, const Json& before, const Json& after, const std::map<std::string, int>& drawn = {}) {
    Held held;
    for (const auto& [path, shipped] : payout.content) {
        const int gained = RecordAt(after, path).AsInt() - RecordAt(before, path).AsInt();
        const auto known = drawn.find(path);
        const int amount = shipped != 0 ? shipped : known != drawn.end() ? known->second : gained > 0 ? gained : -1;
        if (gained == amount) ++held.paid;
        if (gained != 0 && gained != amount) held.odd.push_back(fmt::format("{} +{}", path, gained));
    }
    for (const auto& [path, value] : payout.marks) held.marked += RecordAt(after, path) == value;
    return held;
}

/// When the game is ended: in the frame after the tap; once the server has taken the claim, before its answer is
/// read; or once the running game holds the payout.
enum class KillAt { theTap, theServersYes, thePayment };

class PayoutThroughAKill : public testing::TestWithParam<std::tuple<Payout, KillAt>> {
protected:
    const Payout& payout() const { return std::get<0>(GetParam()); }

    /// A player whose unlock gifts, guides and first showings are behind them, so that nothing opens by itself.
    void SeedPlayer() {
        User::SetUser(std::make_shared<User>());
        User& user = User::cur();
        user.SetLevel(30);
        user.SetGold(100);
        for (const Prebooster prebooster : {Prebooster::plusOne, Prebooster::yinYang, Prebooster::tornado}) {
            user.preboosterData.unlockRewardReceived[prebooster] = true;
        }
        user.pathOfSuccessProgress.buttonFxShown = true;
        user.endlessGiftProgress.guided = true;
        user.endlessSaleProgress.guided = true;
        for (const ChallengeType type : {ChallengeType::easy, ChallengeType::normal, ChallengeType::hard}) {
            user.challengesData.unlockAnimShown[type] = true;
        }
        user.decorationTutShowed = true;
        user.didShowWeeklyContestTutorial = true;
        if (payout().seed) payout().seed(user);
        User::SaveUserLocal(user);
        Prefs::Save();
    }

    void Launch(const std::string& now) {
        const std::string& size = payout().size;
        if (!backend) return player.Launch({"--user-dir", folder.path(), "--offline", "--now", now, "--size", size});
        backend->SetNow(now + "Z");
        player.Launch({"--user-dir", folder.path(), "--now", now, "--server", backend->address(), "--size", size});
    }

    /// Answers what home brings first, until `until` is in view or nothing is left.
    void SettleHome(const std::string& until) {
        for (int turn = 0; turn < 10; ++turn) {
            if (!until.empty() && player.Sees(until, 1)) return;
            if (!player.AnswerAtHome()) break;
        }
        player.SettleAtHome();
    }

    bool Whole(const Held& held) const {
        return held.paid == payout().content.size() && held.marked == payout().marks.size();
    }

    TempUserFolder folder;
    std::optional<BackendProcess> backend;
    Player player;
};

// Once the running game holds the payout it is saved, and holds whole, unless it waits for the next save. Before that
// it may be lost, but never in part, and never while the server has taken its claim.
TEST_P(PayoutThroughAKill, LeavesItOnceOrNotAtAllAndNoClaimWithoutIt) {
    const auto& [payout, killAt] = GetParam();
    SeedPlayer();
    std::optional<Server> server;
    if (payout.arranged) {
        backend.emplace(BackendProcess::Options{.now = *payout.arranged + "Z"});
        server.emplace(Server{*backend, Device::Identifier()});
        server->Post("/social/set_initial_social_data",
                     fmt::format(R"({{"deviceID":"{}","nickname":"Kill Test","icon":3,"country":"NZ"}})", server->id));
        if (payout.arrange) payout.arrange(*server);
    }
    Json before = Json::Parse(ToJsonText(User::cur()));
    Launch(payout.now);
    if (!payout.onArrival) {
        // A claim that opens by itself is tapped as soon as it shows.
        SettleHome(payout.reach.empty() && !payout.lead ? payout.tap : std::string());
        if (payout.lead) payout.lead(player);
        before = player.Record();
        for (const std::string& button : payout.reach) player.Tap(button);
        if (payout.act) {
            payout.act(player);
        } else {
            player.Tap(payout.tap);
        }
    }
    if (killAt == KillAt::theServersYes) {
        // A frame reads the answers that have come and sends what follows; between commands the game stands still,
        // so an answer that comes then waits unread.
        bool taken = false;
        for (int frame = 0; frame < 120 && !taken; ++frame) {
            for (int poll = 0; poll < 30 && !(taken = payout.claimed(*server)); ++poll) usleep(10'000);
            if (!taken) player.Do("wait 0.016");
        }
        ASSERT_TRUE(taken) << "the claim never reached the server";
    } else if (killAt == KillAt::thePayment) {
        // An ad plays before some payouts.
        for (int frame = 0; frame < 300 && !Whole(HeldOf(payout, before, player.Record())); ++frame) {
            player.Do("wait 0.05");
        }
        ASSERT_TRUE(Whole(HeldOf(payout, before, player.Record()))) << "it never pays";
        // The disk is written beside the game, which stands still meanwhile: a save begun in the step that paid
        // reaches it, and one that waits for a later frame does not.
        if (!payout.withTheNextSave) {
            bool saved = false;
            for (int poll = 0; poll < 300 && !(saved = Whole(HeldOf(payout, before, SavedRecord()))); ++poll)
                usleep(10'000);
            EXPECT_TRUE(saved) << "paid, but not saved in the step that paid";
        }
    }
    std::map<std::string, int> drawn;
    if (killAt == KillAt::thePayment) {
        const Json held = player.Record();
        for (const auto& [path, shipped] : payout.content)
            drawn[path] = RecordAt(held, path).AsInt() - RecordAt(before, path).AsInt();
    }
    player.Kill();

    Launch(payout.now.substr(0, 14) + "05:00");
    SettleHome({});
    player.Do("wait 2");
    const Held held = HeldOf(payout, before, player.Record(), drawn);
    EXPECT_THAT(held.odd, testing::IsEmpty()) << "paid in part, or more than once";
    const bool claimed = payout.claimed && payout.claimed(*server);
    if ((killAt == KillAt::thePayment && !payout.withTheNextSave) || claimed) {
        EXPECT_TRUE(Whole(held)) << "lost: " << held.paid << " of " << payout.content.size() << " rewards paid, "
                                 << held.marked << " of " << payout.marks.size() << " marks set"
                                 << (claimed ? ", and the server holds the claim" : "");
    } else {
        EXPECT_TRUE(Whole(held) || (held.paid == 0 && held.marked == 0))
            << held.paid << " of " << payout.content.size() << " rewards paid, " << held.marked << " of "
            << payout.marks.size() << " marks set";
    }
    for (const char* keeper : {"eventClaims", "teamPayouts"}) {
        const Json kept = player.Record()[keeper];
        EXPECT_TRUE(kept.isNull() || kept.Dump() == "{}" || kept.Dump() == "[]")
            << "a prize kept for a claim that is settled: " << kept.Dump();
    }
    EXPECT_FALSE(player.Sees("FullScreenRewardGiver", 1));
    RecordProperty("paid", Whole(held) ? "once" : "not at all");
    player.Quit();
}

/// Each payout at each of its steps: the server's only where it takes a claim.
std::vector<std::tuple<Payout, KillAt>> EveryStep() {
    std::vector<std::tuple<Payout, KillAt>> steps;
    for (const Payout& payout : kPayouts) {
        for (const KillAt killAt : {KillAt::theTap, KillAt::theServersYes, KillAt::thePayment}) {
            if (killAt != KillAt::theServersYes || payout.claimed) steps.emplace_back(payout, killAt);
        }
    }
    return steps;
}

std::string StepName(const testing::TestParamInfo<std::tuple<Payout, KillAt>>& info) {
    constexpr const char* kSuffix[] = {"_AtTheTap", "_OnceTheServerTookIt", "_OncePaid"};
    return std::get<0>(info.param).name + std::string(kSuffix[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PayoutThroughAKill, testing::ValuesIn(EveryStep()), StepName);

}  // namespace
}  // namespace kio
