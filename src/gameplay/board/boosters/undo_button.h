#pragma once

#include <optional>
#include <vector>

#include "gameplay/board/boosters/action_button.h"
#include "gameplay/board/tiles/tile_data.h"

namespace kio {

/// Sends the newest tray tile back to the field, or to a pile if it came from one.
class Gameplay_UndoButton : public Gameplay_ActionButton {
public:
    Gameplay_UndoButton() : Gameplay_ActionButton(Booster::undo, "c_Undo") {}

    AudioClip undoFitAudio;

    bool IsThereUndoableBlock() const;
    bool IsUndoPlayable() const { return IsBoardReady() && IsThereUndoableBlock(); }
    void Undo();

    void OnCreate() override;

private:
    struct BlockAddHistoryData {
        Ref<BlockVisual> block;
        Vec3 origPos;
    };

    bool IsPlayable() const override { return IsUndoPlayable(); }
    void Apply() override { Undo(); }

    void OnBlockAddedToBoard(Ref<BlockVisual> block);
    /// Consumes the entries that it passes.
    std::optional<BlockAddHistoryData> GetLastUndoableBlock();
    void OnBlockUndoed(Ref<BlockVisual> block);

    /// Oldest first.
    std::vector<BlockAddHistoryData> blockAddHistory_;
};

}  // namespace kio
