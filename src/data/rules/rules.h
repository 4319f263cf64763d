#pragma once

#include <string>

#include "core/designer/startup_assets.h"
#include "engine/base/event.h"
#include "engine/task/task.h"

/// The tuning of every feature. The records are declared by topic, in the headers beside this one.
///
/// A member named `…AfterLevel` is a level that the player's must exceed; one named `…PerLevel` is a period for
/// `IsOnStep`.
namespace kio::Rules {

inline bool isInitialized = false;
inline Event<> OnInitialized;

/// Reads every record from the remote configuration, over several frames so that the splash screen keeps moving.
Task<> Init(GeneralRulesSO generalRulesSO, FirebaseDefaultSO firebaseDefaultsSO);
/// Reads the seven advertising and timed-level records afresh. No other record changes after `Init`.
void InitAdRules();

/// Whether the shipped level order can be read; it logs why not. Without it no level can be played.
bool IsLevelOrderReadable();

/// The identifier of that level's file. Past the end of the level order, its later part repeats.
std::string GetLevelId(int levelNo);

}  // namespace kio::Rules
