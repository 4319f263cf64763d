#include "core/physics/physics.h"

#include "core/utils/collections.h"
#include "engine/base/immortal.h"
#include "engine/object/object.h"
#include "engine/runtime/time.h"

namespace kio {
namespace {

struct World {
    std::vector<Ref<Collider2D>> colliders;
    std::vector<std::string> layers;
};

}  // namespace

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (!isKinematic) velocity += impulse / mass;
}

void Rigidbody2D::Update() {
    if (velocity != Vec2{}) object().SetPosition(object().position() + velocity * Time::delta());
}

std::vector<Ref<Collider2D>> Collider2D::Overlapping() const {
    auto others = Immortal<World>().colliders;
    std::erase_if(others,
                  [this](const auto& other) { return other.get() == this || !other->bounds().Overlaps(bounds()); });
    return others;
}

void Collider2D::OnEnable() { Immortal<World>().colliders.push_back(this); }

void Collider2D::OnDisable() { std::erase(Immortal<World>().colliders, Ref(this)); }

int LayerMask(std::string_view layerName) {
    auto& layers = Immortal<World>().layers;
    if (Utils::IndexOfItem(layers, layerName) < 0) {
        Check(layers.size() < 31, "There are too many layers");
        layers.emplace_back(layerName);
    }
    return 1 << Utils::IndexOfItem(layers, layerName);
}

void Utils::AddExplosionForce(Rigidbody2D& body, float expForce, Vec2 expPosition, float expRadius, Vec2 scale) {
    const Vec2 away = (body.object().position().xy() - expPosition) * scale;
    if (away.Length() < expRadius) body.AddImpulse(away.Normalized() * expForce * (1 - away.Length() / expRadius));
}

int Utils::CheckCollidings(const Collider2D& collider, std::span<Ref<Collider2D>> results,
                           std::string_view layerMaskName, int layerMaskId) {
    if (layerMaskId != kAllLayers && !layerMaskName.empty()) layerMaskId = LayerMask(layerMaskName);
    int count = 0;
    for (const Ref<Collider2D>& other : collider.Overlapping()) {
        if (count < Count(results) && (LayerMask(other->layer) & layerMaskId) != 0) results[count++] = other;
    }
    return count;
}

}  // namespace kio
