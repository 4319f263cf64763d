// Bubbles that stay until the next press, wherever that lands. Each points at its object's position.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/designer/motion_assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace kio {

class GridSorter;
class HorizontalSorter2;
class Sorter;
class Text;
class TextAutoResize;
class VerticalSorter;
struct Reward;

class MessageBoxBase : public Component {
public:
    const TweenDataFloatSO* scaleUpTDSO = &TweenDataFloatSO::Get("scale_in");
    AudioClip openAudio;
    bool destroyOnHide = true;

    /// Its tail, where it has one; it points at the box's position.
    Ref<Object> tail;

    virtual Ref<MessageBoxBase> Open();
    /// Hangs the box below `tip`, its tail turned up to point at it: for what stands near the top of its screen,
    /// with no room above. Before `Open`.
    void PointUpAt(Vec3 tip);

    void Update() override;
    void OnDisable() override;

private:
    std::int64_t openedInFrame_ = -1;
};

class SimpleMessageBox : public MessageBoxBase {
public:
    float minWidth = 300;
    Ref<Object> body;
    Ref<Object> textArea;
    Ref<TextAutoResize> textField;
    Ref<VerticalSorter> verticalSorter;
    Ref<HorizontalSorter2> horizontalSorter;

    /// Fits the bubble to the text, shifts all but its tail into `frame`, and opens it.
    Ref<SimpleMessageBox> Init(std::string text, const Object& frame);
    /// The layout alone, with the text as it stands.
    Ref<SimpleMessageBox> InitTest(std::string text, const Object& frame);

private:
    void LayOut(const Object& frame);
};

/// Shows what a chest or a rank holds.
class RewardMessageBox : public MessageBoxBase {
public:
    Ref<GridSorter> sorter;
    Ref<Object> body;
    std::vector<Ref<Object>> content;

    using MessageBoxBase::Open;
    Ref<RewardMessageBox> Open(std::span<const Reward> rewards, const Object& frame);
};

/// One kind of reward in the multiplier's box.
class RewardMultiplier_RewardVisualBase : public Component {
public:
    Ref<Text> textField;

    void Init(int multiplier);
    /// Whether the multiplier applies to this kind.
    virtual bool ShouldShow() const = 0;
};

/// Explains the reward multiplier.
class RewardMultiplierInfoMessageBox : public MessageBoxBase {
public:
    Ref<Text> textField;
    std::vector<Ref<RewardMultiplier_RewardVisualBase>> rewardMultiplierVisuals;
    Ref<Sorter> visualsSorter;

    using MessageBoxBase::Open;
    Ref<RewardMultiplierInfoMessageBox> Open(int multiplier, bool isTimed);
};

/// The body of a bubble that fills `root`, and its tail below the pivot. Sorters pass over both.
Object& BuildBubble(Object& root);
Ref<SimpleMessageBox> BuildSimpleMessageBox(Object& parent);
Ref<RewardMessageBox> BuildRewardMessageBox(Object& parent);
/// Without visuals: the caller's builder adds its own below `visualsSorter`, about 120 across.
Ref<RewardMultiplierInfoMessageBox> BuildRewardMultiplierInfoMessageBox(Object& parent);

}  // namespace kio
