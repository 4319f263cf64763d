/*
 * Builds the race popup and plays the progress made since it was last opened.
 * `BuildBunnyRacePanel` makes the objects and hands their references to the components; opening
 * then runs `Fill` once, which orders the racers, works out the places and starts a `SetUpLane`
 * for each lane in use. Those tasks run side by side, from the scores kept in `Prefs` to the
 * current ones, and check after a wait that their lane still exists. A winner claims through
 * `OnClaimClicked`, while closing a race that pays nothing claims it quietly.
 */
#include "events/bunny/bunny_race_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/audio/audio_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "events/common/event_entry.h"
#include "events/common/event_popups.h"
#include "home/rewards/reward_manager.h"
#include "platform/random/random.h"
#include "platform/storage/prefs.h"
#include "services/analytics/analytics_manager.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/players.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

constexpr int kGoal = BunnyRace::MaxScore;

int ClampScore(int score) { return std::clamp(score, 0, kGoal); }

}  // namespace

// Rabbit

void BunnyRace_Rabbit::SetPos(int steps) {
    // With the built track, 170 to 660, a step is 490 / 9 = 54.4, so spot 3 is at 333.3 and spot 9
    // at 660. The caller keeps `steps` in range; nothing is clamped here.
    object().SetAnchoredX(startX + StepLength() * static_cast<float>(steps));
    object().SetLocalScale(1);
    Idle();
}

void BunnyRace_Rabbit::SitInHole() {
    object().SetAnchoredX(holeX);
    object().SetLocalScale(1);
    Idle();
}

void BunnyRace_Rabbit::OnEnable() { Idle(); }

void BunnyRace_Rabbit::Idle() {
    // One breath at a time: `SetPos`, `SitInHole`, `Jump` and `OnEnable` all come here, and a
    // second loop would fight the first over the scale.
    Tweens::Kill(Handle(this));
    const Ref<Object> body = object();
    const float phase = Random::Shared().Value();
    Tweens::Value(this, 0, 1, 1.4f,
                  [body, phase](float t) {
                      // One turn of the sine over 0 to 1 ends where it began, so the endless loop
                      // has no jump. At its peak the body is 0.985 wide and 1.035 high, at its
                      // lowest 1.015 and 0.965.
                      const float breath = std::sin((t + phase) * 2 * std::numbers::pi_v<float>);
                      body->SetLocalScale(Vec2{1 - 0.015f * breath, 1 + 0.035f * breath});
                  })
        .SetEase(Ease::Linear)
        .SetLoops(kEndless)
        .SetTag(Handle(this));
}

Task<> BunnyRace_Rabbit::Hop(float toX) {
    // The breath must stop first, or it would go on setting the scale during the hop and the
    // shrinking that may follow.
    Tweens::Kill(Handle(this));
    const Ref<Object> body = object();
    body->SetLocalScale(1);
    const float y = body->anchoredPosition().y;
    AudioManagerExtension::Play(LoadClip("events/hop"));
    // Up and back in two halves of 0.15 s, which together last as long as the 0.3 s move sideways.
    Tweens::AnchorPosY(body, y + hopHeight, hopDuration / 2).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    co_await Tweens::AnchorPosX(body, toX, hopDuration).SetEase(Ease::Linear);
    // The object may have been destroyed during the hop, so only the local reference is used from
    // here. Setting the height lands it exactly, whichever tween ended first.
    if (body) body->SetAnchoredY(y);
}

Task<> BunnyRace_Rabbit::Jump(int count) {
    // Guards the members: the rabbit can go away during a hop, and the loop and the last `Idle`
    // then do nothing. A count of 0 only restarts the breath.
    const Ref<BunnyRace_Rabbit> self(this);
    for (int i = 0; i < count && self; ++i) co_await Hop(object().anchoredPosition().x + StepLength());
    if (self) Idle();
}

Task<> BunnyRace_Rabbit::JumpToHole() { return HopIntoHole(holeX); }

// Moves by the gap between last spot and hole, 756 - 660 = 96 as built, so from the first spot at
// 170 it lands at 266.
Task<> BunnyRace_Rabbit::JumpToHoleTestFromEnd() { return HopIntoHole(object().anchoredPosition().x + holeX - endX); }

// Leaves the rabbit at scale 0 with its breath stopped, so it stays invisible until `SetPos` or
// `SitInHole` sets the scale back to 1.
Task<> BunnyRace_Rabbit::HopIntoHole(float toX) {
    const Ref<Object> body = object();
    co_await Hop(toX);
    if (!body) co_return;
    AudioManagerExtension::Play(LoadClip("events/hole"));
    co_await Tweens::Scale(body, 0.f, holeDuration).SetEase(Ease::InBack);
}

// Lanes

BunnyRaceNamePanel& BunnyRaceNamePanel::Init(const std::string& nickname, int score, int premiumType) {
    nicknameField->SetText(Utils::ToPremiumText(nickname, premiumType));
    Strings::SetTextViaText(scoreField, std::to_string(score));
    return *this;
}

void BunnyRacePanelPlayer::InitNamePanel(const std::string& name, int score, int premiumType) {
    namePanel->Init(name, score, premiumType);
}

void BunnyRacePanelPlayer::ShowChest(const std::string& sprite, bool animated) {
    chestIcon->SetSprite(LoadSprite(sprite));
    chestIcon->object().SetActive(true);
    bunny->object().SetActive(false);
    Tweens::Kill(chestIcon->object());
    chestIcon->object().SetLocalScale(1);
    if (!animated) return;
    chestIcon->object().SetLocalScale(0.2f);
    Tweens::Scale(chestIcon->object(), 1.f, 0.45f).SetEase(Ease::OutBack);
}

// Panel

std::array<int, BunnyRacePanel::kLanes> BunnyRacePanel::GetLastKnownScores() {
    std::array<int, kLanes> scores{};
    for (int i = 0; i < kLanes; ++i) scores[i] = ClampScore(Prefs::GetInt(kLastKnownScoreKey + std::to_string(i)));
    return scores;
}

void BunnyRacePanel::SetLastKnownScores(const std::vector<int>& scores) {
    for (int i = 0; i < kLanes; ++i) {
        // All five keys are written, lanes without a racer as 0: the scores 4, 2 and 1 are stored
        // as 4, 2, 1, 0, 0, so nothing of an earlier race remains.
        Prefs::SetInt(kLastKnownScoreKey + std::to_string(i), i < std::ssize(scores) ? ClampScore(scores[i]) : 0);
    }
}

void BunnyRacePanel::ResetLastKnownScores() { SetLastKnownScores({}); }

std::string BunnyRacePanel::LastKnownBunnyRaceId() { return Prefs::GetString(kLastKnownIdKey); }

void BunnyRacePanel::SetLastKnownBunnyRaceId(const std::string& id) { Prefs::SetString(kLastKnownIdKey, id); }

void BunnyRacePanel::Start() {
    for (const auto& lane : players) lane->claimButton->button->onClick.Add(this, &BunnyRacePanel::OnClaimClicked);
    popup->OnBeforeClosed.Add(this, &BunnyRacePanel::CompleteQuietly);
}

// Filled once open, so that the hops run on a live panel.
void BunnyRacePanel::Open() {
    popup->Open();
    Fill();
}

Task<bool> BunnyRacePanel::OpenAsync() {
    // Kept rather than awaited, since it ends only when the panel has closed and the lanes must be
    // filled before that.
    Task<bool> closed = popup->OpenAsync();
    Fill();
    return closed;
}

void BunnyRacePanel::Fill() {
    // A second opening of the same panel must not add the racers to `lanes_` again.
    if (std::exchange(filled_, true)) return;
    // Holding the race keeps alive the rows that `lanes_` points into, even if a newer race
    // replaces it.
    race_ = BunnyRace::curBunnyRace();
    for (const auto& lane : players) lane->object().SetActive(false);
    const BunnyRaceUser* me = race_ ? race_->Me() : nullptr;
    if (!me) {
        Strings::SetTextViaKey(infoTextField, "bunny_race_race_over");
        return;
    }

    // Scores are kept by lane and not by racer, so those of another race would make the wrong
    // rabbits hop. The reset comes before they are read below.
    if (LastKnownBunnyRaceId() != race_->_id) ResetLastKnownScores();
    SetLastKnownBunnyRaceId(race_->_id);
    const std::array<int, kLanes> lastKnown = GetLastKnownScores();

    // The player first, the others in the server's order; five lanes show the first five of that.
    for (const BunnyRaceUser& row : race_->users) lanes_.push_back(&row);
    std::stable_partition(lanes_.begin(), lanes_.end(), [](const BunnyRaceUser* row) { return row->isMe(); });
    if (std::ssize(lanes_) > kLanes) lanes_.resize(kLanes);

    std::vector<const BunnyRaceUser*> bySetDate;
    for (const BunnyRaceUser& row : race_->users) bySetDate.push_back(&row);
    std::stable_sort(bySetDate.begin(), bySetDate.end(),
                     [](const BunnyRaceUser* a, const BunnyRaceUser* b) { return a->set_date < b->set_date; });
    const std::vector<const BunnyRaceUser*> places = race_->Places();
    const auto indexIn = [](const std::vector<const BunnyRaceUser*>& list, const BunnyRaceUser* row) {
        // Rows are found by address, so both lists have to point into `race_->users`. A row not in
        // the list gives the list's size, a place past the last.
        return static_cast<int>(std::find(list.begin(), list.end(), row) - list.begin());
    };

    myRank_ = indexIn(places, me);
    const bool over = entry->phase() == EventPhase::Claim;
    // Set before the lanes, which read it to decide on the claim button. Places count from 0, so 2
    // is the third.
    didIFinish_ = me->score() >= kGoal && myRank_ <= 2 && over;

    std::vector<int> shown;
    for (int lane = 0; lane < std::ssize(lanes_); ++lane) {
        const BunnyRaceUser* row = lanes_[lane];
        SetUpLane(lane, *row, indexIn(places, row), indexIn(bySetDate, row), lastKnown[lane]);
        shown.push_back(row->score());
    }
    // Written before any hop has run: a panel closed halfway does not show the same hops again.
    SetLastKnownScores(shown);

    Strings::SetTextViaText(startLevelTextField, std::to_string(me->start_level));
    Strings::SetTextViaText(endLevelTextField, std::to_string(me->start_level + kGoal));

    closeButton->SetActive(!didIFinish_);
    constexpr const char* kPlaceKeys[] = {"bunny_race_1st_place", "bunny_race_2nd_place", "bunny_race_3rd_place"};
    Strings::SetTextViaKey(infoTextField, didIFinish_ ? kPlaceKeys[myRank_]
                                          : over      ? "bunny_race_race_over"
                                                      : "bunny_race_info");
}

// The row is taken by value, as the task goes on after `Fill` has returned and may outlast the
// race.
Task<> BunnyRacePanel::SetUpLane(int lane, BunnyRaceUser row, int place, int submitOrder, int lastKnown) {
    const Ref<BunnyRacePanelPlayer> view = players[lane];
    const int score = row.score();
    const bool mine = row.isMe();
    view->object().SetActive(true);
    view->InitNamePanel(row.Name(), score, row.PremiumType());
    view->bunny->object().SetActive(true);
    // A finisher is put on the last spot first, since the goal itself is the hole: with a goal of
    // 10, a kept 10 gives spot 9.
    view->bunny->SetPos(std::min(lastKnown, kGoal - 1));
    view->badge->Init(place);
    view->claimButtonRT->SetActive(false);
    view->chestIcon->object().SetActive(false);
    // Nothing new to play, so the lane goes straight to its final look: chest, rabbit at the hole,
    // or rabbit on its spot.
    if (lastKnown >= score) {
        if (place <= 2 && score >= kGoal) {
            view->ShowChest(chestSprites[static_cast<std::size_t>(place)], false);
            view->claimButtonRT->SetActive(mine && didIFinish_);
        } else if (score >= kGoal) {
            view->bunny->SitInHole();
        }
        co_return;
    }
    // The first to join hops first.
    co_await Wait(this, delayBetweenBunnies * static_cast<float>(submitOrder));
    if (!view) co_return;
    // The last level won is the jump into the hole, not a hop. With a goal of 10, going from 7 to
    // 10 takes min(3, 2) = 2 hops and then the hole; from 9 to 10 it takes none.
    const int hops = std::min(score - lastKnown, kGoal - 1 - lastKnown);
    if (hops > 0) co_await view->bunny->Jump(hops);
    if (!view || score < kGoal) co_return;
    co_await view->bunny->JumpToHole();
    if (!view) co_return;
    if (place > 2) {
        // Too late for a chest: it climbs out again and waits there.
        view->bunny->SitInHole();
        co_return;
    }
    view->ShowChest(chestSprites[static_cast<std::size_t>(place)], true);
    if (!mine || !didIFinish_) co_return;
    const Ref<Object> button = view->claimButtonRT;
    button->SetActive(true);
    button->SetAnchoredX(claimButtonX + claimButtonSlide);
    Tweens::AnchorPosX(button, claimButtonX, 0.45f).SetEase(Ease::OutBack).SetTag(Handle(this));
}

void BunnyRacePanel::CompleteQuietly() {
    // Not awaited, so closing does not wait for the server. A race with a prize is left unclaimed
    // here.
    if (BunnyRace::ShouldCompleteWithNoRewards()) BunnyRace::Claim();
}

// The debug panel's page

namespace {

/// On each rabbit in view, in every race panel open.
void ForEachRabbit(void (*move)(BunnyRace_Rabbit&)) {
    for (const Ref<BunnyRace_Rabbit>& rabbit : SceneRoot().GetAllInChildren<BunnyRace_Rabbit>()) {
        if (rabbit->object().GetInParents<BunnyRacePanel>()) move(*rabbit);
    }
}

}  // namespace

BunnyRaceRabbitTestPage::BunnyRaceRabbitTestPage() {
    title = "Bunny race";
    options = {
        {"Jump", [] { ForEachRabbit([](BunnyRace_Rabbit& rabbit) { rabbit.JumpTest(1); }); }},
        {"Jump 3", [] { ForEachRabbit([](BunnyRace_Rabbit& rabbit) { rabbit.JumpTest(3); }); }},
        {"Hole from here", [] { ForEachRabbit([](BunnyRace_Rabbit& rabbit) { rabbit.JumpToHoleTestHere(); }); }},
        {"Hole from end", [] { ForEachRabbit([](BunnyRace_Rabbit& rabbit) { rabbit.JumpToHoleTestFromEnd(); }); }},
        {"To last spot", [] { ForEachRabbit([](BunnyRace_Rabbit& rabbit) { rabbit.ResetToLastPos(); }); }},
        {"To start", [] { ForEachRabbit([](BunnyRace_Rabbit& rabbit) { rabbit.ResetPosTest(); }); }},
        {"Close", Close},
    };
}

// Paid and saved in the step in which the server answered; the panel only shows it afterwards.
Task<> BunnyRacePanel::OnClaimClicked() {
    // `Fill` puts the player first, so lane 0 is their own.
    const Ref<ButtonWithLoadingIcon> button = players[0]->claimButton;
    // A further tap during the request ends here, so one claim goes out at a time.
    if (button->IsLoading()) co_return;
    std::optional<RewardDeliveries> paid;
    {
        const auto loading = button->SetLoading();
        paid = co_await ClaimEventPrize(*entry, myRank_ >= 0 ? std::optional(myRank_) : std::nullopt);
    }
    // Without a result the panel stays open with its button, so the player can try again.
    if (!paid) {
        Services::popupManager->ShowFloatingTextConnectionProblem();
        co_return;
    }
    if (!paid->empty()) AnalyticsManager::LogFirebaseEvent(entry->claimedAnalyticsEvent);
    // Closing may take the panel with it, so from here the task uses locals: this reference and
    // `paid`. `entry` is read before the close for the same reason.
    const Ref<Popup> shown = popup;
    if (shown) co_await shown->Close();
    for (const RewardDelivery& delivery : *paid) co_await Services::rewardManager->ShowQuick(delivery);
}

}  // namespace kio

// Building

namespace kio {
namespace {

constexpr float kLaneHeight = 184;
constexpr float kLaneSpacing = 14;
constexpr float kStartX = 170;
constexpr float kEndX = 660;
constexpr float kHoleX = 756;
constexpr float kTrackY = -40;
constexpr float kClaimX = 500;
// Far enough in that a pill's icon, which stands out over its left end, stays on the panel.
constexpr float kPillX = 186;

Ref<BunnyRacePanelPlayer> BuildLane(Object& parent, int index, float top) {
    Object& root = kit::Panel(parent, "Lane" + std::to_string(index),
                              AtTop(top + kLaneHeight / 2).Sized(840, kLaneHeight), "events/bunny_lane");
    const auto lane = root.Add<BunnyRacePanelPlayer>();
    lane->badge = kit::RankBadge(root, "Rank", AtLeft(66, 8).Sized(96));

    const auto name = root.Add<BunnyRaceNamePanel>();
    name->nicknameField = kit::PlayerName(root, "Name", AtLeft(380, 48).Sized(460, 50));
    // A long name is cut at the size of the others rather than shrunk to fit.
    const Ref<Text> letters = name->nicknameField->textComponent;
    TextFormat format = letters->format();
    format.minFontSize = format.fontSize * 0.9f;
    letters->SetFormat(std::move(format));
    kit::Picture(root, "Paw", "events/paw", AtRight(150, 50).Sized(46));
    name->scoreField = kit::TextLabel(root, "Score", TextStyle::Number, AtRight(80, 48).Sized(90, 50), "0");
    lane->namePanel = name;

    for (int step = 0; step < BunnyRace::MaxScore - 1; ++step) {
        // Divided by 9 like `StepLength`, so the marks line up with the rabbit's spots; a change
        // to one needs the other.
        const float x = kStartX + (kEndX - kStartX) * static_cast<float>(step) / 9;
        kit::Picture(root, "Step", "events/bunny_step", AtLeft(x, kTrackY - 34).Sized(30));
    }
    kit::Picture(root, "Hole", "events/bunny_hole", AtLeft(kHoleX, kTrackY - 24).Sized(124, 82));
    lane->chestIcon = kit::Picture(root, "Chest", "rewards/chest_gold", AtLeft(kHoleX, kTrackY + 6).Sized(124));

    const auto rabbit = kit::Picture(root, "Rabbit", "events/rabbit", AtLeft(kStartX, kTrackY - 4).Sized(94, 88));
    lane->bunny = rabbit->object().Add<BunnyRace_Rabbit>();
    // Left at 0, these would put all the spots and the hole at the same place.
    lane->bunny->startX = kStartX;
    lane->bunny->endX = kEndX;
    lane->bunny->holeX = kHoleX;

    lane->claimButton = kit::LoadingButton(root, "ClaimButton", ButtonLook::Green,
                                           AtLeft(kClaimX, kTrackY).Sized(300, 100), "tournament_claim");
    lane->claimButtonRT = lane->claimButton->object();
    return lane;
}

}  // namespace

Ref<BunnyRacePanel> BuildBunnyRacePanel(Object& parent, const EventEntry& entry) {
    const auto dialog = kit::Dialog(parent, "BunnyRacePanel",
                                    {.titleKey = "bunny_race_title", .height = 1580, .closesOnBackground = false});
    const auto view = dialog.root->Add<BunnyRacePanel>();
    // Kept as a pointer, here and in the timer, so the table has to outlive the panel.
    view->entry = &entry;
    view->popup = dialog.popup;
    view->closeButton = dialog.closeButton->object();
    view->claimButtonX = kClaimX;
    Object& body = *dialog.body;

    view->infoTextField = kit::Resized(kit::Label(body, "Info", TextStyle::Body, AtTop(56).Sized(800, 112)), 36);
    const auto timer = kit::Pill(body, "Timer", AtTop(158));
    const auto time = timer.root->Add<EventTimer>();
    time->entry = &entry;
    time->timeField = timer.label;

    const float lanesTop = 222;
    for (int i = 0; i < BunnyRacePanel::kLanes; ++i) {
        // Lane 0 is on top, at 222; with 184 + 14 = 198 from one to the next, lane 1 begins at 420
        // and lane 4 at 1014.
        view->players[static_cast<std::size_t>(i)] =
            BuildLane(body, i, lanesTop + static_cast<float>(i) * (kLaneHeight + kLaneSpacing));
    }

    const auto start = kit::Pill(body, "StartLevel", AtBottomLeft(kPillX, 50), "events/paw");
    view->startLevelTextField = start.label;
    // The two pills stand as far in from either side, the flag's within the panel.
    const auto goal = kit::Pill(body, "GoalLevel", AtBottomRight(kPillX, 50), "events/race_finish");
    view->endLevelTextField = goal.label;
    return view;
}

}  // namespace kio
