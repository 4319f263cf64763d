#pragma once

#include <string_view>
#include <vector>

#include "core/tween/tween_data.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace kio {

class AudioSource;
class CanvasGroup;
class Image;
class Text;

/// The top of the screen: the level's title, its stages and its countdown.
class Gameplay_StageBar : public Component {
public:
    /// The bar of a level with a certain number of stages.
    struct Bar {
        Ref<Object> root;
        Ref<Object> fill;
        /// How full it is at the start, and at the end of each stage.
        std::vector<float> barPoints;
        /// The flower at the end of each stage, which lights up when the fill reaches it.
        std::vector<Ref<Object>> reachedNodes;
    };

    float dur = 1;
    Ease ease = Ease::InOutSine;
    TweenDataFloat showTD;
    TweenDataFloat hideTD;
    /// Its start colour is the timer's normal one.
    TweenDataColor warningColorChangeTD;
    float warningDurationLeft = 10;

    Ref<CanvasGroup> allItems;
    Ref<Text> levelText;
    /// By stage count; the first is unused.
    std::vector<Bar> stageBars;
    Ref<Object> timeBar;
    Ref<Text> timeText;
    Ref<AudioSource> tickAudioSource;

    void Set(int level, int stageIndex, int stageCount);
    /// A later stage leaves the running countdown alone.
    void SetWithTimer(int level, int stageIndex, int stageCount, int durationSec);
    void SetCustomTitle(std::string_view levelKey, int stageIndex, int stageCount);
    void SetDaily(int month, int day, int durationSec);
    void SetBonus(int durationSec);
    void UpdateBonusEarned(int amount);
    /// Also starts and stops the warning.
    void UpdateTimerText(int sec);

    void Show() { Fade(showTD); }
    void Hide() { Fade(hideTD); }

    // Previews without animation.
    void SetInstant_Editor(std::string_view level, int stageIndex, int stageCount);
    void SetInstantDaily(int month, int day, int durationSec) { SetDaily(month, day, durationSec); }

    int stageCount() const { return stageCount_; }
    bool isWarningActive() const { return isWarningActive_; }

    void OnCreate() override;

private:
    Tween ShowStage(int stageIndex, int stageCount);
    void ShowCountdownAlone(int durationSec);
    void SetFill(float amount);
    void Fade(const TweenDataFloat& fade);

    Tween filling_;
    int stageCount_ = 0;
    bool isWarningActive_ = false;
};

Ref<Gameplay_StageBar> BuildStageBar(Object& parent);

}  // namespace kio
