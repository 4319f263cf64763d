/*
 * Drives simulated touches, wheel turns and key presses through whole frames and compares the
 * callbacks they cause. Input calls are queued up between frames and StepFrame delivers them, so
 * what is sent before one step is seen together. Button and List append to a shared trace string,
 * which Touch returns and empties, while List also sums its drag and scroll deltas. The button
 * takes pointer events and the list takes drags and scrolls, so one gesture can reach both.
 */
#include "engine/input/input.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawable.h"
#include "engine/input/pointer.h"
#include "support/engine_test.h"

namespace kio {
namespace {

// Outlives a single test, so whoever checks it has to leave it empty for the next one.
std::string trace;

struct Button : Component, IPointerHandler {
    void OnPointerDown(const PointerEvent&) override { trace += "down "; }
    void OnPointerUp(const PointerEvent& event) override { trace += event.dragging ? "up(dragging) " : "up "; }
    void OnPointerClick(const PointerEvent&) override { trace += "click "; }
    void OnPointerEnter(const PointerEvent&) override { trace += "enter "; }
    void OnPointerExit(const PointerEvent&) override { trace += "exit "; }
};

struct List : Component, IDragHandler, IScrollHandler {
    void OnBeginDrag(const PointerEvent&) override { trace += "begin "; }
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnEndDrag(const PointerEvent&) override { trace += "end "; }
    void OnScroll(const PointerEvent& event) override { scrolled += event.scroll; }
    Vec2 moved;
    Vec2 scrolled;
};

// A button in the middle of a list. Only the button's icon is a raycast target, so every event has to bubble.
class Pointer : public EngineTest {
protected:
    static constexpr Vec2 kOnButton{270, 480};
    // Lies 220 above the button's centre, past its half height of 100.
    static constexpr Vec2 kOffButton{270, 700};

    Pointer() {
        list = Spawn<Canvas>()->object().AddChild("List", Fill()).Add<List>();
        button = list->object().AddChild("Button", Centered().Sized(200)).Add<Button>();
        button->object().AddChild("Icon", Fill()).Add<Graphic>()->raycastTarget = true;
    }

    // Takes one frame per point, with the press falling into the first of them, and one more for
    // the release. The path must not be empty.
    static std::string Touch(std::vector<Vec2> path) {
        Input::Press(path.front());
        for (const Vec2 point : path) {
            Input::Move(point);
            StepFrame();
        }
        Input::Release(path.back());
        StepFrame();
        return std::exchange(trace, {});
    }

    Ref<List> list;
    Ref<Button> button;
};

TEST_F(Pointer, ShakyTapClicksButADragScrollsTheParentInstead) {
    EXPECT_EQ(Touch({kOnButton, kOnButton + Vec2{3, 4}}), "enter down up click exit ");
    // The offset of 5 is still within a tap, as the (3, 4) case shows. Once the drag begins, the
    // button still gets its up event but no click.
    EXPECT_EQ(Touch({kOnButton, kOnButton + Vec2{0, 5}, kOnButton + Vec2{0, 30}}),
              "enter down begin up(dragging) end exit ");
    // The deltas add up to the full distance from the press, so movement made before the drag was
    // recognised is not lost.
    EXPECT_EQ(list->moved, Vec2(0, 30));
}

TEST_F(Pointer, TheWheelTurnsWhatIsUnderThePointerWithoutPressingIt) {
    // Nothing lies under the second: only the button's icon is hit, and the turn goes up to the list.
    Input::Scroll(kOnButton, 1);
    Input::Scroll(kOffButton, 1);
    StepFrame();
    const float notch = list->scrolled.y;
    EXPECT_GT(notch, 0);
    EXPECT_EQ(trace, "");

    Input::Scroll(kOnButton, -2);
    StepFrame();
    // One notch up and two down leave minus one, so turns scale linearly and the sign is kept.
    EXPECT_FLOAT_EQ(list->scrolled.y, -notch);
    EXPECT_EQ(Touch({kOnButton, kOnButton}), "enter down up click exit ");
}

TEST_F(Pointer, ClickNeedsTheFingerToLiftOverThePressedObject) {
    // With the list enabled, these long moves would become drags and suppress the click in the
    // last case.
    list->SetEnabled(false);
    // The pressed object gets its up event even when the finger lifts elsewhere.
    EXPECT_EQ(Touch({kOnButton, kOffButton}), "enter down exit up ");
    EXPECT_EQ(Touch({kOffButton, kOnButton}), "enter exit ");
    EXPECT_EQ(Touch({kOnButton, kOffButton, kOnButton}), "enter down exit enter up click exit ");
}

TEST_F(Pointer, PressEndsWithoutAClickWhenCoveredPausedOrDestroyed) {
    // Destroying the button comes last because the other rounds still need it. Pausing and
    // resuming between two frames is enough to end a press.
    const Action interruptions[] = {
        [] { SetPaused(true), SetPaused(false); },
        [&] { list->object().AddChild("Blocker", Fill()).Add<Graphic>()->raycastTarget = true; },
        [&] { button->DestroyObject(); },
    };
    for (const Action& interrupt : interruptions) {
        Input::Press(kOnButton);
        StepFrame();
        interrupt();
        StepFrame();
        Input::Release(kOnButton);
        // The next round has to reach the button again.
        Destroy(list->object().Find("Blocker"));
        StepFrame();
        // Finding "down" proves that the press arrived, so a missing click cannot come from a
        // missed button.
        EXPECT_THAT(std::exchange(trace, {}), AllOf(testing::HasSubstr("down"), Not(testing::HasSubstr("click"))));
    }
}

TEST_F(Pointer, WentDownHoldsForOneFrameEvenWhenTheTapWasShorter) {
    // Press and release both land before the frame, so the pointer is reported as gone down yet no
    // longer held. Back is not released, which shows that WentDown does not last as long as the
    // key is held.
    Input::Press(kOffButton);
    Input::Release(kOffButton);
    Input::PressKey(Key::Back);
    StepFrame();
    EXPECT_TRUE(Input::pointerWentDown() && Input::WentDown(Key::Back) && !Input::pointerHeld());
    StepFrame();
    EXPECT_FALSE(Input::pointerWentDown() || Input::WentDown(Key::Back));
}

}  // namespace
}  // namespace kio
