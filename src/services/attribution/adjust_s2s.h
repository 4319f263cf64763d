#pragma once

#include "engine/task/task.h"

/// Reports the player's progress to the progress services. Reports are sent one at a time, in order, each until it is
/// accepted. Those still waiting when the game ends are lost.
namespace kio::AdjustS2S {

/// Sent as numbers. `Type1` is a won level, `Type2` the stars collected, `Type5` the rewarded ads watched.
enum class LevelType { Type1, Type2, Type3, Type4, Type5 };
enum class Platform { iOS, Android };

/// Registers the device, signs in, waits until the campaign is known and starts sending. It may never complete.
Task<> Init();

/// Queues a report, with the campaign as it is known now.
void LogProgress(int level, LevelType levelType);

}  // namespace kio::AdjustS2S
