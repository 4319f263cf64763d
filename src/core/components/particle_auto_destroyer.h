#pragma once

#include "engine/object/object.h"
#include "engine/particles/particle_system.h"

namespace kio::inline jVx_Utils {

/// Plays an effect when it starts, and destroys its object once the first particles have lived out their time.
class ParticleAutoDestroyer : public Component {
public:
    /// The one on the same object, unless a builder sets another.
    Ref<ParticleSystem> particleSys;

    void OnAdded() override { particleSys = object().Get<ParticleSystem>(); }
    void Start() override {
        particleSys->Play();
        DestroyObject(particleSys->effect.startDelay + particleSys->effect.lifetime.max);
    }
};

}  // namespace kio::inline jVx_Utils
