/*
 * Drives a running game through short text commands, one per line, and reads the JSON that comes
 * back. The helpers that find and tap objects by name carry the longer journeys: settling popups
 * at home, winning or losing a level, and joining a team. All of them share the one game held in
 * game_, so Launch must come before any other step, and Quit or Kill ends it. Two free functions
 * stand apart from the game and work on the saved user record as JSON.
 */
#include "journeys/player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "data/user/user.h"
#include "engine/base/log.h"
#include "platform/json/json_fields.h"
#include "platform/storage/prefs.h"

namespace kio {

// The prefs are reloaded before the user is read from them. A saved user must exist, because the
// result is dereferenced at once.
Json SavedRecord() {
    Prefs::Reload();
    return Json::Parse(ToJsonText(*User::LoadUserLocal()));
}

void Player::Launch(std::vector<std::string> options) {
    game_.emplace(std::move(options));
    Do("until PlayButton");
}

void Player::SettleAtHome() {
    for (int round = 0; round < 8; ++round) {
        // Each comes when the one before it has closed and the rewards of the arrival have flown.
        Do("wait 3");
        // At most one popup is closed per round, so the next round waits again before looking for
        // another. A round that closes nothing ends the loop early.
        bool closed = false;
        for (const char* popup : {"KioPassPopup", "KioPassPanel", "BankPopup", "EndlessGiftPopup", "EndlessSalePopup",
                                  "PathOfSuccessPopup", "BunnyRaceJoinPopup", "WatersPathJoinPopup"}) {
            if (!closed && Sees(popup, 0)) {
                Tap(fmt::format("{}/CloseButton", popup));
                closed = true;
            }
        }
        if (!closed) break;
    }
    if (!Sees("PlayButton", 1)) Tap("HomeTab");
}

// Answers one thing and returns true, so callers repeat it until it returns false. When several
// names are present, the earliest in the list wins.
bool Player::AnswerAtHome() {
    // The wins have not yet paid for the object offered: it waits for a later visit.
    if (Sees("LotusInfoPopup/CloseButton", 0.5)) {
        Tap("LotusInfoPopup/CloseButton");
        Tap("ColorSelection/CloseButton");
        return true;
    }
    for (const char* name :
         {"TapHint/Text", "QuestionForm/NoButton", "DailyRewardPopup/CloseButton", "PreboosterUnlockPopup/ClaimButton",
          "ApplyButton", "ObjectSelection/CloseButton", "KioPassPopup/CloseButton", "KioPassPanel/CloseButton",
          "BankPopup/CloseButton", "EndlessGiftPopup/CloseButton", "EndlessSalePopup/CloseButton",
          "PathOfSuccessPopup/CloseButton", "BunnyRaceJoinPopup/CloseButton", "WatersPathJoinPopup/CloseButton"}) {
        if (Sees(name, 0.5)) {
            Tap(name);
            return true;
        }
    }
    return false;
}

void Player::GoHome() {
    for (int turn = 0; turn < 20 && !Sees("PlayButton", 1); ++turn) {
        if (Sees("TapHint/Text", 0.5)) {
            Do("tap TapHint/Text");
        } else if (Sees("GameWinPanel/ContinueButton", 0.5)) {
            Do("wait 0.7\ntap GameWinPanel/ContinueButton");
        } else if (Sees("PreboostersPopup/CloseButton", 0.5)) {
            Tap("PreboostersPopup/CloseButton");
            // Leaves at once, without looking for PlayButton again.
            break;
        }
    }
}

// Reads the whole tree after each 0.1 second wait and compares exact object names. Only the
// scripted waits count towards the limit, so the real time is longer. With zero seconds it returns
// false without looking.
bool Player::Glimpses(const std::string& name, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        const Json tree = Do("wait 0.1\ntree");
        for (const Json& object : tree["objects"].items()) {
            if (object["name"].AsString() == name) return true;
        }
    }
    return false;
}

bool Player::ReachTeams(const std::string& nickname) {
    Do("level Normal 21");
    Win();
    Tap("ContinueButton");
    Tap("QuestionForm/NoButton");
    Tap("PreboostersPopup/CloseButton");
    // Home first gives what the level has opened, and then brings the player to the team tab.
    for (int popup = 0; popup < 10 && !Sees("UnlockedContent/JoinButton", 2); ++popup) {
        if (AnswerAtHome()) continue;
        for (const char* const button : {"ClaimButton", "CloseButton"}) {
            if (Sees(button)) Tap(button);
        }
    }
    Tap("UnlockedContent/JoinButton");
    Tap("TournamentEditProfilePopup/EditButton");
    // The nickname goes into the command text as it is, so it must not contain a line break.
    Do("type " + nickname + "\nwait 0.2");
    Tap("TournamentEditProfilePopup/ContinueButton");
    return Sees("FindTeamContent", 5);
}

void Player::Quit() {
    // The errors are read while the game still runs, since game_ is emptied below.
    EXPECT_EQ(Do("pause\nwait 1\nerrors")["errors"].Dump(), "[]");
    EXPECT_TRUE(game_->Quit());
    game_.reset();
}

void Player::Kill() {
    game_->Kill();
    game_.reset();
}

// Goes through Try and reads its ok flag, so a missing object becomes a plain false that callers
// can branch on.
bool Player::Sees(const std::string& name, double seconds) {
    return game_->Try(fmt::format("until {} {}", name, seconds))["ok"].AsBool();
}

void Player::Tap(const std::string& name) { Do(fmt::format("until {0}\nwait 0.7\nuntil {0}\ntap {0}", name)); }

std::vector<std::string> Player::Texts() {
    const Json tree = Do("tree");
    std::vector<std::string> texts;
    for (const Json& object : tree["objects"].items()) {
        if (object.Has("text")) texts.push_back(object["text"].AsString());
    }
    return texts;
}

// Gives nullopt when the nickname is not in the tree or no score with digits lies near it.
std::optional<int> Player::ScoreOf(const std::string& nickname) {
    const Json tree = Do("tree")["objects"];
    const auto name = std::ranges::find_if(tree.items(), [&](const Json& object) {
        return object["name"].AsString() == "Name" && object["text"].AsString() == nickname;
    });
    if (name == tree.items().end()) return std::nullopt;
    // The score stands beside the name, or just below it, in the same row.
    const double top = (*name)["rect"][1].AsDouble();
    const double height = (*name)["rect"][3].AsDouble();
    for (const Json& object : tree.items()) {
        if (object["name"].AsString() != "Score" || !object.Has("text")) continue;
        const double middle = object["rect"][1].AsDouble() + object["rect"][3].AsDouble() / 2;
        // Compares the middle of the score with a band three name heights tall. A name at 100 with
        // height 20 accepts middles from 100 to 160.
        if (middle < top || middle > top + 3 * height) continue;
        std::string digits;
        for (const char c : object["text"].AsString()) {
            // Keeps digits only, so a text such as 1,250 reads as 1250.
            if (c >= '0' && c <= '9') digits += c;
        }
        if (!digits.empty()) return std::stoi(digits);
    }
    return std::nullopt;
}

void Player::Win() {
    constexpr int kMostAttempts = 5;
    // Each pass plays a whole level. Losses one to four lead to another try, and the fifth trips
    // the check.
    for (int attempt = 1; !Do("until DiscardButton\nautoplay")["won"].AsBool(); ++attempt) {
        Check(attempt < kMostAttempts, "the level was lost again and again");
        TryAgain();
    }
    Do("until GameWinPanel");
}

void Player::Lose() {
    Do("until DiscardButton");
    // With no taps to make, `autoplay` only waits for the player's turn.
    for (Json board; (board = Do("autoplay 0\nboard"))["state"].AsString() == "PlayingStage";) {
        const auto use = [&](const Json& tile) {
            // Pairs compare left to right and false sorts before true, so tappable tiles come
            // first, then those with the fewest equal faces in the tray. A tappable tile with no
            // match (false, 0) beats one with two (false, 2), and both beat a blocked tile (true,
            // 0). The tray thus fills with faces that do not match.
            return std::pair(!tile["tappable"].AsBool(), std::ranges::count(board["tray"].items(), tile["face"]));
        };
        const Json worst = std::ranges::min(board["field"].items(), {}, use);
        Do(fmt::format("tap {} {}", worst["x"].AsDouble(), worst["y"].AsDouble()));
    }
    Do("until GameLosePanel");
}

// Returns how many times the panel was still there after its close button was tapped: 0 if the
// first tap ends it, 2 if it takes three.
int Player::GiveUp() {
    constexpr int kMostWarnings = 10;
    for (int warnings = 0; warnings <= kMostWarnings; ++warnings) {
        Tap("GameLosePanel/CloseButton");
        Do("wait 0.7");
        if (!Sees("GameLosePanel")) return warnings;
    }
    Fail("the lose panel never closes");
}

void Player::TryAgain() {
    GiveUp();
    // Until there are preboosters to choose, the level restarts by itself.
    if (Sees("StartButton", 1)) Tap("StartButton");
}

void Player::ClaimChest(const std::string& opener) { Tap(opener + "/TapHint/Text"); }

// Walks down one key per path part. For a/b, the first pass takes a and moves from to 2; the
// second finds no slash, so substr runs to the end, takes b, and the loop stops.
Json RecordAt(const Json& record, const std::string& path) {
    Json value = record;
    std::size_t from = 0;
    for (std::size_t slash = 0; slash != std::string::npos; from = slash + 1) {
        slash = path.find('/', from);
        value = value[path.substr(from, slash - from)];
    }
    return value;
}

}  // namespace kio
