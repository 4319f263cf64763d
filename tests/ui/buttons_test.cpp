/*
 * Drives button widgets with presses, moves and stepped frames, and checks what a player would
 * notice: scale, sprite, label and clicks. The fixture builds one green button and counts its
 * clicks; tests of other widgets build their own. Animations advance as frames are stepped, so
 * what a reading sees depends on how long the test stepped before it.
 */
#include "support/ui_test.h"
#include "ui/buttons/button_helpers.h"
#include "ui/buttons/button_with_loading_icon.h"

namespace kio {
namespace {

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        button->onClick.Add(kForever, [this] { ++clicks; });
    }

    /// The largest horizontal scale on the way back to rest.
    float PeakScale() {
        float peak = 0;
        // Reads before it steps, so the frame it is called in counts too. A result of exactly 1
        // means that the button came back to rest without overshooting.
        for (int frame = 0; frame < 20; ++frame, StepFrame()) peak = std::max(peak, scale().x);
        return peak;
    }
    Vec2 scale() const { return button->object().localScale(); }

    // Must be declared before the button, whose initialiser needs this canvas.
    Object& canvas = kit::ScreenCanvas(SceneRoot(), "Screen");
    Ref<JuicyButton> button = kit::Button(canvas, "Button", ButtonLook::Green, Centered(), "ok");
    int clicks = 0;
};

TEST_F(ButtonTest, TapSquashesBouncesAndClicksOnce) {
    button->resizeDirection = JuicyButton::ResizeDirection::Horizontal;
    Press(PointOf(button->object()));
    StepFor(0.2);
    EXPECT_EQ(scale(), Vec2(button->pressedSize, 1));
    Release();
    EXPECT_NEAR(PeakScale(), button->bounceSize, 0.02);
    EXPECT_EQ(scale(), Vec2(1, 1));
    EXPECT_EQ(button->image()->color(), kWhite);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LeavingBouncesAndScrollingDoesNotButNeitherClicks) {
    struct List : Component, IDragHandler {};
    const Vec2 centre = PointOf(button->object());
    Press(centre);
    Input::Move(centre + Vec2{0, 200});
    EXPECT_GT(PeakScale(), 1.03f);
    Release();

    // With a drag handler above the button, the sideways move counts as a scroll and the button
    // returns without a bounce.
    canvas.Add<List>();
    Press(centre);
    Input::Move(centre + Vec2{60, 0});
    EXPECT_EQ(PeakScale(), 1);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisabledIgnoresTapsAndGetsItsLookBack) {
    const Sprite green = std::exchange(button->originalSprite, nullptr);
    button->SetInteractable(true);
    EXPECT_EQ(button->image()->sprite(), green);

    Press(PointOf(button->object()));
    // Disabled while the finger is still down, so the release that follows must not click either.
    button->SetInteractable(false);
    Release();
    Tap(button);
    Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scale(), Vec2(1, 1));
    EXPECT_EQ(button->image()->sprite(), button->disabledSprite);
    button->SetInteractable(true);
    EXPECT_EQ(button->image()->sprite(), green);
}

TEST_F(ButtonTest, PulseRestsUnderTheFinger) {
    kit::Pulsing(button);
    StepFrame();
    Press(PointOf(button->object()));
    StepFor(1);
    EXPECT_EQ(scale().x, button->pressedSize);
    Release();
    StepFor(2);
    EXPECT_GT(PeakScale(), 1.01f);
}

TEST_F(ButtonTest, LoadingScopeRestoresTheLabelUnlessTheButtonHasGone) {
    const auto join = kit::LoadingButton(canvas, "Join", ButtonLook::Green, Centered(), "ok");
    {
        const auto loading = join->SetLoading();
        EXPECT_TRUE(join->IsLoading());
        EXPECT_FALSE(join->textField->object().activeSelf());
    }
    EXPECT_FALSE(join->IsLoading());
    EXPECT_TRUE(join->textField->object().activeSelf());
    // This scope ends with the test, after its button has been destroyed, and must then leave the
    // label alone.
    const auto loading = join->SetLoading();
    join->object().DestroyNow();
}

TEST_F(ButtonTest, OverlappingShakesEndWhereTheFirstBegan) {
    const auto shaker = Spawn<ObjectShaker>();
    shaker->object().SetPosition({2, 3, 4});
    shaker->Shake();
    StepFor(0.1);
    EXPECT_NEAR(Distance(shaker->object().position(), {2, 3, 4}), 1, 0.05);
    // Starts while the object is about 1 away from its place. Taking that spot as the origin would
    // leave it displaced at the end.
    shaker->Shake();
    Settle();
    EXPECT_NEAR(Distance(shaker->object().position(), {2, 3, 4}), 0, 1e-4);
}

}  // namespace
}  // namespace kio
