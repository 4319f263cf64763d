#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/designer/template_tables.h"
#include "data/levels/level_data.h"
#include "data/rewards/boosters.h"
#include "engine/engine.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

class BlockDeck;

/// The base of every kind of level: the tray rules that all modes share, and the hooks through which they differ.
/// One lives from a level's start to the next start, as a child of the game manager.
class GameModeExecutor : public Component {
public:
    GameModeExecutor();

    /// The standard tile and deck, unless a mode's builder sets others.
    Prefab<BlockVisual> blockPrefab;
    Prefab<BlockDeck> blockDeckPrefab;
    GameEndPanelPrefabsSO gameEndPanelPrefabs;

    /// The continues of this level, bought with coins and earned with ads.
    int playOnUsed = 0;
    int playOnUsedWithRewarded = 0;
    /// Holds all three boosters.
    std::map<Booster, bool> didGetBoosterViaRewarded;

    /// The field, and the tray from left to right.
    static BlockList& allBlocks();
    static BlockList& blocksOnBoard();

    virtual float discardPileHeight() const { return 2.5f; }
    virtual int blocksRequiredToMatch() const { return 3; }

    /// Resets the counters, then sets background and music. An override awaits it first.
    virtual Task<> StartLevel();
    // These three must leave `LosingGame` or `CompletingStage` before the next tile arrives, or they are called again.
    virtual void LoseLevel() = 0;
    virtual void WinLevel() = 0;
    virtual void OnStageCompleted() = 0;

    /// Takes a tile from the field into the tray, and locks input when that decides the stage.
    virtual void AddBlock(Ref<BlockVisual> block);
    /// Removes every match whose tiles are at rest.
    virtual void DestroyMatchedBlocks();
    /// Also one whose tiles are still flying.
    virtual bool IsThereAMatch() const;
    /// The tray tiles that will remain once every pending match is gone.
    int UnmatchedTrayCount() const;
    /// Calls `OnNoSpaceLeftOnBoard` when those fill the tray.
    void CheckTraySpace();

    /// The different faces on the field, for the preboosters to choose from.
    virtual std::vector<int> ProvideNormalTileIndexes() const;

    // What giving up would cost.
    virtual int GetPathOfSuccessLastValue() const = 0;
    virtual int GetCollectedGoldenTiles() const = 0;
    virtual int GetCollectedPearlTiles() const = 0;
    virtual bool DoesLoseLife() const = 0;
    virtual bool DoesLoseWatersPath() const = 0;
    virtual bool IsFirstAttemptBonusActive() const { return false; }

    /// Matches that have left the tray and are still shrinking.
    int removingTweenCount() const { return removingTweenCount_; }

protected:
    virtual Task<> SetBg();
    virtual void SetMusic();

    /// Sets `LosingGame`.
    virtual void OnNoSpaceLeftOnBoard();
    virtual void OnBeforeMatchMade() {}
    /// The tiles last until the end of the frame.
    virtual void OnAfterMatchMade(const BlockList& /*matchedBlocks*/) {}
    virtual void OnBeforeAddToBoard(Ref<BlockVisual> /*block*/) {}
    virtual void OnAfterAddToBoard(Ref<BlockVisual> /*block*/) {}

    /// Inserts the tile after the last one with its face, or else at the right end.
    virtual void AddBlockToBoard(Ref<BlockVisual> block);
    /// Whether `blocksRequiredToMatch` neighbours in the tray vanish: when their faces are equal. Every test for a
    /// match, a loss or a win goes through here.
    virtual bool IsMatch(std::span<const Ref<BlockVisual>> window) const;

    /// The stage with its first single tiles dropped, so that its tile count is a multiple of the match size.
    static StageData GenerateStageDataWithCustomBlocksRequiredToMatch(const StageDataBase& stageDataBase,
                                                                      int blocksRequiredToMatch);

    // The steps that the starts of all modes share.
    /// Destroys the tiles of field and tray, and lays out the stage's, still without faces.
    void DealStage(const StageDataBase& stage);
    /// One for each field tile, in order.
    static void SetFaces(const std::vector<int>& faces);
    /// Builds the covering graph, lets the tiles fall, shades the covered ones and grants the infinite boosters.
    Task<> DropInStage();
    /// Builds the covering graph, shades at once, and slides the field in from the right with its sound.
    Task<> SlideInStage();
    /// Never completes once a restart has destroyed this executor, so the rest of its start leaves the new level alone.
    Task<> EndIfReplaced();

    /// The height of the tiles' parent for each stage, from `GameplayUtils::SetCamBoardAndBlocksParent`.
    std::vector<float> blocksParentYs;

private:
    void ResetCounters();
    /// Where the first match in `tray` begins, or -1.
    int FindMatch(const BlockList& tray) const;
    Task<> RemoveMatch(BlockList matched);

    int removingTweenCount_ = 0;
};

}  // namespace kio
