/*
 * Drives a text field as a player would, through typed text, keys and taps, each helper stepping
 * one frame so that the input is handled. The tests then check three things that must stay in
 * step: the text of the field, the caret, and what the label shows of them. Long texts get most of
 * the care, since the label scrolls, hides letters at its edges and puts marks where more text
 * lies. The rest concerns the events that end an edit.
 */
#include "engine/text/text_field.h"

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace kio {
namespace {

using testing::ElementsAre;

class TextFieldTest : public EngineTest {
protected:
    Ref<TextField> AddField(float y) {
        return canvas_->object().AddChild("Field", At(0, y).Sized(400, 100)).Add<TextField>();
    }

    static void Type(std::string text) {
        Input::Type(std::move(text));
        StepFrame();
    }

    static void Press(std::initializer_list<Key> keys) {
        // All the keys arrive within one frame, in this order, so a test can check what a key does
        // when an earlier one has already changed the state.
        for (const Key key : keys) Input::PressKey(key);
        StepFrame();
    }

    static void Tap(Vec2 worldPoint) {
        // Press and release fall in the same frame, the shortest tap there can be.
        Input::Press(WorldToScreen(worldPoint));
        Input::Release(WorldToScreen(worldPoint));
        StepFrame();
    }

    // Must stay above the field, as members are initialised in this order and AddField needs the
    // canvas.
    Ref<Canvas> canvas_ = Spawn<Canvas>();
    Ref<TextField> field_ = AddField(0);
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
    Type("unheard");
    EXPECT_TRUE(field_->placeholder().activeAndEnabled());

    field_->Focus();
    // An accent and a skin tone are code points of their own but belong to the character before
    // them. The <br> has to stay four plain letters.
    Type("竹e\u0301👍🏽<br>");
    EXPECT_FALSE(field_->placeholder().activeAndEnabled());
    // Backspace at the start does nothing. Two steps right pass 竹 and the accented e, so Delete
    // takes the whole thumb with its skin tone.
    Press({Key::Home, Key::Backspace, Key::Right, Key::Right, Key::Delete});
    Type("!");
    // Left goes back over the "!", Backspace takes the e together with its accent, and Delete at
    // the end does nothing. That leaves "竹!<br>".
    Press({Key::Left, Key::Backspace, Key::End, Key::Delete});
    EXPECT_EQ(field_->text(), "竹!<br>");

    field_->label().SetFormat({.fontSize = 50});
    StepFrame();
    // The typed tag must still show as text after the format has changed.
    EXPECT_EQ(field_->label().plainText(), "竹!<br>");
}

TEST_F(TextFieldTest, PastesOneLineUpToTheLimit) {
    std::vector<std::string> changes;
    field_->onValueChanged.Add(field_, [&](const std::string& text) { changes.push_back(text); });
    field_->characterLimit = 5;
    field_->SetText("ё");
    field_->Focus();
    // The line break of two characters turns into one space and the malformed byte into a
    // replacement character. With ё already there, four characters fit into the limit of 5, so ぶ
    // is dropped.
    Clipboard::SetText("竹\r\n\xFFやぶ");
    Press({Key::Home, Key::Paste, Key::Copy});
    Type("x");
    // One change only: SetText tells nobody, and the "x" finds the field full.
    EXPECT_THAT(changes, ElementsAre("竹 \uFFFDやё"));
    EXPECT_EQ(Clipboard::text(), field_->text());
}

TEST_F(TextFieldTest, ATextLongerThanTheLabelLaysOutKeepsTheCaretAtItsEnd) {
    field_->SetText(std::string(5000, 'x'));
    field_->Focus();
    StepFrame();
    Type("y");
    EXPECT_EQ(field_->text().size(), 5001u);
    // The label lays out fewer characters than the field holds, so the caret cannot take for
    // granted that there is a laid out character for its place in the text.
    EXPECT_LT(field_->label().layout().characters.size(), 5001u);
}

TEST_F(TextFieldTest, ATapPlacesTheCaretAndTheTextScrollsToKeepItInView) {
    field_->SetText("garden");
    Text& label = field_->label();
    // A fifth of the way into the character with index 2 is in its left half, so the caret goes
    // before it.
    Tap(label.object().ToWorld(label.layout().characters[2].box.PointAt({0.2f, 0.5f})));
    EXPECT_TRUE(field_->isFocused());
    EXPECT_EQ(field_->caret(), 2);

    Type(std::string(40, 'm'));
    // The inserted text is wider than the field, so the label has scrolled just far enough to put
    // the caret at the right edge.
    EXPECT_NEAR(label.object().Find("Caret")->position().x, field_->object().worldRect().xMax(), 0.01f);
    field_->SetText("short");
    StepFrame();
    // A text that fits must take back the scrolling left by the longer one.
    EXPECT_EQ(label.object().anchoredPosition(), Vec2());
}

// The caret is placed every frame; the label's mesh is built again only when what it shows changes.
TEST_F(TextFieldTest, AFocusedFieldThatIsNotTypedInBuildsNoMesh) {
    field_->Focus();
    Type("Who needs a life? I have some to give");
    StepFrame();
    // Takes in the meshes that the typing changed, so that the count after the second build is
    // that of the idle frame alone.
    BuildDrawList();
    StepFrame();
    BuildDrawList();
    EXPECT_EQ(LastDrawStats().meshesRebuilt, 0);
}

TEST_F(TextFieldTest, ShowsWholeLettersAroundTheCaretAndOnceDoneItsStartCutAtAWord) {
    Text& label = field_->label();
    field_->Focus();
    Type("Who needs a life? I have some to give");
    // No letter shows cut by the edge, and "…" tells of those before the first shown.
    const auto inWorld = [](const Object& object, const Rect& rect) {
        return Rect::FromCorners(object.ToWorld(rect.min()), object.ToWorld(rect.max()));
    };
    const Rect view = field_->object().worldRect();
    const Ref<Text> before = field_->object().Find("Viewport/MoreBefore")->Get<Text>();
    ASSERT_TRUE(before->object().activeInHierarchy());
    const float afterMark = inWorld(before->object(), before->layout().inkBounds).xMax();
    for (const TextCharacter& character : label.layout().characters) {
        // Letters outside the view stay in the layout and are hidden by a transparent colour, so
        // those are passed over.
        if (character.colors[0].a == 0) continue;
        const Rect box = inWorld(label.object(), character.box);
        EXPECT_TRUE(box.x >= afterMark && box.xMax() <= view.xMax() + 0.5f) << Utf8::Encode({&character.code, 1});
    }
    EXPECT_EQ(label.layout().characters.back().colors[0].a, 255) << "the end being typed shows";
    EXPECT_EQ(label.layout().characters.front().colors[0].a, 0);

    field_->Blur();
    StepFrame();
    const std::string shown = label.plainText();
    EXPECT_TRUE(shown.starts_with("Who needs")) << shown;
    EXPECT_TRUE(shown.ends_with("…")) << shown;
    // Steps back over the bytes of the mark, not over one character, as "…" takes three in UTF-8.
    EXPECT_NE(shown[shown.size() - std::string("…").size() - 1], ' ');
    // Looks for the shown text without its mark but with a space after it. A cut inside a word,
    // such as "Who needs a li", would not be found; the space added to the full text lets its last
    // word match too.
    EXPECT_TRUE(std::string("Who needs a life? I have some to give ").find(shown.substr(0, shown.size() - 3) + " ") !=
                std::string::npos)
        << "cut after a whole word: " << shown;
    EXPECT_EQ(field_->text(), "Who needs a life? I have some to give");
}

// Scrolled either way, a word at an edge with "…" shows whole, and the mark stands against it; a text of one word
// that is too long shows whole letters up to the caret.
TEST_F(TextFieldTest, AnEdgeWithMoreBeyondItShowsAWholeWordAfterItsMark) {
    struct Case {
        const char* typed;
        std::initializer_list<Key> keys;
        // These name sides of the field, not places in the text: the mark before is on the left,
        // and the one after is on the right. That is why the hidden start of the Arabic text
        // counts as after.
        bool before;
        bool after;
    };
    const Case cases[] = {
        {"Nho needs a life? I have some to give", {}, true, false},
        {"Nho needs a life? I have some to give", {Key::Home}, false, true},
        // Right to left, its start is on the right.
        {"من يحتاج إلى حياة؟ لدي بعض منها لأعطيها", {}, false, true},
        {"Nhoneedsalifeihavesometogiveandmore", {}, true, false},
    };
    Text& label = field_->label();
    const auto inWorld = [](const Object& object, const Rect& rect) {
        return Rect::FromCorners(object.ToWorld(rect.min()), object.ToWorld(rect.max()));
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        field_->SetText("");
        field_->Focus();
        Type(test.typed);
        Press(test.keys);
        StepFrame();
        const std::vector<TextCharacter>& characters = label.layout().characters;
        const auto shows = [&](int i) { return characters[i].colors[0].a == 255; };
        const auto blank = [&](int i) { return characters[i].code == U' '; };
        const bool oneWord = std::ranges::none_of(characters, [](const TextCharacter& c) { return c.code == U' '; });
        // Start beyond any position, so that the first visible letter sets both edges.
        float left = INFINITY;
        float right = -INFINITY;
        for (int i = 0; i < std::ssize(characters); ++i) {
            if (!shows(i) || blank(i)) continue;
            left = std::min(left, inWorld(label.object(), characters[i].box).x);
            right = std::max(right, inWorld(label.object(), characters[i].box).xMax());
            // A letter shown is part of a word shown whole.
            for (int j = i; !oneWord && j >= 0 && !blank(j); --j) EXPECT_TRUE(shows(j)) << i << " " << j;
            // Together with the walk to the left, this covers the word up to the blanks around it.
            // A text of one word is exempt, as it can only be cut between letters.
            for (int j = i; !oneWord && j < std::ssize(characters) && !blank(j); ++j) EXPECT_TRUE(shows(j)) << i;
        }
        // The caret counts the characters before it, so the last one typed is at caret - 1.
        if (oneWord) EXPECT_TRUE(shows(field_->caret() - 1)) << "the letter before the caret";

        // The font size is in the label's own units; the ratio of the field's world height to its
        // local height brings it to world units, in which the marks are measured.
        const float font =
            label.layout().fontSize * field_->object().worldRect().height / field_->object().rect().height;
        const Ref<Text> before = field_->object().Find("Viewport/MoreBefore")->Get<Text>();
        const Ref<Text> after = field_->object().Find("Viewport/MoreAfter")->Get<Text>();
        ASSERT_EQ(before->object().activeInHierarchy(), test.before);
        ASSERT_EQ(after->object().activeInHierarchy(), test.after);
        // The ink of the mark may stand at most half a font size from the nearest visible letter.
        if (test.before) EXPECT_NEAR(inWorld(before->object(), before->layout().inkBounds).xMax(), left, font / 2);
        if (test.after) EXPECT_NEAR(inWorld(after->object(), after->layout().inkBounds).x, right, font / 2);
    }
}

TEST_F(TextFieldTest, EditingEndsOnceAndOnlyEnterSubmits) {
    std::string heard;
    field_->onSubmit.Add(field_, [&] { heard += "submit "; });
    field_->onEndEdit.Add(field_, [&] { heard += "end"; });
    // Two Enters in one frame submit once, because the first has already ended the edit.
    // Deactivating the field comes last, since nothing activates it again for another round.
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[] { Press({Key::Enter, Key::Enter}); }, "submit end"},
        {[] { Press({Key::Back}); }, "end"},
        {[] { Tap({0, 5}); }, "end"},
        {[&] { AddField(300)->Focus(); }, "end"},
        {[&] { field_->object().SetActive(false); }, "end"}};
    for (const auto& [end, expected] : endings) {
        heard.clear();
        field_->Focus();
        end();
        // Typed after the end, this must not reach the field, and the frame it steps must not
        // bring a second notice.
        Type("unheard");
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(field_->text(), "");
    }
}

TEST_F(TextFieldTest, MayBeDestroyedByItsOwnSubmit) {
    // The listener destroys the field while the field is still calling it.
    field_->onSubmit.Add(field_, [&] { field_->object().DestroyNow(); });
    field_->Focus();
    // The Backspace follows in the same frame, when the field it was meant for no longer exists.
    Press({Key::Enter, Key::Backspace});
    EXPECT_FALSE(TextField::focused());
}

}  // namespace
}  // namespace kio
