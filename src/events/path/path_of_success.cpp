/*
 * Turns the player's streak in `User::cur()` into what is seen of the path: a chest opening, a
 * popup, a home button and a manager that opens the popup unasked. The Build functions at the end
 * create the objects and fill in the references that the methods rely on. Button and manager make
 * a new popup for each opening, which reads the progress once, in its `Start`. Popup, button and
 * manager all ask `Rules::pathOfSuccessRules->canShow()`, while the star has a rule of its own.
 */
#include "events/path/path_of_success.h"

#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/tween/bezier_curve.h"
#include "data/rules/streak_rules.h"
#include "data/user/user.h"
#include "engine/text/text.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "ui/buttons/juicy_button.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

// The chest

Task<bool> PathOfSuccessChestOpener::Open(int goldAmount, const Object& targetChest) {
    // Asked once and kept: `PopCoin` runs later and must send the coin along the curve on which it
    // is hidden here, even if the star event ends in between.
    withStar_ = Rules::starEventRules->CanShow();
    Strings::SetTextViaText(coinAmountText, std::to_string(goldAmount));
    HideAtStart(*coin, withStar_ ? *curveLeft : *curveCenter);
    HideAtStart(*starEventCurrency, *curveRight);
    starEventCurrency->SetActive(withStar_);
    return Begin(targetChest);
}

// The coin's flight is started before the star's and awaited after it, so that the two overlap
// instead of following one another.
Task<> PathOfSuccessChestOpener::PopCoin() {
    Task<> coinLanded = PopOut(coin, withStar_ ? curveLeft : curveCenter);
    // The star follows a moment later; the coin alone decides when a tap may claim.
    if (withStar_) PopOut(starEventCurrency, curveRight, itemPopDelay);
    co_await coinLanded;
    AllowClaim();
}

// A tap that comes too early is dropped, not remembered, so the player has to tap again once the
// coin has landed.
void PathOfSuccessChestOpener::Claim() {
    if (canClaim()) Finish();
}

// The popup

void PathOfSuccessPopup::Start() {
    playButton->onClick.Add(this, &PathOfSuccessPopup::Play);
    Init();
}

// The locked branch returns before the streak is read, so numbers, bars and best streak stay as
// they were built; the locked skin hides them.
void PathOfSuccessPopup::Init() {
    starEventIcon->SetActive(Rules::starEventRules->CanShow());
    const Rules::PathOfSuccessRules& rules = *Rules::pathOfSuccessRules;
    if (!rules.canShow()) {
        shownSkin_ = Locked;
        skin->Init(shownSkin_);
        // Names the first level at which the path is there: with `showAfterLevel` at 20 the text
        // says 21.
        Strings::SetTextViaKeyFormat(infoText, "path_of_success_locked", rules.showAfterLevel + 1);
        return;
    }
    shownSkin_ = Unlocked;
    skin->Init(shownSkin_);
    const UserPathOfSuccessProgress& progress = User::cur().pathOfSuccessProgress;
    // A negative value counts as no streak. Unclamped, -1 would leave a remainder of -1 below,
    // which is no number of climbed steps.
    const int streak = std::max(0, progress.value);
    Strings::SetTextViaKeyFormat(maxStreakText, "path_of_success_max_streak", progress.GetMaxStreak());
    // A streak of 5 gives 5 / 3 * 3 + 1 = 4, so the steps read 4, 5, 6 with two climbed. A streak
    // of 6 starts the next page, 7, 8, 9, with none climbed.
    const int first = FirstStep(streak);
    for (std::size_t i = 0; i < levelTexts.size(); ++i) {
        Strings::SetTextViaText(levelTexts[i], std::to_string(first + static_cast<int>(i)));
    }
    const int climbed = streak % kStepsPerPage;
    // At most one of the two bars is on, since the second covers both climbed steps by itself; at
    // the start of a page both are off.
    barFill1->SetActive(climbed == 1);
    barFill2->SetActive(climbed == 2);
    Strings::SetTextViaKey(infoText,
                           climbed == 2 ? "path_of_success_info_win_reminder" : "path_of_success_info_normal");
}

Task<> PathOfSuccessPopup::OpenAsync() {
    AudioManagerExtension::Play(openAudio);
    co_await popup->OpenAsync();
}

// `then` is a parameter and so lives in this coroutine, not in the popup; it can still run after
// the close. An empty one is skipped.
Task<> PathOfSuccessPopup::OpenAsync(Action then) {
    co_await OpenAsync();
    if (then) then();
}

Task<> PathOfSuccessPopup::Play() {
    // The level starts only after the close has finished. From there on no member of the popup is
    // used, and without a menu the press merely closes it.
    co_await popup->Close();
    if (MenuServiceLocator::instance) MenuServiceLocator::menuManager()->Play();
}

// Home

void Home_PathOfSuccessButton::Start() {
    button->onClick.Add(this, [this] { return popupPrefab.Instantiate()->OpenAsync(); });
    Strings::SetTextViaText(amountField, std::to_string(std::max(0, User::cur().pathOfSuccessProgress.value)));
    if (Rules::pathOfSuccessRules->canShow()) return;
    // Hidden before the sort, so that the column is laid out without this button.
    object().SetActive(false);
    sorter->Sort(false);
}

Task<> PathOfSuccessManager::Open() {
    UserPathOfSuccessProgress& progress = User::cur().pathOfSuccessProgress;
    if (!Rules::pathOfSuccessRules->canShow() || progress.buttonFxShown) co_return;
    // Set before the popup is awaited, so a second call while it is open returns at once.
    progress.buttonFxShown = true;
    co_await popupPrefab.Instantiate()->OpenAsync();
}

// Icons that go round upright

void FortunePathIconFollowMe::OnEnable() {
    icons_.clear();
    for (const Ref<Object>& follower : followers) {
        // Added even for an empty follower, because `LateUpdate` pairs `icons_` with `followers`
        // by index.
        Icons& icons = icons_.emplace_back();
        if (!follower) continue;
        for (const Ref<Object>& child : follower->children()) {
            if (child->activeSelf()) icons.children.push_back(child);
        }
        icons.angles.resize(icons.children.size());
    }
}

// Angles are read before the follower turns and written back after it, since its children turn
// with it. An icon at 0 under a follower going from 10 to 30 would be carried to 20; the stored 0
// puts it upright again.
void FortunePathIconFollowMe::LateUpdate() {
    const float turn = object().angles().z;
    for (std::size_t i = 0; i < followers.size() && i < icons_.size(); ++i) {
        const Ref<Object>& follower = followers[i];
        if (!follower) continue;
        Icons& icons = icons_[i];
        for (std::size_t c = 0; c < icons.children.size(); ++c) {
            if (icons.children[c]) icons.angles[c] = icons.children[c]->angles().z;
        }
        follower->SetAngles({0, 0, turn});
        for (std::size_t c = 0; c < icons.children.size(); ++c) {
            const Ref<Object>& child = icons.children[c];
            if (child) child->SetAngles({child->angles().x, child->angles().y, icons.angles[c]});
        }
    }
}

// Builders

Ref<PathOfSuccessChestOpener> BuildPathOfSuccessChestOpener(Object& parent) {
    const auto opener =
        kit::ScreenCanvas(parent, "PathOfSuccessChestOpener", {SortingLayer::Popup, 0}).Add<PathOfSuccessChestOpener>();
    BuildWinChestOpener(*opener, "rewards/chest_level", 190);
    opener->popMotion.scaleTD.value = 1.3f;
    Object& root = opener->object();
    // The amount of 0 only fills the visual until `Open` writes the real one into the same text.
    const auto coin = InstantiateRewardVisual(root, Reward{RewardType::coin, 0});
    opener->coin = coin->object();
    opener->coinAmountText = coin->amountTextField;
    opener->starEventCurrency =
        kit::Picture(root, "StarEventCurrency", "events/star_point", Centered().Sized(ChestRewardVisual::kSize * 0.8f))
            ->object();
    return opener;
}

Ref<PathOfSuccessPopup> BuildPathOfSuccessPopup(Object& parent) {
    const auto dialog =
        kit::Dialog(parent, "PathOfSuccessPopup", {.titleKey = "path_of_success_title", .height = 1180});
    const auto view = dialog.root->Add<PathOfSuccessPopup>();
    view->popup = dialog.popup;
    view->openAudio = LoadClip("ui/pop");
    Object& body = *dialog.body;

    Object& stage = kit::Inset(body, "Stage", TopBand(330));
    const auto rays = kit::Rays(stage, Centered().Sized(380));
    // What the path pays goes round the path with the rays, each coin and chest upright.
    Object& ring = stage.AddChild("Ring", Centered().Sized(0));
    // Four icons a quarter turn apart, the first at 0.25 * 360 / 4 = 22.5 degrees, then 112.5,
    // 202.5 and 292.5. Even ones are coins and odd ones chests, so the two kinds alternate.
    constexpr int kRingIcons = 4;
    for (int i = 0; i < kRingIcons; ++i) {
        const float angle = (0.25f + static_cast<float>(i)) * 2 * kPi / kRingIcons;
        const Vec2 at = Vec2{std::cos(angle), std::sin(angle)} * 136.f;
        kit::Picture(ring, "RingIcon", i % 2 == 0 ? "ui/coin" : "rewards/chest_level", At(at.x, at.y).Sized(56));
    }
    kit::Picture(stage, "Icon", "events/path_of_success", Centered().Sized(250));
    // The ring is a sibling of the rays, not their child, so it turns only through this component.
    // The icons must be direct children of the ring to be kept upright.
    rays->object().Add<FortunePathIconFollowMe>()->followers = {ring};
    view->starEventIcon = kit::Picture(stage, "Star", "events/star_point", AtTopRight(80, 70).Sized(100))->object();
    const Ref<Object> lock = kit::Picture(stage, "Lock", "ui/lock", At(110, -80).Sized(120))->object();

    Object& steps = body.AddChild("Steps", AtTop(440).Sized(800, 110));
    constexpr int kSteps = PathOfSuccessPopup::kStepsPerPage;
    const auto step = [](int i) { return InRow(i, kSteps, 250); };
    for (int i = 0; i < kSteps; ++i) {
        kit::PlainBar(steps, "Step", step(i).Sized(236, 70), i == kSteps - 1 ? ButtonLook::Gold : ButtonLook::Green);
    }
    // The climbed steps lie full over the empty ones: one, or two.
    view->barFill1 = steps.AddChild("Fill1", Fill());
    view->barFill2 = steps.AddChild("Fill2", Fill());
    // Three fills for two bars: the first goes to `barFill1` on step 0, the other two to
    // `barFill2` on steps 0 and 1.
    for (int i = 0; i < 3; ++i) {
        Object& fills = i == 0 ? *view->barFill1 : *view->barFill2;
        kit::PlainBar(fills, "Fill", step(i == 0 ? 0 : i - 1).Sized(236, 70))->SetFillAmount(1);
    }
    for (int i = 0; i < kSteps; ++i) {
        // The chest's step keeps its right end for the chest.
        const Placement number = step(i).Moved(i == kSteps - 1 ? -40 : 0, 0).Sized(140, 60);
        // Added from left to right, the order in which `Init` numbers them.
        view->levelTexts.push_back(kit::Resized(kit::Label(steps, "Number", TextStyle::Number, number), 38));
    }
    kit::Picture(steps, "Chest", "rewards/chest_level", step(kSteps - 1).Moved(74, 10).Sized(100));

    view->maxStreakText =
        kit::Resized(kit::Label(body, "MaxStreak", TextStyle::Heading, AtTop(580).Sized(760, 64)), 42);
    view->infoText = kit::Label(body, "Info", TextStyle::Body, AtTop(720).Sized(760, 170));
    view->playButton = kit::Button(body, "PlayLevelButton", ButtonLook::Green, AtBottom(60), "path_of_success_play");

    view->skin = dialog.root->Add<UISkin>();
    // Each pair is in the order of `Skin`, locked first: the lock shows only then, steps and best
    // streak only when unlocked. A change to the enum must be matched here.
    view->skin->objectEnables = {
        {lock, {true, false}},
        {steps, {false, true}},
        {view->maxStreakText->object(), {false, true}},
    };
    // Without the steps the text moves up into their place.
    view->skin->rectTransformPositions = {{view->infoText->object(), {{0, -470}, {0, -720}}}};
    return view;
}

Ref<Home_PathOfSuccessButton> BuildPathOfSuccessButton(VerticalSorter& column) {
    const auto button = kit::RoundButton(column.object(), "Home_PathOfSuccessButton", ButtonLook::Green,
                                         "events/path_of_success", Centered().Sized(160, 170));
    Object& root = button->object();
    root.Find("Icon")->Place(At(0, 16).Sized(124));
    const auto view = root.Add<Home_PathOfSuccessButton>();
    view->button = button;
    view->popupPrefab = BuildPathOfSuccessPopup;
    // `Start` needs the column to close the gap when the button hides itself.
    view->sorter = column;
    view->amountField = kit::Badge(root, "Streak", AtBottom(14).Sized(120, 56), ButtonLook::Green).label;
    return view;
}

Ref<PathOfSuccessManager> BuildPathOfSuccessManager(Object& parent) {
    const auto manager = parent.AddChild("PathOfSuccessManager").Add<PathOfSuccessManager>();
    manager->popupPrefab = BuildPathOfSuccessPopup;
    return manager;
}

}  // namespace kio
