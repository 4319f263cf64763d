// The emitting half of ParticleSystem: when and where particles are born.
#include <algorithm>
#include <utility>

#include "engine/object/object.h"
#include "engine/particles/particle_system.h"

namespace kio {
namespace {

constexpr double kShortestCycle = 0.01;

}  // namespace

float ParticleSystem::Draw(ParticleEffect::Range range) {
    // Steps the generator, then mixes the high bits into the low ones. The top 24 bits are kept,
    // as many as a float holds exactly, so the fraction runs from 0 up to but not including 1.
    random_ = random_ * 747796405u + 2891336453u;
    const std::uint32_t mixed = (random_ ^ random_ >> 15) * 0x2C1B3C6Du;
    return Lerp(range.min, range.max, static_cast<float>(mixed >> 8) / (1 << 24));
}

std::size_t ParticleSystem::Pick(std::size_t count) {
    // Since a draw stays below 1, the index stays below `count`; a count of 0 gives 0.
    return static_cast<std::size_t>(static_cast<double>(Draw()) * static_cast<double>(count));
}

float ParticleSystem::WorldUnit() const {
    const Affine& matrix = object().worldMatrix();
    return (matrix.xAxis.Length() + matrix.yAxis.Length()) / 2;
}

void ParticleSystem::Emit(int count) {
    hasPlayed_ = true;
    for (int i = std::min(count, effect.maxParticles); i > 0; --i) Spawn(0, {});
}

void ParticleSystem::EmitDue(float seconds) {
    const Vec2 position = object().position().xy();
    // Updated during the start delay too, so that the way moved before emission begins is not paid
    // out afterwards.
    const Vec2 travelled = position - std::exchange(lastPosition_, position);
    const double from = std::max(time_ - effect.startDelay, 0.0);
    time_ += seconds;
    double to = time_ - effect.startDelay;
    if (to <= 0) return;

    const double cycle = std::max<double>(effect.duration, kShortestCycle);
    for (const auto& burst : effect.bursts) {
        const double first = std::min<double>(burst.time, cycle);
        // How often the burst has fired strictly before `time`. With a cycle of 1 and a burst at
        // 0.25, that is 0 at 0.25, 1 at 0.3 and 2 at 1.3. Subtracting the counts at both ends of
        // the step fires each burst once, however long the step is.
        const auto firedBefore = [&](double time) {
            const double cycles = std::max(std::ceil((time - first) / cycle), 0.0);
            return effect.looping ? cycles : std::min(cycles, 1.0);
        };
        Emit(static_cast<int>(firedBefore(to) - firedBefore(from)) * burst.count);
    }
    // Comes after the bursts, so that one set at the very end of the cycle still fires. `to` never
    // falls below `from`, even if the duration was shortened meanwhile, so the rate cannot owe a
    // negative amount.
    if (!effect.looping && to > cycle) {
        emitting_ = false;
        to = std::max(cycle, from);
    }

    const float unit = WorldUnit();
    owed_ += effect.rateOverTime * static_cast<float>(to - from);
    if (unit > 0) owed_ += effect.rateOverDistance * travelled.Length() / unit;
    // The small allowance lets a sum such as 0.9999 count as a whole particle. What it advances
    // leaves `owed_` slightly negative and is made up later.
    const float whole = std::floor(owed_ + 1e-3f);
    owed_ -= whole;

    // Spread over the frame and over the way travelled, so that a fast trail has no clumps.
    const float count = std::min(whole, static_cast<float>(effect.maxParticles));
    for (int i = static_cast<int>(count) - 1; i >= 0; --i) {
        // Four particles get 0.75, 0.5, 0.25 and 0 of the step as their age, oldest first. With a
        // count of 0 the loop never reaches the division.
        const float ago = static_cast<float>(i) / count;
        Spawn(ago * seconds, -travelled * ago);
    }
}

void ParticleSystem::Spawn(float age, Vec2 offset) {
    if (particleCount() >= effect.maxParticles) return;
    const float direction = Draw(effect.direction) * kDegToRad;
    const Vec2 heading{std::cos(direction), std::sin(direction)};
    // World particles need world lengths. Size and sway are multiplied by this unit, while
    // position and velocity go through the matrix below; scaling the speed here as well would
    // count it twice.
    const float unit = effect.space == ParticleSpace::World ? WorldUnit() : 1;
    Particle particle{.position = PointInShape(heading),
                      .velocity = heading * Draw(effect.speed),
                      .unit = unit,
                      .lifetime = Draw(effect.lifetime),
                      .size = Draw(effect.size) * unit,
                      .rotation = Draw(effect.rotation),
                      .spin = Draw(effect.spin),
                      .tumble = Draw(effect.tumble),
                      .sway = Draw(effect.sway) * unit,
                      .phase = Draw({0, 2 * kPi}),
                      .color = effect.colors.empty() ? kWhite : effect.colors[Pick(effect.colors.size())],
                      .sprite = Pick(effect.sprites.size())};
    if (effect.space == ParticleSpace::World) {
        particle.position = object().ToWorld(particle.position) + offset;
        particle.velocity = object().worldMatrix().Vector(particle.velocity);
    }
    // May carry the particle past its lifetime. It is still added; drawing skips it and the next
    // `Simulate` removes it.
    Move(particle, age);
    particles_.push_back(particle);
    SetDirty();
}

Vec2 ParticleSystem::PointInShape(Vec2 heading) {
    const EmitterShape& shape = effect.shape;
    switch (shape.kind) {
        case EmitterShape::Kind::Point: break;
        case EmitterShape::Kind::Circle:
            // The root makes up for area growing with the square of the radius. A hollow of 0.5
            // draws from 0.25 to 1, which gives radii from 0.5 to 1 spread evenly over the ring.
            return heading * shape.scale * std::sqrt(Draw({shape.hollow * shape.hollow, 1}));
        case EmitterShape::Kind::Box: return Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * shape.scale;
        case EmitterShape::Kind::Mesh: return PointInMesh() * shape.scale;
    }
    return {};
}

Vec2 ParticleSystem::PointInMesh() {
    const EmitterShape& shape = effect.shape;
    const auto corner = [&](std::size_t index) { return shape.vertices.at(shape.triangles[index]); };

    // Each triangle takes over with its share of the area so far, which picks evenly in one pass.
    Affine chosen{{}, {}, {}};
    float total = 0;
    for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
        // The first corner becomes the origin and two edges the axes, so that a point with x + y
        // up to 1 lands inside the triangle.
        const Affine triangle{corner(i + 1) - corner(i), corner(i + 2) - corner(i), corner(i)};
        const float area = std::abs(Cross(triangle.xAxis, triangle.yAxis));
        total += area;
        // With areas 1 and 3, the first is always taken and the second replaces it three times in
        // four.
        if (Draw({0, total}) <= area) chosen = triangle;
    }
    const Vec2 point{Draw(), Draw()};
    // Folds the far half of the square back into the triangle: (0.7, 0.6) becomes (0.3, 0.4).
    return chosen.Point(point.x + point.y > 1 ? Vec2{1, 1} - point : point);
}

}  // namespace kio
