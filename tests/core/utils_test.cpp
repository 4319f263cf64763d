/*
 * Pins down the small shared helpers: texts for durations and numbers, weekly date windows, epoch
 * conversion, angles, rectangles, list functions, listeners, observables, scopes and stored
 * values. Most tests are independent calls with literal results that fix the edge cases: ties,
 * empty input, out-of-range indexes and clamping. The date tests set the simulated clock or its
 * UTC offset first, and the storage test reloads the preferences to tell saved values from unsaved
 * ones.
 */
#include "core/storage/persistent_values.h"
#include "core/utils/collections.h"
#include "core/utils/dates.h"
#include "core/utils/disposable_action.h"
#include "core/utils/geometry.h"
#include "core/utils/listeners.h"
#include "core/utils/observable.h"
#include "core/utils/rects.h"
#include "core/utils/texts.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace kio {
namespace {

using namespace Utils;
using enum DayOfWeek;
using testing::ElementsAre;
using UtilsTest = ServicesTest;

TEST_F(UtilsTest, DurationAndNumberTexts) {
    // A zero unit is left out of the text but still uses up a place: one day and five minutes in
    // two units is "1d". With zero units days are still written, while two hours become "0 s".
    const std::tuple<TimeSpan, int, const char*> cases[] = {
        {{0, 0, -5}, 2, "0 s"},    {{0, 0, 45}, 1, "45s"},  {{3, 4, 5, 0}, 2, "3d 4h"}, {{1, 0, 5, 0}, 2, "1d"},
        {{2, 0, 10}, 3, "2h 10s"}, {{1, 2, 0, 0}, 0, "1d"}, {{2, 0, 0}, 0, "0 s"},
    };
    for (const auto& [span, units, text] : cases) EXPECT_EQ(ToStringGame(span, units), text);
    // The leading field absorbs larger units: 1 day and 2 hours are 26 hours, and without hours
    // 1:02:03 is 62 minutes.
    EXPECT_EQ(ToStringGameUniform({1, 2, 3, 4}, true), "26:03:04");
    EXPECT_EQ(ToStringGameUniform({1, 2, 3}, false), "62:03");
    EXPECT_EQ(ToStringWithSpaces(-1234567), "-1 234 567");
}

TEST_F(UtilsTest, WeeklyWindows) {
    const auto march = [](int day) { return DateTime(2026, 3, day); };
    // The 9th is a Monday.
    const std::tuple<int, DayOfWeek, DayOfWeek, int, int> cases[] = {
        {11, Friday, Sunday, 13, 16}, {14, Friday, Sunday, 13, 16}, {14, Monday, Thursday, 16, 20},
        {16, Friday, Sunday, 20, 23}, {11, Monday, Sunday, 16, 16}, {11, DayOfWeek{-2}, DayOfWeek{7}, 13, 16},
    };
    for (const auto& [today, first, last, start, end] : cases) {
        const DateRange range = GetDatesNowIsBetween(march(today), first, last);
        EXPECT_EQ(std::pair(range.start.day(), range.end.day()), std::pair(start, end));
    }
    // The start itself is outside the window; one second later is inside.
    EXPECT_FALSE(IsInDateRange(march(13), Friday, Sunday));
    EXPECT_TRUE(IsInDateRange(march(13).AddSeconds(1), Friday, Sunday));

    Clock::SetNow(kNow.AddSeconds(45));
    // kNow is a Wednesday at 10:00, now 45 s ago. Seconds don't count, so 10:00 is still the next
    // date, while 9:59 moves on a week.
    EXPECT_EQ(GetNextDate(Wednesday, 10, 0), kNow);
    EXPECT_EQ(GetNextDate(Wednesday, 9, 59), kNow.AddDays(7).AddMinutes(-1));
}

TEST_F(UtilsTest, EpochNumbersAreUtcAndDatesLocal) {
    Clock::SetUtcOffset(TimeSpan::FromHours(3));
    // Day 1 begins at midnight UTC, which is 3:00 local at this offset.
    EXPECT_EQ(UnixTimeToDateTimeDays(1), DateTime(1970, 1, 2, 3));
    EXPECT_EQ(DateTimeToUnixTimeMilliSeconds(DateTime(1970, 1, 1, 3, 0, 2)), 2000);
}

TEST_F(UtilsTest, AnglesAndRanges) {
    EXPECT_EQ(ClampAngle0360(-30), 330);
    // Whole turns end at 360, not at 0.
    EXPECT_EQ(ClampAngle0360(720), 360);
    EXPECT_EQ(ClampAngle_180(190), -170);
    EXPECT_LT(Distance(RotateAroundPivot({2, 1}, {1, 1}, 90), {1, 2}), 1e-5);
    // 1 is a quarter of the way through 0 to 4, so the inverse lands three quarters into 10 to 50:
    // 10 + 30.
    EXPECT_EQ(MapClampedInverse(1, 0, 4, 10, 50), 40);
    EXPECT_EQ(MapClamped(9, 0, 4, 10, 50), 50);
    // Only the named component is replaced, and a zero counts as a value.
    EXPECT_EQ(Set(Vec3{1, 2, 3}, {.y = 0}), Vec3(1, 0, 3));
}

TEST_F(UtilsTest, RectanglesAndChildren) {
    Object& frame = SceneRoot().AddChild("Frame", Centered().Sized(100));
    Object& box = frame.AddChild("Box", At(40, 0).Sized(20));
    box.SetLocalScale(2);
    // At scale 2 the box spans 20 to 60. The padding is scaled too, so 5 takes 10 off the left: x
    // 30, width 30.
    EXPECT_EQ(GetWorldRect(box, {.left = 5}), (Rect{30, -20, 30, 40}));
    // The right edge at 60 passes the frame's 50, hence -10. The shift is only returned; the box
    // stays at 40.
    EXPECT_EQ(FitIntoFrame(box, frame), -10);
    box.SetLocalScale(20);
    // Now the box spans -160 to 240 and can't fit, so the left edges are aligned: -50 + 160.
    EXPECT_EQ(FitIntoFrame(box, frame), 110);

    frame.AddChild("Hidden").SetActive(false);
    frame.AddChild("Loose").tag = kIgnoreLayoutTag;
    EXPECT_EQ(GetActiveChildCount(frame), 2);
    EXPECT_EQ(GetActiveChildCount(frame, true), 1);
    // Children without the component give null entries instead of being dropped.
    EXPECT_THAT(GetChildren<Camera>(frame, true, true), ElementsAre(nullptr, nullptr));
}

TEST_F(UtilsTest, Lists) {
    const std::vector numbers{1, 5, 2, 5};
    const auto isFive = [](int n) { return n == 5; };
    const auto itself = [](int n) { return n; };
    EXPECT_EQ(IndexOfItem(numbers, isFive), 1);
    // Of equal maxima the last one wins, whereas IndexOfItem takes the first match.
    EXPECT_EQ(IndexOfMax(numbers, isFive), 3);
    EXPECT_EQ(Second(numbers, [](int n) { return n < 5; }, -1), 2);
    EXPECT_EQ(GetClampled(numbers, -4), 1);
    EXPECT_EQ(GetMin(numbers, std::negate()), 5);
    // Equal values keep their list order, so index 1 comes before 3. The ranks below are the
    // inverse: element 0 is last and has rank 3.
    EXPECT_THAT(OrderIndexesDescending(numbers, itself), ElementsAre(1, 3, 2, 0));
    EXPECT_THAT(GetRanksDescending(numbers, itself), ElementsAre(3, 0, 2, 1));
    // Only the first three elements rotate; the fourth keeps its place.
    EXPECT_THAT(shiftLeft(numbers, 3), ElementsAre(5, 2, 1, 5));
    EXPECT_THAT(shiftRight(numbers, 3), ElementsAre(2, 1, 5, 5));
    EXPECT_THROW(GetRandom(std::vector<int>()), CheckedError);

    // An even count puts the extra element before the index. Near an end the window slides
    // inwards, and it shrinks only when the list is too short.
    EXPECT_THAT(GetElementsAroundIndex(10, 4, 4), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(GetElementsAroundIndex(10, 9, 3), ElementsAre(7, 8, 9));
    EXPECT_THAT(GetElementsAroundIndex(2, 0, 5), ElementsAre(0, 1));
}

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST_F(UtilsTest, Listeners) {
    Event<int> event;
    Counter counter;
    AddListenerAndExecute(event, &counter, &Counter::Add, 100);
    AddListenerSingle(event, &counter, &Counter::Add);
    AddListenerOnce(event, &counter, [&] { counter.Add(10); });
    AddListenerSafe(event, &counter, [] { Fail("broken"); });
    event(1);
    event(1);
    // 100 at once, 10 from the single-use listener and 1 for each of two events. Had
    // AddListenerSingle added a second copy, the total would be 114.
    EXPECT_EQ(counter.total, 112);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("Error catched in Safe Listener: broken"));
}

TEST_F(UtilsTest, ObservablesTellAfterTheChange) {
    std::vector<std::size_t> sizes;
    ObservableList<int> list;
    for (auto* event : {&list.ItemAdded, &list.ItemRemoved})
        event->Add(kForever, [&] { sizes.push_back(list.size()); });
    list.Add(1);
    list.Remove(2);
    list.Remove(1);
    // Removing the absent 2 still raises ItemRemoved, with the size unchanged at 1.
    EXPECT_THAT(sizes, ElementsAre(1, 1, 0));

    ObservableDictionary<int, int> map;
    map.Add(1, 1);
    EXPECT_THROW(map.Add(1, 2), CheckedError);
}

TEST_F(UtilsTest, AScopeEndsOnceWhereverItIsMoved) {
    int depth = 0;
    {
        DisposableAction first([&] { ++depth; }, [&] { --depth; });
        // The moved-from object must not run its end action as well, or the depth would drop to
        // -1.
        const DisposableAction second(std::move(first));
        EXPECT_EQ(depth, 1);
    }
    EXPECT_EQ(depth, 0);
}

TEST_F(UtilsTest, PersistentValues) {
    const PersistentDateTime date{"date", DateTime::Min()};
    date.SetValue(kNow.AddMilliseconds(250));
    EXPECT_EQ(Prefs::GetString("date"), "2026-03-11 10:00:00");
    // Dates are stored in whole seconds, so the 250 ms are gone. Text in another format yields the
    // default.
    EXPECT_EQ(date.Value(), kNow);
    Prefs::SetString("date", "11/03/2026");
    EXPECT_EQ(date.Value(), DateTime::Min());

    const PersistentInt flushed{"flushed", 0, true};
    const PersistentInt held{"held", 7, false};
    flushed.SetValue(2);
    held.SetValue(3);
    // Reload drops what was not saved: the third argument made 2 reach storage, while 3 is lost
    // and the default 7 returns.
    Prefs::Reload();
    EXPECT_EQ(flushed.Value(), 2);
    EXPECT_EQ(held.Value(), 7);
    // The stored 2 reads as false; the default of true applies only when the key is absent.
    EXPECT_FALSE((PersistentBool{"flushed", true}.Value()));
}

}  // namespace
}  // namespace kio
