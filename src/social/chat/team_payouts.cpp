#include "social/chat/team_payouts.h"

#include <algorithm>
#include <vector>

#include "cloud/social/social_manager.h"
#include "cloud/teams/teams_manager.h"
#include "core/scenes/scene_transition_manager.h"
#include "core/services/services.h"
#include "core/utils/listeners.h"
#include "data/rules/economy_rules.h"
#include "home/rewards/reward_manager.h"
#include "platform/storage/prefs.h"

namespace kio::TeamPayouts {
namespace {

/// What the record at hand says of a payout: its claim taken, still open, or no longer there to tell.
enum class Shown { taken, open, gone };

/// The record that tells a kind's payouts.
enum class Source { chat, profile };

bool HoldsMe(const std::vector<std::string>& deviceIDs) {
    const auto& me = TeamsManager::deviceID();
    return me && std::ranges::find(deviceIDs, *me) != deviceIDs.end();
}

std::optional<Shown> GiftShown(const std::string& messageID) {
    const auto chat = TeamsManager::CurrentTeamChatData();
    if (!chat || !TeamsManager::deviceID()) return std::nullopt;
    const auto& gifts = chat->premiumPurchasedMessages;
    const auto gift = std::ranges::find_if(gifts, [&](const auto& held) { return held->messageID == messageID; });
    if (gift == gifts.end()) return Shown::gone;
    return HoldsMe((*gift)->claimableDeviceIDs) ? Shown::open : Shown::taken;
}

// A request that was filled stays in the chat until its requester asks again.
std::optional<Shown> LifeGivenShown(const std::string& requestID) {
    const auto chat = TeamsManager::CurrentTeamChatData();
    if (!chat || !TeamsManager::deviceID()) return std::nullopt;
    const auto& requests = chat->lifeRequests;
    const auto request =
        std::ranges::find_if(requests, [&](const auto& held) { return LifeRequestId(*held) == requestID; });
    if (request == requests.end()) return Shown::gone;
    return HoldsMe((*request)->donators) ? Shown::taken : Shown::open;
}

// The server lets a received life go only when it is used.
std::optional<Shown> LifeUsedShown(const std::string& lifeID) {
    const auto profile =
        SocialManager::status() == SocialManager::Status::Set ? SocialManager::userSocialData() : nullptr;
    if (!profile) return std::nullopt;
    const auto& lives = profile->teamData.receivedLifes;
    const bool held = std::ranges::any_of(lives, [&](const UserReceivedLife& life) { return life.lifeID == lifeID; });
    return held ? Shown::open : Shown::taken;
}

/// A life's reward raises the cap with the lives, so that a gift is never lost; a used life only fills them up.
void FillUpToTheMost(User& user) {
    const int most = Rules::gameEconomy->MaxLifes();
    user.bonusLifes = std::max(0, user.bonusLifes - 1);
    if (!user.infiniteLifeData.HasInfiniteLife() && user.Lifes() > most) user.SetLifes(most);
}

struct Kind {
    TeamPayoutKind kind;
    Source source;
    Reward reward;
    std::optional<Shown> (*shown)(const std::string& id);
    void (*afterCredit)(User&) = nullptr;
};

constexpr Kind kKinds[] = {
    {TeamPayoutKind::mateGift,
     Source::chat,
     {RewardType::coin, TeamsManager::rules.premiumPurchasedMemberReward},
     GiftShown},
    {TeamPayoutKind::lifeGiven, Source::chat, {RewardType::coin, TeamsManager::rules.donateGoldReward}, LifeGivenShown},
    {TeamPayoutKind::lifeUsed, Source::profile, {RewardType::life, 1}, LifeUsedShown, FillUpToTheMost},
};

/// Null for a kind that this version does not know, as a save may hold.
const Kind* KindOf(TeamPayoutKind kind) {
    const auto found = std::ranges::find(kKinds, kind, &Kind::kind);
    return found == std::end(kKinds) ? nullptr : &*found;
}

/// The payouts whose requests are under way, once for each.
std::vector<TeamPayoutData>& UnderWay() {
    static auto& payouts = *new std::vector<TeamPayoutData>();
    return payouts;
}

/// The payouts that the server said yes to in this run, and that wait for their news.
std::vector<TeamPayoutData>& SaidYes() {
    static auto& payouts = *new std::vector<TeamPayoutData>();
    return payouts;
}

bool Has(const std::vector<TeamPayoutData>& payouts, const TeamPayoutData& payout) {
    return std::ranges::find(payouts, payout) != payouts.end();
}

void Settle(Source source) {
    User& user = User::cur();
    bool forgot = false;
    RewardDeliveries paid;
    for (const TeamPayoutData& payout : std::vector(user.teamPayouts)) {
        const Kind* kind = KindOf(payout.kind);
        if ((kind && kind->source != source) || Has(UnderWay(), payout)) continue;
        const std::optional<Shown> shown = kind ? kind->shown(payout.id) : Shown::gone;
        if (!shown) continue;
        if (*shown == Shown::taken) {
            if (auto delivery = Pay(payout.kind, payout.id)) paid.push_back(std::move(*delivery));
        } else if (!Has(SaidYes(), payout)) {
            std::erase(user.teamPayouts, payout);
            forgot = true;
        }
    }
    if (forgot) User::SaveUser(true);
    // Where home is up they are shown coming in; elsewhere they are in the record all the same.
    if (SceneTransitionManager::curFullyLoadedScene != SceneTransitionManager::Scene::Home) return;
    for (const RewardDelivery& delivery : paid) Services::rewardManager->ShowQuick(delivery);
}

}  // namespace

std::string LifeRequestId(const TeamLifeRequest& request) {
    return request.requester.deviceID + "@" + request.date.ToIso();
}

OnItsWay::OnItsWay(TeamPayoutKind kind, std::string id) : payout_{kind, std::move(id)} {
    auto& kept = User::cur().teamPayouts;
    if (!Has(kept, payout_)) {
        kept.push_back(payout_);
        User::SaveUser(true);
        Prefs::WaitForWrites();
    }
    UnderWay().push_back(payout_);
}

OnItsWay::~OnItsWay() {
    auto& underWay = UnderWay();
    if (const auto found = std::ranges::find(underWay, payout_); found != underWay.end()) underWay.erase(found);
}

std::optional<RewardDelivery> Pay(TeamPayoutKind kind, const std::string& id) {
    User& user = User::cur();
    const TeamPayoutData payout{kind, id};
    const Kind* of = KindOf(kind);
    if (!of || std::erase(user.teamPayouts, payout) == 0) return std::nullopt;
    std::erase(SaidYes(), payout);
    RewardDelivery delivery = Services::rewardManager->Credit(of->reward);
    if (of->afterCredit) of->afterCredit(user);
    User::SaveUser(true);
    return delivery;
}

void Taken(TeamPayoutKind kind, const std::string& id) {
    const TeamPayoutData payout{kind, id};
    if (Has(User::cur().teamPayouts, payout) && !Has(SaidYes(), payout)) SaidYes().push_back(payout);
}

void SettleFromChat() { Settle(Source::chat); }

void SettleFromProfile() { Settle(Source::profile); }

void Follow() {
    Utils::AddListenerSingle(TeamsManager::OnTeamChatDataChanged, kForever, SettleFromChat);
    Utils::AddListenerSingle(SocialManager::OnUserSocialDataChanged, kForever, SettleFromProfile);
}

}  // namespace kio::TeamPayouts
