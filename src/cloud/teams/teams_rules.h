#pragma once

namespace kio::inline Pellucor::inline Cloud::inline Teams {

struct TeamsRules {
    /// Teams are locked up to and including this level.
    int unlockAfterLevel = 20;
    /// Coins.
    int createTeamCost = 10;
    /// Milliseconds from one life request to the next.
    int lifeRequestCooldown = 4 * 60 * 60 * 1000;
    /// Coins for each life given.
    int donateGoldReward = 5;
    /// Coins in a team mate's gift.
    int premiumPurchasedMemberReward = 10;
    /// No life request while the player holds more received lives than this.
    int currentLifeAmountLimitForLifeRequest = 10;
    /// The chat keeps the latest messages, as many as the server keeps and sends on entering the team.
    int keptMessages = 100;
};

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
