#pragma once

#include <vector>

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "gameplay/flow/win/win_panel.h"

namespace kio {

class Gameplay_StarEventPopup;
class Image;
class PathOfSuccessChestOpener;
class SlicedFilledImage;
class Text;

/// The win-streak ladder on the win panel: a page of six steps, the one just climbed filling up, and a chest at the
/// third and sixth. The coins of a chest were paid with the win; the chest only shows them.
class Gameplay_PathOfSuccess : public Component, public IWinStreakLadder {
public:
    static constexpr int kStepsPerPage = 6;

    TweenDataFloat barFillTD;
    std::vector<Ref<Text>> levelTexts;
    std::vector<Ref<SlicedFilledImage>> barFills;
    /// Shown while the star event runs beside the ladder.
    std::vector<Ref<Object>> starEventIcons;
    /// The chests of the third and the sixth step.
    std::vector<Ref<Image>> chestIcons;
    AudioClip barMoveAudio;
    Prefab<PathOfSuccessChestOpener> chestOpenerPrefab;
    /// Shows the star that the win added beside the chest.
    Prefab<Gameplay_StarEventPopup> starPopupPrefab;

    /// The first step of the page a streak stands on. A streak of 0 stands before the first page, on -5.
    static int FirstStep(int streak);
    /// The step just climbed, from 0; -1 for none.
    static int StepIndex(int streak);

    int curIndex() const { return curIndex_; }

    void Init(int curValue, int rewardAmount) override;
    Task<> IncreaseBar() override;
    bool IsChestGoingToOpen() const override { return curIndex_ == 2 || curIndex_ == 5; }
    Task<> OpenChest() override;

    void Start() override;

private:
    int curIndex_ = -1;
    int rewardAmount_ = 0;
};

/// Fills the win panel's ladder area.
Ref<Gameplay_PathOfSuccess> BuildWinStreakLadder(Object& area);

}  // namespace kio
