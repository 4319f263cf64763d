#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journeys/game_process.h"

namespace kio {

/// Somebody who plays the shipped game by looking and tapping, over any number of runs.
/// Whatever they wait for in vain throws.
/// The record as the game last saved it in the user folder that this process shares with it, for a test that checks
/// what a kill would leave without killing.
Json SavedRecord();

class Player {
public:
    /// Starts the game with these options of the driver, and waits for the home screen.
    void Launch(std::vector<std::string> options);
    /// Closes what a late player's first visit home shows by itself (the pass, the bank, the chains, the ladder), and
    /// comes back to the home tab if something moved away from it.
    void SettleAtHome();
    /// Answers one of the questions, gifts and offers that a visit home may open by itself, when one is in view
    /// within half a second; whether there was one.
    bool AnswerAtHome();
    /// Puts the game away and ends it. The test fails if the run logged an error.
    void Quit();
    /// Ends the game at once, with no save on the way out.
    void Kill();

    Json Do(const std::string& commands) { return game_->Do(commands); }
    /// Starts a command and does not wait for it: what follows may be `Kill` while it runs.
    void Begin(const std::string& command) { game_->Send(command); }
    /// Whether that is in view, with input free, now or within `seconds`.
    bool Sees(const std::string& name, double seconds = 0);
    /// Waits for it, lets it come to rest, and taps it.
    void Tap(const std::string& name);
    /// Every text in view.
    std::vector<std::string> Texts();
    /// The player record as it would be saved.
    Json Record() { return Do("user")["user"]; }
    /// The points in the row of a ranked list in view whose name reads `nickname`; none without such a row.
    std::optional<int> ScoreOf(const std::string& nickname);

    /// Plays the open level up to its win panel. A lost one is given up and tried again.
    void Win();
    /// From a level's win panel to home, through its chests. A win that leads on to the next level has its boosters
    /// declined, and home follows.
    void GoHome();
    /// Whether that shows, if only for a moment, within `seconds`.
    bool Glimpses(const std::string& name, double seconds);
    /// Wins level 21, comes home, where teams have opened, and joins them with a new profile of that name; whether
    /// the team lists then show.
    bool ReachTeams(const std::string& nickname);
    /// Takes tiles that do not match until the lose panel opens.
    void Lose();
    /// Closes the lose panel, and answers how many warnings stood in the way.
    int GiveUp();
    /// From the lose panel to a new attempt.
    void TryAgain();
    /// Taps a chest that has opened, once it says so.
    void ClaimChest(const std::string& opener);

private:
    std::optional<GameProcess> game_;
};

/// A place in a player record, as "outer/inner".
Json RecordAt(const Json& record, const std::string& path);

}  // namespace kio
