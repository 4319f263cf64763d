/*
 * Puts a live event on the home screen and keeps its button, mark, timer and sign in step with the
 * event's record. BuildEventHomeEntry wires the components, which share one EventEntry by pointer
 * or reference, so that entry must outlive them. The parts that mirror the record subscribe to its
 * change signals in Start and then refresh once by hand, since no signal need come for a state
 * already reached. A tap fetches the record first and then opens what fits the phase, while the
 * manager's Open serves popups that come without a tap.
 */
#include "events/common/event_home.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "data/user/levels/level_kind_data.h"
#include "events/common/event_popups.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/home_buttons/home_button_reward_fx.h"
#include "home/rewards/reward_manager.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {

std::string TimeLeftText(std::optional<DateTime> end) {
    const std::optional<DateTime> now = Services::timer->Now();
    // An unknown current time reads as finished too. Both optionals are tested before they are
    // dereferenced, so the order of the conditions matters. An end equal to now counts as past.
    if (!end || !now || *end <= *now) return Strings::Get("time_finished");
    return Utils::ToStringGame(*end - *now);
}

void EventPopups::OpenFor(EventPhase phase) const {
    switch (phase) {
        case EventPhase::Offline: Services::popupManager->ShowFloatingTextConnectionProblem(); break;
        case EventPhase::Join: join.Instantiate()->Open(); break;
        case EventPhase::Running: running.Instantiate()->Open(); break;
        case EventPhase::Claim: claim.Instantiate()->Open(); break;
        case EventPhase::Off: break;
    }
}

void Home_EventManager::Start() {
    SetVisible(false);
    entry->changed().Add(this, &Home_EventManager::UpdateVisibility);
    for (const auto& changed : entry->alsoChanged) changed().Add(this, &Home_EventManager::UpdateVisibility);
    UpdateVisibility();
    // Fetched after the subscriptions are in place, so that a change the answer brings reaches
    // UpdateVisibility. The task is not awaited.
    if (entry->phase() == EventPhase::Offline) entry->fetch();
}

void Home_EventManager::OnDestroy() {
    // The routine's callback holds `this`, so it must not outlive the manager.
    if (eventCoroutine_) eventCoroutine_->Stop();
}

// With the window shut, a Join is never shown, and Running or Claim only where claimWaitsForTap is
// set. A `hides` that returns true overrules the rest, even an unclaimed prize.
bool Home_EventManager::IsShown() const {
    const EventPhase phase = entry->phase();
    const bool doable = phase == EventPhase::Join || phase == EventPhase::Running || phase == EventPhase::Claim;
    if (!doable || (entry->hides && entry->hides())) return false;
    return entry->windowTimeLeft() > TimeSpan::Zero() || (entry->claimWaitsForTap && phase != EventPhase::Join);
}

void Home_EventManager::UpdateVisibility() {
    // Settled before the button is judged, since the settling may complete a step of the event.
    // Without a kept claim it returns nothing, so running it on each change pays nothing twice.
    if (const auto paid = SettleUnsavedClaim(*entry)) {
        for (const RewardDelivery& delivery : *paid) Services::rewardManager->ShowQuick(delivery);
    }
    const bool shown = IsShown();
    SetVisible(shown);
    // Armed anew on each update, because the window's time left may have changed with the record.
    if (shown) StartWindowTimer();
}

void Home_EventManager::SetVisible(bool visible) {
    button->SetActive(visible);
    // Sorting follows SetActive, so that it runs on the button's new state.
    buttonSorter->Sort(false);
}

// When the window shuts with the home screen open, only a claim keeps the button.
void Home_EventManager::StartWindowTimer() {
    // At most one timer runs: the old one is stopped before another is armed, and also when no
    // time is left and none follows.
    if (eventCoroutine_) eventCoroutine_->Stop();
    eventCoroutine_.reset();
    const double seconds = entry->windowTimeLeft().totalSeconds();
    if (seconds <= 0) return;
    eventCoroutine_ = After(this, static_cast<float>(seconds), [this] {
        eventCoroutine_.reset();
        // At this moment the time left is about zero, so IsShown alone would drop a claim whose
        // event does not set claimWaitsForTap; the second half keeps it. The exception belongs to
        // this callback, as UpdateVisibility goes by IsShown alone.
        SetVisible(IsShown() || (entry->phase() == EventPhase::Claim && !(entry->hides && entry->hides())));
    });
}

// A claim comes by itself, also once the window has shut; the join only when the table asks for it, once.
Task<> Home_EventManager::Open() {
    // The phase is read once and decides the whole call. In the join branch offerJoinOnce is
    // called last, so it is not asked while the phase or a shut window rules the offer out anyway.
    const EventPhase phase = entry->phase();
    if (phase == EventPhase::Claim) {
        // Such an event leaves its claim to a tap on the button, which IsShown keeps in place for
        // it after the window's end.
        if (entry->claimWaitsForTap) co_return;
        if (entry->openScreen) {
            co_await entry->openScreen();
        } else {
            co_await claimPopupPrefab.Instantiate()->OpenAsync();
        }
    } else if (phase == EventPhase::Join && entry->offerJoinOnce && entry->windowTimeLeft() > TimeSpan::Zero() &&
               entry->offerJoinOnce()) {
        if (entry->openJoinScreen) {
            co_await entry->openJoinScreen();
        } else {
            co_await joinPopupPrefab.Instantiate()->OpenAsync();
        }
    }
}

void Home_EventButton::Start() { button->onClick.Add(this, &Home_EventButton::OnClick); }

Task<> Home_EventButton::OnClick() {
    {
        // The inner scope takes the icon away before a screen or popup opens.
        const LoadingIcon loading(0.5f);
        co_await entry->fetch();
    }
    // Read only after the fetch, so the tap acts on the fetched record rather than on what the
    // button last showed.
    const EventPhase phase = entry->phase();
    if (entry->openScreen && (phase == EventPhase::Running || phase == EventPhase::Claim)) {
        co_await entry->openScreen();
        co_return;
    }
    if (entry->openJoinScreen && phase == EventPhase::Join) {
        co_await entry->openJoinScreen();
        co_return;
    }
    // Reached by an event without a screen of its own for this phase, and by Offline and Off,
    // which no such screen handles.
    popups.OpenFor(phase);
}

void Home_EventButton_ExclamationMark::Start() {
    entry->changed().Add(this, &Home_EventButton_ExclamationMark::Refresh);
    for (const auto& changed : entry->alsoChanged) changed().Add(this, &Home_EventButton_ExclamationMark::Refresh);
    Refresh();
}

void Home_EventButton_ExclamationMark::Refresh() {
    const EventPhase phase = entry->phase();
    // The table may leave markWhileRunning unset, and then a running event bears no mark.
    const bool running = phase == EventPhase::Running && entry->markWhileRunning && entry->markWhileRunning();
    mark->SetActive(phase == EventPhase::Join || phase == EventPhase::Claim || running);
}

void Home_EventButton_TimePanel::Start() {
    entry->changed().Add(this, &Home_EventButton_TimePanel::Refresh);
    for (const auto& changed : entry->alsoChanged) changed().Add(this, &Home_EventButton_TimePanel::Refresh);
    Services::timer->OneSecond.Add(this, &Home_EventButton_TimePanel::Tick);
    Refresh();
}

void Home_EventButton_TimePanel::Refresh() {
    const EventPhase phase = entry->phase();
    // Refresh is the only place that shows the panel; Tick can only hide it. Once Tick has hidden
    // it, the next change of the record brings it back.
    panel->SetActive(phase == EventPhase::Running || phase == EventPhase::Claim ||
                     (entry->timeWhileJoining && phase == EventPhase::Join));
    Tick();
}

// It reads the phase every second, so that the end shows within one, before any change of the record.
void Home_EventButton_TimePanel::Tick() {
    if (!panel->activeSelf()) return;
    switch (entry->phase()) {
        case EventPhase::Running: Strings::SetTextViaText(timeField, TimeLeftText(entry->endDate())); break;
        case EventPhase::Claim: Strings::SetTextViaKey(timeField, "time_finished"); break;
        case EventPhase::Join:
            if (entry->timeWhileJoining) {
                const TimeSpan left = entry->windowTimeLeft();
                if (left > TimeSpan::Zero()) {
                    Strings::SetTextViaText(timeField, Utils::ToStringGame(left));
                } else {
                    Strings::SetTextViaKey(timeField, "time_finished");
                }
                break;
            }
            panel->SetActive(false);
            break;
        default: panel->SetActive(false); break;
    }
}

void Home_EventButton_Sign::Start() {
    entry->changed().Add(this, &Home_EventButton_Sign::Refresh);
    Refresh();
}

void Home_EventButton_Sign::Refresh() {
    const EventPhase phase = entry->phase();
    // Called without a null test because the builder adds the sign only for entries that have
    // goalLevel. The function may still return no level, which hides the sign.
    const std::optional<int> level = entry->goalLevel();
    const bool shown = level && (phase == EventPhase::Running || phase == EventPhase::Claim);
    sign->SetActive(shown);
    if (shown) Strings::SetTextViaText(levelTextField, std::to_string(*level));
}

bool HomeButtonRewardCalculator_Event::IsLive() const {
    const EventPhase phase = entry->phase();
    return fxParent->activeInHierarchy() && phase != EventPhase::Off && phase != EventPhase::Offline;
}

void HomeButtonRewardCalculator_Event::Prepare() {
    // While the event is not live the former value stays, which does no harm because ShouldPlay
    // asks IsLive again.
    if (IsLive()) pointsAdded = entry->pointsToShow();
}

bool HomeButtonRewardCalculator_Event::ShouldPlay() { return IsLive() && pointsAdded > 0; }

Task<> HomeButtonRewardCalculator_Event::Play() {
    const auto fx = fxPrefab.Instantiate(*MenuServiceLocator::homeCanvas());
    fx->object().SetPosition(fxParent->position());
    // The points are taken out before the effect runs, so a second ShouldPlay finds 0 until
    // Prepare reads new ones. With 30 points, `amount` is 30 and pointsAdded is 0 from here on.
    const int amount = std::exchange(pointsAdded, 0);
    // Reported as the flight begins, not when it lands: the task returned below is still to be
    // awaited.
    entry->pointsShown();
    return fx->Init(amount, entry->pointsDoubled && UserRewardMultiplierData::wasDoubleRewardsEnabled, buttonIcon);
}

void HomeButtonRewardCalculator_Event::ResetData() {
    pointsAdded = 0;
    // A calculator without an entry can still be reset; the other methods need one.
    if (entry) entry->pointsShown();
}

EventHomeEntry BuildEventHomeEntry(const EventEntry& entry, VerticalSorter& column, Object& openers) {
    const auto button = kit::RoundButton(column.object(), "Home_" + entry.name + "Button", ButtonLook::Blue, entry.icon,
                                         Centered().Sized(160, 170));
    Object& root = button->object();
    const Ref<Object> icon = root.Find("Icon");
    icon->Place(At(0, 16).Sized(124));

    const auto view = root.Add<Home_EventButton>();
    view->entry = &entry;
    view->button = button;
    // The prefabs are functions that build a popup on each Instantiate. The last argument of the
    // ranking popup tells a claim (true) from a plain ranking (false).
    view->popups = {
        .join = [&entry](Object& parent) { return BuildEventJoinPopup(parent, entry); },
        .running = [&entry](Object& parent) { return BuildEventRankingPopup(parent, entry, false); },
        .claim = [&entry](Object& parent) { return BuildEventRankingPopup(parent, entry, true); },
    };

    const auto time = kit::Badge(root, "TimePanel", AtBottom(14).Sized(168, 56), ButtonLook::Blue);
    const auto panel = root.Add<Home_EventButton_TimePanel>();
    panel->entry = &entry;
    panel->panel = time.root;
    panel->timeField = time.label;

    const auto mark = kit::ExclamationMark(root, AtTopRight(14, 18));
    const auto markView = root.Add<Home_EventButton_ExclamationMark>();
    markView->entry = &entry;
    markView->mark = mark.root;

    if (entry.goalLevel) {
        const auto flag = kit::Badge(root, "Sign", AtTopLeft(34, 20).Sized(76, 48), ButtonLook::Coral);
        const auto sign = root.Add<Home_EventButton_Sign>();
        sign->entry = &entry;
        sign->sign = flag.root;
        sign->levelTextField = flag.label;
    }

    // The manager sits under `openers` and not on the button, so switching the button off does not
    // switch off the component that must switch it on again.
    const auto manager = openers.AddChild("Home_" + entry.name + "Manager").Add<Home_EventManager>();
    manager->entry = &entry;
    manager->button = root;
    manager->buttonSorter = column;
    manager->claimPopupPrefab = view->popups.claim;
    manager->joinPopupPrefab = view->popups.join;

    const auto calculator = root.AddChild("RewardCalculator").Add<HomeButtonRewardCalculator_Event>();
    calculator->entry = &entry;
    // The button itself is the target, so a hidden button makes IsLive false and no points fly.
    calculator->fxParent = root;
    calculator->buttonIcon = icon;
    calculator->fxPrefab = [&entry](Object& parent) { return BuildHomeButtonRewardFx(parent, entry.pointsIcon); };
    return {manager, view, calculator};
}

}  // namespace kio
