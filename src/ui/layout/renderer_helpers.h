#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace kio {

class ParticleSystem;
class SpriteRenderer;

/// Passes a sorting layer and an order to the drawable on its object.
class RendererSortingLayer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    /// The name of a `SortingLayer`; any other is a `CheckedError`.
    void SetSortingLayerName(std::string name);
    int OrderInLayer() const { return orderInLayer_; }
    void SetOrderInLayer(int order);

private:
    std::string sortingLayerName_;
    int orderInLayer_ = 0;
};

/// Lets an animation switch a sprite's `MaskInteraction`, by its number.
class SpriteRendererMaskInteractionChanger : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void SetMaskInteraction(int value);
};

/// Makes a particle system emit from a mesh. `PS` is that of its own object, unless another is set.
class ParticleSystemMeshGenerator : public Component {
public:
    Ref<ParticleSystem> PS;
    /// The outline that the mesh was made from.
    std::vector<Vec2> points;
    std::vector<Vec2> generatedVertices;
    std::vector<int> generatedTriangles;

    Object& targetTransform() const;
    const std::vector<Vec2>& vertices() const;
    const std::vector<int>& triangles() const;
    void UpdateMesh(std::vector<Vec2> newVertices, std::vector<int> newTriangles);

    void OnAdded() override;
    void OnCreate() override { UpdateMesh(generatedVertices, generatedTriangles); }
};

/// A designer's note of how dense a burst should be.
class ParticleSystemBurstEmissionCountByVolume : public Component {
public:
    Ref<ParticleSystem> PS;
    int particlesPerVolume = 50;

    void OnAdded() override;
};

}  // namespace kio
