/*
 * Moves the race's lanes from the room as last seen to the room as it is now.
 * WatersPathPanel_Players::Init lays out the lanes and starts a task for each row; a lane first
 * stands as in the old room, then its boat rows to the new height, and only then does its badge or
 * claim button change. The boat and the lane check after a wait that they still exist, since the
 * panel may close meanwhile. The leaves and the shaking of boats are decoration that reads nothing
 * from the room.
 */
#include "events/staged/staged_race_lanes.h"

#include <algorithm>
#include <cmath>

#include "core/tween/tween_utils.h"
#include "core/utils/geometry.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/runtime/time.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "platform/random/random.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {

float BoatHeight(const WatersPathData& room, const WatersPathPlayerData& row, float startY, float endY, float winY) {
    const WatersPathPlayerData* winner = room.Winner();
    // Compared by id because the row may be a copy, or come from the other of the two rooms, so
    // its address says nothing.
    if (winner && winner->id == row.id) return winY;
    // Linear in the score: from 0 to 500 with a maximum of 10, a score of 4 stands at 200. A
    // player who reaches the maximum without being the winner stops at endY.
    return Utils::Map(static_cast<float>(room.GetPlayerScore(row.id)), 0, static_cast<float>(room.MaxScore()), startY,
                      endY);
}

void WatersPathPanel_Rocks::SetCount(int count) {
    for (int i = 0; i < std::ssize(rocks); ++i) {
        Object& rock = *rocks[static_cast<std::size_t>(i)];
        // Rocks stand between lanes, one fewer than the lanes: four lanes show three, at 0.25, 0.5
        // and 0.75 of the width, and the rest are hidden.
        rock.SetActive(i < count - 1);
        // The maximum keeps a count of 0 from dividing by zero.
        const float x = static_cast<float>(i + 1) / static_cast<float>(std::max(count, 1));
        rock.SetAnchors({x, 0.5f}, {x, 0.5f});
        rock.SetAnchoredX(0);
    }
}

// Rowers

void WatersPathPanel_PlayerBoatRows::OnEnable() {
    // Boats side by side should not row in step.
    phase_ = Random::Range(0.f, 360.f);
}

void WatersPathPanel_PlayerBoatRows::Update() {
    // A stroke and the idle swing turn the same oars; without this the swing would overwrite the
    // tween every frame.
    if (stroking_) return;
    // 120 degrees a second make one full swing in three seconds at any frame rate, and the
    // remainder keeps the phase below 360.
    phase_ = std::fmod(phase_ + 120.f * Time::delta(), 360.f);
    const float angle = idleSwing * std::sin(phase_ * 3.14159265f / 180.f);
    for (std::size_t i = 0; i < oars.size(); ++i) {
        // Odd oars mirror the even ones: an angle of 10 turns them to 170.
        oars[i]->SetLocalRotation(i % 2 == 0 ? angle : 180.f - angle);
    }
}

Task<> WatersPathPanel_PlayerBoatRows::Stroke(float angle, Ease ease) {
    // Stays set when the stroke ends, so that the idle swing does not cut in between strokes;
    // MoveCenter clears it.
    stroking_ = true;
    std::vector<Task<>> turns;
    for (std::size_t i = 0; i < oars.size(); ++i) {
        TweenDataFloat turn(i % 2 == 0 ? angle : 180.f - angle, strokeSeconds, ease);
        // MoveBack is not awaited, so its stroke may still run when the next begins. Killing it
        // leaves one tween for each oar.
        Tweens::Kill(oars[i]);
        turns.push_back(TweenUtils::DOLocalRotateZ(oars[i], turn).SetTag(oars[i]));
    }
    co_await WhenAll(std::move(turns));
}

Task<> WatersPathPanel_PlayerBoatRows::MoveForward() { return Stroke(-strokeAngle, Ease::InOutSine); }

void WatersPathPanel_PlayerBoatRows::MoveBack() { Stroke(strokeAngle, Ease::OutSine); }

void WatersPathPanel_PlayerBoatRows::MoveCenter() {
    // The lambda captures nothing and takes the reference as a parameter, which the coroutine
    // keeps in its own frame. A capture would vanish with the temporary lambda at the end of this
    // statement.
    [](Ref<WatersPathPanel_PlayerBoatRows> self) -> Task<> {
        co_await self->Stroke(0, Ease::OutQuad);
        if (self) self->stroking_ = false;
    }(Ref<WatersPathPanel_PlayerBoatRows>(this));
}

// Score bubble

void WatersPathPanel_PlayerScoreField::Init(int score) {
    bubble->SetActive(score != 0);
    scoreText->SetText(std::to_string(score));
}

void WatersPathPanel_PlayerScoreField::UpdateData(int score) {
    // A score of 0 leaves the bubble as Init set it, which is hidden for a player without points.
    if (score == 0) return;
    // The bubble grows from 0 only when it first appears; later scores just change the number. The
    // start value is set on a copy, so showTD stays as configured.
    if (!bubble->activeSelf()) {
        bubble->SetActive(true);
        TweenDataFloat show = showTD;
        show.hasStartValue = true;
        show.valueStart = 0;
        TweenUtils::DOScale(bubble, show);
    }
    scoreText->SetText(std::to_string(score));
}

// Boat

void WatersPathPanel_PlayerBoat::UpdateData(const WatersPathData& room, const WatersPathPlayerData& row) {
    scoreField->UpdateData(room.GetPlayerScore(row.id));
}

// The rooms and the row are taken by value because the coroutine goes on after its caller has
// returned.
Task<> WatersPathPanel_PlayerBoat::Init(std::shared_ptr<const WatersPathData> old,
                                        std::shared_ptr<const WatersPathData> now, WatersPathPlayerData row) {
    const int oldScore = old->GetPlayerScore(row.id);
    const int newScore = now->GetPlayerScore(row.id);
    scoreField->Init(oldScore);
    boat->SetAnchoredY(BoatHeight(*old, row, startY, endY, winY));
    // Without a higher score the boat stays where the old room put it.
    if (oldScore >= newScore) co_return;

    const Ref<WatersPathPanel_PlayerBoat> self(this);
    TweenDataFloat climb = moveTD;
    climb.hasStartValue = false;
    // Measured in the new room, so a player who has won since rises to winY and not just to endY.
    climb.value = BoatHeight(*now, row, startY, endY, winY);
    co_await rows->MoveForward();
    if (!self) co_return;
    // Not awaited, so the oars pull while the boat climbs. The new score appears only once the
    // climb has ended.
    rows->MoveBack();
    co_await TweenUtils::DOAnchorPosY(boat, climb).SetTag(boat);
    if (!self) co_return;
    rows->MoveCenter();
    scoreField->UpdateData(newScore);
}

// Flag and chest

void WatersPathPanel_PlayerClaimButton::Init(const WatersPathData& old, const WatersPathPlayerData& row) {
    if (!chestSprites.empty()) {
        // Fewer sprites than stages repeat the last one: two sprites and stage 3 give index 1.
        const auto sprite =
            static_cast<std::size_t>(std::clamp(old.stage, 0, static_cast<int>(chestSprites.size()) - 1));
        chestImage->SetSprite(LoadSprite(chestSprites[sprite]));
    }
    // Set without tweens, so that UpdateData has a finished state to move on from.
    Show(old, row, false);
}

void WatersPathPanel_PlayerClaimButton::UpdateData(const WatersPathData& now, const WatersPathPlayerData& row) {
    Show(now, row, true);
}

// The winner gets the claim button. Among the others rank 0 shows the badge and any other rank
// hides it, so the badge can change lanes when the order does.
void WatersPathPanel_PlayerClaimButton::Show(const WatersPathData& room, const WatersPathPlayerData& row, bool smooth) {
    const WatersPathPlayerData* winner = room.Winner();
    if (winner && winner->id == row.id) {
        ShowClaimButton(smooth);
    } else if (room.GetPlayerRank(row.id) != 0) {
        HideBadge(smooth);
    } else {
        ShowBadge(smooth);
    }
}

void WatersPathPanel_PlayerClaimButton::ShowClaimButton(bool smooth) {
    // Tweens still running would go on writing over the values set below.
    Tweens::Kill(rt);
    Tweens::Kill(badgeRt);
    if (!smooth) {
        for (const auto& graphic : graphicsToHideShow) {
            Tweens::Kill(graphic);
            graphic->SetAlpha(1);
        }
        // The scale and the height are the end values of the tweens used below, so both ways
        // arrive at the same place.
        badgeRt->SetLocalScale(badgeShowTD.value);
        rt->SetAnchoredY(moveDownTD.value);
        return;
    }
    for (const auto& graphic : graphicsToHideShow) {
        Tweens::Kill(graphic);
        TweenUtils::DOColorAlpha(graphic, showImagesTD).SetTag(graphic);
    }
    TweenUtils::DOScale(badgeRt, badgeShowTD).SetTag(badgeRt);
    TweenUtils::DOAnchorPosY(rt, moveDownTD).SetTag(rt);
}

void WatersPathPanel_PlayerClaimButton::ShowBadge(bool smooth) { SetBadge(badgeShowTD, badgeShowTD.value, smooth); }

void WatersPathPanel_PlayerClaimButton::HideBadge(bool smooth) { SetBadge(badgeHideTD, 0, smooth); }

// The claim button stays hidden under the badge, which scales to its size.
void WatersPathPanel_PlayerClaimButton::SetBadge(const TweenDataFloat& tween, float scale, bool smooth) {
    Tweens::Kill(rt);
    Tweens::Kill(badgeRt);
    // Returns to the height from which the claim button moves down, in case it was shown here
    // before.
    rt->SetAnchoredY(moveDownTD.valueStart);
    for (const auto& graphic : graphicsToHideShow) {
        Tweens::Kill(graphic);
        graphic->SetAlpha(0);
    }
    if (smooth) {
        TweenUtils::DOScale(badgeRt, tween).SetTag(badgeRt);
    } else {
        badgeRt->SetLocalScale(scale);
    }
}

// Lane

Task<> WatersPathPanel_Player::Init(std::shared_ptr<const WatersPathData> old,
                                    std::shared_ptr<const WatersPathData> now, WatersPathPlayerData row) {
    icon->Init(row.Icon(), row.PremiumType());
    nameField->SetText(Utils::ToPremiumText(row.Name(), row.PremiumType()));
    claimButton->Init(*old, row);
    // Taken before the wait, because afterwards it is the only way to tell whether this lane still
    // exists.
    const Ref<WatersPathPanel_Player> self(this);
    co_await boat->Init(old, now, row);
    // Runs even when the boat did not move, since another player's score may have changed this
    // one's rank.
    if (self) claimButton->UpdateData(*now, row);
}

int WatersPathPanel_Players::LaneCount(const WatersPathData& room) const {
    const int views = static_cast<int>(players.size());
    const int rows = std::min(static_cast<int>(room.players.size()), views);
    // The stage must be a valid index of the table, as at() throws for any other.
    const int ofStage = WatersPathRules::playerCountPerStage.at(static_cast<std::size_t>(room.stage));
    // Free places keep their lanes: a stage for five with three players gives 5, but 4 if there
    // are only four views. The inner maximum keeps the bounds in order when there are no views.
    return std::clamp(std::max(ofStage, rows), 1, std::max(views, 1));
}

Task<> WatersPathPanel_Players::Init(std::shared_ptr<const WatersPathData> old,
                                     std::shared_ptr<const WatersPathData> now) {
    const int count = LaneCount(*now);
    std::vector<Task<>> lanes;
    for (std::size_t i = 0; i < players.size(); ++i) {
        Object& lane = *players[i]->rt;
        const bool shown = i < now->players.size();
        lane.SetActive(shown);
        if (!shown) continue;
        // The middle of lane i: four lanes stand at 0.125, 0.375, 0.625 and 0.875, halfway between
        // the borders where the rocks are.
        const float x = 0.5f / static_cast<float>(count) + static_cast<float>(i) / static_cast<float>(count);
        lane.SetAnchors({x, 0}, {x, 1});
        lane.SetAnchoredX(0);
        lanes.push_back(players[i]->Init(old, now, now->players[i]));
    }
    // The lanes were all started above and move at the same time; this ends with the slowest.
    co_await WhenAll(std::move(lanes));
}

// Decoration

void WatersPathPanel_Leaf::Set() {
    if (!sprites.empty()) {
        imageRenderer->SetSprite(
            LoadSprite(sprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sprites.size())))]));
        imageRenderer->SetNativeSize();
    }
    object().SetLocalScale(Random::Range(scale.x, scale.y));
    object().SetLocalRotation(Random::Range(rotation.x, rotation.y));
}

void WaterPath_BoatShaker::Start() {
    const Vec3 position = object().localPosition();
    // The resting place stays fixed, and targets are offsets from it, so the boat cannot wander
    // off over time.
    startPos_ = {position.x, position.y};
}

void WaterPath_BoatShaker::Update() {
    timer_ += Time::delta();
    if (timer_ >= changeTargetDur) {
        timer_ = 0;
        // Normalizing puts the target on the rim of the circle, a full radius from the resting
        // place, and not somewhere inside.
        target_ = Random::InsideUnitCircle().Normalized() * radius;
    }
    const Vec3 position = object().localPosition();
    const Vec2 desired = startPos_ + target_ - Vec2{position.x, position.y};
    // The step closes a share of the gap to the wanted one: with a share of 0.25, a step of 0 and
    // a wanted 8 give 2. The clamp to 1 prevents overshooting.
    lastMoveVec_ += (desired - lastMoveVec_) * std::clamp(acceletarion, 0.f, 1.f);
    // Shortens the step but keeps its direction: (6, 8) with a limit of 5 becomes (3, 4).
    if (lastMoveVec_.Length() > maxSpeed) lastMoveVec_ = lastMoveVec_.Normalized() * maxSpeed;
    object().SetLocalPosition({position.x + lastMoveVec_.x, position.y + lastMoveVec_.y, position.z});
}

}  // namespace kio
