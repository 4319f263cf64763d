// The home screen's part of a tile event: on each visit the tiles won since the last one fly onto the bar, fill it
// tier by tier and hand over what the tiers pay. One set serves both events through their table.
#pragma once

#include <optional>
#include <vector>

#include "core/input/back_button_manager.h"
#include "core/tween/tween_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/task/promise.h"
#include "events/tiles/tile_event_views.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class Canvas;
class Image;
class JuicyButton;
class ParticleSystem;
class Text;
class TextBounce;
class VerticalSorter;

/// The count of tiles won, which pops up in the middle and flies onto the bar.
class PearlTileMovingToBar : public Component {
public:
    TweenDataFloat appearTD{1, 0.35f, Ease::OutBack};
    TweenDataFloat moveTD{1, 0.7f, Ease::InOutCubic};
    float moveDelay = 0.15f;
    Ref<Text> amountText;
    Ref<Object> tile;
    /// Sparkles left behind on the way to the bar.
    Ref<ParticleSystem> trail;
    AudioClip appearAudio;
    AudioClip reachAudio;

    /// Ends when it has reached `target` and gone. With double rewards in the last level it shows half first.
    Task<> Init(int amount, Ref<Object> target);
};

/// A tier reached on its own: its reward comes from the bar to the middle, and the next tier's goes back to it. The
/// reward is credited before it shows; a tap, or the back key, only lets its icon fly to its panel.
class Menu_GoldenTileRewardClaimPanel : public Component, public IBackButtonListener {
public:
    Ref<Canvas> canvas;
    Ref<Image> bg;
    TweenDataFloat bgShowTD{0.88f, 0.3f};
    TweenDataFloat bgHideTD{0, 0.3f};
    TweenDataFloat rewardToCenterTD{1, 0.6f, Ease::InOutCubic};
    TweenDataFloat rewardShowAgainScaleTD{1, 0.3f, Ease::OutBack};
    Ref<Object> rewardCenter;
    /// Behind the reward while it waits in the middle.
    Ref<Object> rays;
    Ref<TextBounce> rewardTitle2;
    Ref<Object> claimText;
    Ref<JuicyButton> button;
    AudioClip rewardMoveAudio;
    AudioClip rewardAppearAudio;
    AudioClip newRewardSnapAudio;

    /// Completes when the panel is tapped away and the next reward (when there is one) is back on the bar.
    Task<bool> GiveReward(Ref<Object> barIcon, RewardDelivery reward, std::optional<Reward> nextReward);

    void Start() override;
    void OnBackButtonPressed() override { OnPress(); }

private:
    Task<> MoveToCenter(Ref<Object> icon, Vec3 from, Vec3 to);
    Task<> OnPress();

    Ref<Object> barIcon_;
    Ref<ChestRewardVisual> instantiatedReward_;
    std::optional<Reward> nextReward_;
    Promise<bool> promise_{this};
    bool canClose_ = false;
};

/// Shows the bar while the event runs, and moves the won tiles onto it on each visit.
class Home_TileEventManager : public Component, public IHomePopupOpener {
public:
    const TileEventEntry* entry = nullptr;
    Ref<TileEventBar> progressBar;
    Ref<Object> fxParent;
    Prefab<PearlTileMovingToBar> movingPrefab;
    Prefab<Menu_GoldenTileRewardClaimPanel> claimPanelPrefab;
    /// Tiers reached together in one visit, shown together at the end.
    RewardDeliveries rewardsToGive;

    Task<> Open() override;
    /// One tier, or the rest of the tiles, and then the next until nothing is left.
    Task<> DoBarFx();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
    void HideBar();
    void SetShown(bool shown);

    bool started_ = false;
    bool listening_ = false;
};

struct TileEventHomeEntry {
    Ref<Home_TileEventManager> manager;
    Ref<TileEventBar> bar;
};

/// The bar in `parent` at `placement`, and its manager under `openers`.
TileEventHomeEntry BuildTileEventHomeEntry(const TileEventEntry& entry, Object& parent, Placement placement,
                                           Object& openers);

Ref<Menu_GoldenTileRewardClaimPanel> BuildTileRewardClaimPanel(Object& parent);
Ref<PearlTileMovingToBar> BuildTileMovingToBar(Object& parent, const TileEventEntry& entry);

}  // namespace kio
