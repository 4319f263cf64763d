/*
 * Builds the warnings shown in the lose panel. BuildWarning makes the common frame and returns the
 * warning's component with its stage, and the other builders add a picture, an amount, a heart or
 * a streak track. The discard and time panels are built directly as the opening ones.
 * GiveUpWarnings pairs the rest with their conditions, as templates that the lose panel creates
 * when their turn comes.
 */
#include "engine/animation/animator.h"
#include "gameplay/flow/lose/warnings.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/effects/small_effects.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"

namespace kio {
namespace {

/// Beside Kio, on the stage.
constexpr Placement kAtStake = At(150, 5).Sized(270);

// Lets a builder take the typed component and its stage in one step. The stage is a plain
// reference and is meant for use during building only.
template <class Warning>
struct WarningParts {
    Ref<Warning> view;
    Object& stage;
};

/// A lit stage that pops in, with Kio on it unless `pose` is empty, over a line of text.
template <class Warning>
WarningParts<Warning> BuildWarning(Object& parent, std::string name, std::string_view key, std::string_view pose) {
    Object& root = parent.AddChild(std::move(name), Fill());
    Object& stage = BuildStage(root, 400);
    if (!pose.empty()) kit::Mascot(stage, pose, At(-190, -8).Sized(340, 350));
    kit::Label(root, "Text", TextStyle::Body, AtBottom(72).Sized(780, 134), key);
    const auto animator = root.Add<Animator>();
    // Grows from 0.88 past full size to 1.03 and settles at 1 after 0.26 seconds.
    animator->Add("Enter").Animate("", Channel::Scale, {{0, 0.88f}, {0.14f, 1.03f}, {0.26f, 1}});
    return {root.Add<Warning>(), stage};
}

// Serves both opening panels, so the time warning uses the discard warning's component as well.
Ref<GameLoseWarningPopup> BuildHelpWarning(Object& parent, std::string name, std::string_view key,
                                           std::string_view sprite) {
    const auto [view, stage] = BuildWarning<GameLoseWarningPopupUseDiscard>(parent, std::move(name), key, "think");
    view->fx = stage.AddChild("Fx", kAtStake);
    // Hidden at first; it shares the icon's place, so the burst appears where the icon is.
    view->fx->SetActive(false);
    BuildSparkleBurst(*view->fx)->SetLocalScale(2);
    view->icon = kit::Picture(stage, "Icon", sprite, kAtStake)->object().Add<CanvasGroup>();
    // Scale and alpha take the same 0.6 seconds, so the icon reaches double size just as it
    // becomes invisible.
    view->iconScaleTD = TweenDataFloat(2, 0.6f);
    view->iconAlphaTD = TweenDataFloat(0, 0.6f, Ease::InQuad).StartingAt(1);
    return view;
}

Ref<Object> BuildLifeWarning(Object& parent) {
    const auto [view, stage] = BuildWarning<GameLoseWarningPopupLife>(parent, "LifeWarning", "warning_life", "sad");
    view->heartIcon = kit::BreakableHeart(stage, "Heart", kAtStake);
    return view->object();
}

// The template keeps copies of the pointers, not of the text, so the arguments must outlive it.
// String literals do.
template <class Warning>
Prefab<> CollectedWarning(const char* name, const char* key, const char* sprite) {
    return [=](Object& parent) -> Ref<Object> {
        const auto [view, stage] = BuildWarning<Warning>(parent, name, key, "sad");
        // Works for any warning class with a field of this name, which the pearl warning shares
        // with the golden tile one.
        view->goldenTileAmountField = kit::RewardIcon(stage, "Collected", sprite, kAtStake.Moved(0, 15)).label;
        return view->object();
    };
}

template <class Warning>
Prefab<> PictureWarning(const char* name, const char* key, const char* sprite) {
    return [=](Object& parent) -> Ref<Object> {
        const auto [view, stage] = BuildWarning<Warning>(parent, name, key, "sad");
        kit::Picture(stage, "Picture", sprite, kAtStake.Sized(300));
        return view->object();
    };
}

// Draws a streak as a track of three steps with a badge on each, a flame at the start and a chest
// at the end. The texts and fills are handed to the component, which needs them to show the
// player's streak.
Ref<Object> BuildStreakWarning(Object& parent) {
    const auto [view, stage] =
        BuildWarning<GameLoseWarningPopupPathOfSuccess>(parent, "StreakWarning", "warning_path_of_success", {});
    constexpr float kPitch = 215;
    // The pieces are added to the bar's parent and not to the bar itself, so they are its siblings
    // and are placed from the track's edges.
    Object& track = *kit::PlainBar(stage, "Track", At(-20, -35).Sized(3 * kPitch, 68))->object().parent();
    const auto fillUpTo = [&track](const char* name, float steps) -> Ref<Object> {
        // Pivoted on the left, so a fill extends to the right from a fixed start. Two steps give a
        // width of 430 and end at 440, close to the second badge's position of 420.
        const Placement place = AtLeft(10).Pivoted(Edge::kLeft).Sized(steps * kPitch, 48);
        return kit::Picture(track, name, "ui/bar_green", place)->object();
    };
    view->barFill1 = fillUpTo("Fill1", 1);
    view->barFill2 = fillUpTo("Fill2", 2);
    // The badges' texts are stored from left to right, so index 0 is the first step. The last
    // badge is gold.
    for (const float step : {1.f, 2.f, 3.f}) {
        const ButtonLook look = step == 3 ? ButtonLook::Gold : ButtonLook::Blue;
        view->levelTexts.push_back(kit::Badge(track, "Step", AtLeft(step * kPitch - 10).Sized(116, 110), look).label);
    }
    kit::Picture(track, "Flame", "flow/flame", AtLeft(15, 22).Sized(140));
    kit::Picture(track, "Chest", "rewards/chest_gold", AtRight(10, 130).Sized(160));
    view->maxStreakText = kit::Label(stage, "Best", TextStyle::Body, AtBottom(55).Sized(700, 64));
    return view->object();
}

}  // namespace

Ref<GameLoseWarningPopup> BuildUseDiscardWarning(Object& parent) {
    return BuildHelpWarning(parent, "DiscardWarning", "warning_use_discard", "rewards/discard");
}

Ref<GameLoseWarningPopup> BuildTimeWarning(Object& parent) {
    return BuildHelpWarning(parent, "TimeWarning", "warning_more_time", "ui/clock");
}

WarningPrefabsSO GiveUpWarnings() {
    using FirstAttempt = GameLoseWarningPopupFirstAttempt;
    using Golden = GameLoseWarningPopupGoldenTile;
    using Pearl = GameLoseWarningPopupPearlTile;
    using Waters = GameLoseWarningPopupWatersPath;
    // The order here is the order in which the player meets the warnings, since Open keeps it
    // while leaving out those whose CanShow is false. The life warning, when it applies, therefore
    // comes last before giving up.
    return {{
        {PictureWarning<FirstAttempt>("FirstAttemptWarning", "warning_first_attempt", "rewards/coins_3"),
         FirstAttempt::CanShow},
        {CollectedWarning<Golden>("GoldenTileWarning", "warning_golden_tiles", "board/golden_tile"), Golden::CanShow},
        {CollectedWarning<Pearl>("PearlWarning", "warning_pearls", "board/pearl"), Pearl::CanShow},
        {PictureWarning<Waters>("WatersPathWarning", "warning_waters_path", "flow/stepping_stones"), Waters::CanShow},
        {BuildStreakWarning, GameLoseWarningPopupPathOfSuccess::CanShow},
        {BuildLifeWarning, GameLoseWarningPopupLife::CanShow},
    }};
}

}  // namespace kio
