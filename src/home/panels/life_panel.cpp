/*
 * Shows lives on the heart and a countdown beside it, in one of two modes: unlimited life with its
 * time left, or a count with the time to the next life. Everything is worked out afresh on each
 * redraw, which the one-second timer, changes of lives, scene loads and floating rewards all set
 * off. A tap leads to more lives, to free lives, or to a short message.
 */
#include "home/panels/life_panel.h"

#include "core/localization/strings.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "home/panels/panel_frame.h"
#include "home/rewards/reward_manager.h"
#include "platform/text/format.h"
#include "platform/time/clock.h"
#include "ui/kit/kit.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

constexpr float kFontSize = 36;
constexpr float kFontSizeWithHours = 26;
/// The countdown is drawn this much larger, to match the other panels' values.
constexpr float kCountdownScale = 1.3f;

int Floating(RewardType type) { return Services::rewardManager->GetFloatingRewardAmount(type); }

}  // namespace

void LifePanel::Start() {
    // The countdown has no clock of its own: this tick moves it on, and also notices when
    // unlimited life runs out.
    Services::timer->OneSecond.Add(this, &LifePanel::Redraw);
    User::cur().OnLifesChanged.Add(this, &LifePanel::Redraw);
    SceneTransitionManager::OnAfterSceneLoaded.Add(this, &LifePanel::Redraw);
    Services::rewardManager->OnFloatingRewardChanged.Add(this, [this](RewardType type) {
        if (type == RewardType::life || type == RewardType::infLife) Redraw();
    });
    if (button) {
        button->onClick.Add(this, &LifePanel::OnPressed);
        // On the first level the panel takes no taps. This is decided once, at the start, and not
        // in a redraw.
        button->SetInteractable(User::cur().level() > 1);
    }
    Redraw();
}

void LifePanel::Redraw() {
    // Floating unlimited life is counted in minutes. With 90 minutes credited and 30 still flying,
    // 60 are left, which is just enough to show hours.
    const TimeSpan unlimitedLeft =
        User::cur().infiniteLifeData.GetInfiniteLifeDuration() - TimeSpan::FromMinutes(Floating(RewardType::infLife));
    const bool isUnlimited = unlimitedLeft > TimeSpan::Zero();
    const bool showHours = unlimitedLeft.totalHours() >= 1;
    infinitySymbol->SetActive(isUnlimited);
    lifesText->object().SetActive(!isUnlimited);
    // The text with hours is longer, so it gets the smaller font to fit the same field.
    kit::Resized(timeLeftText, showHours ? kFontSizeWithHours : kFontSize);
    if (isUnlimited) {
        timeLeftText->SetText(Utils::ToStringGameUniform(unlimitedLeft, showHours));
        return plusIcon->SetActive(false);
    }

    const auto [lifes, nextLifeTime] = User::cur().GetLifeData();
    // Fullness goes by the credited lives, while the number drawn leaves out those in flight. With
    // a maximum of 5, 5 credited and 1 flying, it shows 4 beside the text for full lives.
    const bool isFull = lifes >= Rules::gameEconomy->MaxLifes();
    // Used only when lives are not full. A wait of 4 minutes and 7 seconds reads 04:07.
    const TimeSpan wait = nextLifeTime - Clock::Now();
    lifesText->SetText(std::to_string(lifes - Floating(RewardType::life)));
    Strings::SetText(timeLeftText,
                     isFull ? Strings::Get("life_full") : Format("{0:D2}:{1:D2}", wait.minutes(), wait.seconds()));
    plusIcon->SetActive(!isFull);
}

void LifePanel::OnPressed() {
    // Looks at the credited count alone, so the same choice is made while unlimited life is
    // running.
    if (User::cur().Lifes() < Rules::gameEconomy->MaxLifes()) {
        moreLivesPopupPrefab.Instantiate()->Open(false);
    } else if (freeLivesPopupPrefab) {
        freeLivesPopupPrefab.Instantiate()->Open();
    } else {
        Services::popupManager->ShowFloatingText(Strings::Get("lives_are_full"));
    }
}

Ref<LifePanel> BuildLifePanel(Object& parent, Placement placement) {
    const PanelFrame frame = BuildPanelFrame(parent, "LifePanel", "ui/heart", placement);
    const auto view = frame.root->Add<LifePanel>();
    view->icon = frame.icon;
    view->plusIcon = frame.plus;
    view->lifesText = kit::Resized(kit::Label(*frame.icon, "Lives", TextStyle::Number, At(0, 6).Sized(84, 76)), 56);
    view->infinitySymbol = kit::Picture(*frame.icon, "Infinity", "ui/infinity", At(0, 5).Sized(88))->object();

    view->timeLeftText = frame.value;
    Object& countdown = frame.value->object();
    // Divided by the scale that follows, so the field covers the same area as before while its
    // text grows: size 36 appears as about 47, close to the 46 of the other panels.
    countdown.SetSize(countdown.size() / kCountdownScale);
    countdown.SetLocalScale(kCountdownScale);

    view->button = kit::MakeButton(*frame.root);
    // Keeps the panel's normal colours on the first level, where the button is disabled.
    view->button->changeColorOnDisabled = false;
    view->moreLivesPopupPrefab = BuildMoreLivesPopup;
    return view;
}

}  // namespace kio
