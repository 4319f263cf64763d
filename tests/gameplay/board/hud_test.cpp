/*
 * Drives what surrounds the field: the stage bar and its countdown, the background, the settings,
 * the ways out of the level and the tutorial. Menus are opened with the back key and operated by
 * taps on their real buttons, and `Shown` looks them up in the scene again after each step.
 * Leaving destroys the gameplay scene, so those tests end by checking that
 * `GameplayServices::instance` is gone and touch no tile afterwards.
 */
#include "board_test.h"
#include "core/audio/audio_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/text/text.h"
#include "gameplay/board/backgrounds/bg_manager.h"
#include "gameplay/board/hud/stage_bar.h"
#include "gameplay/board/menus/quit_level.h"
#include "gameplay/board/menus/settings_menu.h"
#include "platform/remote/remote_assets.h"
#include "ui/buttons/button_base.h"
#include "ui/buttons/juicy_button.h"
#include "ui/dialogs/stock_dialogs.h"

namespace kio {
namespace {

using testing::ElementsAre;

class HudTest : public BoardTest {
protected:
    template <class T>
    static Ref<T> Shown() {
        // Gives an empty reference when there is none, which tests use to check that a panel has
        // closed.
        return SceneRoot().GetInChildren<T>();
    }

    static void PressBack() {
        Input::PressKey(Key::Back);
        // A second is given for the panel to open or close, so that its buttons can be tapped
        // where they come to rest.
        Run();
    }
};

TEST_F(HudTest, TheCountdownWarnsInItsLastSecondsUntilTimeIsAdded) {
    Play(Stage("A"));
    Gameplay_StageBar& bar = *GameplayServices::stageBar;
    bar.SetWithTimer(7, 0, 2, 61);
    // The time given with a later stage must not restart the countdown. The text stays at 01:01
    // and does not become 00:05, and no warning begins.
    bar.SetWithTimer(7, 1, 2, 5);
    EXPECT_EQ(bar.timeText->text(), "01:01");
    EXPECT_FALSE(bar.isWarningActive());

    bar.UpdateTimerText(10);
    Run(0.4);
    EXPECT_NE(bar.timeText->color(), kWhite);
    EXPECT_TRUE(bar.tickAudioSource->playing());
    // At zero the ticking stops by itself, before any time is added.
    bar.UpdateTimerText(0);
    EXPECT_FALSE(bar.tickAudioSource->playing());
    bar.UpdateTimerText(30);
    Run(0.2);
    EXPECT_EQ(bar.timeText->color(), kWhite);
    // 3661 seconds are one hour, one minute and one second, of which only the last two are shown.
    bar.UpdateTimerText(3661);
    EXPECT_EQ(bar.timeText->text(), "01:01") << "hours are not shown";
}

TEST_F(HudTest, TheStageBarShowsTheLevelsStagesAndFillsToTheEndOfTheOneBegun) {
    Play(Stage("A"));
    Gameplay_StageBar& bar = *GameplayServices::stageBar;
    // `stageBars` is indexed by the number of stages in the level, so a level of two uses entry 2.
    const auto fill = [&] { return bar.stageBars[2].fill->anchorMax().x; };
    bar.Set(7, 0, 2);
    EXPECT_EQ(bar.levelText->text(), "Level 7");
    for (int count = 1; count < static_cast<int>(bar.stageBars.size()); ++count) {
        EXPECT_EQ(bar.stageBars[count].root->activeSelf(), count == 2) << count;
    }
    // Beginning stage 0 fills from point 0 to point 1, and beginning stage 1 goes on from there to
    // point 2. Halfway through the second fill it has to be past point 1 already.
    EXPECT_FLOAT_EQ(fill(), bar.stageBars[2].barPoints[0]);
    Run(bar.dur + 0.1);
    EXPECT_FLOAT_EQ(fill(), bar.stageBars[2].barPoints[1]);

    bar.Set(7, 1, 2);
    Run(bar.dur / 2);
    EXPECT_GT(fill(), bar.stageBars[2].barPoints[1]);
    Run(bar.dur);
    EXPECT_FLOAT_EQ(fill(), bar.stageBars[2].barPoints[2]);
}

TEST_F(HudTest, ABackgroundLoadsOnceAndAFailedLoadCanBeRetried) {
    Play(Stage("A"));
    Gameplay_BgManager& manager = *GameplayServices::bgManager;
    const auto first = manager.curBg();
    // Asking for the background that is already shown must keep the same object and not build a
    // second one.
    Finish(manager.SetBg(User::cur().SelectedBg(), false));
    EXPECT_EQ(manager.curBg(), first);

    RemoteAssets::FailAt("bonus_bg0", RemoteAssets::Step::Load);
    Finish(manager.SetBg(0, true));
    // A failed load leaves the old background in place, and the failure must not be remembered, as
    // the next call succeeds.
    EXPECT_EQ(manager.curBg(), first);

    RemoteAssets::FailAt("bonus_bg0", {});
    Finish(manager.SetBg(0, true));
    EXPECT_EQ(manager.curBg()->object().name, "bonus_bg0");
    Run(1.5);
    // The old background outlives the change for a while and is destroyed within this time, which
    // empties the reference.
    EXPECT_FALSE(first);
}

TEST_F(HudTest, TheBackKeyOpensAndClosesTheSettingsWithoutPausing) {
    Play(Stage("A"));
    PressBack();
    // The settings leave the field's input on, unlike the quit popup in the next test.
    EXPECT_FALSE(game().preventInput());
    Tap(Shown<Gameplay_MusicButton>()->object());
    EXPECT_FALSE(Services::audioManager->MusicOn());
    EXPECT_TRUE(Services::audioManager->SoundOn());
    PressBack();
    EXPECT_FALSE(Shown<Gameplay_SettingsPanel>());
}

TEST_F(HudTest, LeavingWalksThroughTheWarningsThatApply) {
    // Leaving loads this scene, so it has to be defined beforehand, with a camera of its own.
    Scenes::Define(1, {"Home", [](Object& root) { root.AddChild("Camera").Add<Camera>(); }});
    const auto warning = [](std::string name, bool applies) {
        return WarningPrefabsSO::Warning{[name](Object& parent) { return Ref(&parent.AddChild(name)); },
                                         [applies] { return applies; }};
    };
    Play(Stage("A"), {{warning("First", true), warning("Skipped", false), warning("Second", true)}});
    const auto askToLeave = [] {
        PressBack();
        Tap(Shown<Gameplay_HomeButton>()->object());
        Run();
        return Shown<Gameplay_QuitLevelPopup>();
    };

    // The first attempt is called off with the back key, which must turn input on again. The
    // second then starts over from the first warning.
    askToLeave();
    EXPECT_TRUE(game().preventInput());
    PressBack();
    EXPECT_FALSE(game().preventInput());

    // The one popup shows its warnings in turn: each tap on its home button moves on to the next
    // that applies, and the tap after the last one leaves the level.
    const auto popup = askToLeave();
    for (const char* name : {"First", "Second"}) {
        EXPECT_EQ(popup->warningParent->child(0).name, name);
        Tap(popup->homeButton->object());
        Run(2);
    }
    EXPECT_FALSE(GameplayServices::instance);
    EXPECT_EQ(Gameplay_GameManager::gameplayLeaveSource, GameplayLeaveSource::Settings);
}

TEST_F(HudTest, WithoutWarningsLeavingAsksFirst) {
    Scenes::Define(1, {"Home", [](Object& root) { root.AddChild("Camera").Add<Camera>(); }});
    Play(Stage("AB"));
    // The refusal comes first, because a yes ends the level and leaves nothing to ask a second
    // time.
    for (const bool leave : {false, true}) {
        PressBack();
        Tap(Shown<Gameplay_HomeButton>()->object());
        Run();
        EXPECT_FALSE(Shown<Gameplay_SettingsPanel>());
        const auto dialog = Shown<PopupYesNo>();
        ASSERT_TRUE(dialog);
        Tap((leave ? dialog->yesButton : dialog->noButton)->object());
        Run(2);
        if (!leave) {
            ASSERT_TRUE(GameplayServices::instance) << "no keeps the player in the level";
            EXPECT_THAT(Tappable(), ElementsAre(0, 1));
        }
    }
    EXPECT_FALSE(GameplayServices::instance);
    EXPECT_EQ(Gameplay_GameManager::gameplayLeaveSource, GameplayLeaveSource::Settings);
}

TEST_F(HudTest, TheTutorialAllowsOnlyTheTileItPointsAt) {
    User::cur().SetLevel(1);
    Play(Stage("AABCDEBCDEBA"));
    for (const int target : {0, 1, 11}) {
        EXPECT_THAT(Tappable(), ElementsAre(target));
        // Tile 2, a B, is tapped first and must be refused, then the A pointed at is taken. The As
        // are tiles 0, 1 and 11.
        Tap({2, target});
    }
    // Read right after the third tap, before the match has removed the tiles. Nine of the twelve
    // are left on the field, all free again.
    EXPECT_EQ(Tray(), "AAA");
    EXPECT_THAT(Tappable(), testing::SizeIs(9));
}

TEST_F(HudTest, TheTutorialIsSkippedWhereItsTilesAreAbsent) {
    User::cur().SetLevel(1);
    // There are not enough tiles here for the tutorial to point through, so it must not lock the
    // field.
    Play(Stage("AAA"));
    EXPECT_THAT(Tappable(), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace kio
