#pragma once

#include <optional>

#include "core/tween/tween_data.h"
#include "engine/object/component.h"
#include "engine/task/task.h"
#include "ui/layout/rect_offset_float.h"

namespace kio {

class ButtonExtended;
class Image;
class ScrollRectSimple;

/// Keeps its row inside a frame, above the other rows, while the list scrolls: the player's own place in a ranking.
class ScrollMemberAlwaysOnTop : public Component {
public:
    /// Call it with the row in its slot. The frame is measured once, so it must have come to rest.
    void Init(const Object& frame, RectOffsetFloat padding = {});

    void LateUpdate() override;

private:
    float origY_ = 0;
    std::optional<Rect> frameWorldRect_;
};

/// Fades a top-anchored list into what lies behind it at an edge past which it has more: two strips of that colour
/// over its ends, each as strong as the list has scrolled away from that end, up to its length.
class ScrollEdgeFades : public Component {
public:
    Ref<ScrollRectSimple> scroll;
    Ref<Image> topFade;
    Ref<Image> bottomFade;
    float length = 60;

    void LateUpdate() override;
};

/// Stands where the view's content stands, so that what it holds scrolls with the rows and yet draws above what lies
/// between them and it: a pinned row over the fades, which then stays whole at the list's edge.
class ScrollContentFollower : public Component {
public:
    void Follow(Ref<ScrollRectSimple> scroll);

private:
    void Place();

    Ref<ScrollRectSimple> scroll_;
};

/// Offers a jump to either end of a top-anchored list for a while after it has moved. `kit::JumpButtons` builds one.
class ScrollTopBotButtonsManager : public Component {
public:
    TweenDataFloat moveScrollTD;
    Ref<ScrollRectSimple> scroll;
    Ref<ButtonExtended> topButton;
    Ref<ButtonExtended> bottomButton;
    float hideTimeout = 5;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Task<> Jump(Ref<ButtonExtended> pressed, float to);
    void ShowButtons();

    float hideTimer_ = 0;
    /// The button whose jump is running, which stays hidden meanwhile.
    Ref<ButtonExtended> jumping_;
};

}  // namespace kio
