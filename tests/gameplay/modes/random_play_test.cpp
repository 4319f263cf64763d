// Plays every mode carelessly, fast and with every booster, and looks at the whole board whenever it comes to rest.

#include <cmath>
#include <set>

#include "data/levels/chosen_preboosters.h"
#include "engine/runtime/frame.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/boosters/discard_button.h"
#include "gameplay/board/boosters/shuffle_button.h"
#include "gameplay/board/boosters/undo_button.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/special_tiles/block_extension.h"
#include "gameplay/flow/win/win_panel.h"
#include "gameplay/modes/mode_test.h"
#include "platform/random/random.h"
#include "ui/offers/rewarded_offers.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

constexpr int kLevelsPerMode = 3;
// Caps the moves of one level and also sets the stock of each booster. A move clicks at most one
// booster, so the stock can't run out before the level does.
constexpr int kMostMoves = 2000;
// Up to this many losses in a level are simply continued; from the next one on, LendAHand
// rearranges the board first.
constexpr int kLossesUnaided = 6;

// Begin starts a level and listens for changes of state, PlayToTheEnd alternates random moves with
// checks of the resting board until the level is won, and ExpectPaidOnce then tries to win it a
// second time. The members dealt and dealtStage describe the current stage, wins and losses the
// current level, while specials gathers over all levels and is compared at the very end.
class RandomPlayTest : public ModeTest, public testing::WithParamInterface<GameMode> {
protected:
    void Begin(int round) {
        // Shells on the Wednesday, pearls on the Saturday.
        Services::timer->SetFetchedDate(DateTime(2026, 3, round % 2 == 0 ? 11 : 14));
        for (const Booster booster : kBoosters) user().SetBoosterAmount(booster, kMostMoves);
        // The first two rounds take every prebooster; from the third on, each is a coin toss.
        for (auto& [prebooster, chosen] : LevelSelection::selectedPreboosters) chosen = round < 2 || Chance(0.5f);
        user().SetLifes(3);
        // Odd levels carry the week's tiles, and so do odd challenges by their own count.
        user().challengeLevelData.challengeLevelIndex = 2 * round + 1;
        // Rounds 0, 1 and 2 play levels 51, 57 and 63, with challenge indices 1, 3 and 5, all of
        // them odd.
        Play(GetParam(), 51 + 6 * round);

        wins = losses = 0;
        // The first deal is noted by hand, because the listener is added only after Play. Later
        // deals are recognised by a new stage number, so returning to PlayingStage from a halt
        // doesn't overwrite what was dealt.
        NoteDeal();
        game().OnGameStateChanged.Add(GameplayServices::gameManager, [this] {
            // Checked before the count goes up, so the first GameWon passes and any change of
            // state after it fails, a second GameWon included.
            EXPECT_EQ(wins, 0) << "a won level went on to " << EnumName(state());
            if (state() == GameState::GameWon) ++wins;
            if (state() == GameState::PlayingStage && executor().curStage() != dealtStage) NoteDeal();
        });
    }

    void NoteDeal() {
        dealt = field();
        dealtStage = executor().curStage();
        for (const auto& tile : dealt) {
            if (tile->tileData.isGolden) specials.insert("shell");
            if (tile->tileData.isPearl) specials.insert("pearl");
            if (tile->tileData.isFrozen) specials.insert("ice");
            if (tile->tileData.tileIndex == TileFace::kYinYang) specials.insert("yin-yang");
        }
    }

    bool Chance(float share) { return random.Value() < share; }

    /// Whatever the board is doing.
    void Move() {
        // The chances are drawn one after another, and the first hit ends the move. Together they
        // take about one move in ten; the rest tap a tile.
        if (Chance(0.04f)) return GameplayServices::undoButton->Clicked();
        if (Chance(0.04f)) return GameplayServices::discardButton->Clicked();
        if (Chance(0.01f)) return GameplayServices::shuffleButton->Clicked();
        if (Chance(0.01f)) return SkipToLastSecond();

        TapATile(Chance(0.9f));
        // A flurry, which overfills the tray behind a match that is still in flight.
        if (!executor().IsThereAMatch() || tray().size() < 6) return;
        // Range leaves out its upper bound, as the index in TapATile relies on, so this makes zero
        // to six further taps.
        for (int taps = random.Range(0, 7); taps > 0; --taps) TapATile(false);
    }

    void TapATile(bool wisely) {
        // Works on a copy, so dropping the tiles that can't be tapped leaves the board alone.
        BlockList tappable = field();
        std::erase_if(tappable, [](const auto& tile) { return !IsTappable(*tile); });
        if (tappable.empty()) return;
        // The bot may have no tile to suggest; then, as for a careless tap, any tappable tile will
        // do.
        const Ref<BlockVisual> wise = wisely ? ChooseBotTile() : nullptr;
        Tap(wise ? wise : tappable[random.Range(0, static_cast<int>(tappable.size()))]);
    }

    /// So that time runs out in the middle of play. A run mode's bar is waited down instead.
    void SkipToLastSecond() {
        // The cast gives null for a mode without a clock, and seven seconds of frames pass
        // instead. A timed mode is ticked by hand until one second is left, or until input is
        // blocked.
        const auto timed = game().gameModeExecutor.As<TimedExecutor>();
        if (!timed) return driver->Wait(7);
        while (!game().preventInput() && timed->timeLeftSec() > 1) TimerManager::OneSecondStatic();
    }

    // A resting board alone isn't enough: input must be open, and there must be something to act
    // on, be it the stage, the win, the lose panel or a popup that has finished opening.
    static bool AwaitsPlayer() {
        if (!IsBoardAtRest() || IsInputBlocked()) return false;
        if (state() == GameState::PlayingStage || state() == GameState::GameWon) return true;
        const auto popup = Shown<Popup>();
        return Shown<GameLosePanel>() || (popup && popup->isOpen());
    }

    void Settle() {
        int calmFrames = 0;
        // Takes three waiting frames in a row, and a busy one starts the count again: calm, calm,
        // busy, calm counts 1, 2, 0, 1. A gap of a frame or two between animations therefore
        // doesn't pass for rest.
        const auto isSettled = [&] { return (calmFrames = AwaitsPlayer() ? calmFrames + 1 : 0) > 2; };
        // The assertion leaves only this helper. PlayToTheEnd stops at its next look at
        // HasFailure.
        ASSERT_TRUE(driver->Until(isSettled, 20)) << EnumName(state()) << " never ends";
    }

    void ExpectEveryTileInOnePlace() const {
        BlockList held = field();
        held.insert(held.end(), tray().begin(), tray().end());
        // References in dealt turn null when their tile is destroyed. A living tile must be found
        // exactly once in field and tray together, and the search for null must find nothing.
        for (const auto& tile : dealt) EXPECT_EQ(std::ranges::count(held, tile), tile ? 1 : 0);
        // Inactive tiles are counted too, so a forgotten visual that is merely hidden also shows
        // up here.
        EXPECT_EQ(SceneRoot().GetAllInChildren<BlockVisual>(true).size(), held.size());

        // What is left can still be cleared.
        const int size = executor().blocksRequiredToMatch();
        for (const auto& [face, count] : CountByFace(held)) {
            // In this mode a match takes different faces, one tile of each, so all faces must
            // remain equally often. With a match size of 5 and 20 tiles held, each face has to
            // occur 4 times. In the other modes each face must divide into whole matches by
            // itself.
            if (GetParam() == GameMode::KioFives) {
                EXPECT_EQ(count * size, static_cast<int>(held.size())) << "face " << face;
            } else {
                EXPECT_EQ(count % size, 0) << "face " << face;
            }
        }
    }

    // Works out from positions alone which tiles are uncovered and compares that with the list the
    // game maintains as tiles come and go.
    static void ExpectUncoveredTilesKnown() {
        std::set<int> uncovered;
        for (const auto& tile : field()) {
            const auto liesOnIt = [&](const auto& other) {
                // A higher sibling index lies on top, and tiles cover each other only when both or
                // neither are in the pile.
                if (other->siblingIndex() <= tile->siblingIndex() || other->isInPile != tile->isInPile) return false;
                const Vec3 apart = other->object().position() - tile->object().position();
                // The larger of the two distances decides, so tiles must be close on both axes:
                // (1, 1) apart covers, (2, 0) apart doesn't.
                return std::max(std::abs(apart.x), std::abs(apart.y)) < 1.201f;
            };
            if (std::ranges::any_of(field(), liesOnIt)) continue;
            uncovered.insert(tile->siblingIndex());
            EXPECT_TRUE(tile->object().activeSelf() && tile->isInFrontVisually());
        }
        std::set<int> known;
        for (const auto& tile : GameplayServices::blockVisualManager->blocksInFront) known.insert(tile->siblingIndex());
        EXPECT_EQ(known, uncovered);
    }

    static void ExpectTilesWearWhatTheirDataSays() {
        for (const auto& tile : SceneRoot().GetAllInChildren<BlockVisual>(true)) {
            const TileData& data = tile->tileData;
            const auto worn = tile->object().GetAllInChildren<BlockExtension>(true);
            // The flags add up as numbers: a tile that is golden and frozen must wear two
            // extensions. An extension may be inactive only while its tile isn't in front.
            EXPECT_EQ(static_cast<int>(worn.size()), data.isGolden + data.isPearl + data.isFrozen);
            for (const auto& extension : worn) EXPECT_TRUE(extension->object().activeSelf() || !tile->isInFront());
        }
    }

    // Compared for equality after the last round, so a kind that was never dealt fails just as one
    // that doesn't belong to the mode.
    static std::set<std::string> SpecialsOfMode() {
        if (GetParam() == GameMode::KioWinter) return {"ice"};
        if (GetParam() != GameMode::Normal && GetParam() != GameMode::ChallengeLevel) return {};
        return {"shell", "pearl", "yin-yang"};
    }

    void ExpectNoMatchInTray() const {
        const int size = executor().blocksRequiredToMatch();
        if (GetParam() != GameMode::KioFives) {
            for (const auto& [face, count] : CountByFace(tray())) EXPECT_LT(count, size) << "face " << face;
            return;
        }
        // Slides a window of one match's size along the tray. With size 5, A B C A D has four
        // faces and may stay, while A B C D E is a match that should have gone.
        for (auto first = tray().begin(); tray().end() - first >= size; ++first) {
            EXPECT_LT(static_cast<int>(CountByFace({first, first + size}).size()), size);
        }
    }

    void ExpectSoundBoard() const {
        ExpectEveryTileInOnePlace();
        ExpectUncoveredTilesKnown();
        ExpectTilesWearWhatTheirDataSays();
        ExpectNoMatchInTray();
        EXPECT_LE(SceneRoot().GetAllInChildren<GameLosePanel>().size(), 1u);
        // The checks above hold for any resting board. A free slot and a tappable tile are
        // demanded only in play, since a lost stage may have neither.
        if (state() != GameState::PlayingStage) return;
        EXPECT_LT(static_cast<int>(tray().size()), GameplayServices::blocksManager->boardSize);
        EXPECT_TRUE(std::ranges::any_of(field(), [](const auto& tile) { return IsTappable(*tile); }));
    }

    /// Careless play can bury itself in its own discards for good. This lays what the tray needs most on top.
    static void LendAHand() {
        // Sorts the faces by how many the tray holds, most first, and equal counts by face so that
        // equal tiles stay together. With A A B in the tray, all A come first, then all B, then
        // the rest. Only data changes places among the tiles, so the number of each face stays the
        // same.
        auto held = CountByFace(tray());
        BlockList tiles = field();
        std::ranges::sort(tiles, {},
                          [&](const auto& tile) { return std::pair(-held[MatchingFace(*tile)], MatchingFace(*tile)); });
        // The data is copied out before the tiles are sorted again, topmost first. Reading it from
        // the tiles during the last loop would pick up data already overwritten.
        std::vector<TileData> sorted;
        for (const auto& tile : tiles) sorted.push_back(tile->tileData);
        std::ranges::sort(tiles, std::greater(), [](const auto& tile) { return tile->siblingIndex(); });
        for (std::size_t i = 0; i < tiles.size(); ++i)
            GameplayServices::blocksManager->ChangeBlockData(tiles[i], sorted[i]);
    }

    /// Goes on past whatever holds up play.
    void Answer() {
        if (Shown<GameLosePanel>()) {
            // KioFives gets no help, because it matches different faces and bunching equal ones
            // would work against it.
            if (++losses > kLossesUnaided && GetParam() != GameMode::KioFives) LendAHand();
            return Continue();
        }
        driver->Wait(0.5);
        Do(Shown<TimeUpRewardedOfferPopup>() && Chance(0.7f) ? "tap Watch" : "back");
        driver->Wait(0.5);
    }

    void PlayToTheEnd() {
        for (int move = 0; move < kMostMoves && state() != GameState::GameWon && !HasFailure(); ++move) {
            Move();
            // Zero to five frames pass between moves, so many taps land in the middle of an
            // animation.
            for (int frames = random.Range(0, 6); frames > 0; --frames) driver->Step();
            // While input is open and the tray isn't too full, three moves in four go on without
            // waiting; the others let the board settle and check it.
            if (!game().preventInput() && tray().size() < 8 && Chance(0.75f)) continue;
            // Short halts are played into as well.
            if (state() == GameState::Halted && !Shown<Popup>() && !Shown<GameLosePanel>() && Chance(0.8f)) continue;
            Settle();
            if (state() == GameState::GameWon) break;
            ExpectSoundBoard();
            if (state() != GameState::PlayingStage) Answer();
        }
    }

    void ExpectPaidOnce(int round) {
        // Gold and level are read only after the win has come to rest, so the reward is already in
        // them. The forced second win must then change neither.
        Settle();
        const int gold = user().Gold();
        const int level = user().level();
        game().ForceWinLevel();
        driver->Wait(10);

        EXPECT_EQ(wins, 1);
        EXPECT_EQ(user().Gold(), gold);
        EXPECT_EQ(user().level(), level);
        EXPECT_EQ(SceneRoot().GetAllInChildren<GameWinPanel>().size(), 1u);
        EXPECT_FALSE(Shown<GameLosePanel>());
        // Which event reports a win depends on the mode, so all four names are added up. Reports
        // pile up over the rounds: after round 2 there must be three.
        std::size_t reports = 0;
        for (const char* event :
             {"c_CompleteLevel", "c_CompleteLevel_Daily", "c_CompleteLevel_Challenge", "c_Complete_Arcade"}) {
            reports += AnalyticsEvents(event).size();
        }
        EXPECT_EQ(static_cast<int>(reports), round + 1);
    }

    RandomGenerator random{0};
    BlockList dealt;
    int dealtStage = 0;
    int wins = 0;
    /// The kinds of special tile that were dealt, over all levels.
    std::set<std::string> specials;
    int losses = 0;
};

// To look further: --gtest_random_seed=N, or GTEST_RANDOM_SEED.
TEST_P(RandomPlayTest, TheBoardStaysSoundAndTheLevelEndsOnce) {
    // Gives each mode a seed of its own: with a random seed of 7, mode 3 plays with 703.
    const int seed = GTEST_FLAG_GET(random_seed) * 100 + static_cast<int>(GetParam());
    Random::Seed(seed);
    // The test draws from a separate generator with another seed, so its choices don't use up
    // numbers from the game's sequence.
    random = RandomGenerator(~seed);
    for (int round = 0; round < kLevelsPerMode && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "level " << round);
        Begin(round);
        PlayToTheEnd();
        ASSERT_EQ(EnumName(state()), "GameWon");
        ExpectPaidOnce(round);
    }
    EXPECT_EQ(specials, SpecialsOfMode());
}

// The modes come from the enum, so a new one is played without a change here, and SpecialsOfMode
// expects no special tiles from it until told otherwise.
INSTANTIATE_TEST_SUITE_P(Modes, RandomPlayTest, testing::ValuesIn(EnumValues<GameMode>()),
                         [](const auto& mode) { return EnumName(mode.param); });

}  // namespace
}  // namespace kio
