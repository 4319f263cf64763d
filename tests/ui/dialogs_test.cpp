/*
 * Opens dialogs, notices and context boxes through the popup manager or their builders, then
 * closes them with taps, the back key or time, and checks their answers and geometry. Opening and
 * closing are animated, so a test has to settle or finish a task before it reads the outcome.
 * Popups are looked up in the scene, while boxes are held by references that turn empty once the
 * object is destroyed. Several checks therefore test the reference itself.
 */
#include "data/rewards/reward.h"
#include "engine/canvas/image.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "support/ui_test.h"
#include "ui/dialogs/stock_dialogs.h"
#include "ui/message_boxes/context_boxes.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/message_boxes/message_boxes.h"

namespace kio {
namespace {

// A screen point near the corner, outside the dialogs, for taps that should land beside them.
constexpr Vec2 kCorner{5, 5};

class DialogTest : public UiTest {};

TEST_F(DialogTest, YesNoRunsExactlyOneCallbackHoweverItCloses) {
    // The first case taps "yes" twice and still expects a single "yes": a second tap during the
    // closing animation must not run the callback again. The back key and a tap outside both count
    // as "no".
    const std::pair<std::function<void(PopupYesNo&)>, std::string> cases[] = {
        {[](PopupYesNo& view) { Tap(view.yesButton), Tap(view.yesButton); }, "yes"},
        {[](PopupYesNo& view) { Tap(view.noButton); }, "no"},
        {[](PopupYesNo&) { Back(); }, "no"},
        {[](PopupYesNo&) { Tap(kCorner); }, "no"},
    };
    for (const auto& [act, expected] : cases) {
        std::string heard;
        Popups().ShowPopupYesNo("Title", "Text", "Y", "N", [&] { heard += "yes"; }, [&] { heard += "no"; });
        act(*Shown<PopupYesNo>());
        // Still empty here, because the callback waits until the popup has closed. The next lookup
        // settles for 0.6 seconds, which lets it close while `heard`, captured by reference, is
        // still alive.
        EXPECT_EQ(heard, "");
        EXPECT_FALSE(Shown<PopupYesNo>());
        EXPECT_EQ(heard, expected);
    }

    // Without a text for the first button the popup falls back to its own "Yes", in the English
    // that the fixture selects.
    const Task<bool> answer = Popups().ShowPopupYesNoAsync("Title", "Text", std::nullopt, "");
    const auto view = Shown<PopupYesNo>();
    EXPECT_EQ(view->yesTextField->text(), "Yes");
    EXPECT_EQ(view->noTextField->text(), "");
    Tap(view->yesButton);
    EXPECT_TRUE(Finish(answer));
}

TEST_F(DialogTest, OkGrowsWithItsText) {
    std::string lines = "Line";
    // Makes 13 lines in all, enough to push the message past a height of 600 and show whether the
    // button moves out of its way.
    for (int i = 0; i < 12; ++i) lines += "\nLine";
    const Task<> closed = Popups().ShowPopupOk("Title", lines, "OK");
    const auto view = Shown<PopupOk>();
    // Looked up by object names, so renaming any part of this path in the popup breaks the test.
    const Object& message = *view->popup->panel->Find("Body/MessageRoom/Message");
    EXPECT_GT(message.size().y, 600);
    EXPECT_FALSE(message.worldRect().Overlaps(view->button->object().worldRect()));
    Tap(view->button);
    // The task ends with the closing animation and not with the tap, so frames must be stepped to
    // finish it.
    EXPECT_TRUE(closed.pending());
    Finish(closed);
}

TEST_F(DialogTest, NoInternetTakesTapsAboveTheLoadingScreenAndCancelsOnlyWhenAllowed) {
    // Stays up for the whole test, so the popup has to receive its input above it.
    Popups().ShowLoadingScreenInstant();
    // With false, the close button, a tap outside and the back key must all leave the popup open;
    // the main button alone ends it, with true. The second popup allows cancelling, so there the
    // back key answers false.
    const Task<bool> forced = Popups().ShowNoInternetPopupAsync(false);
    const auto view = Shown<NoInternetPopup>();
    Tap(PointOf(*view->closeButton));
    Tap(kCorner);
    Back();
    EXPECT_TRUE(view->popup->isOpen());
    Tap(view->button);
    EXPECT_TRUE(Finish(forced));

    const Task<bool> optional = Popups().ShowNoInternetPopupAsync(true, "Custom");
    Back();
    EXPECT_FALSE(Finish(optional));
}

TEST_F(DialogTest, FloatingTextReplacesTheLastAndRemovesItself) {
    const auto shown = [] { return Popups().object().GetAllInChildren<FloatingText>(); };
    Popups().ShowFloatingText("First");
    StepFrame();
    Popups().ShowFloatingText("Second, which is long enough to take two lines of the notice");
    // No frame is stepped after the second call, so the first notice has to be gone at once and
    // not after a fade.
    ASSERT_EQ(shown().size(), 1u);
    const auto notice = shown()[0];
    EXPECT_EQ(notice->textField->text(), "Second, which is long enough to take two lines of the notice");
    // It reads on a plate of its own that holds the whole text, over whatever lies behind.
    StepFor(0.3);
    ASSERT_TRUE(notice->plate);
    const Rect plate = notice->plate->object().worldRect();
    const Rect ink = notice->textField->layout().inkBounds;
    const Object& label = notice->textField->object();
    // The ink bounds are in the label's own space and the plate's rectangle is in world space, so
    // both corners are converted before they are compared.
    const Rect letters = Rect::FromCorners(label.ToWorld(ink.min()), label.ToWorld(ink.max()));
    EXPECT_TRUE(plate.Contains(letters.min()) && plate.Contains(letters.max()));
    EXPECT_FALSE(notice->textField->layout().overflows);
    EXPECT_GT(notice->plate->alpha(), 0.9f);
    StepFor(3);
    EXPECT_TRUE(shown().empty());
}

TEST_F(DialogTest, BubbleStaysOnScreenUntilTheNextPress) {
    const Rect screen = Camera::MainView();
    for (const float x : {screen.x + 0.5f, 0.f}) {
        // The offset of 50 raises the box by 0.5 in world units, which is the y expected below.
        Popups().ShowMessageBox("Hi", {x, 0}, 50);
        Settle();
        const auto box = Popups().object().GetInChildren<SimpleMessageBox>();
        EXPECT_EQ(box->object().size().x, box->minWidth);
        EXPECT_NEAR(Distance(box->object().position(), {x, 0.5f}), 0, 1e-3);
        // The body is 3 wide, so at x = 0 its left edge lies at -1.5. Half a unit from the
        // screen's edge it would stick out by 1, so it is pushed back to the edge while the box
        // itself stays at x.
        EXPECT_NEAR(box->body->worldRect().x, x == 0 ? -1.5f : screen.x, 1e-3);
        EXPECT_NEAR(box->textArea->worldRect().center().x, box->body->worldRect().center().x, 1e-3);
        Press(PointOf(*box->body));
        // Checked before the release: the press alone closes the box, even when it lands on the
        // body.
        EXPECT_FALSE(box);
        Release();
    }
}

TEST_F(DialogTest, RewardBoxShowsEveryRewardInOrderAndStaysOnScreen) {
    const Reward rewards[] = {{RewardType::coin, 250},
                              {RewardType::undo, 2},
                              {RewardType::infLife, 30},
                              {RewardType::tornado, 1},
                              {RewardType::lotus, 12}};
    const Rect screen = Camera::MainView();
    const auto box = Instantiate(BuildRewardMessageBox, Popups().object());
    // Centred on the left edge, half of the box would be off screen, so its body has to shift to
    // the right.
    box->object().SetPosition({screen.x, 0});
    box->Open(rewards, Popups().object());
    Settle();

    ASSERT_EQ(box->content.size(), std::size(rewards));
    for (std::size_t i = 0; i < std::size(rewards); ++i) {
        const Object& cell = *box->content[i];
        EXPECT_EQ(cell.size(), Vec2(100, 100));
        const auto icon = cell.GetInChildren<ChestRewardVisual>();
        EXPECT_EQ(icon->rewardType, rewards[i].reward);
        EXPECT_EQ(icon->value(), rewards[i].value);
        if (i == 0) continue;
        const Rect now = cell.worldRect();
        const Rect before = box->content[i - 1]->worldRect();
        // Reading order: a cell lies in a lower row than the one before it, or to its right in the
        // same row. The tolerance keeps rounding from passing for a new row.
        EXPECT_TRUE(now.y < before.y - 1e-3f || (std::abs(now.y - before.y) < 1e-3f && now.x > before.x)) << i;
    }
    EXPECT_NEAR(box->body->worldRect().x, screen.x, 1e-3);
}

TEST_F(DialogTest, MultiplierBoxShowsOnlyTheKindsItAppliesTo) {
    struct Visual : RewardMultiplier_RewardVisualBase {
        // Decides by object name, so the "Lotus" label stands for a kind that the multiplier does
        // not cover and must be hidden.
        bool ShouldShow() const override { return object().name == "Coins"; }
    };
    const auto box = Instantiate(BuildRewardMultiplierInfoMessageBox, Popups().object());
    for (const char* name : {"Coins", "Lotus"}) {
        const auto label = kit::Label(box->object(), name, TextStyle::Number, Centered());
        box->rewardMultiplierVisuals.push_back(label->object().Add<Visual>());
        box->rewardMultiplierVisuals.back()->textField = label;
    }
    box->Open(2, true);
    EXPECT_THAT(box->textField->text(), testing::HasSubstr("time runs out to get x2"));
    EXPECT_EQ(box->rewardMultiplierVisuals[0]->textField->text(), "x2");
    EXPECT_FALSE(box->rewardMultiplierVisuals[1]->object().activeSelf());
}

TEST_F(DialogTest, ContextBoxesCloseFromOutsideAndByTheBackKey) {
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Screen");
    for (const bool byBackKey : {false, true}) {
        const auto dismiss = [&] { byBackKey ? Back() : Tap(kCorner); };
        const auto actions = canvas.AddChild("Actions", Centered().Sized(300)).Add<ActionBox>();
        actions->raycastRT = actions->popTransform = actions->object();
        actions->Open();
        Settle();
        Tap(actions);
        EXPECT_TRUE(actions);
        dismiss();
        // An action box is destroyed at once, whereas the message box below is only deactivated
        // after its animation.
        EXPECT_FALSE(actions);

        const auto message = canvas.AddChild("Message").Add<MessageBox>();
        message->Open();
        dismiss();
        Settle();
        EXPECT_FALSE(message->object().activeSelf());
        // A hidden box that stayed registered would swallow the next press of the back key.
        EXPECT_EQ(Services::backButtonManager->GetActiveListener(), nullptr);
    }
}

}  // namespace
}  // namespace kio
