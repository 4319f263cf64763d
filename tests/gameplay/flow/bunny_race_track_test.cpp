/*
 * Opens the bunny race track on a bare popup and checks what it shows for a race made by hand.
 * Race() sets the current race and has to come before Open(), which waits out the slide; Shown()
 * then tells whether the track came to rest in its place. The player's wins are the device's level
 * less the level they joined at, 40 - 37 = 3 unless a test sets another level. End dates are
 * counted from kNow, the date that the timer is given.
 */
#include <string>
#include <vector>

#include "cloud/cloud_test.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "events/bunny/bunny_race_panel.h"
#include "gameplay/flow/preboosters/panels/bunny_race_track.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

const DateTime kNow(2026, 3, 11, 12, 0, 0);

/// The track over a popup of its own, for a player at level 40 who joined the race at 37.
class BunnyRaceTrackTest : public CloudTest {
protected:
    BunnyRaceTrackTest() {
        User::cur().SetLevel(40);
        Services::timer->SetFetchedDate(kNow);
        Object& host = SceneRoot().AddChild("Popup", Fill());
        host.Add<Canvas>();
        popup = host.Add<Popup>();
        popup->canvas = host.Get<Canvas>();
        StepFrame();
        track = Instantiate(BuildBunnyRaceTrack, host);
    }

    /// Racers as (id, levels won); "me" is the player, whose own count comes from this device's level.
    static void Race(const std::vector<std::pair<std::string, int>>& racers, double secondsLeft = 3600) {
        auto race = std::make_shared<BunnyRaceData>();
        race->endDate = kNow.AddSeconds(secondsLeft);
        for (const auto& [id, won] : racers) {
            BunnyRaceUser& row = race->users.emplace_back();
            row.id = id == "me" ? CloudSave::GetDeviceID() : id;
            row.name = id;
            row.start_level = id == "me" ? 37 : 50;
            row.cur_level = row.start_level + won;
        }
        BunnyRace::SetCurBunnyRace(race);
    }

    void Open() {
        track->Open(popup);
        // Long enough for the slide to end. A test that looks at the first moment calls
        // track->Open() itself.
        StepFor(0.7);
    }

    bool Shown() const {
        // Compared exactly, because a finished slide rests on showTD.value itself. Part of the way
        // in or out, this is false.
        return track->object().activeSelf() && track->rt->anchoredPosition().y == track->showTD.value;
    }

    Ref<Popup> popup;
    Ref<PreboostersPopup_BunnyRace> track;
};

TEST_F(BunnyRaceTrackTest, LanesPutThePlayerFirstRankByScoreAndStandEachRabbitOnItsSpot) {
    // In the server's order; the player has won as many as "d", and so ranks ahead of "d".
    Race({{"a", 10}, {"d", 3}, {"b", 9}, {"me", 3}});
    Open();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(track->startLevelTextField->text(), "37");
    EXPECT_EQ(track->endLevelTextField->text(), "47");

    struct Lane {
        std::string name;
        int rank;
        std::string score;
    };
    // The player comes first, then the others in the server's order. Ranks count from 0 and go by
    // score: a with 10, b with 9, then the tie at 3, which the player wins. The badges from the
    // first lane on read 3, 1, 4, 2.
    const std::vector<Lane> lanes = {{"me", 2, "3"}, {"a", 0, "10"}, {"d", 3, "3"}, {"b", 1, "9"}};
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        SCOPED_TRACE(i);
        const PreboostersPopup_BunnyRacePlayerVisual2& lane = *track->playerVisuals[i];
        EXPECT_EQ(lane.namePanel->nicknameField->object().Get<Text>()->plainText(), lanes[i].name);
        EXPECT_EQ(lane.namePanel->scoreField->text(), lanes[i].score);
        EXPECT_EQ(lane.badge->rankText->text(), std::to_string(lanes[i].rank + 1));
    }
    EXPECT_FALSE(track->playerVisuals[4]->object().activeSelf()) << "four racers, five lanes";

    const float start = track->bunnyXStart->position().x;
    const float end = track->bunnyXEnd->position().x;
    // The spots for 0 to 9 wins are nine steps apart from first to last, so three wins stand 3/9
    // of the way along.
    EXPECT_NEAR(track->playerVisuals[0]->rabbit->position().x, start + (end - start) * 3 / 9, 0.01);
    EXPECT_NEAR(track->playerVisuals[3]->rabbit->position().x, end, 0.01) << "nine won: the last spot";
    EXPECT_FALSE(track->playerVisuals[0]->chestRenderer->object().activeSelf());

    // At the goal the rabbit has gone into the hole, and the first three there have a chest.
    const PreboostersPopup_BunnyRacePlayerVisual2& winner = *track->playerVisuals[1];
    EXPECT_FALSE(winner.rabbit->activeSelf());
    ASSERT_TRUE(winner.chestRenderer->object().activeSelf());
    EXPECT_EQ(winner.chestRenderer->sprite(), LoadSprite("rewards/chest_gold"));
}

TEST_F(BunnyRaceTrackTest, AtTheStartTheRabbitStandsOnTheFirstSpotAndAFourthAtTheGoalHasNoChest) {
    // The level at which the player joined, so they have won nothing yet.
    User::cur().SetLevel(37);
    Race({{"a", 10}, {"b", 10}, {"c", 10}, {"d", 10}, {"me", 0}});
    Open();
    EXPECT_NEAR(track->playerVisuals[0]->rabbit->position().x, track->bunnyXStart->position().x, 0.01);
    // All four others have won 10, so the server's order decides and d, in the last lane, is
    // fourth. That is one place too low for a chest, but its rabbit has gone into the hole like
    // those of the first three.
    EXPECT_EQ(track->playerVisuals[4]->badge->rankText->text(), "4");
    EXPECT_FALSE(track->playerVisuals[4]->chestRenderer->object().activeSelf());
    EXPECT_FALSE(track->playerVisuals[4]->rabbit->activeSelf());
}

TEST_F(BunnyRaceTrackTest, TheCountdownTicksUntilTheRaceEndsAndThenTheTrackSlidesAway) {
    Race({{"me", 3}, {"a", 4}}, 3);
    // Opened without the helper, so that the text is compared before any time has passed.
    track->Open(popup);
    EXPECT_EQ(track->timerText->text(), Utils::ToStringGame(track->data->endDate - *Services::timer->Now(), 2, true));
    StepFor(1.5);
    EXPECT_TRUE(Shown());
    // Now 4.5 s in all: the 3 s that the race had left, and time for the slide out.
    StepFor(3);
    EXPECT_FALSE(track->object().activeSelf()) << "gone at the first tick without time left";
    const std::string last = track->timerText->text();
    // A race with an hour left would change the text if the track still followed the clock.
    Race({{"me", 3}, {"a", 4}});
    StepFor(2);
    EXPECT_EQ(track->timerText->text(), last) << "and no longer ticking";

    // Opened once the race is over: it goes again at once, and is not left up without a countdown.
    Race({{"me", 3}, {"a", 4}}, -1);
    Open();
    EXPECT_FALSE(track->object().activeSelf());
}

TEST_F(BunnyRaceTrackTest, ClosingThePopupSlidesItAway) {
    Race({{"me", 3}});
    const Ref<Object> body =
        Instantiate([](Object& parent) { return kit::BarePopup(parent, "Shown").body; }, SceneRoot());
    const Ref<Popup> shown = body->GetInParents<Popup>();
    shown->Open();
    // Put into the popup's own body, so the track may be destroyed together with it. The check at
    // the end accepts that as well as a track that has begun to move down.
    const auto inside = Instantiate(BuildBunnyRaceTrack, *body);
    inside->Open(shown);
    StepFor(0.7);
    EXPECT_EQ(inside->rt->anchoredPosition().y, inside->showTD.value);
    shown->Close(true);
    StepFor(0.1);
    EXPECT_TRUE(!inside || inside->rt->anchoredPosition().y < inside->showTD.value) << "on its way out at once";
}

TEST_F(BunnyRaceTrackTest, ARaceWithoutThePlayerShowsNothing) {
    Race({{"a", 3}});
    Open();
    // The error is expected. Without a row for this device there is no lane to put first, so the
    // track reports it and stays out of sight.
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre("My index not found in Bunny Race!"));
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace kio
