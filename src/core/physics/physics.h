// Drifting bodies and overlapping boxes. Contacts are reported, and never push anything apart.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/box_collider.h"

namespace kio {

/// Moves its object at its velocity.
class Rigidbody2D : public Component {
public:
    float mass = 1;
    Vec2 velocity;
    /// Impulses leave it alone.
    bool isKinematic = false;

    void AddImpulse(Vec2 impulse);
    void Update() override;
};

class Collider2D : public BoxCollider {
public:
    bool isTrigger = false;
    std::string layer = "Default";

    /// The other colliders that are enabled and overlap it, whether or not it is enabled itself.
    std::vector<Ref<Collider2D>> Overlapping() const;

    void OnEnable() override;
    void OnDisable() override;
};

inline constexpr int kAllLayers = -1;
/// The bit of that layer. There can be 31 names.
int LayerMask(std::string_view layerName);

namespace Utils {

/// An impulse away from the point, which fades to nothing at the radius. `scale` stretches the distance.
void AddExplosionForce(Rigidbody2D& body, float expForce, Vec2 expPosition, float expRadius, Vec2 scale = {1, 1});

/// Fills `results` with the colliders that overlap, triggers too, and answers how many it stored. Unless the mask is
/// `kAllLayers`, it filters by layer: by the named one, if a name is given.
int CheckCollidings(const Collider2D& collider, std::span<Ref<Collider2D>> results, std::string_view layerMaskName = {},
                    int layerMaskId = kAllLayers);

}  // namespace Utils
}  // namespace kio
