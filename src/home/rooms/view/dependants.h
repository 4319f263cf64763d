#pragma once

#include <vector>

#include "core/designer/room_assets.h"
#include "engine/math/color.h"
#include "engine/object/component.h"

namespace kio {

class Image;
class Menu_Room;
class RoomObject;

/// An image of a room that follows the colour of an object, for as long as it is active.
class RoomDependant : public Component {
public:
    /// With none it does nothing.
    Ref<RoomObject> dependedObject;
    Ref<Image> image;

    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Follow(int colorIndex) = 0;
};

class RoomObject_DependentColor : public RoomDependant {
public:
    /// The image keeps its alpha, since it fades in and out with its object.
    std::vector<Color> colors{kWhite, kWhite, kWhite};

private:
    void Follow(int colorIndex) override;
};

class RoomObject_DependentSprite : public RoomDependant {
public:
    Ref<Menu_Room> room;
    RoomSprites sprites;

private:
    void Follow(int colorIndex) override;
};

}  // namespace kio
