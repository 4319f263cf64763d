#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"

namespace kio {

class Text;

/// A gain, such as "+5" or "+15m", shown with a sound.
class GameplayFloatingRewardVisual : public Component {
public:
    /// The value counts minutes.
    bool isValueTime = false;
    std::vector<Ref<Text>> textFields;
    AudioClip appearAudio;

    Ref<GameplayFloatingRewardVisual> Init(int value);
};

/// An icon and its amount, in world units, that pop up from wherever the object is put, fade and remove themselves.
Ref<GameplayFloatingRewardVisual> BuildFloatingRewardVisual(Object& parent, std::string_view icon,
                                                            bool isValueTime = false);

}  // namespace kio
