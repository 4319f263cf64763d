/*
 * Builds the daily reward popup and fills its cards: a grid for the first days and one wide card
 * for the last. The builder only makes objects and links; `OpenAsync` then gives each card its
 * rewards and its state, worked out from the player's record, before the dialog is opened.
 * Claiming is left to the cards, which hold the popup in order to close it.
 */
#include "home/daily_reward/daily_reward_popup.h"

#include "core/localization/strings.h"
#include "data/rules/retention_rules.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "home/rewards/visuals/reward_looks.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

// Days count from 0, so this is both the index of the last day and the number of cards before it.
constexpr int kLastDay = UserDailyRewardData::kLastDay;

Ref<Object> BuildQuestionMark(Object& parent) {
    Object& root = parent.AddChild("QuestionMark", Centered().Sized(ChestRewardVisual::kSize));
    kit::Picture(root, "Gift", "ui/gift", Fill(12));
    kit::Resized(kit::TextLabel(root, "Mark", TextStyle::Title, At(0, -30).Sized(160, 170), "?"), 130);
    return root;
}

/// The heading and the light of a card, its room for rewards, and its button, tick and lock, which share one place.
void BuildCard(DailyRewardCard& card, int day, Ref<Popup> popup, Placement rewards, Placement action) {
    Object& root = card.object();
    Object& light = root.AddChild("Light", rewards);
    kit::Rays(light, Centered().Sized(270), kWhite);
    card.rewardParent = root.AddChild("Rewards", rewards);
    Object& twinkles = BuildTwinkles(root, rewards, 5);
    const auto heading = kit::Label(root, "Day", TextStyle::Heading, AtTop(48).Sized(220, 60));
    Strings::SetTextViaKeyFormat(kit::Resized(heading, 44), "daily_reward_day", day + 1);

    card.button = kit::Button(root, "Claim", ButtonLook::Green, action.Sized(230, 112), "claim");
    card.tickIcon = kit::Tick(root, "Tick", action.Moved(0, 14).Sized(90));
    card.lockIcon = kit::Padlock(root, "Lock", action.Moved(0, 14).Sized(72));
    card.buttonHideTD = TweenDataFloat(0, 0.08f, Ease::InQuad);
    card.rewardReferences = &RewardReferences();
    card.popup = popup;

    card.skin = root.Add<UISkin>();
    // Entries stand in the order of `State`: locked, claimed, claimable, whose number `Show` gives
    // to the skin. A change of the enum must be made here too, or the light, on for entry 2 only,
    // would mark the wrong state.
    card.skin->images = {
        {root.Get<Image>(), {LoadSprite("ui/slot"), LoadSprite("ui/row_green"), LoadSprite("ui/slot_selected")}}};
    card.skin->objectEnables = {{light, {false, false, true}}, {twinkles, {false, false, true}}};
}

}  // namespace

Task<> DailyRewardPopup::OpenAsync() {
    const Rules::DailyRewardRules& rules = *Rules::dailyRewardRules;
    // `Init` adds icons and clears none, so an instance is to be opened once; a second call would
    // double them.
    for (int day = 0; day < kLastDay; ++day) rewardVisuals[day]->Init(rules.rewards.at(day), GetState(day), day);
    rewardVisualBig->Init(rules.finalRewards, GetState(kLastDay), kLastDay, User::cur().dailyRewardData.CurDay());
    return popup->OpenAsync();
}

DailyRewardVisual::State DailyRewardPopup::GetState(int day) {
    using enum DailyRewardVisual::State;
    const UserDailyRewardData& data = User::cur().dailyRewardData;
    // Tested first, since the current day may be claimed already. With day 2 claimed and day 3
    // current, 0 to 2 are claimed, 3 is claimable and the rest are locked.
    if (data.LastClaimedDay() >= day) return claimed;
    return day == data.CurDay() ? claimable : locked;
}

void DailyRewardPopup::Close() { popup->Close(); }

Ref<DailyRewardPopup> BuildDailyRewardPopup(Object& parent) {
    constexpr int kColumns = 3;
    const auto dialog =
        kit::Dialog(parent, "DailyRewardPopup", {.titleKey = "daily_reward_title", .height = 1440, .width = 980});
    const auto view = dialog.root->Add<DailyRewardPopup>();
    view->popup = dialog.popup;
    Object& body = *dialog.body;
    kit::Resized(kit::Label(body, "Info", TextStyle::Body, AtTop(50).Sized(840, 100), "daily_reward_info"), 40);

    for (int day = 0; day < kLastDay; ++day) {
        // Day 4 falls in row 4 / 3 = 1 and column 4 % 3 = 1, with a top offset of 305 + 396 = 701.
        const int row = day / kColumns;
        const float x = InRow(day % kColumns, kColumns, 288).position.x;
        const auto card = kit::Slot(body, "Day" + std::to_string(day + 1),
                                    AtTop(305 + 396 * static_cast<float>(row), x).Sized(276, 386))
                              .Add<DailyRewardVisual>();
        BuildCard(*card, day, dialog.popup, At(0, 26).Sized(220, 200), AtBottom(72));
        card->rewardScale = 0.66f;
        // `OpenAsync` finds a card by its day, so they go in by rising day.
        view->rewardVisuals.push_back(card);
    }

    Object& last = kit::Slot(body, "Day7", AtBottom(176).Sized(852, 340));
    const auto big = last.Add<DailyRewardBigVisual>();
    BuildCard(*big, kLastDay, dialog.popup, At(-115, -14).Sized(540, 200), AtRight(155, -20));
    big->rewardScale = 0.72f;
    big->questionMarkPrefab = BuildQuestionMark;
    // `BuildCard` has to run first, as it makes `rewardParent`.
    big->rewardSorter = big->rewardParent->Add<HorizontalSorter2>();
    big->rewardSorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    big->rewardSorter->fitContentIn = true;
    view->rewardVisualBig = big;
    return view;
}

}  // namespace kio
