#pragma once

#include "engine/base/event.h"

namespace kio::Haptics {

enum class Preset { LightImpact };

/// Where a device with a motor listens. A desktop has none.
inline Event<Preset> OnPlay;

inline void Play(Preset preset) { OnPlay(preset); }

}  // namespace kio::Haptics
