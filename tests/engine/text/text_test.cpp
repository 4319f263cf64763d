/*
 * Checks a text on a canvas from its markup to its mesh: when it lays out, which quads it draws
 * and in what order, and how long an edit lasts. Labels come from one helper on the fixture's
 * canvas, and the tests often read layout and mesh straight after a change, without drawing, since
 * both bring themselves up to date when asked. The last two tests ration the glyphs of a frame
 * through static settings, so the order of frames, draws and new letters matters there.
 */
#include "engine/text/text.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing.h"
#include "engine/text/fonts/font.h"
#include "engine/text/fonts/glyph_budget.h"
#include "support/engine_test.h"

namespace kio {
namespace {

class TextTest : public EngineTest {
protected:
    Ref<Text> AddText(std::string text, const TextLook& look = {}) {
        return canvas_->object()
            .AddChild("Label", Centered().Sized(600, 100))
            .Add<Text>(std::move(text), TextFormat{}, look);
    }

    const TextLook kOutlined{.outlineWidth = 0.1f, .outlineColor = Color::Hex(0x0000FF), .shadowColor = kBlack};

    // A test that limits the glyphs of a frame leaves no limit behind, however it ends.
    ~TextTest() override { GlyphBudget::Unlimit(); }

private:
    Ref<Canvas> canvas_ = Spawn<Canvas>();
};

TEST_F(TextTest, LaysOutWhileInactiveAndAgainOnlyAfterAChange) {
    const Ref<Text> text = AddText("calm <#f00>pond");
    int layouts = 0;
    text->onLaidOut.Add(text, [&] { ++layouts; });
    text->object().SetActive(false);
    EXPECT_EQ(text->plainText(), "calm pond");

    text->object().SetActive(true);
    // None of these is a change of layout: the string is the same, and alpha and position only
    // tint or move what is already placed.
    text->SetText("calm <#f00>pond");
    text->SetAlpha(0.5f);
    text->object().SetAnchoredX(40);
    BuildDrawList();
    EXPECT_EQ(layouts, 1);
    BuildDrawList();
    EXPECT_EQ(LastDrawStats().meshesRebuilt, 0);

    text->object().SetSize({120, 100});
    BuildDrawList();
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(text->layout().lines.size(), 2u);
}

TEST_F(TextTest, FitsInItsPreferredSizeWithItsOutline) {
    const Ref<Text> text = AddText("Quiet <size=130%>water</size> runs deep", kOutlined);
    // 300 is the greatest width allowed, and the box then gets exactly the size returned, so a
    // measure even slightly too small would show as an overflow.
    text->object().SetSize(text->PreferredSize(300));
    EXPECT_EQ(text->layout().lines.size(), 2u);
    EXPECT_FALSE(text->layout().overflows);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), text->layout().size.y);
}

TEST_F(TextTest, DrawsShadowsThenOutlinesThenFacesAndColoursOnlyTheFaces) {
    const Ref<Text> text = AddText("a <#f00>b", kOutlined);
    text->SetColor({0, 1, 0, 0.2f});
    std::vector<Color32> quads;
    // A quad has four vertices, and its first one stands for it. Shadow and outline quads have a
    // face colour with no alpha, so their colour is read from outlineColor instead.
    for (size_t i = 0; i < text->mesh().vertices.size(); i += 4) {
        const Vertex& vertex = text->mesh().vertices[i];
        quads.push_back(vertex.color.a > 0 ? vertex.color : vertex.outlineColor);
    }
    // The alpha of 0.2 reaches every layer as 0.2 * 255 = 51, and the tag turns b red without
    // touching it. The space draws nothing, so two glyphs in three layers make six quads.
    const Color32 shadow(0, 0, 0, 51);
    const Color32 outline(0, 0, 255, 51);
    EXPECT_THAT(quads,
                testing::ElementsAre(shadow, shadow, outline, outline, Color32(0, 255, 0, 51), Color32(255, 0, 0, 51)));
}

TEST_F(TextTest, AnEdgedCharacterOfAPlainLookGetsItsOwnShadowAndOutlineUntilPaintedAgain) {
    const Ref<Text> text = AddText("ab");
    EXPECT_EQ(text->mesh().vertices.size(), 8u);
    const Color32 edge(122, 58, 18);
    // Only b gets the two extra quads, both in the edge colour, and they come before the faces of
    // a and b: four quads instead of two.
    text->EditCharacters()[1].edge = edge;
    std::vector<Color32> quads;
    for (size_t i = 0; i < text->mesh().vertices.size(); i += 4) {
        const Vertex& vertex = text->mesh().vertices[i];
        quads.push_back(vertex.color.a > 0 ? vertex.color : vertex.outlineColor);
    }
    EXPECT_THAT(quads, testing::ElementsAre(edge, edge, Color32(kWhite), Color32(kWhite)));

    text->SetColor(kBlack);
    EXPECT_EQ(text->mesh().vertices.size(), 8u);
    EXPECT_FALSE(text->layout().characters[1].edge);
}

TEST_F(TextTest, TextsOfAGroupShrinkToTheSizeThatTheTightestFits) {
    std::vector<Ref<Text>> texts;
    for (const char* word : {"Go", "Herausforderung", "Teams"}) {
        texts.push_back(AddText(word));
        // Without wrapping, a word too wide for its box can only shrink, down to 20 at the least.
        texts.back()->SetFormat({.fontSize = 80, .minFontSize = 20, .wraps = false});
    }
    Text::ShrinkTogether(texts);
    const float tightest = texts[1]->layout().fontSize;
    EXPECT_LT(tightest, 80);
    for (const auto& text : texts) EXPECT_EQ(text->layout().fontSize, tightest);

    // One that is hidden or made shorter no longer holds the others down.
    texts[1]->object().SetActive(false);
    EXPECT_EQ(texts[0]->layout().fontSize, 80);
    // Shown again before its word changes, so that the next check sees a shorter word release the
    // group and not a hidden one.
    texts[1]->object().SetActive(true);
    texts[1]->SetText("Los");
    EXPECT_EQ(texts[2]->layout().fontSize, 80);
}

TEST_F(TextTest, TextsOfARowGroupShrinkOnlyWithThoseBesideThem) {
    std::vector<Ref<Text>> texts;
    for (const auto& [word, y] : {std::pair{"Herausforderung", 0.f}, {"Go", 0.f}, {"Teams", -200.f}}) {
        texts.push_back(AddText(word));
        texts.back()->object().SetAnchoredY(y);
        texts.back()->SetFormat({.fontSize = 80, .minFontSize = 20, .wraps = false});
    }
    // With true, texts share a size only with those at the same height: the first two stand at y
    // 0, the third 200 below them.
    Text::ShrinkTogether(texts, true);
    const float tightest = texts[0]->layout().fontSize;
    EXPECT_LT(tightest, 80);
    EXPECT_EQ(texts[1]->layout().fontSize, tightest);
    EXPECT_EQ(texts[2]->layout().fontSize, 80) << "in a row of its own";

    // Moved into the row, as a column's buttons are when one above them goes.
    texts[2]->object().SetAnchoredY(0);
    EXPECT_EQ(texts[2]->layout().fontSize, tightest);
}

TEST_F(TextTest, EditedCharactersTakeTheirOutlineAlongUntilTheNextLayout) {
    const Ref<Text> text = AddText("a", kOutlined);
    const Rect before = text->meshBounds();
    TextCharacter& character = text->EditCharacters()[0];
    // A corner at (-10, -5) goes to (-20, 40). The bounds take in the outline, so they land there
    // only if its quads are moved and scaled with the face.
    for (Vec2& position : character.positions) position = position * 2 + Vec2(0, 50);
    character.colors.fill({9, 9, 9});
    EXPECT_LT(Distance(text->meshBounds().min(), before.min() * 2 + Vec2(0, 50)), 0.01f);
    EXPECT_EQ(text->mesh().vertices.back().color, Color32(9, 9, 9));

    // A layout places and paints the characters anew, which undoes both edits.
    text->ForceLayout();
    EXPECT_EQ(text->meshBounds(), before);
    EXPECT_EQ(text->mesh().vertices.back().color, Color32());
}

TEST_F(TextTest, ASpriteIsOneCharacterThatKeepsItsShapeAndColours) {
    const std::string root = testing::TempDir() + "text-sprites-" + std::to_string(getpid());
    std::filesystem::create_directories(root + "/atlases/inline");
    // The page is never decoded, so any file serves.
    std::ofstream(root + "/atlases/inline/atlas.json") << R"({
        "pages": [{"file": "atlas.json", "width": 8, "height": 4}],
        "sprites": {"wide": {"page": 0, "rect": [0, 0, 8, 4], "size": [80, 40], "pivot": [0, 0], "border": [0, 0, 0, 0]}}
    })";
    Assets::AddRoot(root);
    const Ref<Text> text = AddText("<sprite name=wide>9", kOutlined);
    text->SetColor(kBlack);
    // A copy, taken before the folder goes. The folder is removed ahead of the ASSERT, which would
    // leave the test early on a failure.
    const auto characters = text->layout().characters;
    std::filesystem::remove_all(root);

    ASSERT_EQ(characters.size(), 2u);
    EXPECT_NEAR(characters[0].ink.width, 2 * characters[0].ink.height, 0.01f);
    EXPECT_LT(characters[0].ink.xMax(), characters[1].ink.x);
    EXPECT_THAT(characters[0].colors, testing::Each(Color32()));
    EXPECT_EQ(text->mesh().vertices.size(), (1 + 3) * 4u) << "Only the digit has a shadow and an outline";
}

TEST_F(TextTest, AHundredLooksInSeveralScriptsAreOneDrawCall) {
    for (int i = 0; i < 100; ++i) {
        // Widths run from 0 to 99 / 600 = 0.165, every second shadow is fully clear and every
        // third look has a gradient. One call for all means that no look may need a draw state of
        // its own.
        TextLook look{
            .outlineWidth = i / 600.f, .outlineColor = Color::Hex(i * 999), .shadowColor = kBlack.WithAlpha(i % 2)};
        if (i % 3 == 0) look.gradient = {kWhite, kBlack};
        AddText("Level Уровень 竹 " + std::to_string(i), look);
    }
    EXPECT_EQ(BuildDrawList().calls.size(), 1u);
}

// In Greek, which no other text of these tests shows, and from a frame of its own: a font keeps the glyphs it has
// made for the life of the process, and a test before this one may have spent the frame it ended in.
TEST_F(TextTest, GlyphsPastAFramesBudgetShowInTheNextFramesWhereTheyBelong) {
    // Even a budget of 0 ms lets one glyph through per frame, so a text is whole in the end. The
    // step opens a frame in which nothing is spent yet.
    GlyphBudget::SetMillisecondsPerFrame(0);
    StepFrame();
    const Ref<Text> text = AddText("Λωτός");
    BuildDrawList();
    ASSERT_TRUE(text->layout().waitsForGlyphs);
    EXPECT_EQ(text->layout().glyphs.size(), 1u);
    EXPECT_TRUE(text->mesh().vertices.empty()) << "No word is seen in part";
    std::vector<Rect> boxes;
    // The boxes are final before the glyphs are there, so nothing moves when they arrive.
    for (const TextCharacter& character : text->layout().characters) boxes.push_back(character.box);

    // Frames that are not drawn bring them too.
    int frames = 1;
    // The count starts at 1 for the frame that brought the first glyph; four more steps bring the
    // other four. The limit of 20 ends the loop if they never come.
    for (; text->layout().waitsForGlyphs && frames < 20; ++frames) StepFrame();
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(text->layout().glyphs.size(), 5u);
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(text->layout().characters[i].box, boxes[i]);
    BuildDrawList();
    EXPECT_EQ(text->mesh().vertices.size(), 5u * 4u);

    // Glyphs made before cost nothing, also in a frame whose budget is spent.
    StepFrame();
    EXPECT_TRUE(AddText("Νερό")->layout().waitsForGlyphs);
    // Made only of letters from the first word, so it is whole although the text before it used up
    // the frame.
    const Ref<Text> known = AddText("ςΛωτ");
    EXPECT_FALSE(known->layout().waitsForGlyphs);
    EXPECT_EQ(known->layout().glyphs.size(), 4u);

    // A picture of the screen has every text whole, and the budget holds again after it.
    {
        // Lasts for its scope; after that the budget of 0 ms applies again.
        const GlyphBudget::Unlimited whole;
        EXPECT_FALSE(AddText("Λίμνη")->layout().waitsForGlyphs);
    }
    StepFrame();
    EXPECT_TRUE(AddText("Μπαμπού")->layout().waitsForGlyphs);
}

TEST_F(TextTest, GlyphsMadeOnOtherThreadsShowTheWordWholeInTheNextFrame) {
    GlyphBudget::SetMillisecondsPerFrame(3);
    Font::MakeOutlinesOnWorkers(true);
    const Ref<Text> text = AddText("Ψηφίδα λίμνης");
    BuildDrawList();
    ASSERT_TRUE(text->layout().waitsForGlyphs);
    EXPECT_TRUE(text->mesh().vertices.empty()) << "No word is seen in part";
    int layouts = 0;
    // Added after the first layout, so only later ones count.
    text->onLaidOut.Add(text, [&] { ++layouts; });

    StepSettled([] { BuildDrawList(); });
    EXPECT_FALSE(text->layout().waitsForGlyphs);
    EXPECT_EQ(text->mesh().vertices.size(), 12u * 4u);
    EXPECT_EQ(layouts, 1) << "Laid out again once, when its glyphs came";
    StepSettled([] { BuildDrawList(); });
    EXPECT_EQ(layouts, 1);

    // A picture of the screen has every text whole at once.
    {
        const GlyphBudget::Unlimited whole;
        EXPECT_FALSE(AddText("Ωκεανός")->layout().waitsForGlyphs);
    }
    Font::MakeOutlinesOnWorkers(false);
    GlyphBudget::Unlimit();
}

}  // namespace
}  // namespace kio
