#pragma once

#include "gameplay/modes/journey/normal_base.h"

namespace kio {

class GameplayFloatingRewardVisual;
struct SpriteArrayArraySO;

/// One minute in which every match earns a coin. It cannot be lost: a full tray or a time-out wins it too.
class GameModeExecutor_Bonus : public GameModeExecutor_NormalBase {
public:
    Prefab<GameplayFloatingRewardVisual> coinPlusOnePrefab;
    Prefab<TimeUpRewardedOfferPopup> oneMoreChanceRewardedPopupPrefab;
    /// Successive bonus levels take successive sets.
    const SpriteArrayArraySO* bonusTiles = nullptr;

    void OnStageCompleted() override { WinLevel(); }
    void WinLevel() override;

private:
    Task<> SetBg() override;
    void SetMusic() override;
    void InitTimer() override;
    const std::vector<Sprite>& TileLibrary() const override;
    void GenerateTileIndexes() override;
    void SetTiles(int stage) override { SetFaces(tiles[stage]); }
    void SetStageBar(int stage) override;

    void OnBeforeMatchMade() override { ++collectedBonusCoin_; }
    void OnAfterMatchMade(const BlockList& matchedBlocks) override;
    void OnNoSpaceLeftOnBoard() override { OfferOneMoreChance(); }
    void OnTimeOut() override { OnBonusTimeOut(); }
    Task<> OfferOneMoreChance();
    Task<> OnBonusTimeOut();

    int GiveCoinReward() override;
    void GiveKioPassReward() override {}
    void GiveExtraRewardsWinLevel() override;
    bool IsBonus() const override { return true; }
    int BonusGold() const override { return collectedBonusCoin_; }
    int BonusLotus() const override { return 0; }

    int collectedBonusCoin_ = 0;
};

}  // namespace kio
