/*
 * Places the racers of the current race on lanes by score and counts down to its end.
 * BuildBunnyRaceTrack makes the box with all its lanes once; Open then takes the race, ranks the
 * racers, fills the lanes, fits the height and slides the box in. From there the timer's
 * one-second event drives UpdateTimerText, and either that or the popup's closing leads to Close.
 * The countdown goes on reading data after Open, so the race is kept there.
 */
#include "gameplay/flow/preboosters/panels/bunny_race_track.h"

#include <algorithm>
#include <vector>

#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "core/utils/geometry.h"
#include "core/utils/listeners.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "events/bunny/bunny_race_panel.h"
#include "ui/kit/kit.h"
#include "ui/kit/players.h"
#include "ui/popups/popup.h"
#include "ui/widgets/player_badges.h"

namespace kio {

// A lane

PreboostersPopup_BunnyRacePlayerVisual2& PreboostersPopup_BunnyRacePlayerVisual2::Init(int rank,
                                                                                       const BunnyRaceUser& data,
                                                                                       float xStart, float xEnd) {
    const int score = data.score();
    badge->Init(rank);
    namePanel->Init(data.Name(), score, data.PremiumType());
    InitChest(rank, score);
    InitRabbit(score, xStart, xEnd);
    return *this;
}

void PreboostersPopup_BunnyRacePlayerVisual2::InitChest(int rank, int score) {
    // A chest needs both the goal and a rank of 0 to 2; the rank check also keeps the index inside
    // the sprite array. A fourth finisher shows neither chest nor rabbit.
    const bool shown = score >= BunnyRace::MaxScore && rank >= 0 && rank < std::ssize(chestSprites);
    chestRenderer->object().SetActive(shown);
    if (shown) chestRenderer->SetSprite(LoadSprite(chestSprites[static_cast<std::size_t>(rank)]));
}

void PreboostersPopup_BunnyRacePlayerVisual2::InitRabbit(int score, float xStart, float xEnd) {
    rabbit->SetActive(score < BunnyRace::MaxScore);
    if (score >= BunnyRace::MaxScore) return;
    const Vec3 at = rabbit->position();
    // Only x changes, and in world space, since the markers and the rabbit have different parents.
    // Score 0 lands on xStart, 9 on xEnd, and 3 a third of the way between.
    rabbit->SetPosition({Utils::Map(static_cast<float>(score), 0, 9, xStart, xEnd), at.y, at.z});
    rabbitAnimator->Idle();
}

// The track

void PreboostersPopup_BunnyRace::Open(Ref<Popup> popup) {
    data = BunnyRace::curBunnyRace();
    const BunnyRaceUser* me = data ? data->Me() : nullptr;
    // Nothing has been shown or hooked up yet, so leaving here keeps the track as it was.
    if (!me) return jVx_Utils::JVXDebug::LogError("My index not found in Bunny Race!");
    Strings::SetTextViaText(startLevelTextField, std::to_string(me->start_level));
    Strings::SetTextViaText(endLevelTextField, std::to_string(me->start_level + BunnyRace::MaxScore));

    // The player first, the others in the server's order; of equal scores the earlier in that order ranks ahead.
    std::vector<const BunnyRaceUser*> list;
    for (const BunnyRaceUser& row : data->users) list.push_back(&row);
    std::stable_partition(list.begin(), list.end(), [](const BunnyRaceUser* row) { return row->isMe(); });
    // Ranked after the partition, so that ranks[i] belongs to list[i]. The whole list counts, even
    // racers beyond the last lane: scores of 4, 9 and 6 give ranks 2, 0 and 1.
    const std::vector<int> ranks =
        Utils::GetRanksDescending(list, [](const BunnyRaceUser* row) { return row->score(); });

    const int racers = std::min(kLanes, static_cast<int>(list.size()));
    // Two racers make the box 180 + 2 * 64 = 308 high, five make it 500.
    rt->SetSize({rt->size().x, bareHeight + laneStep * static_cast<float>(racers)});
    const float xStart = bunnyXStart->position().x;
    const float xEnd = bunnyXEnd->position().x;
    for (int i = 0; i < kLanes; ++i) {
        const Ref<PreboostersPopup_BunnyRacePlayerVisual2>& lane = playerVisuals[static_cast<std::size_t>(i)];
        const bool racer = i < std::ssize(list);
        // Lanes are reused from one Open to the next, so one without a racer must be switched off,
        // not just left unfilled.
        lane->object().SetActive(racer);
        if (racer) lane->Init(ranks[static_cast<std::size_t>(i)], *list[static_cast<std::size_t>(i)], xStart, xEnd);
    }

    object().SetActive(true);
    // A slide-out still running would pull against the new slide and, on completing, deactivate
    // the object just shown.
    Tweens::Kill(rt);
    TweenUtils::DOAnchorPosY(rt, showTD).SetTag(rt);
    popup->OnBeforeClosed.Add(this, &PreboostersPopup_BunnyRace::Close);
    // Last, so that a race already over sends the track away again rather than leaving it without a countdown.
    Utils::AddListenerAndExecute(Services::timer->OneSecond, this, &PreboostersPopup_BunnyRace::UpdateTimerText);
}

// Without the server's time the race is off, and so there is no time left either.
void PreboostersPopup_BunnyRace::UpdateTimerText() {
    const std::optional<DateTime> now = Services::timer->Now();
    const TimeSpan left = data && now ? data->endDate - *now : TimeSpan::Zero();
    if (left.totalSeconds() <= 0) return Close();
    Strings::SetTextViaText(timerText, Utils::ToStringGame(left, 2, true));
}

// Reached from the countdown and from the popup's closing, possibly one after the other; a second
// call stops the first slide and starts again from where the box stands. The object stays active
// until the slide ends, so that the movement can be seen.
void PreboostersPopup_BunnyRace::Close() {
    Services::timer->OneSecond.Remove(this, &PreboostersPopup_BunnyRace::UpdateTimerText);
    Tweens::Kill(rt);
    TweenUtils::DOAnchorPosY(rt, hideTD).SetTag(rt).OnComplete(this, [this] { object().SetActive(false); });
}

}  // namespace kio

// Building

namespace kio {
namespace {

constexpr float kWidth = 900;
constexpr float kLaneWidth = 804;
constexpr float kLaneHeight = 58;
constexpr float kLaneSpacing = 6;
// Inside the frame's paper: its top, and the header's row under it.
constexpr float kHeaderY = 70;
constexpr float kLanesTop = 114;
// The paper ends this far above the frame's lower edge, with a margin as wide as the lanes' from its sides.
constexpr float kBelowLanes = 57 + 15;
// 114 + 5 * 64 - 6 + 72 = 500; no spacing follows the last lane, hence the one taken off.
constexpr float kTallest =
    kLanesTop + PreboostersPopup_BunnyRace::kLanes * (kLaneHeight + kLaneSpacing) - kLaneSpacing + kBelowLanes;
// The box stands on its lower edge, which the slides move.
constexpr float kHidden = -kTallest - 60;
// Hidden at -560, even the tallest box has its top 60 below the parent's edge; shown, its lower
// edge is 40 above it.
constexpr float kShown = 40;
// Along a lane, from its left edge.
constexpr float kTrackStart = 380;
constexpr float kTrackEnd = 696;
constexpr float kGoal = 762;

Ref<PreboostersPopup_BunnyRacePlayerVisual2> BuildLane(Object& lanes, int index) {
    const float top = static_cast<float>(index) * (kLaneHeight + kLaneSpacing);
    // Open puts the player in the first lane, which is why that one is green. Lane 2 starts at 128
    // and is centred at 157.
    Object& root =
        kit::Row(lanes, "Lane" + std::to_string(index), AtTop(top + kLaneHeight / 2).Sized(kLaneWidth, kLaneHeight),
                 index == 0 ? "ui/row_green" : "ui/row");
    const auto lane = root.Add<PreboostersPopup_BunnyRacePlayerVisual2>();
    lane->badge = kit::RankBadge(root, "Rank", AtLeft(36).Sized(46));

    const auto name = root.Add<BunnyRaceNamePanel>();
    name->nicknameField = kit::PlayerName(root, "Name", AtLeft(166).Sized(180, 40));
    kit::Picture(root, "Paw", "events/paw", AtLeft(280).Sized(32));
    name->scoreField = kit::TextLabel(root, "Score", TextStyle::Number, AtLeft(322).Sized(46, 38), "0");
    lane->namePanel = name;

    for (int step = 0; step < BunnyRace::MaxScore; ++step) {
        // The same scale as InitRabbit's, so that the rabbit stands on a step: step 0 is at 380,
        // step 3 at about 485, step 9 at 696. A change of the 9 must be made in both places.
        const float x = kTrackStart + (kTrackEnd - kTrackStart) * static_cast<float>(step) / 9;
        kit::Picture(root, "Step", "events/bunny_step", AtLeft(x, -14).Sized(16));
    }
    kit::Picture(root, "Hole", "events/bunny_hole", AtLeft(kGoal, -10).Sized(70, 40));
    lane->chestRenderer = kit::Picture(root, "Chest", "rewards/chest_gold", AtLeft(kGoal, 2).Sized(54));

    const auto rabbit = kit::Picture(root, "Rabbit", "events/rabbit", AtLeft(kTrackStart, 2).Sized(50, 47));
    lane->rabbit = rabbit->object();
    lane->rabbitAnimator = rabbit->object().Add<BunnyRace_Rabbit>();
    return lane;
}

}  // namespace

Ref<PreboostersPopup_BunnyRace> BuildBunnyRaceTrack(Object& parent) {
    Object& strip =
        kit::Panel(parent, "PreboostersPopup_BunnyRace", AtBottom(kHidden).Sized(kWidth, kTallest), "ui/panel_blue");
    // With the pivot on the lower edge, the height set in Open grows upwards and leaves the
    // slides' y values valid.
    strip.SetPivot({0.5f, 0});
    const auto view = strip.Add<PreboostersPopup_BunnyRace>();
    view->rt = strip;
    // Open adds a laneStep for each racer, which counts one spacing too many, so it is taken off
    // here: 114 - 6 + 72 = 180.
    view->bareHeight = kLanesTop - kLaneSpacing + kBelowLanes;
    view->laneStep = kLaneHeight + kLaneSpacing;
    view->showTD = TweenDataFloat(kShown, 0.45f, Ease::OutBack).Delayed(0.15f);
    view->hideTD = TweenDataFloat(kHidden, 0.25f, Ease::InCubic);

    // The start and the goal stand over the first spot and the hole.
    const float laneLeft = (kWidth - kLaneWidth) / 2;
    kit::Resized(kit::Label(strip, "Title", TextStyle::Heading, AtTopLeft(laneLeft + 150, kHeaderY).Sized(280, 54),
                            "bunny_race_title"),
                 40);
    view->startLevelTextField =
        kit::Pill(strip, "StartLevel", AtTopLeft(laneLeft + kTrackStart, kHeaderY).Sized(124, 56), "events/paw").label;
    view->timerText = kit::Pill(strip, "Timer", AtTopLeft(laneLeft + 566, kHeaderY).Sized(190, 56)).label;
    // 62 is half the pill's width of 124, so its right edge meets the lanes' right edge at 852.
    view->endLevelTextField =
        kit::Pill(strip, "GoalLevel", AtTopLeft(laneLeft + kLaneWidth - 62, kHeaderY).Sized(124, 56),
                  "events/race_finish")
            .label;

    // Hung from the top, so the lanes stay 114 below it whatever height Open gives the box.
    Object& lanes = strip.AddChild("Lanes", AtTop(kLanesTop, 0).Sized(kLaneWidth, 0));
    // Open goes through all kLanes entries without a check, so each must be filled here.
    for (int i = 0; i < PreboostersPopup_BunnyRace::kLanes; ++i) {
        view->playerVisuals[static_cast<std::size_t>(i)] = BuildLane(lanes, i);
    }
    // Where the first lane's spots of none and of nine levels won are: every lane has them at the same x.
    view->bunnyXStart = lanes.AddChild("BunnyXStart", AtTopLeft(kTrackStart, 0));
    view->bunnyXEnd = lanes.AddChild("BunnyXEnd", AtTopLeft(kTrackEnd, 0));
    return view;
}

}  // namespace kio
