#pragma once

#include "engine/base/ref.h"

namespace kio {

class AdManager;
class AudioManager;
class BackButtonManager;
class CameraManager;
class Component;
class PopupManager;
class PrefabManager;
class RewardManager;
class TimerManager;

/// The managers that live for the whole run. A slot is empty until the first splash scene has made its manager.
namespace Services {

inline Ref<PrefabManager> prefabManager;
inline Ref<AudioManager> audioManager;
inline Ref<TimerManager> timer;
inline Ref<BackButtonManager> backButtonManager;
inline Ref<PopupManager> popupManager;
inline Ref<AdManager> adManager;
inline Ref<RewardManager> rewardManager;
inline Ref<CameraManager> cameraManager;

/// Keeps the manager's object across scenes, or destroys it, before it can start, when it is a duplicate.
void KeepOrDiscard(Component& manager, bool isFirst);

/// What a manager's `OnCreate` begins with: `if (!Services::Provide(Services::timer, this)) return;`.
/// The first of a kind fills the slot; the copies that come with a later splash scene remove themselves.
template <class Manager>
bool Provide(Ref<Manager>& slot, Manager* manager) {
    const bool isFirst = !slot;
    if (isFirst) slot = manager;
    KeepOrDiscard(*manager, isFirst);
    return isFirst;
}

}  // namespace Services
}  // namespace kio
