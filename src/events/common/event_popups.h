// The popups that every ranked event shares: joining, the live ranking, and the final place with its claim.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/task/promise.h"
#include "events/common/event_entry.h"
#include "home/rewards/reward_delivery.h"
#include "ui/scroll/scroll_optimizer.h"

namespace kio {

class ButtonExtended;
class ButtonWithLoadingIcon;
class Image;
class PlayerIconRenderer;
class Popup;
class RankBadgeRenderer;
class ScrollRectSimple;
class Text;
class TextAnimator;
class UISkin;

/// Claims the player's place and, once the server has closed it, credits the place's prize and saves, in that same
/// step. None when the claim failed; then nothing is paid and the event stays claimable. A group without the
/// player's row, or a place without a prize, pays nothing.
Task<std::optional<RewardDeliveries>> ClaimEventPrize(EventEntry entry, std::optional<int> place);

/// The same for rewards that the event has worked out itself, such as a chest: they are credited and saved in the
/// step in which the server answered `claim`; none, and nothing paid, when it failed. They are kept across the claim
/// as the event's prize is, where `entry` gives a `roomId` that the claim changes.
Task<std::optional<RewardDeliveries>> ClaimAndCredit(EventEntry entry, std::function<Task<bool>()> claim,
                                                     std::vector<Reward> rewards);

/// Pays a prize of the event whose claim the server took in an earlier run that ended before it was saved, once
/// the server's record tells; what it paid, to be shown. A claim that is still to be made is forgotten, and made
/// again from its popup.
std::optional<RewardDeliveries> SettleUnsavedClaim(const EventEntry& entry);

/// The time left of the player's group, or "time_finished", once a second.
class EventTimer : public Component {
public:
    const EventEntry* entry = nullptr;
    Ref<Text> timeField;
    /// Of the weekly window instead, before the player is in a group.
    bool showsWindow = false;
    /// Counts on to the group's end once the group is over for the player, as a race's own panel does: a room won
    /// or lost early still runs until its time is up.
    bool countsToTheEnd = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    bool listening_ = false;
};

class EventJoinPopup : public Component {
public:
    const EventEntry* entry = nullptr;
    Ref<Popup> popup;
    Ref<ButtonWithLoadingIcon> button;
    Prefab<class EventRankingPopup> runningPopupPrefab;

    void Open();
    /// Ends when the popup has closed, and after a join once the ranking it leads to has closed too.
    Task<bool> OpenAsync();

    void Start() override;

private:
    Task<> OnJoinPressed();
    /// Neither gone nor closing.
    bool IsShown() const;

    Promise<bool> done_{this};
    bool joined_ = false;
};

struct EventPlayerRowData : ScrollOptimizedDataBase {
    int rank = 0;
    RankedPlayer player;
    const EventEntry* entry = nullptr;
    /// The screen's rectangle, which a chest's box of rewards is fitted into.
    Ref<Object> frame;
};

class EventPlayerRow : public ScrollOptimizedContent<EventPlayerRowData> {
public:
    Ref<RankBadgeRenderer> rankBadgeRenderer;
    Ref<PlayerIconRenderer> iconRenderer;
    Ref<TextAnimator> nameField;
    Ref<Text> scoreField;
    Ref<Image> chestRewardIcon;
    /// Shows what the chest holds.
    Ref<ButtonExtended> chestRewardIconButton;
    Ref<Object> goldRewardIcon;
    Ref<Text> goldRewardValue;
    /// Blue for the player's own row.
    Ref<Image> background;

    void Init(const EventPlayerRowData& data) override;

    void Start() override;

private:
    void OnChestTapped();

    std::vector<Reward> prize_;
    Ref<Object> frame_;
};

/// A ranking whose rows exist only while in view, with the player's own row kept inside the frame.
class EventRankingList : public Component {
public:
    static constexpr float kRowHeight = 150;
    static constexpr float kSpacing = 12;

    const EventEntry* entry = nullptr;
    Ref<ScrollRectSimple> scroll;
    Prefab<ScrollRow> rowPrefab;
    Ref<Object> frame;
    /// Where the pinned own row goes: over the list's faded edges, scrolling with its rows.
    Ref<Object> pinnedLayer;
    float slideDelay = 0.06f;
    float slideDuration = 0.35f;

    void Init(Standings standings);
    /// The pinned copy of the own row; none without one.
    Ref<EventPlayerRow> ownRow() const { return ownRow_; }

private:
    Task<> SlideIn(std::optional<int> myPlace);

    std::unique_ptr<ScrollOptimizerInverse<EventPlayerRowData>> optimizer_;
    Ref<EventPlayerRow> ownRow_;
};

/// The live ranking, or with `claim` the final one with the player's place and its claim.
class EventRankingPopup : public Component {
public:
    const EventEntry* entry = nullptr;
    bool claim = false;
    Ref<Popup> popup;
    Ref<EventRankingList> playersScroll;
    Ref<Text> rankField;
    Ref<Object> rewardField;
    Ref<Object> noRewardField;
    Ref<Image> rewardImage;
    Ref<Text> rewardAmountField;
    Ref<ButtonWithLoadingIcon> claimButton;

    void Open();
    /// Ends when the popup is gone, whatever closed it.
    Task<bool> OpenAsync();

    void Start() override;

    std::optional<int> myRank() const { return myRank_; }

private:
    void Fill();
    void CloseAtEnd();
    Task<> OnClaimPressed();

    std::optional<int> myRank_;
    bool filled_ = false;
};

/// Empty until its `Init`. The boxes that the chests open are fitted into `frame`.
Ref<EventRankingList> BuildEventRankingList(Object& parent, const EventEntry& entry, const Placement& placement,
                                            Ref<Object> frame);
Ref<EventJoinPopup> BuildEventJoinPopup(Object& parent, const EventEntry& entry);
Ref<EventRankingPopup> BuildEventRankingPopup(Object& parent, const EventEntry& entry, bool claim);

}  // namespace kio
