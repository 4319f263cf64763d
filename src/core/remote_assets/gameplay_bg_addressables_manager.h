#pragma once

#include <string>

#include "engine/object/object.h"
#include "engine/task/task.h"

/// Fetches and creates the backgrounds of the gameplay scene. An index is a place in the unlock order.
namespace kio::GameplayBgAddressablesManager {

Task<bool> DownloadBg(std::string bgName);
// These start their downloads and do not wait for them.
void DownloadCurBgs();
void DownloadNextBgs();
void DownloadNextBg();
void DownloadNextBonusBg();

int NextBgIndex();
int NextBonusBgIndex();
/// The index of the background that ships with the game.
int LocalBgIndex();

/// A child of `parent` that shows the picture. One that cannot be loaded gives way to the earlier ones and at last to
/// the built-in one; whichever loads becomes the player's choice if it is unlocked. Empty when none loads.
Task<Ref<Object>> InstantiateGameplayBg(int bgIndex, Ref<Object> parent);
/// Likewise, leaving the player's choice alone.
Task<Ref<Object>> InstantiateGameplayBonusBg(int bgIndex, Ref<Object> parent);
/// Destroys a background and releases its bundle.
void Destroy(Ref<Object> asset);

}  // namespace kio::GameplayBgAddressablesManager
