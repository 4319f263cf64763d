#pragma once

#include <vector>

#include "engine/engine.h"

namespace kio {

class Image;
class ParticleSystem;

/// One background: its picture, and what drifts over it.
class GameplayBg : public Component {
public:
    /// The number of the picture.
    int bgIndex = 0;
    Ref<Image> bg;
    std::vector<Ref<ParticleSystem>> particleSystems;
};

/// Makes a background of a loaded picture, by adding the particles that suit it.
Ref<GameplayBg> DressGameplayBg(Object& picture, int bgIndex, bool isBonus);

/// Shows the background, and cross-fades to another.
class Gameplay_BgManager : public Component {
public:
    float fadeDur = 1;

    /// The index is a place in the unlock order. Asking for the one that is shown does nothing.
    Task<> SetBg(int bgIndex, bool isBonus);
    Ref<GameplayBg> curBg() const { return curBg_; }

    void OnDestroy() override;

private:
    Task<> FadeOut(Ref<GameplayBg> old);

    Ref<GameplayBg> curBg_;
    int curBgIndex_ = -1;
    bool isCurBgBonus_ = false;
};

}  // namespace kio
