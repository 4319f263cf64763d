#pragma once

namespace kio {

/// Making a glyph's picture is the costly part of showing a text in letters not seen before: a popup in many
/// scripts can need a hundred at once. Outlines may be made on other threads (see font.h); what the main thread makes
/// itself, a frame spends at most a budget on, and what is left waits for the next frames. Texts that wait lay
/// themselves out again once more glyphs may have come, and show then. The first glyph of a frame is always made, so
/// every text comes in the end.
namespace GlyphBudget {

/// By default there is no limit, so that a text is whole as soon as it is laid out.
void SetMillisecondsPerFrame(double milliseconds);
void Unlimit();

/// Whether another glyph may still be made in this frame.
bool Allows();
bool IsUnlimited();

/// Changes whenever a text that waits for glyphs may find more of them: one has been made, the limit has been
/// lifted, or a frame has begun after one whose budget ran out.
unsigned round();
/// Told by the fonts whenever a glyph's picture is ready.
void CountMade();

/// Lifts the limit while it lives, for a picture of the screen that must show its texts whole however few frames
/// were drawn before it.
class Unlimited {
public:
    Unlimited();
    Unlimited(const Unlimited&) = delete;
    Unlimited& operator=(const Unlimited&) = delete;
    ~Unlimited();

private:
    double limit_;
};

/// Made by the fonts, around the making of one glyph.
class Spending {
public:
    Spending();
    Spending(const Spending&) = delete;
    Spending& operator=(const Spending&) = delete;
    ~Spending();

private:
    double start_;
};

}  // namespace GlyphBudget
}  // namespace kio
