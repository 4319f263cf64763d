/*
 * Builds the win panel's object tree and sets the timings that GameWinPanel plays. The dimmer
 * hangs directly from the root, while the confetti and the content column sit under "Items" with
 * the one CanvasGroup, so stepping aside for a chest fades the items and leaves the dimmer. The
 * column is laid out by a vertical sorter from the rows that BuildHeadline and BuildRows add in
 * turn.
 */
#include "engine/audio/audio_clip.h"
#include "events/streak/win_streak_ladder.h"
#include "gameplay/flow/chests/journey_chest_opener.h"
#include "gameplay/flow/chests/level_chest_opener.h"
#include "gameplay/flow/win/celebration.h"
#include "gameplay/flow/win/rewarded_button.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/flow/win/win_panel_rows.h"
#include "ui/kit/kit.h"
#include "ui/offers/rate_us_popup.h"
#include "ui/sorters/horizontal_sorters.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_bounce.h"

namespace kio {
namespace {

void BuildHeadline(GameWinPanel& view, Object& column) {
    Object& headline = column.AddChild("Headline", Centered().Sized(960, 520));
    BuildCheeringKio(headline, 65);
    Object& ribbon = *kit::Ribbon(headline, "Ribbon", AtBottom(70).Sized(940, 210), {}, ButtonLook::Purple).root;
    view.title = kit::BouncingTitle(ribbon, "Praise", At(0, 27).Sized(700, 140));
    view.titleTextKeys = {"game_win_title1", "game_win_title2", "game_win_title3",
                          "game_win_title4", "game_win_title5", "game_win_title6"};
}

void BuildRows(GameWinPanel& view, Object& column) {
    const auto rewards = column.AddChild("Rewards", Centered().Sized(940, 280)).Add<HorizontalSorter2>();
    rewards->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    rewards->spacing = 40;
    rewards->fitContentIn = true;
    view.rewardsSorter = rewards;
    // The builder function itself serves as the prefab: ShowRewards runs it once for each reward,
    // with the sorter's object as parent.
    view.rewardVisualPrefab = BuildWinRewardVisual;

    view.levelChest =
        BuildWinChestBar(column, "LevelChest", "game_win_level_chest", "rewards/chest_level", ButtonLook::Green);
    view.journeyChest =
        BuildWinChestBar(column, "JourneyChest", "game_win_journey_chest", "rewards/chest_journey", ButtonLook::Blue);
    view.pathOfSuccessArea = column.AddChild("Ladder", Centered().Sized(960, 170));
    view.pathOfSuccess = BuildWinStreakLadder(*view.pathOfSuccessArea);
    view.rewardedButton = BuildWinRewardedButton(column, view.contentSorter);

    Object& lastRow = column.AddChild("Leave", Centered().Sized(960, 180));
    const auto leave = kit::Button(lastRow, "ContinueButton", ButtonLook::Green, AtBottom(85).Sized(560, 170));
    view.continueButton = kit::Pulsing(leave);
    view.continueButtonText = leave->textField;
}

}  // namespace

Ref<GameWinPanel> BuildGameWinPanel(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "GameWinPanel", {SortingLayer::Popup, 0});
    const auto view = root.Add<GameWinPanel>();
    view->canvas = root.Get<Canvas>();
    view->bg = kit::Dimmer(root);
    Object& items = root.AddChild("Items", Fill());
    view->canvasGroup = items.Add<CanvasGroup>();

    BuildConfettiCannons(items);

    // Raised, to stay clear of the banner.
    Object& column = items.AddChild("Content", At(0, 30).Sized(960, 0));
    const auto sorter = column.Add<VerticalSorter>();
    // The column is created with a height of 0, and the sorter sizes it to its rows.
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 14;
    view->popupRT = column;
    // Has to be set before BuildRows, which passes it on to the rewarded button.
    view->contentSorter = sorter;
    BuildHeadline(*view, column);
    BuildRows(*view, column);
    // Added after the column and so drawn over it, while the cannons, added before, lie behind.
    BuildConfettiShower(items);

    view->rateUsPopupPrefab = BuildRateUsPopup;
    view->levelChestOpenerPrefab = BuildLevelChestOpener;
    view->journeyChestOpenerPrefab = BuildJourneyChestOpener;
    view->gameWinAudio = LoadClip("rewards/fanfare");
    view->gameWinAudioDelay = 0.35f;
    view->clearedBoardBeat = 0.4f;
    view->bgShowTD = TweenDataFloat(0.8f, 0.3f).StartingAt(0);
    // No start value is given because Appear sets the scale to 0 first. Delay and growth take 0.5
    // s, so with the 0.4 s beat the title bounces about 0.9 s after opening.
    view->popupShowTD = TweenDataFloat(1, 0.4f, Ease::OutBack).Delayed(0.1f);
    view->hideTD = TweenDataFloat(0, 0.2f).StartingAt(1);
    // Starts from 0, so it fits only after a hide, as in StepAsideFor. The first appearance goes
    // by scale instead.
    view->showTD = TweenDataFloat(1, 0.25f).StartingAt(0);
    return view;
}

}  // namespace kio
