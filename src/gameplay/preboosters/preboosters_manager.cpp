/*
 * Turns the player's chosen preboosters into effects on the level. Handlers on the level start
 * replace the effect objects and move the choice out of the shared maps into three flags.
 * UsePreboosters reads those flags in each stage and plays the effects one after another. For the
 * tornado and the yin-yang, the target tiles are picked here and handed to the effect's manager,
 * which does the showing.
 */
#include "gameplay/preboosters/preboosters_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/designer/gameplay_settings.h"
#include "core/utils/collections.h"
#include "data/user/user.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/game_mode_executor.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"
#include "gameplay/preboosters/plus_one.h"
#include "gameplay/preboosters/tornado.h"
#include "gameplay/preboosters/yin_yang.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/level_completion_tracker.h"

namespace kio {
namespace {

constexpr int kTriple = 3;

/// Uses up the player's choice of it, and answers what that was.
bool TakeSelection(Prebooster prebooster, std::string_view eventName) {
    // Reading clears the choice, so a restart does not use it again unless it is set anew. An
    // entry missing from the map counts as not chosen.
    if (!std::exchange(Gameplay_PreboostersManager::selectedPreboosters[prebooster], false)) return false;
    AnalyticsLevelCompletionEventTracker::AddPreboosterUsed(prebooster);
    AnalyticsManager::LogFirebaseEventWithLevel(eventName);
    return true;
}

std::vector<int> FacesInRandomOrder() {
    std::vector<int> faces = GameplayServices::gameManager->gameModeExecutor->ProvideNormalTileIndexes();
    Random::Shuffle(faces);
    return faces;
}

// Filters a copy of the field's list, so the field keeps its tiles; the refs in the copy still
// point at the live ones.
BlockList FieldTilesWith(int face) {
    BlockList tiles = GameModeExecutor::allBlocks();
    std::erase_if(tiles, [face](const Ref<BlockVisual>& tile) { return tile->tileData.tileIndex != face; });
    return tiles;
}

/// Hosted by the executor, so that it ends with the level.
Task<> WaitBetweenPreboosters() {
    return Wait(GameplayServices::gameManager->gameModeExecutor,
                GameplayServices::gameplaySettings().waitBetweenPreboosters);
}

}  // namespace

void Gameplay_PreboostersManager::OnCreate() {
    GameplayServices::gameManager->OnBeforeLevelStart.Add(this, &Gameplay_PreboostersManager::ResetPreboosters);
    GameplayServices::gameManager->OnBeforeLevelStart.Add(this, &Gameplay_PreboostersManager::ActivatePreboosters);
    GameplayServices::gameManager->OnLevelUnreadable.Add(this, &Gameplay_PreboostersManager::GiveBackPreboosters);
}

void Gameplay_PreboostersManager::ResetPreboosters() {
    if (effects_) effects_->DestroyNow();
    effects_ = effectsPrefab.Instantiate(object());
    preboosterPlusOneManager = effects_->GetInChildren<Gameplay_PreboosterPlusOneManager>(true);
    preboosterYinYangManager = effects_->GetInChildren<Gameplay_PreboosterYinYangManager>(true);
    preboosterTornadoManager = effects_->GetInChildren<Gameplay_PreboosterTornadoManager>(true);
    preboosterPlusOneManager->ResetBooster();
}

void Gameplay_PreboostersManager::ActivatePreboosters() {
    const GameMode mode = Gameplay_GameManager::gameMode;
    const bool allowed = mode == GameMode::Normal || mode == GameMode::ChallengeLevel;
    // Forgets the previous start, so that a give-back covers this one alone.
    takenFromStock_.clear();
    if (allowed) {
        for (auto& [prebooster, paid] : paidPreboosters) {
            if (std::exchange(paid, false)) takenFromStock_.push_back(prebooster);
        }
    }
    // In other modes the check on `allowed` stops before TakeSelection, so the choice stays in the
    // map and no use is logged.
    isPlusOneActive_ = allowed && TakeSelection(Prebooster::plusOne, "c_KioDeck");
    isTornadoActive_ = allowed && TakeSelection(Prebooster::tornado, "c_KioWind");
    isYinYangActive_ = allowed && TakeSelection(Prebooster::yinYang, "c_KioTouch");
}

void Gameplay_PreboostersManager::GiveBackPreboosters() {
    UserPreboosterData& stock = User::cur().preboosterData;
    // Emptying the list while reading it means a second call adds nothing to the stock.
    for (const Prebooster prebooster : std::exchange(takenFromStock_, {})) stock.AddPreBoosterAmount(prebooster, 1);
    isPlusOneActive_ = isYinYangActive_ = isTornadoActive_ = false;
}

// With all three chosen, stage 1 runs tornado, wait, plus one, wait, yin-yang; stage 2 runs
// tornado, wait, yin-yang. The tornado comes first, and UseYinYang picks its tiles only when
// called, so it works on the field that the tornado has left.
Task<> Gameplay_PreboostersManager::UsePreboosters(bool isStage2) {
    const bool widensTray = isPlusOneActive_ && !isStage2;
    if (isTornadoActive_) co_await UseTornado(isStage2);
    if (widensTray) {
        if (isTornadoActive_) co_await WaitBetweenPreboosters();
        co_await UsePlusOne();
    }
    if (isYinYangActive_) {
        if (isTornadoActive_ || widensTray) co_await WaitBetweenPreboosters();
        co_await UseYinYang(isStage2);
    }
}

Task<> Gameplay_PreboostersManager::UsePlusOne() { return preboosterPlusOneManager->Use(); }

Task<> Gameplay_PreboostersManager::UseYinYang(bool /*isStage2*/) {
    const std::vector<int> faces = FacesInRandomOrder();
    if (faces.size() < 2) return {};
    // Takes every field tile of both faces. Where each face lies in whole triples the merged one
    // does too: 6 and 3 tiles make 9.
    BlockList targets = FieldTilesWith(faces[0]);
    std::ranges::copy(FieldTilesWith(faces[1]), std::back_inserter(targets));
    return preboosterYinYangManager->Use(std::move(targets));
}

Task<> Gameplay_PreboostersManager::UseTornado(bool isStage2) {
    // Six tiles in the first stage, nine in the second.
    const int wanted = kTriple * (isStage2 ? 3 : 2);
    // A reference, unlike the copy in FieldTilesWith: taken tiles leave the field before the show
    // begins. With nine tiles of three faces in stage 2, two triples go, three tiles remain, and
    // the loop stops at 6 of the 9 wanted.
    BlockList& field = GameModeExecutor::allBlocks();
    BlockList targets;
    for (const int face : FacesInRandomOrder()) {
        // Only a match ends a stage, so one must be left to make.
        if (Utils::Count(targets) == wanted || Utils::Count(field) <= kTriple) break;
        BlockList tiles = FieldTilesWith(face);
        // A face with fewer than three tiles on the field cannot give a whole triple.
        if (Utils::Count(tiles) < kTriple) continue;
        for (int i = 0; i < kTriple; ++i) {
            targets.push_back(Utils::RemoveRandom(tiles));
            std::erase(field, targets.back());
        }
    }
    return targets.empty() ? Task<>() : preboosterTornadoManager->Use(std::move(targets), isStage2);
}

}  // namespace kio
