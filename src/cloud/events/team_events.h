#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cloud/events/event_service.h"
#include "cloud/events/event_windows.h"
#include "data/rewards/reward.h"

namespace kio::inline Pellucor::inline Cloud {

/// An event in which a team collects points. A request that needs the player's team answers false without one.
template <class Config, class RulesRecord, class Data>
class TeamEvent : public EventService<Config, RulesRecord, Data> {
    using Base = EventService<Config, RulesRecord, Data>;

public:
    /// One reward for each place among the team's contributors.
    static const std::vector<Reward>& topPlayerRewards() { return Base::rules.topPlayerRewards; }

    /// Always asks.
    static Task<bool> Get() { return Base::Fetch(); }
    static Task<bool> Join(const std::string& teamID);
    /// Points whose sending fails are lost.
    static Task<bool> Contribute(int score);

protected:
    /// Posts the ids of the player and the team between the members of `before` and `after`.
    static Task<pCloudUtils::HTTPResponse> PostForTeam(const std::string& path, Json before = {},
                                                       const Json& after = {});
};

struct TeamEventRules : EventRules {
    std::vector<Reward> topPlayerRewards;

    void Fields(JsonFields& f);
};

struct TeamEventPlayer : EventPlayer {
    int score = 0;
    DateTime set_date;

    int Score() const { return score; }
    void Fields(JsonFields& f);
};

struct TeamFestivalRules : TeamEventRules {
    /// Those of the festival's own record are the ones that count.
    std::vector<int> targets;
    std::vector<std::vector<Reward>> chestRewards;

    void Fields(JsonFields& f);
    void Validate() const;
};

/// A contributor earns the chests whose targets the team has reached since their first points.
struct TeamFestivalPlayer : TeamEventPlayer {
    std::vector<int> claimed_chests;
    int team_score_when_first_contributed = 0;
    bool completed = false;

    void Fields(JsonFields& f);
};

struct TeamFestivalData : EventRecord {
    std::string _id;
    std::string teamID;
    std::vector<TeamFestivalPlayer> contributors;
    std::vector<std::string> not_contributors;
    int totalScore = 0;
    /// One for each chest; the last is the goal. Without any there is no goal, and the festival runs to its end.
    std::vector<int> targets;

    bool amIContributor() const { return FindMe(contributors); }
    bool amINotContributor() const;
    void Fields(JsonFields& f);
};

/// Blossoms toward three chests, from Monday to Thursday.
class TeamFestivals : public TeamEvent<TeamFestivalsConfig, TeamFestivalRules, TeamFestivalData> {
public:
    static inline Event<>& OnCurTeamFestivalChanged = changed_;

    static State state();
    static std::shared_ptr<TeamFestivalData> curTeamFestival() { return current_; }
    static const std::vector<std::vector<Reward>>& chestRewards() { return rules.chestRewards; }

    /// The record is that of the player's present team.
    static bool isTeamFestivalExist();
    static bool isTeamFestivalOver() { return isTeamFestivalExist() && current_->isOver(); }
    static bool isGoldenTileEventActive() { return EventWindows::IsGoldenTileOpen(); }
    static bool isEventActive() { return isGoldenTileEventActive(); }
    static TimeSpan EventTimeLeft() { return EventWindows::GoldenTileTimeLeft(); }

    /// Leaves the record as it is: the caller adds the index to the own row's `claimed_chests`.
    static Task<bool> ClaimChest(int chestIndex);
    /// Ends the festival for this player alone.
    static Task<bool> Complete();
};

struct DojoCupRules : TeamEventRules {
    /// Coins by the team's rank.
    std::vector<int> teamGoldRewards;

    void Fields(JsonFields& f);
};

using DojoCupPlayer = TeamEventPlayer;

struct DojoCupEntry {
    std::string teamID;
    std::string teamName;
    int emblem = 0;
    int totalScore = 0;

    void Fields(JsonFields& f);
};

struct DojoCupTeam : DojoCupEntry {
    DateTime set_date;

    bool isMyTeam() const;
    void Fields(JsonFields& f);
};

struct DojoCupMyTeam : DojoCupEntry {
    std::vector<DojoCupPlayer> contributors;
    std::vector<std::string> not_contributors;

    void Fields(JsonFields& f);
};

struct DojoCupData : EventRecord {
    std::string _id;
    std::optional<DojoCupMyTeam> myTeam;
    std::vector<DojoCupTeam> teams;
    int totalScore = 0;

    bool amIContributor() const { return myTeam && FindMe(myTeam->contributors); }
    bool amINotContributor() const;
    void Fields(JsonFields& f);
};

/// Teams against each other by belts, from Friday to Sunday.
class DojoCups : public TeamEvent<DojoCupConfig, DojoCupRules, DojoCupData> {
public:
    static inline Event<>& OnCurDojoCupChanged = changed_;

    static State state();
    static std::shared_ptr<DojoCupData> curDojoCup() { return current_; }
    static const std::vector<int>& teamGoldRewards() { return rules.teamGoldRewards; }

    /// The player's present team is in the record.
    static bool isDojoCupExist();
    static bool isDojoCupOver() { return isDojoCupExist() && current_->isOver(); }
    static bool isPearlTileEventActive() { return EventWindows::IsPearlTileOpen(); }
    static bool isEventActive() { return isPearlTileEventActive(); }
    static TimeSpan EventTimeLeft() { return EventWindows::PearlTileTimeLeft(); }

    static Task<bool> Complete() { return ClearOnSuccess(PostForTeam("complete")); }
};

}  // namespace kio::inline Pellucor::inline Cloud
