#pragma once

namespace kio {

class JsonFields;

/// Stored and transmitted as its number. The `inf…` kinds and `doubleRewards` count minutes.
enum class RewardType {
    coin,
    undo,
    shuffle,
    discard,
    infLife,
    lotus,
    infDiscard,
    infUndo,
    infShuffle,
    life,
    plusOne,
    tornado,
    yinYang,
    infPlusOne,
    infTornado,
    infYinYang,
    ticket,
    levelChest,
    kioChest,
    doubleRewards,
};

/// Something the player receives: `Reward{RewardType::coin, 50}`.
struct Reward {
    RewardType reward = RewardType::coin;
    int value = 0;

    void Fields(JsonFields& f);
    friend bool operator==(const Reward&, const Reward&) = default;
};

}  // namespace kio
