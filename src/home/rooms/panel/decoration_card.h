#pragma once

#include <string>

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/graphics/sprite.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class Image;
class JuicyButton;
class Text;

/// A card of either strip: an object in one colour, and its price.
class Menu_DecorationPanelItem : public Component {
public:
    TweenDataFloat scaleUpTD;
    TweenDataFloat scaleDownTD;
    TweenDataFloat tickShowTD;
    Ref<Image> icon;
    Ref<Text> textField;
    Ref<JuicyButton> button;
    Ref<Object> selectedIndicator;
    Ref<Object> tick;
    Prefab<> tickFx;
    AudioClip tickAudio;
    int colorIndex = 0;
    Event<> OnSelected;
    Event<> OnClicked;

    int objectIndex() const { return objectIndex_; }

    void Init(int itemIndex, const Sprite& sprite, std::string text, Rect rect);
    void Select();
    void Deselect();
    Task<> ScaleUp();
    /// Ticks the card off and shrinks it away.
    Task<> Complete();

    void Start() override;

private:
    int objectIndex_ = 0;
};

inline constexpr Vec2 kDecorationCardSize{280, 290};

Ref<Menu_DecorationPanelItem> BuildDecorationCard(Object& parent);

}  // namespace kio
