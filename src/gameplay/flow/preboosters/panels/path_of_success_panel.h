#pragma once

#include <vector>

#include "gameplay/flow/preboosters/panels/event_panel.h"

namespace kio {

class LegendaryColor;
class SlicedFilledImage;
class Text;

/// The page of the win-streak ladder that the coming level plays on: the steps reached, the best streak, and a
/// reminder when the next win reaches a chest.
class PreboostersPopup_PathOfSuccess : public EventBottomPanel {
public:
    static constexpr int kStepsPerPage = 6;

    /// The page's step numbers and bars, left to right.
    std::vector<Ref<Text>> levelTexts;
    std::vector<Ref<SlicedFilledImage>> barFills;
    Ref<Text> maxStreakText;
    Ref<Text> infoTextField;
    /// Runs through the hint while it is a reminder.
    Ref<LegendaryColor> infoTextColorFx;
    /// Shown while the star event runs beside the ladder.
    std::vector<Ref<Object>> starEventIcons;

    static bool CanShow();
    /// The first step of the page that a streak of `streak` stands on.
    static int FirstStepOfPage(int streak);
    /// How many bars of the page are full; -1 for none at all.
    static int FilledBars(int streak);
    /// The coming win reaches a chest.
    static bool IsWinReminder(int streak) { return streak % 3 == 2; }

    void Open(Ref<Popup> popup) override;
    void InitBars();

private:
    Ref<Popup> popup_;
};

/// The strip, below the popup's window.
Ref<PreboostersPopup_PathOfSuccess> BuildPathOfSuccessPanel(Object& parent);

}  // namespace kio
