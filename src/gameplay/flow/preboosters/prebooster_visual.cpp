/*
 * Drives the slot that shows one prebooster and lets the player choose it, buy it or learn when it
 * unlocks. `Init` derives one of five states from the player's record, and `SetState` applies it
 * to the skin, the texts, the stored choice and the countdown. Changes to the stock or to the
 * unlimited period lead back to `Init`, so the record leads and the slot follows. The builder
 * fills the skin's tables by state index, which ties them to the order of `State`.
 */
#include "gameplay/flow/preboosters/prebooster_visual.h"

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/listeners.h"
#include "core/utils/texts.h"
#include "data/rules/economy_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "gameplay/flow/preboosters/prebooster_buy_popup.h"
#include "gameplay/flow/preboosters/prebooster_kinds.h"
#include "platform/text/enum_names.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

UserPreboosterData& Data() { return User::cur().preboosterData; }

}  // namespace

int PreboosterVisual::unlocksAfterLevel() const {
    return Rules::preboosterRulesV2->preboosters.at(prebooster).unlocksAfterLevel;
}

bool PreboosterVisual::hasAmount() const { return Data().GetPreBoosterAmount(prebooster) > 0; }

// The unlocking level itself still counts as locked: with a rule of 10, the slot is locked at
// level 10 and open at 11. Any stock opens it earlier.
bool PreboosterVisual::isLocked() const { return !hasAmount() && unlocksAfterLevel() >= User::cur().level(); }

bool PreboosterVisual::isInfinite() const { return Data().infinitePreboosters[prebooster].IsActive(); }

bool PreboosterVisual::isSelected() const { return Data().selectedPreboosters[prebooster]; }

void PreboosterVisual::OnEnable() {
    // A choice does not carry over from an earlier showing; the slot starts unchosen each time it
    // is enabled.
    Data().selectedPreboosters[prebooster] = false;
    Data().OnPreboostersChanged.Add(this, &PreboosterVisual::Init);
    Data().infinitePreboosters[prebooster].OnChange.Add(this, &PreboosterVisual::Init);
}

void PreboosterVisual::OnDisable() {
    Data().OnPreboostersChanged.RemoveAll(this);
    Data().infinitePreboosters[prebooster].OnChange.RemoveAll(this);
}

void PreboosterVisual::Start() {
    button->onClick.Add(this, &PreboosterVisual::OnClick);
    Init();
}

// The order of the checks sets the priority. Unlimited use is tested before the stock, so a player
// with 0 units but time left sees the timer and not the plus.
void PreboosterVisual::Init() {
    if (isLocked()) return SetState(State::Locked);
    if (isInfinite()) return SetState(State::Infinite);
    if (!hasAmount()) return SetState(State::Empty);
    SetState(isSelected() ? State::Selected : State::Normal);
}

void PreboosterVisual::SetState(State state) {
    state_ = state;
    buttonSkin->Init(static_cast<int>(state));
    // Unlimited use counts as chosen without a click. The other three states clear the choice, so
    // a flag set while the stock is 0 is lost if the slot is redrawn before the units arrive.
    Data().selectedPreboosters[prebooster] = state == State::Selected || state == State::Infinite;
    amountText->SetText(std::to_string(Data().GetPreBoosterAmount(prebooster)));
    Event<>& tick = Services::timer->OneSecond;
    // Removed first, so that repeated calls in the `Infinite` state, such as after a stock change,
    // leave one subscription and not several. Leaving that state ends the countdown.
    tick.RemoveAll(this);
    if (state == State::Infinite) Utils::AddListenerAndExecute(tick, this, &PreboosterVisual::ShowTimeLeft);
}

void PreboosterVisual::ShowTimeLeft() {
    const TimeSpan left = Data().infinitePreboosters[prebooster].GetDurationLeft();
    // Once the time is up, the state is worked out again. The choice is still set from `Infinite`,
    // so a slot with stock becomes `Selected` and one without becomes `Empty`.
    if (left <= TimeSpan::Zero()) return Init();
    infiniteText->SetText(Utils::ToStringGameUniform(left, left.totalHours() > 1));
}

void PreboosterVisual::OnClick() {
    if (isLocked()) {
        Services::popupManager->ShowMessageBox(Strings::Format("prebooster_unlocks_after", unlocksAfterLevel()),
                                               object().position(), 75);
    } else if (isInfinite()) {
        // A click cannot unselect it while the unlimited period runs.
        return;
    } else if (hasAmount()) {
        SetState(isSelected() ? State::Normal : State::Selected);
    } else {
        buyPopupPrefab.Instantiate()->Open(object().position());
    }
}

Ref<PreboosterVisual> BuildPreboosterVisual(Object& parent, Prebooster prebooster, Placement placement) {
    Object& root = kit::Slot(parent, "Slot_" + std::string(EnumName(prebooster)), placement.OrSized({212, 222}));
    const auto view = root.Add<PreboosterVisual>();
    view->prebooster = prebooster;
    view->button = kit::MakeButton(root);
    // Captures the prebooster by value, as the popup is built later, on a click on an empty slot,
    // when this function has returned.
    view->buyPopupPrefab = [prebooster](Object& above) { return BuildPreboosterBuyPopup(above, prebooster); };

    // The count, the tick and the plus share this corner, which works because the skin shows one
    // mark per state.
    constexpr Placement kCorner = AtBottomRight(22, 30);
    const auto icon = kit::Picture(root, "Icon", KindOf(prebooster).sprite, At(0, 10).Sized(156));
    Object& lock = kit::Picture(root, "Lock", "ui/lock", At(0, 12).Sized(116))->object();
    const auto count = kit::Badge(root, "Amount", kCorner.Sized(84, 78));
    const auto signOn = [&](const char* name, const char* glyph) {
        const Ref<Object> dot = kit::Picture(root, name, "ui/badge_green", kCorner.Sized(82, 80))->object();
        kit::Picture(*dot, "Sign", glyph, At(0, 2).Sized(50));
        return dot;
    };
    const Ref<Object> tick = signOn("Tick", "ui/icon_check");
    const Ref<Object> plus = signOn("Plus", "ui/icon_plus");
    const auto timer = kit::Pill(root, "Unlimited", AtBottom(16).Sized(204, 58), {});
    kit::Picture(*timer.root, "Sign", "ui/infinity", AtTopRight(26, -160).Sized(88));
    view->amountText = count.label;
    view->infiniteText = timer.label;

    const Sprite plain = LoadSprite("ui/slot");
    const Sprite chosen = LoadSprite("ui/slot_selected");
    view->buttonSkin = root.Add<UISkin>();
    // One entry per state, in the order of the enum. The chosen frame stands at 2 and 4,
    // `Selected` and `Infinite`, the same two that `SetState` stores as chosen.
    view->buttonSkin->images = {{root.Get<Image>(), {LoadSprite("ui/slot_locked"), plain, chosen, plain, chosen}}};
    view->buttonSkin->imageColors = {{icon, {kWhite.WithAlpha(0.22f), kWhite, kWhite, kWhite, kWhite}}};
    // The marks are listed in the order of `State`, and each is shown in the state of its own
    // index. The tick is third, so its row is false, false, true, false, false. Moving a mark or
    // an enumerator alone would pair them wrongly.
    for (std::size_t state = 0; const Ref<Object>& mark : {Ref<Object>(lock), count.root, tick, plus, timer.root}) {
        std::vector<bool> shownIn(EnumValues<PreboosterVisual::State>().size());
        shownIn[state++] = true;
        view->buttonSkin->objectEnables.push_back({mark, std::move(shownIn)});
    }
    return view;
}

}  // namespace kio
