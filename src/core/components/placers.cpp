/*
 * Works out positions from geometry: rocks along one axis, a follower moved a step each frame, and
 * a button's x from the camera's aspect.
 */
#include "core/components/placers.h"

#include "core/services/camera_manager.h"
#include "core/services/services.h"
#include "core/utils/collections.h"
#include "core/utils/geometry.h"
#include "core/utils/rects.h"
#include "engine/canvas/camera.h"
#include "engine/canvas/image.h"
#include "engine/runtime/time.h"

namespace kio {

void RockTiler::OnAdded() { rt = object(); }

void RockTiler::Set() {
    Check(distance > 0, "A RockTiler needs a distance");
    Clear();
    const Vec2 axis = dir == Dir::Horizontal ? Vec2{1, 0} : Vec2{0, 1};
    const float start = Dot(rt->rect().min(), axis);
    const float length = Dot(rt->size(), axis);
    // Rounded up, so the real spacing never exceeds `distance`: a length of 120 at 50 gives 3
    // gaps, hence 4 rocks 40 apart.
    const int gaps = static_cast<int>(std::ceil(length / distance));

    RandomGenerator random(seed);
    for (int i = 0; i <= gaps; ++i) {
        Object& rock = object().AddChild("rock" + std::to_string(i));
        // `max` covers a length of 0, where the one rock would otherwise divide by zero.
        rock.SetAnchoredPosition(axis * (start + length * i / std::max(gaps, 1)));
        rock.SetLocalScale(scale);
        Utils::SetSpriteNativeSize(*rock.Add<Image>(), Utils::GetRandom(sprites, random));
    }
}

void RockTiler::Clear() {
    // Destroys every child, not only rocks, and goes from the last so that a removal can't shift
    // the indexes still to come.
    for (int i = object().childCount() - 1; i >= 0; --i) object().child(i).Destroy();
}

void SmoothFollow2::Update() {
    if (!target) return;
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * Time::delta());
    const Vec3 goal = target->position();
    const Vec3 offset = object().position() - goal;
    // The exact solution of the damped spring over this frame, so a long frame can't make it
    // overshoot into instability. Velocity and position must both use this same `pull`, taken from
    // the old velocity.
    const Vec3 pull = (velocity_ + offset * stiffness) * Time::delta();
    velocity_ = (velocity_ - pull * stiffness) * decay;
    object().SetPosition(goal + (offset + pull) * decay);
}

void UIButtonPlacerAndScaler::OnAdded() { rt = object(); }

void UIButtonPlacerAndScaler::SetPos() {
    const auto map = isInverse ? Utils::MapClampedInverse : Utils::MapClamped;
    rt->SetAnchoredX(map(Services::cameraManager->cam()->aspect(), aspect2, aspect1, x1, x2));
}

}  // namespace kio
