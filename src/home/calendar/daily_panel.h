#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"
#include "platform/time/date_time.h"

namespace kio {

class Image;
class JuicyButton;
class MoreLivesPopup;
class SlicedFilledImage;
class Text;
class UISkin;
struct DailyFlowerDataSO;

/// A day of the calendar.
class Home_DailyPanel_DayButton : public Component {
public:
    /// Also the look's number.
    enum class State { None, Selected, Completed, Future };

    Ref<UISkin> skin;
    Ref<Text> dayTextField;
    Ref<JuicyButton> button;
    std::function<void(Ref<Home_DailyPanel_DayButton>)> clickCallback;

    int day() const { return day_; }
    Ref<Home_DailyPanel_DayButton> Init(State state, int day,
                                        std::function<void(Ref<Home_DailyPanel_DayButton>)> callback);
    void SetState(State state);

    void Start() override;

private:
    int day_ = 0;
};

/// A month of daily levels, on the device's calendar. Today's level is played at once, an earlier one after a
/// rewarded ad; days won and days to come cannot be chosen. Three flowers grow as the month's days are won.
class Home_DailyPanel : public Component {
public:
    /// In the order of the grid: rows of seven, from Sunday.
    std::vector<Ref<Home_DailyPanel_DayButton>> dayButtons;
    Ref<JuicyButton> leftArrow;
    Ref<JuicyButton> rightArrow;
    Ref<JuicyButton> button;
    Ref<Text> buttonText;
    /// 0 for a past day, which asks for an ad; 1 for today.
    Ref<UISkin> buttonSkin;
    /// The left inset of `buttonText` beside the sign of the ad, and without it.
    Vec2 buttonTextInsets;
    Ref<Text> title;
    Ref<SlicedFilledImage> barFill;
    Ref<Text> lastWinsTextField;
    Ref<Text> midWinsTextField;
    Ref<Image> flower1Renderer;
    Ref<Image> flower2Renderer;
    Ref<Image> flower3Renderer;
    /// Covers the calendar until the level that opens it.
    Ref<Object> lockedPanel;
    const DailyFlowerDataSO* dailyFlowerDataSO = nullptr;
    Prefab<MoreLivesPopup> moreLivesPopupPrefab;
    /// The first month that can be shown.
    int yearMin = 2022;
    int monthMin = 8;

    /// The last level at which the calendar is still closed.
    static constexpr int kLockedUntilLevel = 10;

    int year() const { return year_; }
    int month() const { return month_; }
    int selectedDay() const { return selectedDay_; }

    /// Shows the current month, with its latest day still to play chosen.
    void Init();
    /// From the month's last day back: the first that is neither won nor to come. 0 when there is none.
    int GetLatestPlayableDay(int year, int month) const;
    bool IsDayCompleted(int year, int month, int day) const;
    /// Later than the date of `Init`.
    bool IsDayFuture(int year, int month, int day) const;
    static bool DoesLevelExists(int year, int month, int day);

    void OnDayClicked(Ref<Home_DailyPanel_DayButton> cell);
    void LeftArrowClicked();
    void RightArrowClicked();
    Task<> OnPlayClicked();

    void Start() override;

private:
    void InitArrowsAndTitle();
    void InitButton();
    void InitDays();
    void InitFlowers();
    void ShowMonth(int year, int month);
    void ShowButtonLook(int look);
    bool IsToday(int day) const;
    void OpenGameplayScene();

    int year_ = 0;
    int month_ = 0;
    int selectedDay_ = 0;
    int yearMax_ = 0;
    int monthMax_ = 0;
    DateTime now_;
    Ref<Home_DailyPanel_DayButton> selectedButton_;
};

/// How far the bar runs with `won` days of a month of `days`: its first half to the `midPoint` flower, its second
/// to the last.
float FlowerBarFill(int won, int midPoint, int days);

/// The calendar, filling `parent`.
Ref<Home_DailyPanel> BuildDailyPanel(Object& parent);

}  // namespace kio
