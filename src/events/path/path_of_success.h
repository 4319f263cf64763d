// The win-streak ladder away from the win panel: the chest that flies out of it, the home button, the popup with the
// steps still ahead, and its one showing of its own accord.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "gameplay/flow/chests/win_chest_opener.h"
#include "home/openers/home_popup_opener.h"

namespace kio {

class JuicyButton;
class Popup;
class Text;
class UISkin;
class VerticalSorter;

/// The ladder's chest, opened on the full screen: the coins that the win paid, and a star while the star event runs.
class PathOfSuccessChestOpener : public WinChestOpener {
public:
    float itemPopDelay = 0.15f;
    Ref<Object> coin;
    Ref<Object> starEventCurrency;
    Ref<Text> coinAmountText;

    /// `targetChest` is the chest on the ladder. Completes, with true, when the player has tapped it away.
    Task<bool> Open(int goldAmount, const Object& targetChest);

private:
    Task<> PopCoin() override;
    void Claim() override;

    bool withStar_ = false;
};

/// The three steps still ahead, the last holding the next chest, and the best streak; or the level it opens at.
class PathOfSuccessPopup : public Component {
public:
    enum Skin { Locked, Unlocked };

    static constexpr int kStepsPerPage = 3;

    /// By `Skin`.
    Ref<UISkin> skin;
    std::vector<Ref<Text>> levelTexts;
    /// For one step climbed, and for two.
    Ref<Object> barFill1;
    Ref<Object> barFill2;
    Ref<Text> infoText;
    Ref<Text> maxStreakText;
    Ref<Popup> popup;
    Ref<JuicyButton> playButton;
    Ref<Object> starEventIcon;
    AudioClip openAudio;

    /// The first of the three steps ahead of a streak.
    static int FirstStep(int streak) { return streak / kStepsPerPage * kStepsPerPage + 1; }

    int shownSkin() const { return shownSkin_; }

    /// Completes when it has closed.
    Task<> OpenAsync();
    /// Runs `then` once it has closed.
    Task<> OpenAsync(Action then);

    void Start() override;

private:
    void Init();
    Task<> Play();

    int shownSkin_ = -1;
};

/// The current streak, on home, while the ladder is shown.
class Home_PathOfSuccessButton : public Component {
public:
    Ref<Text> amountField;
    Ref<JuicyButton> button;
    Prefab<PathOfSuccessPopup> popupPrefab;
    Ref<VerticalSorter> sorter;

    void Start() override;
};

/// Shows the popup by itself once, on the first visit home on which the ladder is there.
class PathOfSuccessManager : public Component, public IHomePopupOpener {
public:
    Prefab<PathOfSuccessPopup> popupPrefab;

    Task<> Open() override;
};

/// Turns each follower as this object turns, while the follower's icons keep their own angle: a ring of icons that
/// goes round without tipping them over. The icons are the follower's active children when this is enabled.
class FortunePathIconFollowMe : public Component {
public:
    std::vector<Ref<Object>> followers;

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Icons {
        std::vector<Ref<Object>> children;
        std::vector<float> angles;
    };

    std::vector<Icons> icons_;
};

/// Its chest is "rewards/chest_level".
Ref<PathOfSuccessChestOpener> BuildPathOfSuccessChestOpener(Object& parent);
Ref<PathOfSuccessPopup> BuildPathOfSuccessPopup(Object& parent);
/// A new last button of that side column.
Ref<Home_PathOfSuccessButton> BuildPathOfSuccessButton(VerticalSorter& column);
Ref<PathOfSuccessManager> BuildPathOfSuccessManager(Object& parent);

}  // namespace kio
