#pragma once

#include <memory>
#include <utility>

#include "core/scenes/scene_transition_manager.h"
#include "data/rules/ad_rules.h"
#include "engine/text/text.h"
#include "gameplay/board/board_test.h"
#include "platform/standins/presenter.h"
#include "services/ads/ad_manager.h"
#include "support/stand_ins.h"
#include "ui/buttons/juicy_button.h"
#include "ui/loading/loading_screen.h"
#include "ui/popups/popup_manager.h"

namespace kio {

/// A level with as much at stake as the test says.
class StakesExecutor : public PlainExecutor {
public:
    int streak = 0;
    int goldenTiles = 0;
    bool takesLife = false;

    int GetPathOfSuccessLastValue() const override { return streak; }
    int GetCollectedGoldenTiles() const override { return goldenTiles; }
    bool DoesLoseLife() const override { return takesLife; }
};

class SlowAds : public StandInPresenter {
public:
    explicit SlowAds(float seconds) : seconds_(seconds) {}

    void ShowAd(Ad ad) override {
        After(kNoHost, seconds_, [ad] {
            ad.onWatched();
            ad.onClosed();
        });
    }
    void SetBannerShown(std::string_view, bool) override {}
    void Ask(Question, std::function<void(bool)> onAnswer) override { onAnswer(true); }

private:
    float seconds_;
};

/// A running level 21, which is a normal one with every prebooster unlocked, and ads that play out at once.
class FlowTest : public BoardTest {
protected:
    using Scene = SceneTransitionManager::Scene;

    FlowTest() {
        user.SetLevel(21);
        SceneTransitionManager::curScene = Scene::Gameplay;
        Open([] { return Stage("AAA"); });
        for (const GameMode mode : {GameMode::Normal, GameMode::Bonus, GameMode::ChallengeLevel}) {
            game().gameModeExecutorPrefabs[mode] = [](Object& parent) {
                const auto executor = parent.AddChild("Executor").Add<StakesExecutor>();
                executor->readStage = [] { return Stage("AAA"); };
                return executor;
            };
        }
        game().StartLevel();
        game().OnBeforeLevelStart.Add(kForever, [this] { ++starts; });
        SlowDownAds(0);
        Services::adManager->Init();
        Run(4);
    }

    /// From now on an ad takes that long, and lets taps through meanwhile.
    static void SlowDownAds(float seconds) { StandInPresenter::Install(std::make_unique<SlowAds>(seconds)); }
    static bool IsLeavingTheScene() { return static_cast<bool>(PersistentRoot().GetInChildren<LoadingScreen>()); }

    static void UncapInterstitials() {
        *Rules::interstitialNormalCapValues = {};
        *Rules::interstitialFirstInstallCapValues = {};
    }
    static int Interstitials() { return Services::adManager->totalInterstitalsShownThisSession; }

    template <class T>
    static Ref<T> Find() {
        return SceneRoot().GetInChildren<T>();
    }

    /// A real touch, and time for what it opens or closes.
    static void Press(const Ref<Component>& target, double seconds = 0.7) {
        const Vec2 point = WorldToScreen(target->object().worldRect().center());
        Input::Press(point);
        Input::Release(point);
        StepFrame();
        Run(seconds);
    }
    static void Back() {
        Input::PressKey(Key::Back);
        Run(0.7);
    }

    /// On the device's clock, with one tick of the game's.
    static void Pass(int seconds) {
        Clock::Advance(TimeSpan::FromSeconds(seconds));
        Run(1.1);
    }

    static StakesExecutor& level() { return *game().gameModeExecutor.As<StakesExecutor>(); }

    User& user = User::cur();
    int starts = 0;
};

}  // namespace kio
