// What the player sees of a tile event: the bar on home with the current tier, its reward and the time left; the
// popup that explains the event; and the list of every tier of the week.
#pragma once

#include <memory>

#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "events/tiles/tile_events.h"
#include "ui/scroll/scroll_optimizer.h"

namespace kio {

class CanvasGroup;
class ChestRewardVisual;
class Image;
class JuicyButton;
class Popup;
class ScrollRectSimple;
class Text;
class UIBar;

/// The time left of the event's week, once a second; "time_finished" once it is over, and then it stops.
class TileEventTimer : public Component {
public:
    const TileEventEntry* entry = nullptr;
    Ref<Text> timeField;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    bool listening_ = false;
};

class TileEventInfoPopup : public Component {
public:
    const TileEventEntry* entry = nullptr;
    Ref<Popup> popup;
    Ref<Text> infoTextField;
    Ref<JuicyButton> playButton;

    void Open();
    void Close();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    Task<> OnPlay();
};

struct TileTierRowData : ScrollOptimizedDataBase {
    Reward reward;
    int myIndex = 0;
    /// The event's current tier: those below it are paid.
    int curIndex = 0;
    /// The popup, which a chest's box of contents is fitted into.
    Ref<Object> frame;
};

class TileTierRow : public ScrollOptimizedContent<TileTierRowData> {
public:
    static constexpr float kHeight = 190;

    Ref<Text> numberText;
    /// Behind the number of the current tier.
    Ref<Object> numberBgShine;
    /// The number's dot, grey once paid and gold while open.
    Ref<Object> numberClaimed;
    Ref<Object> numberOpen;
    Ref<Object> tickIcon;
    Ref<Object> lockIcon;
    Ref<Object> rewardParent;
    /// Fades the reward of a tier that is paid, which stays in view beside its tick.
    Ref<CanvasGroup> rewardFade;
    Ref<Image> background;
    Ref<JuicyButton> button;
    /// Where a bubble points to.
    Ref<Object> messageBoxParent;

    void Init(const TileTierRowData& data) override;
    void Start() override;

    bool claimed() const { return myIndex_ < curIndex_; }

private:
    void OnClick();

    Reward reward_;
    int myIndex_ = 0;
    int curIndex_ = 0;
    Ref<Object> frame_;
    Ref<ChestRewardVisual> instantiatedReward_;
};

/// One row for each tier, the current one centred; the golden list runs down from the first tier, the pearl list up.
class TileEventTierPopup : public Component {
public:
    const TileEventEntry* entry = nullptr;
    Ref<Popup> popup;
    Ref<JuicyButton> infoButton;
    Ref<ScrollRectSimple> rewardsScroll;
    Prefab<ScrollRow> rowPrefab;
    Prefab<TileEventInfoPopup> infoPopupPrefab;

    void Open();
    void Close();
    /// The row that shows that tier now; none while it is out of view.
    Ref<TileTierRow> RowOf(int tier) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    Task<> OnInfo();

    std::unique_ptr<ScrollOptimizer<TileTierRowData>> optimizer_;
    bool filled_ = false;
};

/// The event's bar on home. A tap explains the event before the first tier is paid, and lists the tiers after.
class TileEventBar : public Component {
public:
    const TileEventEntry* entry = nullptr;
    bool isClickable = true;
    TweenDataFloat rewardScaleUpTD{1, 0.35f, Ease::OutBack};
    Ref<UIBar> bar;
    Ref<Object> rewardParent;
    Ref<Text> timeText;
    Ref<JuicyButton> button;
    /// Where flying tiles land.
    Ref<Object> tileTarget;
    Prefab<TileEventInfoPopup> infoPopupPrefab;
    Prefab<TileEventTierPopup> tierPopupPrefab;
    AudioClip rewardScaleUpAudio;

    Ref<UIBar> Bar() const { return bar; }
    Ref<ChestRewardVisual> InstantiatedRewardVisual() const { return instantiatedRewardVisual_; }

    /// Shows the record as it is.
    void Init();
    /// The reward of the new tier grows into place.
    Task<> SetNextRewardSmooth();

    void Start() override;
    void OnDestroy() override;

private:
    void Tick();
    void OnClick();

    Ref<ChestRewardVisual> instantiatedRewardVisual_;
};

Ref<TileEventInfoPopup> BuildTileEventInfoPopup(Object& parent, const TileEventEntry& entry);
Ref<TileEventTierPopup> BuildTileEventTierPopup(Object& parent, const TileEventEntry& entry);
/// A bar of `size`, centred in `parent`.
Ref<TileEventBar> BuildTileEventBar(Object& parent, const TileEventEntry& entry, Placement placement);

}  // namespace kio
