/*
 * Builds the main play button and keeps its text, colours and double-reward pill in line with the
 * user's data. ShowLevel picks one of the looks by the number of the level's type, so the table of
 * looks, the skin filled from it and the enum have to share one order. The level is shown afresh
 * on every enable, while the click and the reward listener are added once in Start. The pill is a
 * component of its own, and its countdown runs only while it is shown.
 */
#include "home/buttons/play_button.h"

#include "core/localization/strings.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "ui/effects/spawn.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

struct LevelLook {
    ButtonLook look;
    /// For the tag over the button. An ordinary level has none.
    const char* tagKey;
};

/// In the order of `LevelType`.
constexpr LevelLook kLooks[] = {
    {ButtonLook::Green, nullptr},
    {ButtonLook::Coral, "play_tag_hard"},
    {ButtonLook::Purple, "play_tag_super_hard"},
    {ButtonLook::Blue, "play_tag_challenge"},
    {ButtonLook::Gold, "play_tag_bonus"},
};

// Appends a sprite, a letter colour and a letter material for every look, so that one index picks
// all three. Leaving one out would shift the looks after it.
Ref<UISkin> BuildSkin(JuicyButton& button) {
    Object& face = button.object();
    const auto skin = face.Add<UISkin>();
    skin->images = {{button.image()}};
    skin->textFields = {{button.textField}};
    for (const LevelLook& kind : kLooks) {
        skin->images[0].skins.push_back(LoadSprite(Theme::SpriteOf("button", kind.look)));
        skin->textFields[0].colors.push_back(Theme::LetterColorOn(kind.look));
        skin->textFields[0].fontMaterials.push_back(Theme::LettersOn(kind.look));
        if (!kind.tagKey) continue;

        const kit::Labelled tag = kit::Badge(face, "Tag", AtTop(-2).Sized(310, 76), kind.look);
        Strings::SetTextViaKey(tag.label, kind.tagKey);
        tag.label->object().Place(Fill({26, 4, 26, 8}));
        // One flag for each look, with only this tag's own set. The loop variable is a reference
        // into the table, so the subtraction gives its index: the hard look is entry 1 and yields
        // {false, true, false, false, false}.
        std::vector<bool> shown(std::size(kLooks));
        shown[&kind - kLooks] = true;
        skin->objectEnables.push_back({tag.root, shown});
    }
    return skin;
}

Object& BuildDoubleRewardPanel(Object& parent) {
    const kit::Labelled pill = kit::Pill(parent, "DoubleRewardPanel", AtBottom(0, 14).Sized(290, 64), {});
    pill.label->object().Place(Fill({62, 0, 18, 0}));
    kit::Picture(*pill.root, "Icon", "rewards/doubleRewards", AtLeft(6, 2).Sized(108));
    pill.root->Add<Home_PlayButtonDoubleRewardPanel>()->timeField = pill.label;
    // Stays hidden until ShowDoubleRewards finds the multiplier active.
    pill.root->SetActive(false);
    return *pill.root;
}

}  // namespace

void Home_PlayButton::OnEnable() {
    User::cur().challengeLevelData.OnLastLevelPlayedChallengeChanged.Add(this, &Home_PlayButton::ShowLevel);
    // The level may have changed while the button was disabled and its listener removed, so it is
    // read again here.
    ShowLevel();
}

// Pairs with the listener added in OnEnable; without this, each return to the page would add one
// more.
void Home_PlayButton::OnDisable() { User::cur().challengeLevelData.OnLastLevelPlayedChallengeChanged.RemoveAll(this); }

void Home_PlayButton::Start() {
    button->onClick.Add(this, [] { MenuServiceLocator::menuManager()->Play(); });
    User::cur().rewardMultiplierData.value.OnChange.Add(this, &Home_PlayButton::ShowDoubleRewards);
    // The listener reports only later changes, so a multiplier that is already running has to be
    // shown by hand.
    ShowDoubleRewards();
}

void Home_PlayButton::ShowLevel() {
    if (User::cur().isGameCompleted()) {
        constexpr float kComingSoonScale = 0.75f;
        Strings::SetTextViaKey(levelText, "coming_soon");
        levelText->object().SetLocalScale(kComingSoonScale);
        // With all levels done there is no next one whose type could be asked for, so the ordinary
        // look is used and the rest is skipped.
        skin->Init(static_cast<int>(LevelType::Normal));
        return;
    }
    Strings::SetTextViaKeyFormat(levelText, "level", User::cur().level());
    skin->Init(static_cast<int>(User::GetLevelType()));
}

void Home_PlayButton::ShowDoubleRewards() {
    const bool isActive = User::cur().rewardMultiplierData.value.IsActive();
    for (const Ref<Object>& part : rewardMultiplierPanel) part->SetActive(isActive);
}

void Home_PlayButton::Bounce() {
    // Rewards can land in quick succession, and finishing the earlier bounce keeps two tweens from
    // driving the same scale.
    Tweens::Complete(this);
    TweenUtils::DOScale(object(), bounceScaleTD).SetTag(this);
    // Spawned beside the button and not inside it, so the burst does not take on the bouncing
    // scale.
    SpawnAt(bounceFxPrefab, *object().parent(), object().position());
}

void Home_PlayButtonDoubleRewardPanel::OnEnable() {
    TimerManager::OneSecondStatic.Add(this, &Home_PlayButtonDoubleRewardPanel::ShowTimeLeft);
    ShowTimeLeft();
}

void Home_PlayButtonDoubleRewardPanel::OnDisable() { TimerManager::OneSecondStatic.RemoveAll(this); }

void Home_PlayButtonDoubleRewardPanel::ShowTimeLeft() {
    timeField->SetText(Utils::ToStringGameUniform(User::cur().rewardMultiplierData.value.GetDurationLeft(), true));
}

Ref<Home_PlayButton> BuildPlayButton(Object& parent, Placement placement) {
    // The face breathes and is pressed, while the whole bounces.
    Object& root = parent.AddChild("PlayButton", placement.OrSized({550, 210}));
    const auto view = root.Add<Home_PlayButton>();
    view->button = kit::Button(root, "Face", ButtonLook::Green, Fill());
    // The pulse works on the face and the bounce on the root, so both can run at once and their
    // scales multiply.
    const auto breath = kit::Pulsing(view->button)->object().Get<JuicyButtonBouncer>();
    breath->bounceTD = breath->bounceTD.EndingAt(1.03f).Lasting(1.1f);
    view->levelText = view->button->textField;
    view->skin = BuildSkin(*view->button);
    view->rewardMultiplierPanel = {BuildDoubleRewardPanel(view->button->object())};
    // Jumps to 1.14 and settles to 1 in 0.35 s; the easing carries it slightly below 1 on the way.
    view->bounceScaleTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(1.14f);
    view->bounceFxPrefab = BuildSparkleBurst;
    return view;
}

}  // namespace kio
