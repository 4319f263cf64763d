/*
 * Turns a room's layout into a tree of objects: one child for each layer, and in it one image for
 * each picture. Layers with an object index also get a placement clip and a room object, which is
 * filed in the room under that index. Pictures that follow another object's colour are collected
 * on the way and linked at the end, when the index list is complete. The sprites come later, from
 * LoadAssets, so only their names are kept here.
 */
#include "engine/canvas/image.h"
#include "engine/engine.h"
#include "home/rooms/view/dependants.h"
#include "home/rooms/view/placement_clips.h"
#include "home/rooms/view/room.h"
#include "home/rooms/view/room_layout.h"
#include "home/rooms/view/room_object.h"

namespace kio {
namespace {

using Role = RoomLayout::Picture::Role;

class RoomBuilder {
public:
    explicit RoomBuilder(Menu_Room& room) : room_(room) {}

    void AddLayer(const RoomLayout::Layer& layer) {
        Object& root = room_.object().AddChild(layer.name);
        std::vector<Ref<Image>> pieces, extras;
        std::vector<RoomSprites> variations;
        for (const RoomLayout::Picture& picture : layer.images) {
            // A piece that follows another object takes its sprite from that object's colour, so
            // it goes to the extras and gets no variations of its own.
            const bool isOwnPiece = picture.role == Role::piece && picture.follows < 0;
            (isOwnPiece ? pieces : extras).push_back(AddImage(root, picture));
            if (isOwnPiece) variations.push_back(picture.sprites);
        }
        // Scenery stays active from the start and needs neither clip nor room object.
        if (layer.item < 0) return;

        root.SetActive(false);
        AddPlacementClip(root, layer.clip, pieces, extras);
        // A surface of several images becomes an item below, with the fade-in data.
        if (layer.clip == PlacementClip::surface && layer.images.size() == 1) {
            const auto surface = root.Add<RoomObject_Bg>();
            surface->data = RoomObjectBgDataSO::Get();
            surface->self = pieces.at(0);
            surface->variations = variations.at(0);
            return Register(layer, surface);
        }
        const bool pops = layer.clip == PlacementClip::drop || layer.clip == PlacementClip::rise;
        const auto item = root.Add<RoomObject_Item>();
        item->data = pops ? RoomObjectItemDataSO::Get() : RoomObjectItemDataSO::Get("room_item_fade_in");
        item->selfs = pieces;
        item->variations = variations;
        item->shadows = extras;
        Register(layer, item);
    }

    /// Last, because a dependant may lie behind the object that it follows.
    void LinkDependants() const {
        for (const auto& [dependant, item] : dependants_) dependant->dependedObject = room_.items.at(item);
    }

private:
    Ref<Image> AddImage(Object& parent, const RoomLayout::Picture& picture) {
        Object& object = parent.AddChild(picture.sprites.at(0), At(picture.position.x, picture.position.y));
        const auto image = object.Add<Image>();
        room_.allImages.push_back({image, picture.sprites[0]});
        if (picture.role == Role::tint) {
            const auto dependant = object.Add<RoomObject_DependentColor>();
            dependant->colors = picture.colors;
            dependants_.emplace_back(dependant, picture.follows);
        } else if (picture.follows >= 0) {
            const auto dependant = object.Add<RoomObject_DependentSprite>();
            dependant->room = room_;
            dependant->sprites = picture.sprites;
            dependants_.emplace_back(dependant, picture.follows);
        }
        return image;
    }

    void Register(const RoomLayout::Layer& layer, Ref<RoomObject> object) {
        RoomDataSO& data = room_.roomData;
        // Layers come from back to front, not by index: if item 4 is first, the three lists grow
        // to 5 and slots 0 to 3 stay empty until their own layers come.
        const std::size_t count = std::max<std::size_t>(room_.items.size(), layer.item + 1);
        room_.items.resize(count);
        data.itemIcons.resize(count);
        data.itemRects.resize(count);
        room_.items[layer.item] = object;
        data.itemIcons[layer.item] = layer.icons;
        data.itemRects[layer.item] = {0, 0, layer.iconSize.x, layer.iconSize.y};
    }

    Menu_Room& room_;
    std::vector<std::pair<Ref<RoomDependant>, int>> dependants_;
};

}  // namespace

Ref<Menu_Room> BuildRoom(Object& parent, int roomId) {
    Object& root = parent.AddChild("Room" + std::to_string(roomId));
    // Inactive before anything is added, so that no dependant is enabled before LinkDependants has
    // given it its object.
    root.SetActive(false);
    const auto room = root.Add<Menu_Room>();
    room->roomId = roomId;
    RoomBuilder builder(*room);
    for (const RoomLayout::Layer& layer : RoomLayout::Read(roomId).layers) builder.AddLayer(layer);
    builder.LinkDependants();
    return room;
}

}  // namespace kio
