/*
 * Builds the calendar's object tree in code and hands each part to the field of the panel or of
 * the day cell that will drive it. BuildDailyPanel lays out a month block of fixed height, puts
 * the weekday names, the day grid, the flower bar and the play button into it, and adds the locked
 * cover to the root last. Looks that change at run time are stored as UISkin lists read by number,
 * so the order inside each list matters as much as its contents. No date is worked out here: cells
 * are known only by their place in the grid.
 */
#include <string>

#include "core/designer/sprite_tables.h"
#include "core/localization/strings.h"
#include "engine/assets/assets.h"
#include "home/calendar/daily_panel.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

using State = Home_DailyPanel_DayButton::State;

constexpr int kColumns = 7;
/// Enough for a month of 31 days that begins on a Saturday.
constexpr int kRows = 6;
// Measured from centre to centre, so neighbouring cells stand 132 - 120 = 12 apart and the grid is
// 7 * 132 = 924 wide.
constexpr float kCellPitch = 132;
constexpr float kCellSize = 120;
// Six rows of 132 end at 210 + 792 = 1002, which leaves the rest of the month's height to the
// flowers and the button.
constexpr float kGridTop = 210;
/// The month, kept together in the middle of a tall page.
constexpr float kMonthHeight = 1440;

/// In the order of `State`.
constexpr const char* kCellSprites[] = {"events/day", "events/day_selected", "events/day_won", "events/day_future"};
// Matched by index with kCellSprites, whose length drives the loop in BuildDay. A new state needs
// an entry in both arrays and in the tick's list of flags.
constexpr Color kCellTextColors[] = {Theme::kBrown, kWhite, Theme::kGreen, Theme::kSoftBrown.WithAlpha(0.55f)};

// Builds the cell at place `cell`, counted from 0 along the rows, with the looks of all states
// loaded up front. Its day number, state and callback come later through Init.
Ref<Home_DailyPanel_DayButton> BuildDay(Object& grid, int cell) {
    // Columns are centred on the grid: cell 0 gets (0 - 3) * 132 = -396, cell 3 gets 0 and cell 6
    // gets 396.
    const float x = (static_cast<float>(cell % kColumns) - (kColumns - 1) / 2.f) * kCellPitch;
    // The whole-number division gives the row. Cell 8 is in row 1, so its centre lies 132 + 60 =
    // 192 below the grid's top.
    const float y = kCellPitch * static_cast<float>(cell / kColumns) + kCellSize / 2;
    Object& root = grid.AddChild("Day" + std::to_string(cell), AtTop(y, x).Sized(kCellSize));
    const auto face = kit::Picture(root, "Face", kCellSprites[0], Fill());
    const auto view = root.Add<Home_DailyPanel_DayButton>();
    view->button = kit::MakeButton(root);
    view->dayTextField = kit::Resized(kit::Label(root, "Number", TextStyle::Heading, Fill({8, 14, 8, 18})), 50);
    Object& tick = kit::Picture(root, "Tick", "ui/tick", AtBottomRight(22, 22).Sized(52))->object();

    view->skin = root.Add<UISkin>();
    UISkin::ImageSkin faces{face, {}};
    UISkin::TextFieldSkin numbers{view->dayTextField, {}, {}};
    // One pass fills the three lists in step, so that entry n of each belongs to the state with
    // number n.
    for (int state = 0; state < std::ssize(kCellSprites); ++state) {
        faces.skins.push_back(LoadSprite(kCellSprites[state]));
        numbers.colors.push_back(kCellTextColors[state]);
        // The number is outlined on the selected day alone; the other states keep the look the
        // label was created with.
        numbers.fontMaterials.push_back(state == static_cast<int>(State::Selected) ? Theme::Outlined(Theme::kGreen)
                                                                                   : view->dayTextField->look());
    }
    // The two locals are copied here, so they have to be complete by now.
    view->skin->images = {faces};
    view->skin->textFields = {numbers};
    // The flags follow the order of State as well: index 2, Completed, is the one that shows the
    // tick.
    view->skin->objectEnables = {{tick, {false, false, true, false}}};
    return view;
}

void BuildWeekdays(Object& parent) {
    Object& row = parent.AddChild("Weekdays", AtTop(150).Sized(kCellPitch * kColumns, 56));
    for (int day = 0; day < kColumns; ++day) {
        const float x = (static_cast<float>(day) - (kColumns - 1) / 2.f) * kCellPitch;
        // The text key ends in the column number, 0 to 6. The grid's rows begin on Sunday, so key
        // 0 has to be Sunday's.
        kit::Resized(kit::Label(row, "Weekday" + std::to_string(day), TextStyle::Small, At(x, 0).Sized(kCellSize, 56),
                                "calendar_weekday_" + std::to_string(day)),
                     34);
    }
}

/// The bar with the month's three flowers: the first at its start, the second at its middle, the third at its end.
void BuildFlowers(Home_DailyPanel& view, Object& parent) {
    // The bar is 760 wide and centred, so its ends lie at -380 and 380. A change of its width has
    // to move the outer flowers and the last count too.
    Object& root = parent.AddChild("Flowers", AtBottom(350).Sized(900, 270));
    view.barFill = kit::PlainBar(root, "Bar", At(0, -10).Sized(760, 52), ButtonLook::Gold);
    view.flower1Renderer = kit::Picture(root, "Flower1", "events/flowers_0_1", At(-380, 30).Sized(170));
    view.flower2Renderer = kit::Picture(root, "Flower2", "events/flowers_0_2_off", At(0, 36).Sized(190));
    view.flower3Renderer = kit::Picture(root, "Flower3", "events/flowers_0_3_off", At(380, 44).Sized(210));
    view.midWinsTextField = kit::Label(root, "MidWins", TextStyle::Small, At(0, -100).Sized(260, 50));
    view.lastWinsTextField = kit::Label(root, "LastWins", TextStyle::Small, At(380, -100).Sized(260, 50));
}

// Look 0 is blue with the sign of the ad, look 1 green without it, and all the skin lists below
// keep that order. The second text inset is a fifth of the button's height, 32 for a height of
// 160.
void BuildPlayButton(Home_DailyPanel& view, Object& parent) {
    view.button = kit::AdButton(parent, "Play", AtBottom(100).Sized(640, 160));
    view.buttonText = view.button->textField;
    // The name has to match the child that kit::AdButton makes, since the result is dereferenced
    // at once.
    Object& adIcon = *view.button->object().Find("AdIcon");
    view.buttonSkin = view.button->object().Add<UISkin>();
    view.buttonSkin->images = {{view.button->image(),
                                {LoadSprite(Theme::SpriteOf("button", ButtonLook::Blue)),
                                 LoadSprite(Theme::SpriteOf("button", ButtonLook::Green))}}};
    view.buttonSkin->textFields = {{view.buttonText,
                                    {Theme::LetterColorOn(ButtonLook::Blue), Theme::LetterColorOn(ButtonLook::Green)},
                                    {Theme::LettersOn(ButtonLook::Blue), Theme::LettersOn(ButtonLook::Green)}}};
    view.buttonSkin->objectEnables = {{adIcon, {true, false}}};
    // Without the sign of the ad the label takes the whole face.
    view.buttonTextInsets = {view.buttonText->object().offsetMin().x, view.button->object().size().y * 0.2f};
}

}  // namespace

Ref<Home_DailyPanel> BuildDailyPanel(Object& parent) {
    Object& root = parent.AddChild("DailyPanel", Fill());
    const auto view = root.Add<Home_DailyPanel>();
    view->dailyFlowerDataSO = &DailyFlowerDataSO::Get();
    view->moreLivesPopupPrefab = BuildMoreLivesPopup;

    // Stretched across the parent but anchored at half its height, so the block follows the page's
    // width and keeps its own height.
    Object& month = root.AddChild(
        "Month",
        {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = Edge::kCenter, .sizeDelta = {0, kMonthHeight}});
    view->title = kit::Label(month, "Title", TextStyle::Heading, AtTop(74).Sized(620, 90));
    view->leftArrow = kit::RoundButton(month, "LeftArrow", ButtonLook::Blue, "ui/icon_left", AtTopLeft(90, 74));
    view->rightArrow = kit::RoundButton(month, "RightArrow", ButtonLook::Blue, "ui/icon_right", AtTopRight(90, 74));
    BuildWeekdays(month);

    Object& grid =
        month.AddChild("Days", AtTop(kGridTop).Sized(kCellPitch * kColumns, kCellPitch * kRows).Pivoted(Edge::kTop));
    // Cells are added row by row because dayButtons is read by place in the grid. A month of 31
    // days from Saturday fills cells 6 to 36, which reaches into the sixth row.
    for (int cell = 0; cell < kColumns * kRows; ++cell) view->dayButtons.push_back(BuildDay(grid, cell));

    BuildFlowers(*view, month);
    BuildPlayButton(*view, month);

    // Added after the month so that it lies over it.
    view->lockedPanel = root.AddChild("Locked", Fill());
    kit::Picture(*view->lockedPanel, "Shade", "events/calendar_locked", Fill(-8));
    kit::Dimmer(*view->lockedPanel, kClear);
    kit::Padlock(*view->lockedPanel, "Lock", At(0, 120).Sized(220));
    const auto text =
        kit::Resized(kit::Label(*view->lockedPanel, "Text", TextStyle::Body, At(0, -120).Sized(820, 220)), 54);
    // The constant is the last closed level, so the text names the one after it: 10 + 1 = 11.
    Strings::SetTextViaKeyFormat(text, "calendar_locked_text", Home_DailyPanel::kLockedUntilLevel + 1);
    return view;
}

}  // namespace kio
