#pragma once

#include "engine/object/component.h"

namespace kio {

class Gameplay_BgManager;
class Gameplay_BlockBoard;
class Gameplay_BlocksManager;
class Gameplay_BlockVisualManager;
class Gameplay_BoosterManager;
class Gameplay_DiscardButton;
class Gameplay_GameManager;
class Gameplay_InfiniteBoosterBox;
class Gameplay_PileManager;
class Gameplay_PreboostersManager;
class Gameplay_ShuffleButton;
class Gameplay_StageBar;
class Gameplay_UndoButton;
struct GameplaySettingsSO;

/// Finds the parts of the gameplay scene: `GameplayServices::blocksManager->allBlocks`. The scene's builders fill the
/// slots before anything is created, and all of them read as empty outside that scene.
class GameplayServices : public Component {
public:
    static inline Ref<GameplayServices> instance;

    static inline Ref<Gameplay_GameManager> gameManager;
    static inline Ref<Gameplay_BlocksManager> blocksManager;
    static inline Ref<Gameplay_BlockVisualManager> blockVisualManager;
    static inline Ref<Gameplay_BlockBoard> blockBoard;
    static inline Ref<Gameplay_PileManager> pileManager;
    static inline Ref<Gameplay_BgManager> bgManager;
    static inline Ref<Gameplay_BoosterManager> boosterManager;
    static inline Ref<Gameplay_DiscardButton> discardButton;
    static inline Ref<Gameplay_UndoButton> undoButton;
    static inline Ref<Gameplay_ShuffleButton> shuffleButton;
    static inline Ref<Gameplay_InfiniteBoosterBox> infiniteBoosterBox;
    static inline Ref<Gameplay_PreboostersManager> preboostersManager;
    static inline Ref<Gameplay_StageBar> stageBar;
    /// Mark the edges of the room for field and tray. They hang from the top and stand on the bottom of the canvas.
    static inline Ref<Object> gameplayFrameTop;
    static inline Ref<Object> gameplayFrameBottom;

    static const GameplaySettingsSO& gameplaySettings();

    void OnCreate() override { instance = this; }
};

}  // namespace kio
