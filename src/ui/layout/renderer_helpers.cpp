/*
 * Small components that forward settings to the drawable, sprite or particle system they sit on or
 * point to. The sorting values are also kept here for reading back, while the mesh is read
 * straight from the particle system.
 */
#include "ui/layout/renderer_helpers.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/canvas/renderers.h"
#include "engine/object/object.h"
#include "engine/particles/particle_system.h"
#include "platform/text/enum_names.h"

namespace kio {

void RendererSortingLayer::SetSortingLayerName(std::string name) {
    const auto layer = ParseEnum<SortingLayer>(name);
    // Checked before anything is written, so an unknown name leaves both the drawable and the
    // stored name as they were.
    Check(layer.has_value(), "There is no sorting layer " + name);
    object().Get<Drawable>()->sortingLayer = *layer;
    sortingLayerName_ = std::move(name);
}

void RendererSortingLayer::SetOrderInLayer(int order) {
    // The stored order follows only this setter; a change made directly on the drawable does not
    // show in `OrderInLayer`.
    object().Get<Drawable>()->sortingOrder = order;
    orderInLayer_ = order;
}

void SpriteRendererMaskInteractionChanger::SetMaskInteraction(int value) {
    spriteRenderer->maskInteraction = static_cast<MaskInteraction>(value);
}

void ParticleSystemMeshGenerator::OnAdded() { PS = object().Get<ParticleSystem>(); }

Object& ParticleSystemMeshGenerator::targetTransform() const { return PS->object(); }

// Refers to the particle system's own list, so its contents change with the next `UpdateMesh`.
const std::vector<Vec2>& ParticleSystemMeshGenerator::vertices() const { return PS->effect.shape.vertices; }

const std::vector<int>& ParticleSystemMeshGenerator::triangles() const { return PS->effect.shape.triangles; }

// Takes its lists by value: `OnCreate` passes the generated fields as copies, which keep their
// contents when the parameters are moved from.
void ParticleSystemMeshGenerator::UpdateMesh(std::vector<Vec2> newVertices, std::vector<int> newTriangles) {
    EmitterShape& shape = PS->effect.shape;
    shape.kind = EmitterShape::Kind::Mesh;
    shape.vertices = std::move(newVertices);
    shape.triangles = std::move(newTriangles);
}

void ParticleSystemBurstEmissionCountByVolume::OnAdded() { PS = object().Get<ParticleSystem>(); }

}  // namespace kio
