// The life of the system and of its particles, and how they are drawn.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <utility>

#include "engine/object/object.h"
#include "engine/runtime/time.h"

namespace kio {
namespace {

constexpr float kPrewarmStep = 1 / 15.f;

constinit std::uint32_t systemsMade = 0;

auto SystemsOf(const Object& object) { return object.GetAllInChildren<ParticleSystem>(true); }

}  // namespace

// The running count gives each system its own start in the random sequence, so that two with the
// same description do not emit in step.
ParticleSystem::ParticleSystem(ParticleEffect description)
    : effect(std::move(description)), random_(++systemsMade * 0x9E3779B9u) {
    inCanvasOrder = true;
}

void ParticleSystem::Play() {
    for (const auto& system : SystemsOf(object())) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : SystemsOf(object())) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : SystemsOf(object())) {
        system->particles_.clear();
        system->SetDirty();
    }
}

void ParticleSystem::Restart() {
    // A looping system that is still emitting keeps its clock, so calling `Play` repeatedly does
    // not fire its first bursts again.
    if (emitting_ && effect.looping) return;
    emitting_ = fresh_ = hasPlayed_ = true;
    time_ = 0;
    owed_ = 0;
}

void ParticleSystem::OnEnable() {
    if (effect.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    emitting_ = hasPlayed_ = false;
    particles_.clear();
    SetDirty();
}

void ParticleSystem::LateUpdate() {
    // Reading the position only now keeps the placing of the object from counting as travel.
    // Prewarming then runs whole steps for the longest lifetime, about 30 of them for two seconds,
    // and the ordinary step of this frame follows.
    if (emitting_ && std::exchange(fresh_, false)) {
        lastPosition_ = object().position().xy();
        for (float left = effect.prewarm ? effect.lifetime.max : 0; left > 0; left -= kPrewarmStep) {
            Simulate(kPrewarmStep);
        }
    }
    if (playing()) return Simulate(Time::delta());

    // `hasPlayed_` keeps an object whose system was never started from being destroyed. A system
    // below that is still playing puts the destruction off to a later frame.
    if (!effect.destroyWhenDone || !hasPlayed_) return;
    const auto systems = object().GetAllInChildren<ParticleSystem>();
    if (std::none_of(systems.begin(), systems.end(), [](const auto& system) { return system->playing(); })) {
        DestroyObject();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Asked before the removal, because the mesh must also be rebuilt in the step that takes the
    // last particle away.
    if (!particles_.empty()) SetDirty();
    for (Particle& particle : particles_) Move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Emission comes last: new particles are already moved by their own age in `Spawn`, and would
    // otherwise be moved twice.
    if (emitting_) EmitDue(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    // Dividing by the drag can slow a particle but not turn it round. With drag 4 and a step of
    // 0.5 the speed falls to a third, where subtracting would give -1 times the speed.
    particle.velocity = (before + effect.gravity * (particle.unit * seconds)) / (1 + effect.drag * seconds);
    // Uses the mean of the old and new velocity, which is exact for plain gravity whatever the
    // step.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.age += seconds;
}

Affine ParticleSystem::MeshToWorld() const {
    // World particles already hold world coordinates, so the object's matrix must not be applied
    // again.
    return effect.space == ParticleSpace::World ? Affine{} : Drawable::MeshToWorld();
}

void ParticleSystem::ModifyMaterial(Material& forRendering) const {
    if (effect.additive) forRendering.shading = Shading::Additive;
}

void ParticleSystem::PopulateMesh(Mesh& mesh) {
    for (const Particle& particle : particles_) {
        // Also keeps a lifetime of 0 away from the division in `AddQuad`.
        if (particle.age < particle.lifetime) AddQuad(mesh, particle);
    }
}

void ParticleSystem::AddQuad(Mesh& mesh, const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * (effect.sizeOverLife.empty() ? 1 : effect.sizeOverLife.Evaluate(life));
    // With no sprites the picked index 0 lies past the end, which leads to the plain square.
    const SpriteData* sprite =
        particle.sprite < effect.sprites.size() ? effect.sprites[particle.sprite].get() : nullptr;
    float height = sprite && sprite->size.x > 0 ? width * sprite->size.y / sprite->size.x : width;
    // The cosine narrows the quad and turns negative, which flips it over as a turning scrap
    // would.
    if (particle.tumble != 0) height *= std::cos(particle.phase + particle.tumble * particle.age * kDegToRad);

    float turn =
        (particle.rotation + particle.spin * particle.age + effect.rotationOverLife.Evaluate(life)) * kDegToRad;
    if (effect.alignToVelocity) turn += std::atan2(particle.velocity.y, particle.velocity.x);
    const Vec2 along{std::cos(turn), std::sin(turn)};
    Affine place{along * width, Vec2{-along.y, along.x} * height, particle.position};
    if (particle.sway != 0) {
        const float swing = std::sin(particle.phase + 2 * kPi * effect.swayFrequency * particle.age);
        // Taking away the swing at birth makes the sideways shift start at 0, so a particle does
        // not jump off its place when its phase is not 0.
        place.origin.x += particle.sway * (swing - std::sin(particle.phase));
    }

    const Color32 color = particle.color * effect.colorOverLife.Evaluate(life);
    const auto corner = [&](Vec2 at) {
        return Vertex{place.Point(at - (sprite ? sprite->pivot : Edge::kCenter)), sprite ? sprite->Uv(at) : at, color};
    };
    mesh.UseTexture(sprite ? sprite->texture : nullptr);
    mesh.AddQuad(corner(Edge::kBottomLeft), corner(Edge::kTopLeft), corner(Edge::kTopRight),
                 corner(Edge::kBottomRight));
}

}  // namespace kio
