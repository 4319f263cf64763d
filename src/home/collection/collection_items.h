#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Image;
class JuicyButton;
struct SpriteArraySO;

/// One gameplay background of the collection: its small picture, or a lock. A tap on an unlocked one fetches it if
/// need be and makes it the levels' background.
class Collection_Bg : public Component {
public:
    /// Its place in the unlock order.
    int bgIndex = 0;
    Ref<Image> bg;
    /// Above the picture, and the frame behind it: shown while this is the chosen one.
    Ref<Object> selectedOutline;
    Ref<Object> selectedBacking;
    Ref<Object> bgLocked;
    Ref<JuicyButton> button;
    const SpriteArraySO* miniBgSprites = nullptr;

    bool IsLocked() const;
    bool IsSelected() const;
    void UpdateVisual();
    void SetSelection();
    Task<> OnClick();

    void Start() override;
    void OnDestroy() override;
};

/// One tile face of the collection, or a lock.
class Collection_Tile : public Component {
public:
    int tileIndex = 0;
    Ref<Image> tileRenderer;
    /// The tile's body, behind the face.
    Ref<Object> block;
    Ref<Object> lockIcon;
    const SpriteArraySO* tiles = nullptr;

    bool IsUnlocked() const;
    void UpdateVisual();

    void Start() override { UpdateVisual(); }
};

inline constexpr Vec2 kBgSize{296, 410};
inline constexpr Vec2 kTileSize{180, 210};

Ref<Collection_Bg> BuildCollectionBg(Object& parent, int bgIndex);
Ref<Collection_Tile> BuildCollectionTile(Object& parent, int tileIndex);

}  // namespace kio
