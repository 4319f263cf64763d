#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/graphics/sprite.h"

namespace kio {

/// Where particles are born, around the pivot of the emitter's object.
struct EmitterShape {
    enum class Kind { Point, Circle, Box, Mesh };

    Kind kind = Kind::Point;
    /// The size of a box and the radii of a circle; it multiplies the points of a mesh.
    Vec2 scale{1, 1};
    /// The part of a circle's radius that stays empty.
    float hollow = 0;
    std::vector<Vec2> vertices;
    /// Three indices into `vertices` for each triangle.
    std::vector<int> triangles;

    /// A particle is born on the side of a circle that it flies towards.
    static EmitterShape Circle(float radius) { return {.kind = Kind::Circle, .scale = {radius, radius}}; }
    static EmitterShape Ring(float radius) { return {.kind = Kind::Circle, .scale = {radius, radius}, .hollow = 1}; }
    static EmitterShape Box(float width, float height) { return {.kind = Kind::Box, .scale = {width, height}}; }
    static EmitterShape Triangles(std::vector<Vec2> points, std::vector<int> indices) {
        return {.kind = Kind::Mesh, .vertices = std::move(points), .triangles = std::move(indices)};
    }
};

enum class ParticleSpace {
    /// Particles move, turn and scale with the emitter.
    Local,
    /// Particles stay where they were born, as a trail does.
    World,
};

/// What a `ParticleSystem` emits. Lengths are in the units of its object, angles in degrees, times in seconds.
///
///     object.Add<ParticleSystem>(ParticleEffect{.bursts = {{0, 14}}, .sprites = {LoadSprite("fx/star")},
///                                               .speed = {200, 520}, .size = {30, 60}, .drag = 4,
///                                               .sizeOverLife = {{0.4f, 1}, {1, 0}}, .destroyWhenDone = true});
struct ParticleEffect {
    /// Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = 0;

        constexpr Range(float only) : min(only), max(only) {}
        constexpr Range(float low, float high) : min(low), max(high) {}
    };

    struct Burst {
        /// Into each cycle.
        float time = 0;
        int count = 0;
    };

    // Emission

    float startDelay = 0;
    /// Of one cycle of emission.
    float duration = 1;
    bool looping = false;
    /// Starts as if it had been running for a lifetime already.
    bool prewarm = false;
    bool playOnEnable = true;
    std::vector<Burst> bursts;
    float rateOverTime = 0;
    /// Particles for each unit that the object travels.
    float rateOverDistance = 0;
    int maxParticles = 500;
    EmitterShape shape;
    ParticleSpace space = ParticleSpace::Local;

    // At birth

    /// One is picked at random. With none, particles are plain squares.
    std::vector<Sprite> sprites;
    /// One is picked at random. With none, white.
    std::vector<Color> colors;
    bool additive = false;
    Range lifetime = 1;
    Range speed = 0;
    /// Counter-clockwise from the right: 90 is up.
    Range direction{0, 360};
    /// The width. The height follows the sprite.
    Range size = 32;
    Range rotation = 0;

    // Over its life

    /// An acceleration, such as {0, -900}.
    Vec2 gravity;
    /// How fast speed is lost: at 1, about two thirds of it in a second.
    float drag = 0;
    /// Degrees a second, in the plane.
    Range spin = 0;
    /// Degrees a second, over and over like a scrap of paper.
    Range tumble = 0;
    /// How far it swings from side to side, and how often in a second.
    Range sway = 0;
    float swayFrequency = 0.4f;
    /// Adds the heading to the rotation, so that the sprite's right side leads.
    bool alignToVelocity = false;
    /// These run over the life from 0 to 1. Size and colour multiply, rotation adds; without keys they do nothing.
    Curve sizeOverLife;
    Gradient colorOverLife;
    Curve rotationOverLife;

    /// Destroys the object once this system, and those below it, have played out.
    bool destroyWhenDone = false;
};

}  // namespace kio
