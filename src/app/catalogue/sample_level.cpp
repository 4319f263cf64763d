/*
 * Sets the state a level of the given mode starts from. The date and the arcade prizes are set for
 * every mode; the player's level moves for Bonus alone, and stays if it is a bonus level already.
 */
#include "app/catalogue/sample_level.h"

#include "data/levels/level_selection.h"
#include "data/user/user.h"
#include "gameplay/modes/arcade/arcade.h"
#include "platform/time/clock.h"

namespace kio {

void ChooseSampleLevel(GameMode mode) {
    LevelSelection::gameMode = mode;
    const DateTime today = Clock::Now();
    LevelSelection::dailyYear = today.year();
    LevelSelection::dailyMonth = today.month();
    LevelSelection::dailyDay = today.day();
    GameModeExecutor_Arcade::rewards = {{RewardType::coin, 15}, {RewardType::undo, 1}};
    User& user = User::cur();
    while (mode == GameMode::Bonus && User::GetLevelType() != LevelType::Bonus) user.SetLevel(user.level() + 1);
}

}  // namespace kio
