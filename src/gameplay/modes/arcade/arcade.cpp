/*
 * Runs an arcade level from the random draw to its win or loss. StartLevel lets the base class
 * start, then BeforeLevelStart draws a layout and lets the mode reshape it through SetStages, and
 * only then does the first stage begin, with the intro popup ahead of it. The rewards come from
 * static state and are credited in WinLevel, before the win panel shows them.
 */
#include "gameplay/modes/arcade/arcade.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/utils/collections.h"
#include "data/user/user.h"
#include "gameplay/board/field/block_board.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/shared/win_rewards.h"
#include "platform/text/enum_names.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/automatic_popups.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

std::string ModeName() { return EnumName(Gameplay_GameManager::gameMode); }

// The win panel wants each kind at most once. Kinds keep the order of their first entry: coin 50,
// undo 1, coin 20 becomes coin 70, undo 1.
std::vector<Reward> SummedByKind(const std::vector<Reward>& rewards) {
    std::vector<Reward> sums;
    for (const Reward& reward : rewards) {
        const auto sum = std::ranges::find(sums, reward.reward, &Reward::reward);
        if (sum == sums.end()) {
            sums.push_back(reward);
        } else {
            sum->value += reward.value;
        }
    }
    return sums;
}

}  // namespace

int GameModeExecutor_Arcade::ShareOf(int count, float ratio) {
    // In the default rounding mode halves go to the even number: at a ratio of 0.5, 5 gives 2 and
    // 7 gives 4.
    return static_cast<int>(std::nearbyint(ratio * static_cast<float>(count)));
}

Task<> GameModeExecutor_Arcade::StartLevel() {
    co_await GameModeExecutor::StartLevel();
    BeforeLevelStart();
    PlayStartSound();
    AnalyticsManager::LogFirebaseEventWithStringParameter("c_StartLevel_Arcade", "game_mode", ModeName());
    co_await StartFirstStage();
}

void GameModeExecutor_Arcade::BeforeLevelStart() {
    // Taken and zeroed before anything can throw, so the same tickets cannot be given back twice.
    const int tickets = std::exchange(ticketsPaid, 0);
    selectedLevelId_ = Utils::GetRandom(LevelLoader::easyMidLevels());
    try {
        const LevelData& level = LevelLoader::GetLevel(selectedLevelId_);
        // Thrown inside the try, so that a layout with one stage takes the same refund path as an
        // unreadable file.
        if (!level.HasStage2()) throw LevelFileError("Arcade level " + selectedLevelId_ + " has only one stage");
        SetStagesOf(level);
    } catch (const LevelFileError&) {
        User::cur().challengesData.AddTickets(tickets);
        // Passed on after the refund, which stops StartLevel before its sound, its event and the
        // first stage.
        throw;
    }
    // SetStages may drop or change stages, so the tile indexes are generated after it.
    SetStages();
    GameplayServices::blockBoard->SetSlotCount(boardSize());
    SetCamSize();
    GenerateTileIndexes();
}

void GameModeExecutor_Arcade::TrimStages() {
    for (StageData& stage : stages) {
        stage = GenerateStageDataWithCustomBlocksRequiredToMatch(stage, blocksRequiredToMatch());
    }
}

void GameModeExecutor_Arcade::SetStageBar(int stage) {
    GameplayServices::stageBar->SetCustomTitle(fmt::format("challenge_title_{}", ModeName()), stage, stageCount());
}

Task<> GameModeExecutor_Arcade::AfterLevelStart() {
    // While automatic popups are held, the intro is skipped and the first stage goes straight on.
    if (!AutomaticPopups::held) co_await introPopupPrefab.Instantiate(object())->OpenAsync();
}

void GameModeExecutor_Arcade::WinLevel() {
    // Guards the credit below: a second call for the same win gives nothing and opens no second
    // panel.
    if (!MarkWon()) return;
    AnalyticsManager::LogFirebaseEvent_LevelCompletion_Arcade(selectedLevelId_, Gameplay_GameManager::gameMode);
    for (const Reward& reward : rewards) WinRewards::Give(reward.reward, reward.value);
    User::SaveUser(false);
    // Opens after the save, so the rewards do not depend on how the panel is left. The false keeps
    // the multiplier offer off.
    OpenWinPanel(GameWinPanelCustomSettings{SummedByKind(rewards), false});
}

void GameModeExecutor_Arcade::LoseLevel() {
    AnalyticsManager::LogFirebaseEventWithStringParameter("c_fail_Arcade", "game_mode", ModeName());
    AnalyticsManager::LogPellucorEvent("c_fail_Arcade", {"game_mode", ModeName(), "level_id", selectedLevelId_});
    LoseByFullTray(LevelType::Normal);
}

}  // namespace kio
