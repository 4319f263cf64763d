/*
 * Puts effects on a text, sets its content, moves time on by hand, and then reads the colors and
 * corner positions of single letters from the layout. The effects write into the laid-out letters,
 * so the tests compare those letters with plain white, with their ink boxes or with values worked
 * out from a curve or gradient. Many checks follow a change with no frame between, which requires
 * the effect to act during layout rather than in the next update. The last test compares displayed
 * strings instead, before and after the store has answered.
 */
#include "core/utils/texts.h"
#include "engine/canvas/groups.h"
#include "engine/particles/particle_system.h"
#include "platform/outside/product_catalogue.h"
#include "support/widget_test.h"
#include "ui/kit/players.h"
#include "ui/text_effects/price_text_setter.h"
#include "ui/text_effects/text_animator.h"
#include "ui/text_effects/text_auto_resize.h"
#include "ui/text_effects/text_bounce.h"
#include "ui/text_effects/text_colors.h"
#include "ui/text_effects/text_warp.h"

namespace kio {
namespace {

class TextEffectsTest : public WidgetTest {
protected:
    // Asks for the layout again at every read, so a check sees the letters as they stand after the
    // latest change.
    static const TextCharacter& Letter(const Ref<Text>& text, int index) { return text->layout().characters[index]; }

    Ref<Text> label = root.AddChild("Label", Centered().Sized(600, 300)).Add<Text>();
};

TEST_F(TextEffectsTest, GoldRunsOverALinkAloneWithOneEffectForEachLine) {
    const auto animator = kit::Gilded(label);
    // The line break splits the link over two lines, hence two particle systems below. The "<br>"
    // belongs to the name and has to come out as typed, not as a tag.
    const std::string text = "by " + Utils::ToPremiumText("Ann\n<br>", 1);
    animator->SetText(text);
    // Setting the same text again must not add a second set of glints; the count below would then
    // be 4.
    animator->SetText(text);
    StepFrame();
    EXPECT_EQ(label->plainText(), "by Ann\n<br>");
    EXPECT_EQ(label->object().GetAllInChildren<ParticleSystem>().size(), 2u);
    EXPECT_EQ(Letter(label, 0).colors[0], Color32(kWhite));
    // The gold has an edge on this plain text, and its glints shine from behind the letters.
    EXPECT_TRUE(Letter(label, 3).edge);
    // Index 0 is the "b" before the link and index 3 is the "A" that opens it.
    EXPECT_FALSE(Letter(label, 0).edge);
    EXPECT_TRUE(label->object().Get<SortingGroup>());
    for (const auto& glints : label->object().GetAllInChildren<ParticleSystem>()) {
        EXPECT_LT(glints->sortKey(), label->sortKey());
    }

    const Color32 before = Letter(label, 3).colors[0];
    StepFor(0.4);
    EXPECT_NE(Letter(label, 3).colors[0], before);
    // No frame passes before the next check, so the gold has to be put back by the layout itself.
    label->ForceLayout();
    EXPECT_NE(Letter(label, 3).colors[0], Color32(kWhite));

    // This goes past the animator. Index 3 was gold a moment ago and is now a plain letter, so
    // neither its color nor the glint objects may linger.
    label->SetText("Anna");
    StepFrame();
    EXPECT_EQ(Letter(label, 3).colors[0], Color32(kWhite));
    EXPECT_EQ(label->object().childCount(), 0);

    animator->SetText("<link=x,golden_static>A</link>");
    EXPECT_EQ(Letter(label, 0).colors[TextCharacter::kTopLeft],
              Color32(animator->goldenTextStaticSO.gradient.Evaluate(1)));
}

TEST_F(TextEffectsTest, LettersBounceInTurnAcrossScriptsAndEndInPlace) {
    const auto bounce =
        Instantiate([](Object& parent) { return kit::BouncingTitle(parent, "Title", Centered()); }, root);
    bounce->scaleUpDelayBetween = 0.2f;
    const Ref<Text> text = bounce->textFields[0];
    // Distance between two bottom corners as drawn, which is 0 for a letter that has not begun to
    // grow.
    const auto width = [&](int index) {
        return Letter(text, index).positions[3].x - Letter(text, index).positions[0].x;
    };
    EXPECT_FALSE(text->object().activeSelf());

    const Task<> done = bounce->Bounce("A 禅");
    // With 0.2 between starts, the letters begin at 0, 0.2 and 0.4. At 0.35 the "A" and the space
    // are under way and the third still has no width.
    StepFor(0.35);
    EXPECT_EQ(bounce->animatingCharacters(), 2);
    EXPECT_GT(width(0), 0);
    EXPECT_EQ(width(2), 0);
    Finish(done);
    EXPECT_NEAR(width(2), Letter(text, 2).ink.width, 0.01f);

    const Task<> interrupted = bounce->Bounce("A longer text");
    StepFor(0.1);
    // A new call replaces the running one. The replaced task has to end too, or whoever awaits it
    // would hang.
    Finish(bounce->Bounce(""), 0.1);
    EXPECT_TRUE(interrupted.done());
    EXPECT_EQ(bounce->animatingCharacters(), 0);
}

TEST_F(TextEffectsTest, AWarpStandsLettersOnItsCurveOnceAndOnlyWhileEnabled) {
    const auto warp = kit::Arched(label);
    warp->useCustomConfig = true;
    warp->vertexCurve = Curve::Linear({{0, 0}, {1, 1}});
    // The curve climbs 600 over a width of 600, a slope of 1, so a letter's foot rises as far as
    // it runs. The centered letter stands at half the curve, 0.5 * 600 = 300.
    warp->curveMultiplier = 600;
    label->SetText("I");
    const auto expectOnSlope = [&] {
        const TextCharacter& letter = Letter(label, 0);
        const Vec2 foot = letter.positions[3] - letter.positions[0];
        EXPECT_NEAR(foot.y, foot.x, 0.05f);
        EXPECT_NEAR(letter.positions[0].y - letter.ink.y, 300, 8);
    };
    expectOnSlope();
    // A new color makes the text refresh its letters. Bending letters that are already bent would
    // lift them by about 600 instead of 300.
    label->SetColor(kBlack);
    expectOnSlope();

    // Without a width there is nothing to spread the curve over, and the letters keep their flat
    // places.
    label->object().SetSize({});
    EXPECT_EQ(Letter(label, 0).positions[0], Letter(label, 0).ink.min());
    // The size comes back first, so that the flat letter below can be put down to the disabled
    // warp alone.
    label->object().SetSize({600, 300});

    warp->SetEnabled(false);
    label->SetText("H");
    EXPECT_EQ(Letter(label, 0).positions[0], Letter(label, 0).ink.min());
}

TEST_F(TextEffectsTest, ARunningGradientLeavesNoTrace) {
    label->SetText("Rare");
    const auto colors = label->object().Add<LegendaryColor>();
    colors->gradient = {{0, kBlack}, {1, Theme::kCoral}};
    // At speed 0 the gradient stands still, which pins its start to the first letter's left side
    // and its end to the last letter's right side.
    colors->speed = 0;
    StepFrame();
    EXPECT_EQ(Letter(label, 0).colors[TextCharacter::kBottomLeft], Color32(kBlack));
    EXPECT_EQ(Letter(label, 3).colors[TextCharacter::kBottomRight], Color32(Theme::kCoral));
    colors->SetEnabled(false);
    EXPECT_EQ(Letter(label, 0).colors[0], Color32(kWhite));
}

TEST_F(TextEffectsTest, ARectangleFollowsItsText) {
    const auto resize = label->object().Add<TextAutoResize>();
    resize->minSizeEnabled = true;
    resize->extraSize = 10;
    resize->SetText("One line");
    // One line plus 10 is lower than the minimum, so the height stops at 100. The four lines below
    // outgrow it and get their own height plus 10.
    EXPECT_THAT(label->object().size(), IsAt(600, 100));
    resize->SetText("1\n2\n3\n4");
    EXPECT_THAT(label->object().size(), IsAt(600, label->PreferredHeight() + 10));
}

TEST_F(TextEffectsTest, APriceWaitsForTheStoreAndAvoidsSignsThatCannotBeDrawn) {
    const Ref<Text> unknown = Make<Text>();
    kit::ShowPrice(label, "com.zedarivuzar.tilemorn.pack1")->SetPriceText();
    kit::ShowPrice(unknown, "nothing");
    EXPECT_EQ(label->text(), Strings::Get("shop_price_loading"));
    StepFor(0.1);
    EXPECT_EQ(label->text(), "$0.99");
    // A product that the store does not know keeps the loading text instead of turning blank.
    EXPECT_EQ(unknown->text(), Strings::Get("shop_price_loading"));

    using ProductMetadataExtensionMethods::GetLocalizedPriceStringISO;
    // U+10FFFD is a private-use character that stands in for a currency sign without a glyph.
    // Rubles have a written substitute, while the lari falls back to the currency code and the
    // plain number, with a point for the comma.
    EXPECT_EQ(GetLocalizedPriceStringISO({"99 \U0010FFFD", "RUB", 99}), "99 p.");
    EXPECT_EQ(GetLocalizedPriceStringISO({"\U0010FFFD 4,5", "GEL", 4.5}), "GEL 4.5");
}

}  // namespace
}  // namespace kio
