// Every kind of reward, given in every way, in the whole game, and cut off between its claim and its landing.
#include "home/rewards/holdings.h"
#include "home/rewards/presenters/multiple_chest_floating_reward_giver.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"
#include "ui/kit/screens.h"

namespace kio {
namespace {

using Rewards = std::vector<Reward>;
using SceneTransitionManager::Scene;

RewardManager& Manager() { return *Services::rewardManager; }

Object& SceneCanvas() { return kit::ScreenCanvas(SceneRoot(), "Panel"); }

struct Way {
    const char* name;
    std::function<void(const Rewards&)> claim;
};

// Adapts a call that gives one reward to the list that Way::claim takes.
template <class Give>
auto Each(Give give) {
    return [give](const Rewards& rewards) {
        for (const Reward& reward : rewards) give(reward);
    };
}

const Way kWays[] = {
    {"quick", Each([](Reward r) { Manager().CreateRewardQuick(r.reward, r.value); })},
    {"home", Each([](Reward r) { Manager().CreateHomeReward(r.reward, r.value); })},
    {"floating", Each([](Reward r) { Manager().CreateSimpleFloatingReward(r.reward, r.value, {}, 0, 2); })},
    {"home start",
     [](const Rewards& rewards) {
         // All rewards are queued first, and the single call after the loop sends them off
         // together.
         for (const Reward& r : rewards) Manager().GiveContentAndAddHomeStartReward(r.reward, r.value);
         Manager().GiveHomeStartRewards();
     }},
    {"from an icon", Each([](Reward r) { InstantiateRewardVisual(SceneCanvas(), r)->GiveFloatingReward(2); })},
    {"icon turning", Each([](Reward r) { InstantiateRewardVisual(SceneCanvas(), r)->TurnIntoReward(2); })},
    {"sprayed",
     [](const Rewards& rewards) { BuildFloatingRewardGiver(SceneCanvas(), {{0, 0}})->GiveRewards(rewards); }},
    {"full screen", [](const Rewards& rewards) { Manager().CreateFullScreenRewards(rewards); }},
    {"chest", [](const Rewards& rewards) { Manager().OpenChest(rewards, "Chest"); }},
};

// What happens while rewards are still in flight. Each value becomes a test of its own and needs
// its case in the switch below.
enum class Cut { nothing, level, homeAgain, splash, pause, quit };

class InterruptedRewards : public GameTest, public testing::WithParamInterface<Cut> {
protected:
    static Holdings Owned() { return HoldingsOf(User::cur()); }
    // Reads the user back from reloaded prefs, so it shows what was stored and not what the
    // running game holds.
    static Holdings Saved() {
        Prefs::Reload();
        return HoldingsOf(*User::LoadUserLocal());
    }

    static void ClaimEverything(const Way& way) {
        SCOPED_TRACE(way.name);
        Rewards rewards;
        Holdings expected = Owned();
        for (const RewardType type : EnumValues<RewardType>()) {
            // A chest stands for contents that are not known beforehand, so chests are claimed
            // separately below against a minimum.
            if (IsChest(type)) continue;
            // Amounts grow with the kind's position in the enum, so paying the wrong kind would
            // not balance out. Tickets are given one at a time.
            rewards.push_back({type, type == RewardType::ticket ? 1 : 2 + static_cast<int>(type)});
            expected.at(EnumName(type)) += rewards.back().value;
        }
        way.claim(rewards);
        // No time passes after the claim: ownership must change at once, before anything has
        // flown.
        EXPECT_EQ(Owned(), expected);

        way.claim({{RewardType::levelChest, 1}, {RewardType::kioChest, 1}});
        constexpr int kLeastCoinsOfBoth = 25 + 2 * 25;
        // The two chests must bring at least 25 + 50 = 75 coins on top of the exact rewards; their
        // other contents go unchecked here.
        EXPECT_GE(User::cur().Gold(), expected["coin"] + kLeastCoinsOfBoth);
    }

    void GoTo(Scene scene) {
        SceneTransitionManager::LoadScene(scene);
        Do("wait 2");
    }
};

TEST_P(InterruptedRewards, AreCreditedExactlyOnce) {
    Start();
    Do("until PlayButton");
    User::cur().challengesData.SetTickets(0);
    for (const Way& way : kWays) ClaimEverything(way);
    // Taken after all claims, chests included, so whatever a chest held must also survive the cut
    // exactly.
    Holdings claimed = Owned();
    Do("wait 0.1");
    // Without a reward still in flight the cut would interrupt nothing and the test would prove
    // nothing.
    ASSERT_GT(Manager().GetFloatingRewardAmount(RewardType::coin), 0);

    switch (GetParam()) {
        case Cut::nothing: break;
        case Cut::level:
            GoTo(Scene::Gameplay);
            --claimed["life"];  // The price of playing.
            break;
        case Cut::homeAgain: GoTo(Scene::Home); break;
        case Cut::splash:
            User::SaveUser(true);
            GoTo(Scene::Splash);
            break;
        case Cut::pause:
            Do("pause");
            // The pause itself must have saved everything claimed, because the game might not come
            // back from it.
            EXPECT_EQ(Saved(), claimed);
            Do("resume");
            break;
        case Cut::quit:
            Do("quit");
            EXPECT_EQ(Saved(), claimed);
            // The game has quit, so there is no flight left to play out and the stored state is
            // the final word.
            return;
    }

    // Whatever is left plays out; the taps close the screens that still wait for one.
    Do("wait 4");
    for (int taps = 0; taps < 4; ++taps) Do("tap 270 300\nwait 0.5");
    Do("wait 8");
    // A landing that paid again would show up here. The waits since the claims total about 16
    // seconds, less than the half minute that the rounding of periods absorbs.
    EXPECT_EQ(Owned(), claimed);
    for (const RewardType type : EnumValues<RewardType>()) {
        EXPECT_EQ(Manager().GetFloatingRewardAmount(type), 0) << EnumName(type);
    }
}

INSTANTIATE_TEST_SUITE_P(By, InterruptedRewards, testing::ValuesIn(EnumValues<Cut>()),
                         [](const auto& cut) { return std::string(EnumName(cut.param)); });

}  // namespace
}  // namespace kio
