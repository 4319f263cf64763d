/*
 * Draws a tile event's progress as the bar on home, a countdown, an info popup and a list of
 * tiers. A click on the bar opens the info popup while the progress stands at the first tier and
 * the list afterwards; the list leads to the info popup through its own button. All of them read
 * one entry that their builder hands over by address, so it must outlive them. Both popups close
 * when the event's end is raised, while the bar redraws itself when the progress is reset.
 */
#include "events/tiles/tile_event_views.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/canvas/groups.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "home/menu/menu_manager.h"
#include "home/menu/menu_service_locator.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "shop/pass/kio_pass_rows.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/bars.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

/// What is left of a paid tier's reward, so that it reads as taken.
constexpr float kPaidRewardAlpha = 0.4f;

std::string TimeLeftOf(const TileEventEntry& entry) {
    const TimeSpan left = entry.progress().eventData.DurationLeft();
    // Zero counts as finished, the same limit at which the timer stops ticking.
    return left > TimeSpan::Zero() ? Utils::ToStringGame(left) : Strings::Get("time_finished");
}

}  // namespace

// Timer

void TileEventTimer::OnEnable() {
    // The flag keeps a repeated enable from subscribing twice. The tick right after fills the text
    // at once instead of up to a second later.
    if (!std::exchange(listening_, true)) Services::timer->OneSecond.Add(this, &TileEventTimer::Tick);
    Tick();
}

void TileEventTimer::OnDisable() {
    if (std::exchange(listening_, false)) Services::timer->OneSecond.Remove(this, &TileEventTimer::Tick);
}

void TileEventTimer::Tick() {
    if (entry->progress().eventData.DurationLeft() <= TimeSpan::Zero()) {
        // Called directly to leave the one-second event, as the text will not change any more. The
        // flag is cleared with it, so the real disable later does nothing and a new enable
        // subscribes again.
        OnDisable();
        Strings::SetTextViaKey(timeField, "time_finished");
        return;
    }
    Strings::SetTextViaText(timeField, TimeLeftOf(*entry));
}

// Info popup

void TileEventInfoPopup::Start() { playButton->onClick.Add(this, &TileEventInfoPopup::OnPlay); }

Task<> TileEventInfoPopup::OnPlay() {
    // The level starts only after the popup has closed. Where there is no menu manager, the button
    // merely closes the popup.
    co_await popup->Close();
    if (const auto menu = MenuServiceLocator::menuManager()) menu->Play();
}

void TileEventInfoPopup::OnEnable() {
    // Lasts only while the popup is enabled; OnDisable takes it back, so a hidden popup does not
    // react to the event's end.
    entry->progress().eventData.OnEventEnded.Add(this, &TileEventInfoPopup::Close);
    Fill();
}

void TileEventInfoPopup::OnDisable() {
    entry->progress().eventData.OnEventEnded.Remove(this, &TileEventInfoPopup::Close);
}

// Puts the current tier's target into the text. It only sets that text, so running it on enabling
// and again on opening does no harm.
void TileEventInfoPopup::Fill() { Strings::SetTextViaKeyFormat(infoTextField, entry->infoKey, entry->currentTarget()); }

void TileEventInfoPopup::Open() {
    Fill();
    popup->Open();
}

void TileEventInfoPopup::Close() { popup->Close(); }

// Tier rows

void TileTierRow::Start() { button->onClick.Add(this, &TileTierRow::OnClick); }

void TileTierRow::Init(const TileTierRowData& data) {
    // The fields come first: claimed() takes no arguments and has to find the new tier in them,
    // and OnClick reads them later.
    reward_ = data.reward;
    myIndex_ = data.myIndex;
    curIndex_ = data.curIndex;
    frame_ = data.frame;
    // Tiers count from 0 but are shown from 1, so index 0 reads "1".
    numberText->SetText(std::to_string(myIndex_ + 1));
    // A row can be filled more than once, and without this the former tier's icon would stay under
    // the new one.
    if (instantiatedReward_) instantiatedReward_->object().DestroyNow();
    instantiatedReward_ = {};

    const bool current = myIndex_ == curIndex_;
    numberClaimed->SetActive(claimed());
    numberOpen->SetActive(!claimed());
    tickIcon->SetActive(claimed());
    rewardFade->alpha = claimed() ? kPaidRewardAlpha : 1;
    // The lock marks tiers neither claimed nor current. With curIndex_ at 2, row 2 gets the shine
    // and the blue background but no lock, while an unclaimed row 4 is locked.
    lockIcon->SetActive(!claimed() && !current);
    numberBgShine->SetActive(current);
    background->SetSprite(LoadSprite(current ? "ui/row_blue" : "ui/row"));
    instantiatedReward_ = InstantiateRewardVisual(*rewardParent, reward_);
    // Scales the icon from its built size to the height of its slot.
    instantiatedReward_->object().SetLocalScale(rewardParent->rect().height / ChestRewardVisual::kSize);
}

void TileTierRow::OnClick() {
    const Vec3 at = messageBoxParent->position();
    // Asked first, so that a chest already taken says so instead of showing its contents.
    if (claimed()) {
        Services::popupManager->ShowMessageBox(Strings::Get("kio_pass_message_already_claimed"), at, 75);
        return;
    }
    const bool kioChest = reward_.reward == RewardType::kioChest;
    // Only the two chest kinds have contents to show. The box needs the frame to be placed, so
    // without one a chest gets the plain message below.
    if ((kioChest || reward_.reward == RewardType::levelChest) && frame_) {
        const auto box = BuildChestContentBox(*frame_)->PlaceOver(*messageBoxParent, *frame_);
        // Both kinds share one box; the values for kioChest are twice those for levelChest.
        if (kioChest) {
            box->Open(50, 200, 2, 4);
        } else {
            box->Open(25, 100, 1, 2);
        }
        return;
    }
    Services::popupManager->ShowMessageBox(Strings::Get("golden_tile_collect_more"), at, 75);
}

// Tier list popup

void TileEventTierPopup::Start() { infoButton->onClick.Add(this, &TileEventTierPopup::OnInfo); }

void TileEventTierPopup::OnEnable() { entry->progress().eventData.OnEventEnded.Add(this, &TileEventTierPopup::Close); }

void TileEventTierPopup::OnDisable() {
    entry->progress().eventData.OnEventEnded.Remove(this, &TileEventTierPopup::Close);
}

void TileEventTierPopup::Fill() {
    // Fills the list once for the popup's life, so opening it again keeps the rows and does not
    // start a second optimizer.
    if (std::exchange(filled_, true)) return;
    const auto& rewards = entry->rules().rewards;
    // The clamp lets the index reach tierCount itself, one past the last tier, which stands for a
    // finished list and is handled below.
    const int index = std::clamp(entry->progress().index, 0, entry->tierCount());
    std::vector<std::shared_ptr<TileTierRowData>> records;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto record = std::make_shared<TileTierRowData>();
        record->reward = rewards[i];
        record->myIndex = static_cast<int>(i);
        // Every record gets the same current index and its own place, and the row works out its
        // state from the two.
        record->curIndex = index;
        record->frame = object();
        record->height = TileTierRow::kHeight;
        records.push_back(std::move(record));
    }
    // Has to agree with the scroll's anchor, which BuildTileEventTierPopup picks by the same flag.
    if (entry->listFromTop) {
        optimizer_ = std::make_unique<ScrollOptimizerInverse<TileTierRowData>>();
    } else {
        optimizer_ = std::make_unique<ScrollOptimizer<TileTierRowData>>();
    }
    optimizer_->Init(records, rewardsScroll, rowPrefab,
                     {.spacing = 14, .contentPaddingBottom = 24, .contentPaddingTop = 24});

    // With every tier passed, or no rows at all, there is no slot to centre on, so the list goes
    // to a fixed end.
    if (index >= entry->tierCount() || records.empty()) {
        rewardsScroll->SetPosNormalized(0);
        return;
    }
    // A stand-in of a row's size, put on the current tier's slot, to centre the view on.
    const Ref<ScrollRow> probe = rowPrefab.Instantiate(*rewardsScroll->content);
    probe->object().SetAnchoredY(optimizer_->GetAnchoredPosY(index, probe->object()));
    rewardsScroll->CenterOnItem(probe->object());
    // Removed at once, since the optimizer does not know of it and it would stay in the list as an
    // empty row.
    probe->object().DestroyNow();
}

// Finds a tier's row among those the optimizer holds at the moment. The result is empty before the
// first Fill, and for a tier whose row is not active, so the caller has to check it.
Ref<TileTierRow> TileEventTierPopup::RowOf(int tier) const {
    if (!optimizer_) return {};
    for (const auto& rows : optimizer_->active()) {
        for (const auto& row : rows) {
            if (row->index == tier && row->object().activeSelf()) return row->object().Get<TileTierRow>();
        }
    }
    return {};
}

void TileEventTierPopup::Open() {
    popup->Open();
    Fill();
}

void TileEventTierPopup::Close() { popup->Close(); }

Task<> TileEventTierPopup::OnInfo() {
    // Waits for the list to close, so that the two popups do not lie over each other.
    co_await popup->Close();
    infoPopupPrefab.Instantiate()->Open();
}

// Bar

void TileEventBar::Start() {
    // A new week may be found as home starts, after the bar has shown the old one, or at any later look.
    entry->progress().eventData.OnReset.Add(this, &TileEventBar::Init);
    Init();
    // Runs from Start to OnDestroy rather than from enable to disable, so the countdown keeps its
    // text current even while the bar is hidden.
    Services::timer->OneSecond.Add(this, &TileEventBar::Tick);
    Tick();
    button->onClick.Add(this, &TileEventBar::OnClick);
}

void TileEventBar::OnDestroy() {
    Services::timer->OneSecond.Remove(this, &TileEventBar::Tick);
    entry->progress().eventData.OnReset.Remove(this, &TileEventBar::Init);
}

// Redraws everything from the progress. It runs at the start, on a reset and from the home manager
// after a paid tier, so it must stay repeatable.
void TileEventBar::Init() {
    const TileCollectionProgress& progress = entry->progress();
    // With no tier left there is no target to fill towards: the bar stands full and its text says
    // that it is finished.
    if (entry->allPaid()) {
        bar->Init(1, 1);
        Strings::SetTextViaKey(bar->textField, "time_finished");
    } else {
        // More tiles than the tier needs show as a full bar: 12 of 10 reads as 10. The clamp
        // requires a target that is not negative.
        bar->Init(std::clamp(progress.value, 0, entry->currentTarget()), entry->currentTarget());
    }
    // The old icon goes first, and the reference is emptied, so that without a reward to show the
    // slot stays empty and the bar reports no icon.
    if (instantiatedRewardVisual_) instantiatedRewardVisual_->object().DestroyNow();
    instantiatedRewardVisual_ = {};
    if (const std::optional<Reward> reward = entry->shownReward()) {
        instantiatedRewardVisual_ = InstantiateRewardVisual(*rewardParent, *reward);
        instantiatedRewardVisual_->object().SetLocalScale(rewardParent->rect().height / ChestRewardVisual::kSize);
    }
}

Task<> TileEventBar::SetNextRewardSmooth() {
    // Without a reward to show, Init has left no icon to grow.
    if (!instantiatedRewardVisual_) co_return;
    AudioManagerExtension::Play(rewardScaleUpAudio);
    const Ref<Object> icon = instantiatedRewardVisual_->object();
    // The scale that Init chose is remembered and reached again from 0. From rewardScaleUpTD only
    // the duration and the ease are used.
    const float scale = icon->localScale().x;
    icon->SetLocalScale(0);
    co_await TweenUtils::DOScale(icon, TweenDataFloat(scale, rewardScaleUpTD.dur, rewardScaleUpTD.ease));
}

void TileEventBar::Tick() { Strings::SetTextViaText(timeText, TimeLeftOf(*entry)); }

void TileEventBar::OnClick() {
    if (!isClickable) return;
    // At index 0 no tier has been passed yet, so the explanation comes up instead of the list.
    if (entry->progress().index == 0) {
        infoPopupPrefab.Instantiate()->Open();
    } else {
        tierPopupPrefab.Instantiate()->Open();
    }
}

// Builders

namespace {

Prefab<ScrollRow> TierRowPrefab() {
    return [](Object& parent) -> Ref<ScrollRow> {
        Object& root = kit::Row(parent, "TierRow", TopBand(TileTierRow::kHeight, 0, 20));
        const auto row = root.Add<TileTierRow>();
        row->background = root.Get<Image>();
        row->button = kit::MakeButton(root);
        Object& number = root.AddChild("Number", AtLeft(100).Sized(120));
        row->numberBgShine = kit::Glow(number, Centered().Sized(190))->object();
        // The two badges share one place, and Init shows exactly one of them, with the number on
        // top.
        row->numberClaimed = kit::Badge(number, "Claimed", Centered().Sized(104, 100), ButtonLook::Grey).root;
        row->numberOpen = kit::Badge(number, "Open", Centered().Sized(104, 100), ButtonLook::Gold).root;
        row->numberText = kit::TextLabel(number, "Text", TextStyle::Number, Centered().Sized(96, 66), "");
        row->rewardParent = root.AddChild("Reward", Centered().Sized(160));
        row->rewardFade = row->rewardParent->Add<CanvasGroup>();
        // The reward lies over the row's button; letting rays pass makes a tap on the icon count
        // as a tap on the row.
        row->rewardFade->blocksRaycasts = false;
        row->messageBoxParent = root.AddChild("MessageBoxParent", At(0, 40).Sized(10));
        row->tickIcon = kit::Tick(root, "Tick", AtRight(110).Sized(110))->object();
        // Shares the tick's spot. Init never shows both, as the lock requires a tier that is not
        // claimed.
        row->lockIcon = kit::Padlock(root, "Lock", AtRight(110).Sized(96))->object();
        return row;
    };
}

}  // namespace

Ref<TileEventInfoPopup> BuildTileEventInfoPopup(Object& parent, const TileEventEntry& entry) {
    const auto dialog = kit::Dialog(parent, entry.name + "InfoPopup", {.titleKey = entry.titleKey, .height = 1150});
    const auto view = dialog.root->Add<TileEventInfoPopup>();
    view->entry = &entry;
    view->popup = dialog.popup;
    Object& stage = kit::Inset(*dialog.body, "Stage", TopBand(360));
    kit::Glow(stage, Centered().Sized(380));
    kit::Picture(stage, "Tile", entry.tileIcon, Centered().Sized(240));
    view->infoTextField = kit::Label(*dialog.body, "Text", TextStyle::Body, AtTop(470).Sized(760, 200));
    const auto timer = kit::Pill(*dialog.body, "Timer", AtBottom(220));
    const auto time = timer.root->Add<TileEventTimer>();
    time->entry = &entry;
    time->timeField = timer.label;
    view->playButton = kit::Button(*dialog.body, "PlayButton", ButtonLook::Green, AtBottom(50));
    // The level is read once, as the popup is built.
    Strings::SetTextViaKeyFormat(view->playButton->textField, "level", User::cur().level());
    return view;
}

Ref<TileEventTierPopup> BuildTileEventTierPopup(Object& parent, const TileEventEntry& entry) {
    const auto dialog = kit::Dialog(parent, entry.name + "ProgressPopup", {.titleKey = entry.titleKey, .height = 1640});
    const auto view = dialog.root->Add<TileEventTierPopup>();
    view->entry = &entry;
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    Object& top = kit::Inset(body, "TopPanel", TopBand(150));
    kit::Picture(top, "Tile", entry.tileIcon, AtLeft(90).Sized(110));
    const auto timer = kit::Pill(top, "Timer", Centered());
    const auto time = timer.root->Add<TileEventTimer>();
    time->entry = &entry;
    time->timeField = timer.label;
    view->infoButton = kit::RoundButton(top, "InfoButton", ButtonLook::Blue, "ui/icon_info", AtRight(80).Sized(110));
    view->rewardsScroll =
        kit::ScrollView(body, "Rewards", Fill(Insets{0, 170, 0, 10}),
                        entry.listFromTop ? ScrollRectSimple::Anchor::Top : ScrollRectSimple::Anchor::Bottom);
    kit::FadeEdges(view->rewardsScroll, Theme::kPaperUpper, Theme::kPaperLower);
    view->rowPrefab = TierRowPrefab();
    // Builds the info popup only when asked, and for the same event, through the captured
    // reference.
    view->infoPopupPrefab = [&entry](Object& p) { return BuildTileEventInfoPopup(p, entry); };
    return view;
}

Ref<TileEventBar> BuildTileEventBar(Object& parent, const TileEventEntry& entry, Placement placement) {
    Object& root = kit::Panel(parent, entry.name + "ProgressBar", placement, "ui/slot");
    const auto view = root.Add<TileEventBar>();
    view->entry = &entry;
    view->button = kit::MakeButton(root);
    // Serves as the landing place too: the flying count heads for this picture and makes it jump.
    view->tileTarget = kit::Picture(root, "Tile", entry.tileIcon, AtLeft(62, 12).Sized(104))->object();
    view->bar = kit::Bar(root, "Bar", AtLeft(345, 18).Sized(390, 60), entry.look);
    view->rewardParent = root.AddChild("Reward", AtRight(70, 8).Sized(118));
    const auto time = kit::Pill(root, "Time", AtTop(-30).Sized(250, 60));
    view->timeText = time.label;
    view->rewardScaleUpAudio = LoadClip("ui/pop");
    // Both popups are made on click, each from the entry captured here by reference.
    view->infoPopupPrefab = [&entry](Object& p) { return BuildTileEventInfoPopup(p, entry); };
    view->tierPopupPrefab = [&entry](Object& p) { return BuildTileEventTierPopup(p, entry); };
    return view;
}

}  // namespace kio
