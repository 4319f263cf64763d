/*
 * Carries out the steps that modes share when they start a level: counters, background and music,
 * then laying out the tiles, giving them faces and bringing them in. The tiles live in the two
 * lists of the blocks manager, so this class and the rest of the scene work on the same field and
 * tray. `DealStage` has to come before `SetFaces`, which hands out faces by a tile's place in
 * `allBlocks`. A restart can destroy the executor while it waits, so the waiting steps here are
 * followed by `EndIfReplaced`.
 */
#include "gameplay/board/root/game_mode_executor.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/designer/gameplay_settings.h"
#include "core/services/services.h"
#include "core/tween/tween_utils.h"
#include "core/utils/collections.h"
#include "data/user/user.h"
#include "engine/canvas/camera.h"
#include "gameplay/board/backgrounds/bg_manager.h"
#include "gameplay/board/boosters/booster_manager.h"
#include "gameplay/board/boosters/infinite_booster_box.h"
#include "gameplay/board/field/block_visual_manager.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/levels/gameplay_utils.h"
#include "gameplay/board/levels/level_loader.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_deck.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {

GameModeExecutor::GameModeExecutor() : blockPrefab(BuildBlockVisual), blockDeckPrefab(BuildBlockDeck) {
    ResetCounters();
}

BlockList& GameModeExecutor::allBlocks() { return GameplayServices::blocksManager->allBlocks; }

BlockList& GameModeExecutor::blocksOnBoard() { return GameplayServices::blocksManager->blocksOnBoard; }

// Also fills the map, with an entry for each booster in `kBoosters`. The constructor calls it so
// that the entries exist before `StartLevel` runs.
void GameModeExecutor::ResetCounters() {
    playOnUsed = 0;
    playOnUsedWithRewarded = 0;
    for (const Booster booster : kBoosters) didGetBoosterViaRewarded[booster] = false;
}

Task<> GameModeExecutor::StartLevel() {
    ResetCounters();
    co_await SetBg();
    co_await EndIfReplaced();
    SetMusic();
}

// A live executor gets an empty task and goes straight on. A destroyed one waits on itself and is
// not resumed, so nothing after the `co_await` runs.
Task<> GameModeExecutor::EndIfReplaced() { return alive() ? Task<>() : WaitFrames(this); }

Task<> GameModeExecutor::SetBg() { return GameplayServices::bgManager->SetBg(User::cur().SelectedBg(), false); }

void GameModeExecutor::SetMusic() {
    using Music = AudioManager::MusicType;
    AudioManager& audio = *Services::audioManager;
    // Either gameplay track may go on playing across a restart, instead of being faded into
    // another.
    if (audio.curMusic() == Music::gameplay1 || audio.curMusic() == Music::gameplay2) return;
    audio.CrossFadeMusic(Utils::GetRandom(audio.gameplayMusics), 1);
}

// Keeps the order of first appearance: faces 4, 7, 4 on the field give 4, 7.
std::vector<int> GameModeExecutor::ProvideNormalTileIndexes() const {
    std::vector<int> faces;
    for (const auto& block : allBlocks()) {
        if (!Utils::ContainsItem(faces, block->tileData.tileIndex)) faces.push_back(block->tileData.tileIndex);
    }
    return faces;
}

StageData GameModeExecutor::GenerateStageDataWithCustomBlocksRequiredToMatch(const StageDataBase& stageDataBase,
                                                                             int blocksRequiredToMatch) {
    StageData trimmed{stageDataBase};
    auto& singles = trimmed.blockPoses;
    // With 20 tiles and 3 to a match the remainder is 2, so the first 2 singles go and 18 tiles
    // stay. Decks are not shortened: the `min` keeps the erase within the singles, and when there
    // are too few of them a remainder is left.
    const int surplus = std::min(TileCountOf(trimmed) % blocksRequiredToMatch, Utils::Count(singles));
    singles.erase(singles.begin(), singles.begin() + surplus);
    return trimmed;
}

void GameModeExecutor::DealStage(const StageDataBase& stage) {
    Gameplay_BlocksManager& blocks = *GameplayServices::blocksManager;
    for (BlockList* list : {&blocks.allBlocks, &blocks.blocksOnBoard}) {
        for (const auto& block : *list) {
            if (block) block->Destroy();
        }
        list->clear();
    }

    // Singles join first and the decks after them, tile by tile. `SetFaces` follows this order,
    // and a later tile is put on top of the earlier ones.
    const auto join = [&](const Ref<BlockVisual>& block) {
        blocks.allBlocks.push_back(block);
        blocks.PutOnTop(*block);
    };
    for (const Vec2 position : stage.blockPoses) {
        const auto block = blockPrefab.Instantiate(*blocks.blocksParent);
        block->object().SetLocalPosition(position);
        join(block);
    }
    for (const DeckData& data : stage.decks) {
        const auto deck = blockDeckPrefab.Instantiate(*blocks.blocksParent);
        deck->object().SetLocalPosition(data.pos);
        deck->Init(data.dir, data.deckCount, true);
        std::ranges::for_each(deck->blocksInDeck, join);
    }
}

void GameModeExecutor::SetFaces(const std::vector<int>& faces) {
    // Spare faces at the end of the list are ignored; too few would read past its end.
    Check(faces.size() >= allBlocks().size(), "A stage has more tiles than faces");
    for (std::size_t i = 0; i < allBlocks().size(); ++i) allBlocks()[i]->SetTile(faces[i]);
}

Task<> GameModeExecutor::DropInStage() {
    GameplayServices::blockVisualManager->Init();
    co_await GameplayServices::blocksManager->MakeTilesFall();
    GameplayServices::blockVisualManager->DarkenBehindBlocksAndLightenFrontBlocks(true);
    co_await GameplayServices::infiniteBoosterBox->Show();
    co_await EndIfReplaced();
}

Task<> GameModeExecutor::SlideInStage() {
    const GameplaySettingsSO& settings = GameplayServices::gameplaySettings();
    const Ref<Object> field = GameplayServices::blocksManager->blocksParent;
    // The field starts one camera width to the right, out of view, and is shaded there, so the
    // tiles already look right when they slide in.
    field->SetPosition(field->position() + Vec3{GameplayUtils::cam()->view().width, 0});
    GameplayServices::blockVisualManager->Init();
    GameplayServices::blockVisualManager->DarkenBehindBlocksAndLightenFrontBlocks(false);
    AudioManagerExtension::Play(settings.goToSecondStageAudio);
    co_await TweenUtils::DOMoveX(field, settings.stage2SlideTD);
    co_await EndIfReplaced();
}

}  // namespace kio
