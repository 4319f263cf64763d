/*
 * Pins down how popups open, close and share the screen: sorting order, close events, the back
 * key, the input blocker and the loading overlays. A dialog made by the fixture writes its close
 * events to one list, so tests can compare their order as well as their number. Closing normally
 * takes an animation, and many checks look at the state in the middle of it, before the frames
 * that finish it. The blocker and the back key listener are shared by all popups, so each closing
 * or disposal must give them back.
 */
#include "support/ui_test.h"
#include "ui/loading/block_input.h"

namespace kio {
namespace {

using testing::ElementsAre;

class PopupTest : public UiTest {
protected:
    // By default the dialog survives its closing, so a test can reopen or inspect it. Passing {}
    // takes the defaults of DialogOptions instead, under which closing destroys it.
    kit::DialogParts Make(kit::DialogOptions options = {.destroyAfterClose = false}) {
        const auto dialog = Instantiate(kit::Dialog, SceneRoot(), "Dialog", options);
        dialog.popup->OnBeforeClosed.Add(kForever, [this] { events.push_back("before"); });
        dialog.popup->OnClosedViaCloseButton.Add(kForever, [this] { events.push_back("button"); });
        dialog.popup->OnAfterClosed.Add(kForever, [this] { events.push_back("after"); });
        return dialog;
    }

    std::vector<std::string> events;
};

TEST_F(PopupTest, EachOpeningGoesOnTop) {
    const auto first = Make().popup;
    const auto second = Make().popup;
    first->Open();
    second->Open();
    // Opening one that is already open changes nothing. After a real close the reopened popup gets
    // the next number above the second, -32766.
    first->Open();
    EXPECT_EQ(first->canvas->sortingOrder, -32768);
    EXPECT_EQ(second->canvas->sortingOrder, -32767);
    Finish(first->Close());
    first->Open();
    EXPECT_EQ(first->canvas->sortingOrder, -32766);
}

TEST_F(PopupTest, ClosingBlocksInputThenAnswersAndRaisesItsEvents) {
    const auto dialog = Make({});
    const Task<bool> closed = dialog.popup->OpenAsync();
    // While the popup is open a second call is answered at once with true; the first task goes on
    // waiting for the close.
    EXPECT_TRUE(dialog.popup->OpenAsync().result());
    Settle();
    Tap(dialog.title);
    Tap(PointOf(*dialog.body));
    EXPECT_TRUE(dialog.popup->isOpen());

    Tap(dialog.closeButton);
    // The tap has merely begun the close: the animation is still running and the blocker keeps
    // further input out. The other two events and the answer come when it ends.
    EXPECT_THAT(events, ElementsAre("before"));
    EXPECT_TRUE(Popups().IsInputBockerOpen());
    EXPECT_TRUE(Finish(closed));
    EXPECT_THAT(events, ElementsAre("before", "button", "after"));
    EXPECT_FALSE(Popups().IsInputBockerOpen());
    EXPECT_FALSE(dialog.root);
}

TEST_F(PopupTest, WithoutAnAnimationTheCloseRunsInsideTheCall) {
    // A copy, so the shared settings keep their duration for other tests.
    PopupSettings instant = PopupSettings::Get();
    instant.panelCloseTD.dur = 0;
    const auto popup = Make().popup;
    popup->popupSettings = &instant;
    popup->Open();
    EXPECT_TRUE(popup->Close().done());
    // Closing a closed popup must not raise the events again.
    popup->Close(true);
    EXPECT_THAT(events, ElementsAre("before", "after"));
}

TEST_F(PopupTest, BackKeyFollowsEachPopupsAction) {
    const auto below = Make().popup;
    const auto blocking = Make({.closable = false}).popup;
    const auto ignoring = Make().popup;
    ignoring->backButtonAction = Popup::BackButtonAction::None;
    // Opened from the bottom up, so the ignoring one is on top. It lets the key pass to the next
    // below, while the one that cannot be closed swallows it.
    for (const auto& popup : {below, blocking, ignoring}) popup->Open();
    Back();
    EXPECT_TRUE(events.empty());

    // With the swallowing popup gone the key reaches the lowest one, under a popup that stays
    // open. It counts as a press of the close button, hence the "button" event.
    blocking->object().DestroyNow();
    Back();
    Settle();
    EXPECT_FALSE(below->isOpen());
    EXPECT_TRUE(ignoring->isOpen());
    EXPECT_THAT(events, ElementsAre("before", "button", "after"));
}

TEST_F(PopupTest, OpeningDuringTheCloseFinishesTheCloseFirst) {
    const auto dialog = Make({});
    const Task<bool> first = dialog.popup->OpenAsync();
    Settle();
    dialog.popup->Close();
    StepFrame();
    // The close is one frame into its animation. Reopening completes it on the spot, so the first
    // task is answered before the second begins, and the dialog is neither destroyed nor left at a
    // shrunken scale.
    const Task<bool> second = dialog.popup->OpenAsync();
    EXPECT_TRUE(first.done());
    EXPECT_THAT(events, ElementsAre("before", "after"));

    Settle();
    EXPECT_TRUE(second.pending());
    EXPECT_TRUE(dialog.root->activeSelf());
    EXPECT_EQ(dialog.panel->localScale(), Vec2(1, 1));
    Back();
    EXPECT_TRUE(Finish(second));
}

TEST_F(PopupTest, OneDestroyedWhileClosingReleasesTheBlocker) {
    const auto dialog = Make();
    dialog.popup->Open();
    dialog.popup->Close();
    // No animation is left to finish the close, so the destruction itself has to release the
    // blocker and the back key.
    dialog.root->Destroy();
    StepFor(0.05);
    EXPECT_FALSE(Popups().IsInputBockerOpen());
    EXPECT_EQ(Services::backButtonManager->GetActiveListener(), nullptr);
}

TEST_F(PopupTest, BlocksNestAndSurviveExtraReleases) {
    const auto dialog = Make();
    dialog.popup->Open();
    Settle();
    // A release without a matching block must not leave a debt that would cancel the next block.
    Popups().HideInputBlocker();
    {
        const BlockInput outer;
        BlockInput inner;
        // Made without blocking, so disposing of it must not release the outer block. The inner
        // one is disposed of twice but may release just once.
        BlockInput(false).Dispose();
        inner.Dispose();
        inner.Dispose();
        Tap(dialog.closeButton);
        Back();
        EXPECT_TRUE(dialog.popup->isOpen());
    }
    Back();
    EXPECT_FALSE(dialog.popup->isOpen());
}

TEST_F(PopupTest, LoadingIconReplacesTheBlockerOnlyAfterItsDelay) {
    const auto waiting = Make().popup;
    waiting->Open();
    // The delay is 0.5 seconds: after 0.3 the invisible blocker is still in place, after 2 the
    // icon has taken over. Either way the popup below must not receive the back key.
    for (const double lifetime : {0.3, 2.0}) {
        {
            const LoadingIcon icon(0.5f);
            StepFor(lifetime);
            EXPECT_EQ(Popups().isLoadingIconShown(), lifetime > 0.5);
            EXPECT_EQ(Popups().IsInputBockerOpen(), lifetime < 0.5);
            EXPECT_NE(Services::backButtonManager->GetActiveListener(), waiting.get());
        }
        EXPECT_FALSE(Shown<FullScreenLoadingIcon>());
        EXPECT_EQ(Services::backButtonManager->GetActiveListener(), waiting.get());
        EXPECT_FALSE(Popups().IsInputBockerOpen());
    }
}

TEST_F(PopupTest, LoadingScreenFadesInOnceAndIsGoneAfterItsFadeOut) {
    // Hiding before anything is shown must not upset the showing that follows.
    Popups().HideLoadingScreen();
    const Task<> covered = Popups().ShowLoadingScreen();
    EXPECT_TRUE(covered.pending());
    // A second request does not wait for the fade already under way.
    EXPECT_TRUE(Popups().ShowLoadingScreen().done());
    Finish(covered);
    const auto screen = PersistentRoot().GetInChildren<LoadingScreen>();
    EXPECT_EQ(screen->canvasGroups[0]->alpha, 1);
    Popups().HideLoadingScreen();
    Settle();
    EXPECT_FALSE(screen);
    // The texts are numbered from 1, so the bound is inclusive.
    for (int n = 1; n <= LoadingScreenText::kTextCount; ++n)
        EXPECT_TRUE(Strings::Has("loading_text" + std::to_string(n)));
}

}  // namespace
}  // namespace kio
