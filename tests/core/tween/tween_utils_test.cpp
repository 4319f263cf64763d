/*
 * Runs the tween helpers on a box in a live scene, stepping time and reading the animated property
 * back. The parent sits away from the origin, so a helper that mixed up world and local
 * coordinates would miss its target. The records come from code or from JSON, and both forms must
 * drive the same helpers.
 */
#include "core/tween/tween_utils.h"

#include "engine/canvas/drawable.h"
#include "platform/json/json_fields.h"
#include "support/engine_test.h"

namespace kio {
namespace {

using namespace TweenUtils;

class TweenUtilsTest : public EngineTest {
protected:
    Object& parent = SceneRoot().AddChild("Parent", At(100, 200));
    Ref<Object> box = parent.AddChild("Box");
};

TEST_F(TweenUtilsTest, EachAxisHelperJumpsToTheStartAndEndsOnTheTarget) {
    using Helper = Tween (*)(const Ref<Object>&, const TweenDataFloat&);
    // Pairs each helper with a reader of the property it drives, so one loop can check them all. A
    // new axis helper needs only a row here.
    const std::pair<Helper, std::function<float()>> helpers[] = {
        {DOScale, [&] { return box->localScale().y; }},
        {DOScaleX, [&] { return box->localScale().x; }},
        {DOScaleY, [&] { return box->localScale().y; }},
        {DOMoveX, [&] { return box->position().x; }},
        {DOMoveY, [&] { return box->position().y; }},
        {DOLocalMoveX, [&] { return box->localPosition().x; }},
        {DOAnchorPosX, [&] { return box->anchoredPosition().x; }},
        {DOAnchorPosY, [&] { return box->anchoredPosition().y; }},
        {DOSizeDeltaX, [&] { return box->sizeDelta().x; }},
        {DOSizeDeltaY, [&] { return box->sizeDelta().y; }},
    };
    for (const auto& [helper, read] : helpers) {
        const Tween tween = helper(box, TweenDataFloat(8, 0.1f).StartingAt(3).Delayed(0.1f));
        // The start value is applied by the call itself, not after the delay, so the box never
        // shows its old value while waiting.
        EXPECT_EQ(read(), 3);
        StepFor(0.1);
        EXPECT_NEAR(read(), 3, 1e-3);
        StepFor(0.1);
        EXPECT_EQ(read(), 8);
        EXPECT_FALSE(tween.active());
    }
}

TEST_F(TweenUtilsTest, AStoredRecordRunsBackToItsStartValueAlongItsCurve) {
    const auto stored =
        TweenDataVector3({0, 1}, 1).StartingAt({0.4f, 0.6f}).Reversed().EasedBy(Curve::Linear({{0, 0}, {1, 1}}));
    const Json json = ToJson(stored);
    EXPECT_EQ(FromJson<int>(json["ease"]), 36);
    DOAnchorX(box, FromJson<TweenDataVector3>(json));
    // For anchors the record's x is the minimum and its y the maximum. The start value shows at
    // once, even though the reversed run begins at the other end.
    EXPECT_EQ(box->anchorMin().x, 0.4f);
    StepFor(0.25);
    // A quarter of the way back from {0, 1} to {0.4, 0.6}: 0 + 0.25 * 0.4 = 0.1, and 1 - 0.25 *
    // 0.4 = 0.9.
    EXPECT_NEAR(box->anchorMin().x, 0.1, 1e-4);
    EXPECT_NEAR(box->anchorMax().x, 0.9, 1e-4);
    EXPECT_EQ(box->anchorMax().y, 0.5f);
}

TEST_F(TweenUtilsTest, ToAlwaysBeginsAtTheStartValue) {
    float value = 0;
    To(box, [&](float step) { value = step; }, FromJsonText<TweenDataFloat>(R"({"valueStart": 10, "value": 14})"));
    StepFor(0.5);
    // The JSON names neither duration nor ease. 13 is three quarters of the way from 10 to 14, as
    // a quadratic ease-out over one second gives at 0.5 s.
    EXPECT_NEAR(value, 13, 1e-3);
}

TEST_F(TweenUtilsTest, TheOtherChannelsEndAsTheyWereAtTheCall) {
    const auto graphic = box->Add<Graphic>();
    graphic->SetColor({1, 0, 0, 1});
    box->SetSizeDelta({1, 2});
    DOColorAlpha(graphic, {0.25f, 0.1f});
    DOSizeDeltaX(box, {9, 0.1f});
    // These changes come while the tweens run. Red and the height of 2 were captured at the call
    // and win in the end.
    graphic->SetColor(kWhite);
    box->SetSizeDelta({5, 5});
    StepFor(0.1);
    EXPECT_EQ(graphic->color(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(box->sizeDelta(), Vec2(9, 2));
}

TEST_F(TweenUtilsTest, AWobblePeaksHalfwayThroughEachBeat) {
    // Two beats in one second last 0.5 s each, so 0.25 s is the peak of the first: 1 + 0.5 and 1 -
    // 0.25.
    DOWobble(box, {0.5f, -0.25f}, 2, 1).Seek(0.25f);
    EXPECT_NEAR(Distance(box->localScale(), {1.5f, 0.75f}), 0, 1e-4);
}

}  // namespace
}  // namespace kio
