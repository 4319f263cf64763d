/*
 * Builds the booster row: the manager, three buttons with their stock badges, and the box that
 * hands out free uses. BuildBoosters sets up the slides, then BuildBooster makes each button at
 * its hidden height and enters it in the manager's maps. AddStockView gives the button a skin with
 * one set of pictures per look, among which Gameplay_BoosterButton chooses at run time. Popups,
 * glows and flying pictures are stored as builders and made only when they are needed.
 */
#include "core/designer/gameplay_settings.h"
#include "engine/assets/assets.h"
#include "engine/particles/particle_system.h"
#include "gameplay/board/boosters/booster_button.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/boosters/discard_button.h"
#include "gameplay/board/boosters/infinite_booster_box.h"
#include "gameplay/board/boosters/shuffle_button.h"
#include "gameplay/board/boosters/undo_button.h"
#include "gameplay/board/root/gameplay_services.h"
#include "platform/text/enum_names.h"
#include "ui/kit/kit.h"
#include "ui/offers/booster_buy_popup.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

/// Clear of the banner ad.
constexpr float kShownY = 236;
// Buttons are built at this height as well as slid back to it, so they start out hidden.
constexpr float kHiddenY = -130;

// The name becomes part of asset paths under ui/icon_ and rewards/, so renaming an enumerator also
// changes which pictures are loaded.
std::string NameOf(Booster booster) { return std::string(EnumName(booster)); }

/// Blue with its stock, with a plus when there is none, and gold while a free use waits.
void AddStockView(JuicyButton& button, Booster booster) {
    Object& root = button.object();
    const auto badge = kit::Badge(root, "Stock", AtTopRight(36, 4).Sized(84, 78));
    Object& plus = kit::Picture(*badge.root, "Plus", "ui/icon_plus", At(0, 2).Sized(50))->object();
    Object& endless = kit::Picture(*badge.root, "Free", "ui/infinity", At(0, 2).Sized(62))->object();

    const auto skin = root.Add<UISkin>();
    const Sprite blue = LoadSprite("ui/button_blue");
    // The three entries in each list follow the order of Gameplay_BoosterButton::Look: in stock,
    // empty, free. A change to that enum has to be repeated here. The button stays blue when
    // empty; only its badge changes then.
    skin->images = {
        {button.image(), {blue, blue, LoadSprite("ui/button_gold")}},
        {badge.image, {LoadSprite("ui/badge_coral"), LoadSprite("ui/badge_green"), LoadSprite("ui/badge_purple")}}};
    // Exactly one of the three shows in each look: the number, the plus or the infinity sign.
    skin->objectEnables = {
        {badge.label->object(), {true, false, false}}, {plus, {false, true, false}}, {endless, {false, false, true}}};

    const auto view = root.Add<Gameplay_BoosterButton>();
    // The field defaults to discard, so a button left without this would show the discard stock.
    view->booster = booster;
    view->skin = skin;
    view->amountText = badge.label;
}

// Button has to derive from Gameplay_ActionButton. The booster given here picks the icon, the
// stock view and the popup, while the one in the subclass's constructor decides what a tap spends,
// so the two must agree.
template <class Button>
Ref<Button> BuildBooster(Gameplay_BoosterManager& manager, std::string name, Booster booster, AudioClip usedAudio) {
    // The manager slides this outer object, and the clickable button fills it as a child, so
    // button and badge travel together.
    Object& root = manager.object().AddChild(std::move(name), AtBottom(kHiddenY).Sized(204, 160));
    const auto view = root.Add<Button>();
    view->usedAudio = std::move(usedAudio);
    view->button = kit::IconButton(root, "Button", ButtonLook::Blue, "ui/icon_" + NameOf(booster), Fill());
    // Play halts often and briefly, so a disabled button only dims.
    view->button->changeSpriteOnDisabled = false;
    view->button->changeColorOnDisabled = true;
    view->button->disabledColor = {0.9f, 0.9f, 0.9f, 1};
    view->button->bounceSize = 1.08f;
    AddStockView(*view->button, booster);

    // The entry is what the manager slides, where the popup opens from and where a flying booster
    // lands. Those lookups use at(), which throws for a booster that was never entered.
    manager.boosterButtons[booster] = root;
    // The booster is captured by value because the popup is built long after this function has
    // returned.
    manager.buyPopupPrefabs[booster] = [booster](Object& parent) { return BuildBoosterBuyPopup(parent, booster); };
    return view;
}

Ref<Object> BuildButtonGlow(Object& button) {
    // The caller keeps no hold on the glow, so destroyWhenDone is what stops one from being left
    // on the button after each landing.
    Object& root = button.AddChild("Glow");
    root.Add<ParticleSystem>(ParticleEffect{.duration = 0.1f,
                                            .bursts = {{0, 16}},
                                            .shape = EmitterShape::Ring(70),
                                            .sprites = {LoadSprite("fx/sparkle"), LoadSprite("fx/glow")},
                                            .colors = {kWhite, Theme::kLightGold},
                                            .lifetime = {0.4f, 0.7f},
                                            .speed = {250, 600},
                                            .size = {40, 80},
                                            .drag = 4,
                                            .sizeOverLife = {{0.4f, 1}, {1, 0}},
                                            .destroyWhenDone = true})
        ->inCanvasOrder = true;
    return root;
}

}  // namespace

// Only the icon slides. The root stays put, which keeps its local space fixed for the flight
// curves that are given in it.
Ref<Gameplay_InfiniteBoosterBox> BuildInfiniteBoosterBox(Object& canvas) {
    constexpr float kInsideX = 170;
    // The rays reach 230 to either side of the icon's centre, so at -240 their right edge rests at
    // -10, just outside.
    constexpr float kOutsideX = -240;

    Object& root = canvas.AddChild("InfiniteBoosterBox", AtBottomLeft(0, 760));
    // Show switches the box on for its run and off again afterwards.
    root.SetActive(false);
    const auto view = root.Add<Gameplay_InfiniteBoosterBox>();
    view->icon = root.AddChild("Box", At(kOutsideX, 0));
    kit::Rays(*view->icon, Centered().Sized(460));
    kit::Picture(*view->icon, "Gift", "ui/gift", Centered().Sized(230));
    kit::Picture(*view->icon, "Infinity", "ui/infinity", At(0, -84).Sized(140));

    view->iconAppearXTD = TweenDataFloat(kInsideX, 0.35f, Ease::OutBack).StartingAt(kOutsideX);
    view->iconDisappearXTD = TweenDataFloat(kOutsideX, 0.22f, Ease::InBack);
    view->boxSqueezeScaleTD = TweenDataVector3({1, 1}, 0.3f, Ease::OutBack).StartingAt({1.2f, 0.78f});
    view->boosterScaleTD = TweenDataFloat(1, 0.25f, Ease::OutBack).StartingAt(0.2f);
    // This runs over the curve's parameter from 0 to 1, not over a distance.
    view->boosterMoveTD = TweenDataFloat(1, 0.55f, Ease::InSine);
    view->realBoosterScaleTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(1.25f);
    for (const Booster booster : kBoosters) {
        // Each booster gets a bend of its own so that the flights fan out: the values 0, 1 and 2
        // give x 300, 560 and 820.
        const Vec2 bow{300 + 260 * static_cast<float>(booster), 520};
        // Only the start and the bend are known here. The start is the box's resting place, raised
        // by 40.
        view->flights[booster] = {
            .curve = {.points = {{{kInsideX, 40}, bow}}}, .boosterFxPrefab = [booster](Object& parent) -> Ref<Object> {
                return kit::Picture(parent, "Booster", "rewards/" + NameOf(booster), Centered().Sized(170))->object();
            }};
    }
    view->boosterButtonGlowFxPrefab = BuildButtonGlow;
    view->boxAppearAudio = LoadClip("board/box_appear");
    view->boosterAppearAudio = LoadClip("board/booster_appear");
    view->boosterSnapAudio = LoadClip("board/booster_snap");
    return view;
}

Ref<Gameplay_BoosterManager> BuildBoosters(Object& canvas) {
    const GameplaySettingsSO& settings = GameplayServices::gameplaySettings();
    const auto manager = canvas.AddChild("Boosters", Fill()).Add<Gameplay_BoosterManager>();
    manager->boosterButtonShowTD = TweenDataFloat(kShownY, 0.45f, Ease::OutBack).Overshooting(1.1f);
    manager->boosterButtonHideTD = TweenDataFloat(kHiddenY, 0.25f, Ease::InQuad);

    GameplayServices::discardButton =
        BuildBooster<Gameplay_DiscardButton>(*manager, "DiscardButton", Booster::discard, settings.discardAudio);
    // PlayOn does not pass through the tap path and so never plays usedAudio; it needs a clip of
    // its own.
    GameplayServices::discardButton->playOnAudio = settings.playOnAudio;
    GameplayServices::undoButton =
        BuildBooster<Gameplay_UndoButton>(*manager, "UndoButton", Booster::undo, settings.undoClickAudio);
    GameplayServices::undoButton->undoFitAudio = settings.undoFitAudio;
    GameplayServices::shuffleButton =
        BuildBooster<Gameplay_ShuffleButton>(*manager, "ShuffleButton", Booster::shuffle, settings.shuffleAudio);
    GameplayServices::infiniteBoosterBox = BuildInfiniteBoosterBox(canvas);
    return manager;
}

}  // namespace kio
