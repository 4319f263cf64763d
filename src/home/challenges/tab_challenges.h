#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/tween/tween_data.h"
#include "data/levels/level_kinds.h"
#include "data/rewards/reward.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "home/openers/home_popup_opener.h"
#include "home/rewards/reward_delivery.h"
#include "home/tabs/tab_controller.h"

namespace kio {

class HorizontalSorter2;
class Image;
class JuicyButton;
class Menu_TabChallenges;
class MoreTicketsRewwardedOffer;
class Tabs;
class Text;
struct PearlTileRewardReferences;

/// One card of the challenges tab: the day's arcade mode of its type, what it pays, and what it costs.
class Menu_ChallengeItem : public Component {
public:
    ChallengeType type = ChallengeType::easy;
    Ref<JuicyButton> button;
    Ref<Text> titleField;
    Ref<Text> ticketAmountField;
    Ref<Text> hardnessLabel;
    Ref<Text> lockedTextField;
    Ref<Image> modeIcon;
    /// The two faces of the card. The locked one also covers the button.
    Ref<Object> contentNormal;
    Ref<Object> contentLocked;
    /// What the unlock scales away, and what it scales in.
    std::vector<Ref<Object>> visualsLocked;
    std::vector<Ref<Object>> visualsNormal;
    Ref<Object> lockIcon;
    Prefab<> unlockFxPrefab;
    Ref<HorizontalSorter2> rewardListSorter;
    const PearlTileRewardReferences* rewardReferences = nullptr;
    TweenDataFloat unlockHideTD;
    TweenDataFloat unlockShowTD;

    int ticketsRequired() const;
    int levelRequired() const;
    bool isLocked() const { return isLocked_; }
    GameMode mode() const { return mode_; }
    const std::vector<Reward>& rewards() const { return rewards_; }

    /// Shows the offer. A card that the player's level has not reached is locked; only `Unlock` opens it.
    Ref<Menu_ChallengeItem> Init(Ref<Menu_TabChallenges> tab, GameMode mode, std::vector<Reward> rewards);
    void Lock();
    Task<> Unlock();
    /// Spends the tickets and starts the level, when there are enough of them.
    void OnClick();

    void Start() override;

private:
    Ref<Menu_TabChallenges> tab_;
    GameMode mode_ = GameMode::KioRun;
    std::vector<Reward> rewards_;
    std::vector<Ref<Object>> rewardIcons_;
    bool isLocked_ = false;
};

/// The counter of tickets over the cards. A tap offers more for an ad.
class TicketPanel : public Component {
public:
    Ref<Menu_TabChallenges> tab;
    Ref<Text> valueField;
    Ref<JuicyButton> button;
    Ref<Object> icon;
    /// The sign that a tap leads to more tickets, shown only while it does.
    Ref<Object> plusIcon;

    Ref<Object> ticketIcon() const { return icon; }
    void UpdateText();
    void OnButtonClicked();

    void Start() override;
};

/// The first page of the events tab: three challenges a day, one of each type, paid with tickets.
///
/// A new offer is drawn at the device's midnight, and brings the tickets back to their maximum at once. When the
/// page is out of sight then, the tickets fly in the next time the player looks at it.
class Menu_TabChallenges : public Component, public IHomePopupOpener {
public:
    std::map<ChallengeType, Ref<Menu_ChallengeItem>> challengeVisuals;
    /// The countdown to the next offer, on `newChallengesPanel`.
    Ref<Text> newChallengesLabel;
    Ref<Object> newChallengesPanel;
    /// Says that a refill waits to be seen.
    Ref<Object> dot;
    Ref<TabController> tabController;
    /// The events tab's pages; this is page 0.
    Ref<Tabs> tabEvents;
    Prefab<MoreTicketsRewwardedOffer> moreTicketsRewwardedOfferPrefab;

    /// Plays the unlock of each type that has opened since the last visit, on this page.
    Task<> Open() override;
    /// Offers tickets for a rewarded ad, while they are below the maximum.
    Task<> OpenMoreTicketsOffer();
    /// Moves to this page every so many levels. Nothing on the way home calls it yet.
    Task<> ForwardToChallengesTabIfRequired();
    /// The events tab shows this page.
    bool IsShowing() const;

    void Start() override;
    void OnDestroy() override;

private:
    void UpdateChallengeVisuals();
    void UpdateTimer();
    void OnTabChanged(TabController::Tab previous, TabController::Tab next);
    void GiveWaitingTickets();
    Task<> ShowPage();

    /// A refill already credited, whose icon waits for the page to show.
    std::optional<RewardDelivery> giveTickets_;
};

/// The types whose card the player's level has opened, in the order of their unlock levels.
std::vector<ChallengeType> UnlockedChallengeTypes();

/// Draws a new offer once the last one has run out, and tops the tickets up to their maximum with it; then saves.
/// Answers the refill, for its icon to show, when there was one.
std::optional<RewardDelivery> RenewChallengesIfExpired();

}  // namespace kio
