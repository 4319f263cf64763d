#pragma once

#include <cstdint>

#include "engine/canvas/drawable.h"
#include "engine/particles/particle_effect.h"

namespace kio {

/// Emits, moves and draws particles: in the hierarchy's order below a canvas, by its layer and order elsewhere.
///
/// It first emits in the late update, so an effect can be placed after it is made. Disabling it clears it. It draws
/// from a generator of its own, so that effects never disturb the game's random numbers.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleEffect description = {});

    /// May be changed at any time, as in `effect.shape.scale = size`.
    ParticleEffect effect;

    // These three reach the systems below its object as well.

    /// Starts emitting from the beginning, unless it is looping already. Living particles stay.
    void Play();
    /// Stops emitting. Living particles live out their time.
    void Stop();
    void Clear();

    /// Adds particles at once, whether or not it is emitting.
    void Emit(int count);

    bool emitting() const { return emitting_; }
    /// Emitting, or with particles left.
    bool playing() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    Affine MeshToWorld() const override;
    void ModifyMaterial(Material& forRendering) const override;

protected:
    void PopulateMesh(Mesh& mesh) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// From the effect's units to those of the space it lives in.
        float unit = 1;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float tumble = 0;
        float sway = 0;
        /// Radians; keeps neighbours from tumbling and swaying in step.
        float phase = 0;
        Color color;
        std::size_t sprite = 0;
    };

    void Restart();
    void Simulate(float seconds);
    void Move(Particle& particle, float seconds) const;
    void EmitDue(float seconds);
    /// One that was born `age` seconds ago, when the emitter was `offset` from its present place in the world.
    void Spawn(float age, Vec2 offset);
    Vec2 PointInShape(Vec2 heading);
    Vec2 PointInMesh();
    void AddQuad(Mesh& mesh, const Particle& particle) const;
    /// The length of one of the object's units in the world.
    float WorldUnit() const;
    float Draw(ParticleEffect::Range range = {0, 1});
    std::size_t Pick(std::size_t count);

    std::vector<Particle> particles_;
    std::uint32_t random_;
    bool emitting_ = false;
    bool fresh_ = false;
    bool hasPlayed_ = false;
    /// Since it was played, the start delay included.
    double time_ = 0;
    /// The fraction of a particle that the rates have not paid out yet.
    float owed_ = 0;
    Vec2 lastPosition_;
};

}  // namespace kio
