#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cloud/events/event_service.h"
#include "data/rewards/reward.h"

namespace kio::inline Pellucor::inline Cloud {

/// Rewards by stage.
struct WatersPathRules : PrizeRules<std::vector<Reward>> {
    static constexpr int kStageCount = 3;
    static constexpr std::array<int, kStageCount> scoreRequiredToWin{3, 5, 7};
    static constexpr std::array<int, kStageCount> playerCountPerStage{5, 4, 3};

    static constexpr bool IsStage(int stage) { return stage >= 0 && stage < kStageCount; }

    void Validate() const;
};

struct WatersPathPlayerData : EventPlayer {
    enum class PlayerState { Active, Failed };

    int startLevel = 0;
    int curLevel = 0;
    PlayerState state = PlayerState::Active;
    DateTime setDate;

    void Fields(JsonFields& f);
};

/// A room. One whose `stage` does not exist is malformed.
struct WatersPathData : EventRecord {
    std::string roomId;
    std::vector<WatersPathPlayerData> players;
    int stage = 0;

    int MaxScore() const { return WatersPathRules::scoreRequiredToWin.at(stage); }
    /// Empty when the rules give the stage none.
    std::vector<Reward> Rewards() const;
    const WatersPathPlayerData* Me() const { return FindMe(players); }
    /// The first to have reached the goal, or null.
    const WatersPathPlayerData* Winner() const;
    /// By the server's copy, for the own row too; 0 for a stranger.
    int GetPlayerScore(const std::string& playerId) const;
    /// From 0; -1 for a stranger.
    int GetPlayerRank(const std::string& playerId) const;

    void Fields(JsonFields& f);

private:
    int ScoreOf(const WatersPathPlayerData& player) const;
    std::vector<const WatersPathPlayerData*> Order() const;
};

/// A race in three stages, from Friday to Sunday, from which one lost level drops the player: the start of every
/// level calls `Fail`, and only its win calls `Activate` and then `SetLevel`.
class WatersPath : public EventService<WatersPathConfig, WatersPathRules, WatersPathData, RaceState> {
public:
    enum class CompleteType { Won, Lost, TimeOver, Failed };

    static constexpr auto scoreRequiredToWin = WatersPathRules::scoreRequiredToWin;
    static constexpr auto playerCountPerStage = WatersPathRules::playerCountPerStage;
    static inline Event<>& OnCurWatersPathChanged = changed_;

    static State state();
    static std::shared_ptr<WatersPathData> curWatersPath() { return current_; }
    static void SetCachedData(std::shared_ptr<WatersPathData> room) { Store(std::move(room)); }
    static const std::vector<std::vector<Reward>>& rewards() { return rules.rewards; }
    /// How it ended; meaningful in `CanComplete`.
    static CompleteType completeType();

    static bool isEventActive();
    static bool isWatersPathExists() { return current_ && current_->Me(); }
    static bool isWatersPathActive() { return isWatersPathExists() && current_->isActive(); }
    static bool isWatersPathFailed();
    static bool didSomeoneWinWatersPath() { return current_ && current_->Winner(); }

    static Task<bool> Get();
    /// A stage that does not exist answers false without asking.
    static Task<bool> Join(int stage);

    // Without a room these answer false and send nothing.
    static Task<bool> SetLevel();
    static Task<bool> Claim();
    static Task<bool> Fail();
    static Task<bool> Activate();

private:
    static Task<Response> AskOfRoom(std::string_view action);
};

}  // namespace kio::inline Pellucor::inline Cloud
