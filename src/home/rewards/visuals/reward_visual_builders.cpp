/*
 * Assembles the icons of rewards from code. Each public builder adds a root of the common size,
 * puts a behaviour component on it, adds the pictures and hands the component its references and
 * timings. For ordinary rewards AddBehaviour chooses the component by type; tiles and dummies have
 * builders of their own. The Build functions assigned to prefab fields are run later, when the
 * behaviour spawns the effect.
 */
#include "engine/canvas/masks.h"
#include "home/rewards/presenters/multiple_chest_floating_reward_giver.h"
#include "home/rewards/visuals/moving_reward_visuals.h"
#include "home/rewards/visuals/opening_reward_visuals.h"
#include "home/rewards/visuals/reward_looks.h"
#include "ui/effects/coin_flight.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

Object& AddRoot(Object& parent) { return parent.AddChild("Reward", Centered().Sized(ChestRewardVisual::kSize)); }

ChestRewardMovingToTargetSO Flight() {
    // A copy, so that setting the prefab leaves the shared settings as they are.
    ChestRewardMovingToTargetSO flight = ChestRewardMovingToTargetSO::Get();
    flight.centerScaleUpFxPrefab = BuildRewardBurst;
    return flight;
}

Ref<Object> BuildPanelGlow(Object& parent) {
    const auto glow = kit::Glow(parent, Centered().Sized(260));
    // The glow lives exactly as long as its scale tween is set to last.
    glow->DestroyObject(ChestRewardTopPanelSO::Get().glowScaleTD.dur);
    return glow->object();
}

template <class Visual>
Ref<Visual> AddMoving(Object& root) {
    const auto view = root.Add<Visual>();
    view->movingToTargetSO = Flight();
    // The top panel's fields exist just in that branch of the classes, so for others, such as the
    // chest, these lines must not even be compiled.
    if constexpr (std::derived_from<Visual, ChestRewardVisual_ToTopPanel>) {
        view->chestRewardTopPanelData = ChestRewardTopPanelSO::Get();
        view->chestRewardTopPanelData.glowPrefab = BuildPanelGlow;
        view->chestRewardTopPanelData.glowPSPrefab = BuildSparkleBurst;
    }
    return view;
}

Ref<ChestRewardVisual> AddBehaviour(Object& root, RewardType type) {
    switch (type) {
        case RewardType::coin: {
            const auto coin = root.Add<ChestRewardVisualCoin>();
            coin->goldFxPrefab = BuildCoinFlight;
            return coin;
        }
        case RewardType::lotus: {
            const auto lotus = AddMoving<ChestRewardVisual_ToLotusPanel>(root);
            lotus->tailFxPrefab = BuildPetalTrail;
            // Changes the lotus's own copy of the flight settings, so other icons keep their
            // sound.
            lotus->movingToTargetSO.reachTargetAudio = LoadClip("rewards/lotus");
            lotus->reachAudioNegativeDelay = 0.1f;
            return lotus;
        }
        case RewardType::life:
        case RewardType::infLife: return AddMoving<ChestRewardVisual_ToLifePanel>(root);
        case RewardType::ticket: return AddMoving<ChestRewardVisualTicket>(root);
        case RewardType::levelChest:
        case RewardType::kioChest: {
            const auto chest = AddMoving<ChestRewardVisualChest>(root);
            chest->rewardGiver = BuildFloatingRewardGiver(root, {{-95, 130}, {95, 130}});
            return chest;
        }
        // A type without a case of its own flies to the play button, which is also what a newly
        // added type will do.
        default: return AddMoving<ChestRewardVisual_ToPlayButton>(root);
    }
}

/// Icons all appear at the centre of the screen: each should have left before the next pops up.
constexpr float kSecondsAtCentre = 0.7f;
/// Coins leave their amount behind, which takes longer to rise out of the way.
constexpr float kCoinSecondsAtCentre = 1.5f;

}  // namespace

Ref<ChestRewardVisual> BuildRewardVisual(Object& parent, RewardType type) {
    Object& root = AddRoot(parent);
    const Ref<ChestRewardVisual> view = AddBehaviour(root, type);
    // The type and the minutes flag are set here for whichever component was chosen; `hasSign`
    // below reads the flag, so they come first.
    view->rewardType = type;
    view->isValueTime = CountsMinutes(type);
    view->homeStartRewardDelay = type == RewardType::coin ? kCoinSecondsAtCentre : kSecondsAtCentre;

    // The window reaches 20 beyond the root at the top and sides but ends 24 above its foot, which
    // cuts the icon off there, behind the ribbon.
    Object& window = root.AddChild("Window", Fill({.left = -20, .top = -20, .right = -20, .bottom = 24}));
    view->iconMask = window.Add<RectClip>();
    // The unlimited kinds carry their sign in a lower corner, which has to clear the ribbon.
    const bool hasSign = view->isValueTime && type != RewardType::infLife && type != RewardType::doubleRewards;
    Object& icon = kit::Picture(window, "Icon", RewardSprite(type), Centered().Sized(hasSign ? 200 : 216))->object();
    view->skin = root.Add<UISkin>();
    // An icon with a sign is 200 high at 10, so its lower edge is at -90; one without is 216 high
    // at 2 and reaches down to -106. The sign thus gains 16 units of room.
    view->skin->rectTransformPositions = {{icon, {{0, hasSign ? 10.f : 2.f}, {0, -22}}}};

    const auto ribbon = kit::Badge(root, "Ribbon", At(0, -98).Sized(176, 76), ButtonLook::Blue);
    view->ribbon = ribbon.root;
    view->amountTextField = kit::Resized(ribbon.label, 52);
    return view;
}

// Sets no reward type, ribbon, amount, mask or skin, so these keep the defaults of the component.
Ref<ChestRewardVisual> BuildTileRewardVisual(Object& parent) {
    Object& root = AddRoot(parent);
    const auto view = AddMoving<ChestRewardVisual_Tile>(root);
    view->homeStartRewardDelay = kSecondsAtCentre;
    view->tileRenderer = BuildTilePicture(root);
    // Kept by address rather than copied, so the table has to outlast the icon.
    view->tiles = &SpriteArraySO::Get("tiles");
    return view;
}

Ref<ChestRewardVisual> BuildDummyRewardVisual(Object& parent, std::string_view sprite) {
    Object& root = AddRoot(parent);
    kit::Picture(root, "Icon", sprite, Fill(12));
    return root.Add<ChestRewardVisual_Dummy>();
}

}  // namespace kio
