#pragma once

#include <vector>

#include "core/designer/room_assets.h"
#include "engine/assets/atlas.h"
#include "engine/base/event.h"
#include "engine/object/component.h"
#include "engine/task/task.h"

namespace kio {

class Image;

/// Shows a trimmed sprite at its own size and pivot, which is what lines the pieces of a room up.
void ShowRoomSprite(Image& image, const Sprite& sprite);

/// Something that the player buys for a room. It is inactive until it is previewed or placed.
class RoomObject : public Component {
public:
    /// With the colour just shown.
    Event<int> OnSpriteSet;
    AtlasPtr spriteAtlas;

    int ColorIndex() const { return colorIndex_; }

    void ProvideSpriteAtlas(const AtlasPtr& atlas) { spriteAtlas = atlas; }
    void SetColor(int colorIndex);
    /// A preview: the object appears, or its former colour fades out above the new one.
    void QuickShow(int colorIndex, bool isFirstShow);
    /// Completes when its animator has played the placement clip.
    Task<> Place(int colorIndex);
    void QuickHide();

protected:
    virtual void SetSprites(int colorIndex) = 0;
    virtual void Appear() = 0;
    /// Covers each of its images with a copy that fades out.
    virtual void FadeOutCopies() = 0;

    void SetSprite(Image& image, std::string_view sprite) const;
    void FadeOutCopy(Image& image, const TweenDataFloat& fadeTD);
    /// A copy of `image` as it is now, which fades out by `fadeTD` and goes.
    void LeaveFadingCopy(const Image& image, const TweenDataFloat& fadeTD);
    /// Only the alpha, which leaves a dependant free to change the colour meanwhile.
    void Fade(Ref<Image> image, const TweenDataFloat& fadeTD);

private:
    int colorIndex_ = 0;
};

/// A single image, such as a floor or a wall.
class RoomObject_Bg : public RoomObject {
public:
    RoomObjectBgDataSO data;
    RoomSprites variations;
    Ref<Image> self;

private:
    void SetSprites(int colorIndex) override { SetSprite(*self, variations.at(colorIndex)); }
    void Appear() override { Fade(self, data.showAlphaTD); }
    void FadeOutCopies() override { FadeOutCopy(*self, data.hideAlphaTD); }
};

/// Several images, with shadows.
class RoomObject_Item : public RoomObject {
public:
    RoomObjectItemDataSO data;
    /// For each of `selfs`.
    std::vector<RoomSprites> variations;
    std::vector<Ref<Image>> selfs;
    std::vector<Ref<Image>> shadows;

private:
    void SetSprites(int colorIndex) override;
    void Appear() override;
    void FadeOutCopies() override;
};

}  // namespace kio
