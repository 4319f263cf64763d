#pragma once

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text_format.h"
#include "engine/tween/tween.h"
#include "ui/buttons/button_base.h"

namespace kio {

class Image;
class Text;

/// The standard button: it squashes under the finger, bounces back, clicks, and has a disabled look.
class JuicyButton : public ButtonBase {
public:
    enum class ResizeDirection { Horizontal, Vertical, Uniform };

    Event<> onPress;
    Event<> onRelease;

    ResizeDirection resizeDirection = ResizeDirection::Uniform;
    float pressedSize = 0.9f;
    float bounceSize = 1.25f;

    bool changeColorOnPress = true;
    Color pressedColor{1, 0.55f, 0.5f, 1};
    bool changeColorOnDisabled = true;
    Color originalColor{1, 0.5f, 0.5f, 1};
    Color disabledColor{1, 0.5f, 0, 1};
    bool changeSpriteOnDisabled = false;
    Sprite originalSprite;
    Sprite disabledSprite;

    Ref<Text> textField;
    bool changeTextColorOnDisabled = false;
    Color originalTextColor{1, 0.5f, 0.5f, 1};
    Color disabledTextColor{1, 0.5f, 0, 1};
    bool changeTextMaterialOnDisabled = false;
    TextLook originalTextMaterial;
    TextLook disabledTextMaterial;

    bool playButtonAudioOnClick = true;
    /// In place of the standard click.
    AudioClip playButtonCustomAudio;

    bool interactable() const { return interactable_; }
    /// Also applies the enabled or the disabled look.
    void SetInteractable(bool interactable);

    /// The image on its own object, unless another was set. May be empty.
    Ref<Image> image() const;
    void SetImage(Ref<Image> image) { image_ = image; }
    /// What squashes and bounces: its own object, unless another was set.
    Ref<Object> juicyTransform() const;
    void SetJuicyTransform(Ref<Object> target) { juicyTransform_ = target; }

    /// The scale that the animations return to. Unless set, it is read at the first press.
    Vec2 startScale() const { return startScale_; }
    void SetStartScale(float value) { SetStartScale(value, value); }
    void SetStartScale(float x, float y);

    /// Stops the press or release animation where it is.
    void CancelAnim() { tween_.Kill(); }
    /// Jumps to its end instead.
    void StopAllAnim() { tween_.Complete(); }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

private:
    Vec2 ScaledBy(float factor) const;
    void Release(bool bounce);

    Ref<Image> image_;
    Ref<Object> juicyTransform_;
    Tween tween_;
    Vec2 startScale_{1, 1};
    bool startScaleSet_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
};

/// Makes a button breathe while nobody presses it.
class JuicyButtonBouncer : public Component {
public:
    TweenDataFloat bounceTD;
    Ref<JuicyButton> button;

    void OnEnable() override { StartBouncing(); }
    void OnDisable() override { StopBouncing(); }
    void Start() override;

private:
    void StartBouncing();
    void StopBouncing();
};

}  // namespace kio
