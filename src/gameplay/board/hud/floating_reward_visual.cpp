/*
 * Builds a short-lived label with an icon, whose animation starts at once and ends by destroying
 * the object. `Init` then fills in the amount and plays the sound, so the caller should call it
 * right after building.
 */
#include "gameplay/board/hud/floating_reward_visual.h"

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/utils/texts.h"
#include "engine/canvas/groups.h"
#include "engine/tween/tweens.h"
#include "ui/kit/kit.h"

namespace kio {

Ref<GameplayFloatingRewardVisual> GameplayFloatingRewardVisual::Init(int value) {
    AudioManagerExtension::Play(appearAudio);
    const std::string amount =
        isValueTime ? Utils::ToStringGame(TimeSpan::FromMinutes(value), 1, true) : std::to_string(value);
    for (const auto& field : textFields) Strings::SetText(field, "+" + amount);
    return this;
}

Ref<GameplayFloatingRewardVisual> BuildFloatingRewardVisual(Object& parent, std::string_view icon, bool isValueTime) {
    // The content is laid out in large units and shrunk to world size: the 120-unit icon ends up
    // 120 * 0.017 = 2.04 wide.
    constexpr float kScale = 0.017f;
    constexpr float kSeconds = 1.3f;

    Object& root = parent.AddChild("FloatingReward");
    const auto view = root.Add<GameplayFloatingRewardVisual>();
    view->isValueTime = isValueTime;
    view->appearAudio = LoadClip("board/reward");

    // The tweens move and scale this child, so the root stays free to be placed by the caller.
    Object& content = root.AddChild("Content");
    content.Add<SortingGroup>()->SetSorting(SortingLayer::UI, 10);
    kit::Picture(content, "Icon", icon, At(-70, 0).Sized(120));
    view->textFields = {kit::Resized(kit::Label(content, "Amount", TextStyle::Number, At(70, 0).Sized(150, 100)), 76)};

    content.SetLocalScale(0);
    // The rise lasts 1.3 seconds. The pop runs alongside its start, and the fade begins at 1.0, so
    // that both end together.
    Sequence(view)
        .Append(Tweens::LocalMoveY(content, 3, kSeconds).SetEase(Ease::OutCubic))
        .Insert(0, Tweens::Scale(content, kScale, 0.3f).SetEase(Ease::OutBack))
        .Insert(kSeconds - 0.3f, Tweens::Fade(content.Add<CanvasGroup>(), 0, 0.3f))
        .OnComplete(view, [view] { view->DestroyObject(); });
    return view;
}

}  // namespace kio
