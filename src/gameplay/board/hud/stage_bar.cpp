/*
 * Shows the level title, the progress through the stages and the countdown, in the combination
 * each kind of level needs. The setters with stages go through `ShowStage`, which picks the bar
 * for the stage count and animates its fill; daily and bonus levels hide the bars and show only
 * the countdown. `SetFill` reads `stageCount_`, so that is set before any filling.
 * `UpdateTimerText` keeps the warning state between calls.
 */
#include "gameplay/board/hud/stage_bar.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/groups.h"
#include "engine/text/text.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"

namespace kio {
namespace {

// The countdown hangs under the stage bar, or takes its place.
constexpr float kTimerUnderBarY = -19.2f;
constexpr float kTimerAloneY = 48;

}  // namespace

void Gameplay_StageBar::OnCreate() {
    GameplayServices::gameManager->OnShowGameUI.Add(this, &Gameplay_StageBar::Show);
    GameplayServices::gameManager->OnHideGameUI.Add(this, &Gameplay_StageBar::Hide);
}

void Gameplay_StageBar::Set(int level, int stageIndex, int stageCount) {
    Strings::SetTextViaKeyFormat(levelText, "level", level);
    ShowStage(stageIndex, stageCount);
}

void Gameplay_StageBar::SetWithTimer(int level, int stageIndex, int stageCount, int durationSec) {
    Set(level, stageIndex, stageCount);
    // Has to follow `Set`, because `ShowStage` switches the countdown off.
    timeBar->SetActive(true);
    timeBar->SetAnchoredY(kTimerUnderBarY);
    // Later stages leave the text alone, so it is not put back to the full duration in the middle
    // of a level.
    if (stageIndex == 0) UpdateTimerText(durationSec);
}

void Gameplay_StageBar::SetCustomTitle(std::string_view levelKey, int stageIndex, int stageCount) {
    Strings::SetTextViaKey(levelText, levelKey);
    ShowStage(stageIndex, stageCount);
}

void Gameplay_StageBar::SetDaily(int month, int day, int durationSec) {
    // The month chooses the text and the day is filled in: month 3 uses the key "month_and_day_3".
    Strings::SetTextViaKeyFormat(levelText, fmt::format("month_and_day_{}", month), day);
    ShowCountdownAlone(durationSec);
}

void Gameplay_StageBar::SetBonus(int durationSec) {
    ShowCountdownAlone(durationSec);
    UpdateBonusEarned(0);
}

void Gameplay_StageBar::UpdateBonusEarned(int amount) {
    Strings::SetText(levelText, fmt::format("{} {}", Strings::Get("bonus_level_bonus_earned"), amount));
}

void Gameplay_StageBar::SetInstant_Editor(std::string_view level, int stageIndex, int stageCount) {
    Strings::SetText(levelText, fmt::format("Level {}", level));
    // Completing the tween at once puts the fill at its end value without an animation.
    ShowStage(stageIndex, stageCount).Complete();
}

Tween Gameplay_StageBar::ShowStage(int stageIndex, int stageCount) {
    stageCount_ = stageCount;
    timeBar->SetActive(false);
    // `stageBars` is indexed by the number of stages, so entry 0 is passed over.
    for (int count = 1; count < Utils::Count(stageBars); ++count) stageBars[count].root->SetActive(count == stageCount);

    // Stage i fills the bar from point i to point i + 1, so a bar needs one point more than it has
    // stages. `at` throws if the count or the index does not fit.
    const std::vector<float>& points = stageBars.at(stageCount).barPoints;
    SetFill(points.at(stageIndex));
    // A fill still running from the stage before would go on writing to the bar alongside the new
    // one.
    filling_.Kill();
    filling_ = Tweens::Value(this, points.at(stageIndex), points.at(stageIndex + 1), dur, &Gameplay_StageBar::SetFill);
    return filling_.SetEase(ease);
}

void Gameplay_StageBar::SetFill(float amount) {
    const Bar& bar = stageBars[stageCount_];
    bar.fill->SetAnchors(Edge::kBottomLeft, {amount, 1});
    for (std::size_t stage = 0; stage < bar.reachedNodes.size(); ++stage) {
        Object& node = *bar.reachedNodes[stage];
        // Node i belongs to point i + 1 and lights up slightly early: with points 0, 0.5 and 1,
        // the first node is reached once the fill passes 0.48.
        const bool reached = amount > bar.barPoints[stage + 1] - 0.02f;
        // Tested before `SetActive` below, so the node pops only when it switches on, not on each
        // step of the fill.
        if (reached && !node.activeSelf()) {
            TweenUtils::DOScale(node, TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0.4f).Overshooting(4));
        }
        node.SetActive(reached);
    }
}

void Gameplay_StageBar::ShowCountdownAlone(int durationSec) {
    filling_.Kill();
    stageCount_ = 1;
    for (int count = 1; count < Utils::Count(stageBars); ++count) stageBars[count].root->SetActive(false);
    timeBar->SetActive(true);
    timeBar->SetAnchoredY(kTimerAloneY);
    UpdateTimerText(durationSec);
}

void Gameplay_StageBar::UpdateTimerText(int sec) {
    // A countdown that has run past its end shows 00:00. 125 seconds show as 02:05.
    sec = std::max(sec, 0);
    Strings::SetText(timeText, fmt::format("{:02}:{:02}", sec / 60 % 60, sec % 60));

    const bool warns = static_cast<float>(sec) <= warningDurationLeft;
    // Acts only when the warning begins or ends; restarting the colour loop at each update would
    // keep it from playing through. The old tween is killed before the colour is reset, or it
    // would overwrite it.
    if (std::exchange(isWarningActive_, warns) != warns) {
        Tweens::Kill(timeText);
        timeText->SetColor(warningColorChangeTD.colorStart);
        if (warns) TweenUtils::DOColor(timeText, warningColorChangeTD).SetLoops(kEndless, LoopType::Yoyo);
    }
    // The clip is one second of ticking, so it falls silent by itself whenever the countdown pauses.
    if (warns && sec > 0) {
        tickAudioSource->Play();
    } else {
        tickAudioSource->Stop();
    }
}

void Gameplay_StageBar::Fade(const TweenDataFloat& fade) {
    // Ends a fade still under way, so that a quick show after a hide does not leave two tweens
    // driving the same alpha.
    Tweens::Kill(allItems);
    TweenUtils::DOData(Tweens::Fade(allItems, fade.value, fade.dur), fade);
}

}  // namespace kio
