// A player at a late level meets the week's ranked events on home, joins, plays and claims, by taps alone.
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "journeys/player.h"
#include "platform/device/device.h"
#include "support/backend_process.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

/// The shipped tournament's coins by place.
constexpr int kTournamentCoins[] = {400, 250, 150, 80, 80, 50, 50, 30, 30, 30};
/// The shipped badge run's coins by place, the first reward of each place's list.
constexpr int kBadgeRunCoins[] = {300, 180, 100, 60, 60, 30, 30, 30, 30, 30};
/// The shipped bunny race's coins for its first finisher.
constexpr int kBunnyRaceFirstCoins = 150;

class LiveEventsJourney : public testing::Test {
protected:
    /// With `rivals`, simulated players share the groups and races.
    explicit LiveEventsJourney(int rivals = 0) : backend(BackendProcess::Options{.rivals = rivals}) {}

    void Launch(const std::string& now) {
        backend.SetNow(now + "Z");
        player.Launch({"--user-dir", folder.path(), "--now", now, "--server", backend.address()});
    }

    /// Answers the questions and gifts that a visit home brings first, and places the first object of the room that the
    /// lotus of the wins pays for, until `until` shows or nothing is left.
    void SettleHome(const std::string& until = "") {
        player.Do("wait 3");
        for (int turn = 0, quiet = 0; turn < 12 && quiet < 3; ++turn) {
            if (!until.empty() && player.Sees(until, 0.5)) return;
            bool answered = false;
            if (player.Sees("TapHint/Text", 0.5)) {
                player.Do("tap TapHint/Text");
                quiet = 0;
                continue;
            }
            // The wins have not yet paid for the object offered: it waits for a later visit.
            if (player.Sees("LotusInfoPopup/CloseButton", 0.5)) {
                player.Tap("LotusInfoPopup/CloseButton");
                player.Tap("ColorSelection/CloseButton");
                quiet = 0;
                continue;
            }
            for (const char* name :
                 {"QuestionForm/NoButton", "DailyRewardPopup/CloseButton", "PreboosterUnlockPopup/ClaimButton",
                  "ApplyButton", "ObjectSelection/CloseButton", "KioPassPanel/CloseButton", "BankPopup/CloseButton",
                  "PathOfSuccessPopup/CloseButton", "EndlessGiftPopup/CloseButton", "EndlessSalePopup/CloseButton",
                  "BunnyRaceJoinPopup/CloseButton", "WatersPathJoinPopup/CloseButton"}) {
                if (player.Sees(name, 0.5)) {
                    player.Tap(name);
                    answered = true;
                    break;
                }
            }
            quiet = answered || !until.empty() ? 0 : quiet + 1;
            player.Do("wait 1");
        }
        // New challenges open on arrival by showing their tab.
        if (until.empty() && !player.Sees("PlayButton", 1)) player.Tap("HomeTab");
    }

    /// The score of the row that has this name, in the ranking on screen.
    int ScoreOf(const std::string& name) {
        const Json tree = player.Do("tree");
        double y = -1;
        for (const Json& object : tree["objects"].items()) {
            if (object["name"].AsString() == "Name" && object.Has("text") &&
                object["text"].AsString().find(name) != std::string::npos) {
                y = object["rect"].items()[1].AsDouble();
            }
        }
        for (const Json& object : tree["objects"].items()) {
            const double top = object["rect"].items()[1].AsDouble();
            if (object["name"].AsString() == "Score" && y >= 0 && top > y && top < y + 40) {
                return std::stoi(object["text"].AsString());
            }
        }
        ADD_FAILURE() << "no row of " << name;
        return -1;
    }

    /// The other racers' scores, by lane, in the bunny race panel on screen. Each is read from its own lane alone:
    /// home's texts stand in the same rows under the panel.
    std::vector<int> RivalScores() {
        std::vector<int> scores;
        for (int lane = 1; lane < 5; ++lane) {
            const Json found = player.Do("tree BunnyRacePanel/Lane" + std::to_string(lane) + "/Score");
            for (const Json& score : found["objects"].items()) scores.push_back(std::stoi(score["text"].AsString()));
        }
        return scores;
    }

    TempUserFolder folder;
    BackendProcess backend;
    Player player;
};

TEST_F(LiveEventsJourney, ATournamentIsJoinedPlayedAndPaidOnceAcrossAKill) {
    Launch("2026-03-09T10:00:00");
    player.Do("level Normal 50");
    player.Win();
    player.GoHome();
    player.Do("until PlayButton 40");
    SettleHome();

    // Joining asks for a profile first, and then shows the group the server has put together.
    player.Tap("Home_TournamentButton");
    player.Tap("TournamentJoinPopup/JoinButton");
    player.Tap("Placeholder");
    player.Do("type Lotus Runner");
    player.Tap("ContinueButton");
    ASSERT_TRUE(player.Sees("TournamentActivePopup", 10));
    player.Do("wait 2");
    EXPECT_EQ(ScoreOf("Lotus Runner"), 0);
    player.Tap("TournamentActivePopup/CloseButton");

    // Level 51, an odd one, has golden tiles: they fly into the button, and count in the ranking.
    player.Do("level Normal 51");
    player.Win();
    player.GoHome();
    EXPECT_TRUE(player.Glimpses("HomeButtonRewardFx", 15));
    player.Quit();

    // On Friday the tournament is over: its claim comes by itself, and pays in the step in which it is answered.
    Launch("2026-03-13T10:00:00");
    SettleHome("TournamentClaimPopup");
    ASSERT_TRUE(player.Sees("TournamentClaimPopup", 10));
    EXPECT_FALSE(player.Sees("Home_TournamentButton"));
    player.Do("wait 2");
    EXPECT_GT(ScoreOf("Lotus Runner"), 0);
    std::string placeText = "0";
    const Json tree = player.Do("tree");
    for (const Json& object : tree["objects"].items()) {
        if (object["name"].AsString() == "Place") placeText = object["text"].AsString();
    }
    const int place = std::stoi(placeText);
    ASSERT_GT(place, 0);
    const int prize = place <= std::ssize(kTournamentCoins) ? kTournamentCoins[place - 1] : 0;
    ASSERT_GT(prize, 0) << "a level of golden tiles on Monday wins a place that pays";
    const int coins = player.Record()["gold"].AsInt();
    player.Tap("TournamentClaimPopup/ClaimButton");
    player.Do("wait 0.1");
    player.Kill();

    Launch("2026-03-13T10:05:00");
    SettleHome("TournamentClaimPopup");
    EXPECT_FALSE(player.Sees("TournamentClaimPopup", 5));
    EXPECT_EQ(player.Record()["gold"].AsInt(), coins + prize);
    player.Quit();
}

/// The weekend's badge run, among four simulated players: a group of five, whose every place pays.
class BadgeRunJourney : public LiveEventsJourney {
protected:
    BadgeRunJourney() : LiveEventsJourney(4) {}

    /// The scores of the rows in the ranking on screen, by name.
    std::map<std::string, int> Ranking() {
        const Json tree = player.Do("tree");
        std::map<std::string, int> scores;
        for (const Json& name : tree["objects"].items()) {
            if (name["name"].AsString() != "Name" || !name.Has("text")) continue;
            const double y = name["rect"].items()[1].AsDouble();
            for (const Json& score : tree["objects"].items()) {
                const double top = score["rect"].items()[1].AsDouble();
                if (score["name"].AsString() == "Score" && top > y && top < y + 40) {
                    scores[name["text"].AsString()] = std::stoi(score["text"].AsString());
                }
            }
        }
        return scores;
    }

    /// Whether the points' flight shows over that button within `seconds`: it starts there and lands on its icon.
    bool GlimpsesFlightInto(const std::string& button, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            const Json tree = player.Do("wait 0.1\ntree");
            std::vector<std::vector<Json>> flights;
            std::vector<Json> target;
            for (const Json& object : tree["objects"].items()) {
                if (object["name"].AsString() == "HomeButtonRewardFx") flights.push_back(object["rect"].items());
                if (object["name"].AsString() == button) target = object["rect"].items();
            }
            if (target.empty()) continue;
            for (const auto& flight : flights) {
                const double x = flight[0].AsDouble() + flight[2].AsDouble() / 2;
                const double y = flight[1].AsDouble() + flight[3].AsDouble() / 2;
                if (x >= target[0].AsDouble() && x < target[0].AsDouble() + target[2].AsDouble() &&
                    y >= target[1].AsDouble() && y < target[1].AsDouble() + target[3].AsDouble()) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Settles at home, and comes back to the home tab from the tab that a visit may have led to: the ranking's, on
    /// a new week of the weekly contest.
    void SettleOnHomeTab() {
        SettleHome();
        if (!player.Sees("Home_BadgeRunButton", 2)) player.Tap("HomeTab");
    }

    /// Wins that level and comes home, where its badges fly into the button.
    void WinAndSeeBadgesFly(int level) {
        player.Do("level Normal " + std::to_string(level));
        player.Win();
        player.GoHome();
        EXPECT_TRUE(GlimpsesFlightInto("Home_BadgeRunButton", 15)) << "level " << level;
    }
};

TEST_F(BadgeRunJourney, ARunIsJoinedOnFridayWonIntoAndPaidOnceOnMondayAcrossAKill) {
    Launch("2026-03-13T10:00:00");
    player.Do("level Normal 60");
    player.Win();
    player.GoHome();
    player.Do("until PlayButton 40");
    // The race across water offers itself, last of all, on the first visit of the weekend.
    SettleHome("WatersPathJoinPopup");
    player.Tap("WatersPathJoinPopup/CloseButton");
    SettleOnHomeTab();

    // Joining asks for a profile first, and then shows the group, where the others have had a head start.
    player.Tap("Home_BadgeRunButton");
    player.Tap("BadgeRunJoinPopup/JoinButton");
    player.Tap("Placeholder");
    player.Do("type Lotus Dancer");
    player.Tap("ContinueButton");
    ASSERT_TRUE(player.Sees("BadgeRunActivePopup", 10));
    player.Do("wait 2");
    const std::map<std::string, int> atJoin = Ranking();
    ASSERT_EQ(atJoin.size(), 5u);
    EXPECT_EQ(atJoin.at("Lotus Dancer"), 0);
    player.Tap("BadgeRunActivePopup/CloseButton");

    WinAndSeeBadgesFly(61);
    player.Quit();

    // A day on, the others have won levels too, and the player's badges count among theirs.
    Launch("2026-03-14T10:00:00");
    SettleOnHomeTab();
    WinAndSeeBadgesFly(62);
    player.Do("until PlayButton 40");
    SettleOnHomeTab();
    player.Tap("Home_BadgeRunButton");
    ASSERT_TRUE(player.Sees("BadgeRunActivePopup", 10));
    player.Do("wait 2");
    const std::map<std::string, int> later = Ranking();
    ASSERT_EQ(later.size(), 5u);
    const int badges = later.at("Lotus Dancer");
    EXPECT_GE(badges, 2);
    int moved = 0;
    for (const auto& [name, score] : later)
        moved += name != "Lotus Dancer" && atJoin.contains(name) && score > atJoin.at(name);
    EXPECT_GT(moved, 0) << "nobody else won a level in a day";
    player.Tap("BadgeRunActivePopup/CloseButton");
    player.Quit();

    // On Monday the run is over: with no button left, its claim comes by itself and pays in the step it is answered.
    Launch("2026-03-16T10:00:00");
    SettleHome("BadgeRunClaimPopup");
    ASSERT_TRUE(player.Sees("BadgeRunClaimPopup", 10));
    EXPECT_FALSE(player.Sees("Home_BadgeRunButton"));
    player.Do("wait 2");
    EXPECT_EQ(Ranking().at("Lotus Dancer"), badges);
    int place = 0;
    const Json tree = player.Do("tree");
    for (const Json& object : tree["objects"].items()) {
        if (object["name"].AsString() == "Place") place = std::stoi(object["text"].AsString());
    }
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 5);
    const int coins = player.Record()["gold"].AsInt();
    player.Tap("BadgeRunClaimPopup/ClaimButton");
    player.Do("wait 0.1");
    player.Kill();

    Launch("2026-03-16T10:05:00");
    SettleHome("BadgeRunClaimPopup");
    EXPECT_FALSE(player.Sees("BadgeRunClaimPopup", 5));
    EXPECT_EQ(player.Record()["gold"].AsInt(), coins + kBadgeRunCoins[place - 1]);
    player.Quit();
}

/// A racer across water as the panel or the server tells it: the name without its markup, and the levels won in the
/// room. Ordered by name, so that two lists of the same room line up.
struct Rower {
    std::string name;
    int score = 0;

    auto operator<=>(const Rower&) const = default;
};

void PrintTo(const Rower& rower, std::ostream* out) { *out << rower.name << ' ' << rower.score; }

std::string WithoutMarkup(std::string text) {
    for (auto open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        text.erase(open, text.find('>', open) - open + 1);
    }
    return text;
}

/// All but the player's own row, in order.
std::vector<Rower> Others(std::vector<Rower> boats) {
    if (!boats.empty()) boats.erase(boats.begin());
    std::ranges::sort(boats);
    return boats;
}

/// The weekend's race across water, among simulated players who row on while the player is away.
class StagedRaceJourney : public LiveEventsJourney {
protected:
    StagedRaceJourney() : LiveEventsJourney(120) {}

    void Launch(const std::string& now) {
        backend.SetNow(now + "Z");
        StartGame(now);
    }

    /// With a seed under which the bot wins each of the race's levels at the first attempt, on the server's clock as
    /// it runs. The levels are dealt from the stream that the panel's boats and leaves draw from every frame, so a
    /// look before a level takes no longer than it does now.
    void StartGame(const std::string& now) {
        player.Launch({"--user-dir", folder.path(), "--now", now, "--server", backend.address(), "--seed", "5"});
    }

    /// The panel's boats, lane by lane; the player's lane is the first. A lane is read from its own objects alone:
    /// home's badges and timers stand in the same columns under the panel, and a boat at the start has no bubble.
    std::vector<Rower> Boats() {
        std::vector<Rower> boats;
        for (int lane = 0; lane < 5; ++lane) {
            const std::string path = "WatersPathPanel/Lane" + std::to_string(lane);
            const auto names = player.Do("tree " + path + "/Player/Name")["objects"].items();
            if (names.empty()) continue;
            const auto bubbles = player.Do("tree " + path + "/Score/Count")["objects"].items();
            EXPECT_EQ(names.size(), 1u) << "more than one race panel in view";
            EXPECT_LE(bubbles.size(), 1u);
            boats.push_back({WithoutMarkup(names.front()["text"].AsString()),
                             bubbles.empty() ? 0 : std::stoi(bubbles.front()["text"].AsString())});
        }
        return boats;
    }

    /// The boats once they have rowed from where the panel last showed them to where they are.
    std::vector<Rower> BoatsAtRest() {
        std::vector<Rower> boats = Boats();
        for (int look = 0; look < 5; ++look) {
            player.Do("wait 1");
            std::vector<Rower> again = Boats();
            if (again == boats) break;
            boats = std::move(again);
        }
        return boats;
    }

    /// The others of the player's room on the server now, in order. Asking plays the simulated players up to the
    /// server's clock, as any request of the room does. `waiting` counts those who have neither won a level nor been
    /// put out by a lost one.
    std::vector<Rower> OthersOnServer(int* waiting = nullptr) {
        const std::string me = Device::Identifier();
        const BackendProcess::Answer answer = backend.Send("GET", "/waters-path/get/" + me);
        EXPECT_EQ(answer.status, 200);
        const Json room = Json::Parse(answer.body);
        std::vector<Rower> others;
        for (const Json& row : room["players"].items()) {
            if (row["id"].AsString() == me) continue;
            others.push_back({row["name"].AsString(), row["curLevel"].AsInt() - row["startLevel"].AsInt()});
            if (waiting && others.back().score == 0 && row["state"].AsInt() == 0) ++*waiting;
        }
        std::ranges::sort(others);
        return others;
    }

    /// One lost level ends the player's run in the room, so the level must be won at the first attempt.
    /// Answers what a win brings home, which lies over the side buttons, until `name` shows.
    void AnswerHomeUntil(const std::string& name) {
        for (int turn = 0; turn < 20 && !player.Sees(name, 0.5); ++turn) {
            for (const char* answer : {"TapHint/Text", "DailyRewardPopup/CloseButton", "KioPassPanel/CloseButton",
                                       "PreboosterUnlockPopup/ClaimButton", "EndlessGiftPopup/CloseButton",
                                       "EndlessSalePopup/CloseButton"}) {
                if (player.Sees(answer, 0.3)) {
                    player.Tap(answer);
                    player.Do("wait 1.5");
                    break;
                }
            }
            // A tab that a win has opened, such as the ranking's to show its tutorial, is left for the home tab.
            if (!player.Sees("PlayButton", 0.3) && player.Sees("HomeTab", 0.3)) player.Tap("HomeTab");
        }
    }

    /// Opens `screen` by one of home's side buttons, unless home opens it by itself. What a visit home brings lies over
    /// the buttons for a while, one popup after another, and is answered first; a tap that met the next one is tried
    /// again.
    void OpenBySideButton(const std::string& button, const std::string& screen) {
        for (int attempt = 0; attempt < 5 && !player.Sees(screen, 2); ++attempt) {
            AnswerHomeUntil(button);
            try {
                if (player.Sees(button, 1)) player.Tap(button);
            } catch (const std::exception&) {
                // The next popup came over the button between the look and the tap.
            }
        }
    }

    void WinLevel(int number) {
        player.Do("level Normal " + std::to_string(number));
        ASSERT_TRUE(player.Do("until DiscardButton\nautoplay")["won"].AsBool()) << "level " << number << " was lost";
        player.Do("until GameWinPanel");
        player.GoHome();
        player.Do("until PlayButton 40");
    }
};

TEST_F(StagedRaceJourney, AStageIsJoinedRowedAcrossPaidOnceAcrossAKillAndTheNextRaced) {
    // On Friday the first visit home offers the first stage by itself.
    Launch("2026-03-13T10:00:00");
    player.Do("level Normal 60");
    player.Win();
    player.GoHome();
    player.Do("until PlayButton 40");
    SettleHome("WatersPathJoinPopup");
    ASSERT_TRUE(player.Sees("WatersPathJoinPopup", 10));
    player.Tap("WatersPathJoinPopup/JoinButton");
    player.Tap("Placeholder");
    player.Do("type Lotus Rower");
    player.Tap("ContinueButton");
    // A room opens with everyone at the start: the simulated players take minutes over a level.
    ASSERT_TRUE(player.Sees("WatersPathPanel", 10));
    player.Do("wait 2");
    const std::vector<Rower> atJoin = Boats();
    ASSERT_EQ(atJoin.size(), 5u);
    EXPECT_EQ(atJoin.front(), (Rower{"Lotus Rower", 0}));
    EXPECT_EQ(Others(atJoin), OthersOnServer());
    player.Tap("WatersPathPanel/CloseButton");

    // A won level flies a shovel into the button, and rows the boat on.
    WinLevel(61);
    EXPECT_TRUE(player.Glimpses("HomeButtonRewardFx", 15));
    OpenBySideButton("Home_WatersPathButton", "WatersPathPanel");
    ASSERT_TRUE(player.Sees("WatersPathPanel", 10)) << testing::PrintToString(player.Texts());
    player.Do("wait 4");
    EXPECT_EQ(Boats().at(0).score, 1);
    player.Tap("WatersPathPanel/CloseButton");

    // Two more cross first, before the others have had the time; the ended room's panel comes by itself.
    WinLevel(64);
    WinLevel(65);
    AnswerHomeUntil("WatersPathPanel");
    ASSERT_TRUE(player.Sees("WatersPathPanel", 10));
    player.Do("wait 3");
    EXPECT_EQ(Boats().at(0).score, 3);
    const int coins = player.Record()["gold"].AsInt();
    player.Tap("Lane0/ClaimButton");
    player.Do("wait 0.1");
    player.Kill();

    // Paid once, and the next stage is offered: a new room, whose panel shows its own rowers, all at the start.
    Launch("2026-03-13T10:10:00");
    SettleHome();
    EXPECT_FALSE(player.Sees("WatersPathPanel", 2));
    EXPECT_EQ(player.Record()["gold"].AsInt() - coins, 30) << "the shipped first stage pays 30 coins";
    OpenBySideButton("Home_WatersPathButton", "WatersPathJoinPopup");
    ASSERT_TRUE(player.Sees("WatersPathJoinPopup", 10));
    EXPECT_THAT(player.Texts(), testing::Contains("Stage 2"));
    player.Tap("WatersPathJoinPopup/JoinButton");
    ASSERT_TRUE(player.Sees("WatersPathPanel", 10));
    player.Do("wait 2");
    const std::vector<Rower> second = BoatsAtRest();
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second.front(), (Rower{"Lotus Rower", 0}));
    EXPECT_EQ(Others(second), OthersOnServer());
    for (const Rower& other : second) EXPECT_EQ(other.score, 0) << other.name;
    player.Tap("WatersPathPanel/CloseButton");
    player.Quit();

    // Hours later the panel shows the same room as the server tells it between the launch and the look, and no boat
    // has gone back. By then each of the others has sat down to a level, and won it or dropped out with its loss:
    // the slowest rests under three hours first.
    backend.SetNow("2026-03-13T13:00:00Z");
    const std::vector<Rower> before = OthersOnServer();
    StartGame("2026-03-13T13:00:00");
    SettleHome();
    OpenBySideButton("Home_WatersPathButton", "WatersPathPanel");
    ASSERT_TRUE(player.Sees("WatersPathPanel", 10));
    player.Do("wait 2");
    const std::vector<Rower> later = BoatsAtRest();
    int waiting = 0;
    const std::vector<Rower> after = OthersOnServer(&waiting);
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later.front(), (Rower{"Lotus Rower", 0}));
    const std::vector<Rower> others = Others(later);
    const std::vector<Rower> atStart = Others(second);
    ASSERT_EQ(before.size(), others.size());
    ASSERT_EQ(after.size(), others.size());
    for (std::size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(others[i].name, atStart[i].name);
        EXPECT_GE(others[i].score, atStart[i].score) << others[i].name << " went back";
        EXPECT_GE(others[i].score, before[i].score) << others[i].name << " shows less than the server had";
        EXPECT_LE(others[i].score, after[i].score) << others[i].name << " shows more than the server has";
    }
    EXPECT_EQ(waiting, 0) << testing::PrintToString(after);
    player.Quit();
}

class BunnyRaceJourney : public LiveEventsJourney {
protected:
    BunnyRaceJourney() : LiveEventsJourney(20) {}
};

TEST_F(BunnyRaceJourney, ARaceIsJoinedRunWithRivalsAndPaidOnceAcrossAKill) {
    Launch("2026-03-09T10:00:00");
    player.Do("level Normal 50");
    player.Win();
    player.GoHome();
    player.Do("until PlayButton 40");

    // On the first visit that can join, the race offers itself; joining shows the five lanes, all at the start.
    SettleHome("BunnyRaceJoinPopup");
    ASSERT_TRUE(player.Sees("BunnyRaceJoinPopup", 10));
    player.Tap("BunnyRaceJoinPopup/JoinButton");
    player.Tap("Placeholder");
    player.Do("type Lotus Hopper");
    player.Tap("ContinueButton");
    ASSERT_TRUE(player.Sees("BunnyRacePanel", 10));
    player.Do("wait 2");
    const std::vector<int> atJoin = RivalScores();
    ASSERT_EQ(atJoin.size(), 4u);
    player.Tap("BunnyRacePanel/CloseButton");
    EXPECT_TRUE(player.Sees("Home_BunnyRaceButton/Sign", 5));

    // Levels won fly in as paws on the way home. Level 52, an even one, has no golden tiles to fly anywhere else.
    player.Do("level Normal 52");
    player.Win();
    player.GoHome();
    EXPECT_TRUE(player.Glimpses("HomeButtonRewardFx", 15));
    player.Quit();

    // Two hours on, the other rabbits have hopped too. Each rival rests a while after joining, the slowest up to hours;
    // in two hours all but the rarest have won a level, and none can have reached the hole yet.
    Launch("2026-03-09T12:00:00");
    SettleHome();
    player.Tap("Home_BunnyRaceButton");
    ASSERT_TRUE(player.Sees("BunnyRacePanel", 10));
    player.Do("wait 4");
    const std::vector<int> later = RivalScores();
    ASSERT_EQ(later.size(), 4u);
    int moved = 0;
    for (std::size_t i = 0; i < later.size(); ++i) moved += later[i] > atJoin[i];
    EXPECT_GT(moved, 0);
    player.Tap("BunnyRacePanel/CloseButton");

    // Ten levels above the start, before any of them: the race comes by itself with the first chest and its claim.
    player.Do("level Normal 60");
    player.Win();
    player.GoHome();
    SettleHome("BunnyRacePanel");
    ASSERT_TRUE(player.Sees("BunnyRacePanel", 10));
    ASSERT_TRUE(player.Sees("BunnyRacePanel/ClaimButton", 10));
    const int coins = player.Record()["gold"].AsInt();
    player.Tap("BunnyRacePanel/ClaimButton");
    player.Do("wait 0.1");
    player.Kill();

    Launch("2026-03-09T12:10:00");
    SettleHome("BunnyRacePanel");
    EXPECT_FALSE(player.Sees("BunnyRacePanel", 5));
    EXPECT_EQ(player.Record()["gold"].AsInt(), coins + kBunnyRaceFirstCoins);
    player.Quit();
}

}  // namespace
}  // namespace kio
