/*
 * Keeps an image in step with another object's colour by listening to its sprite event while
 * enabled, and leaves the tint or sprite itself to the subclasses.
 */
#include "home/rooms/view/dependants.h"

#include "engine/canvas/image.h"
#include "engine/object/object.h"
#include "home/rooms/view/room.h"
#include "home/rooms/view/room_object.h"

namespace kio {

void RoomDependant::OnAdded() { image = object().Get<Image>(); }

void RoomDependant::OnEnable() {
    if (!dependedObject) return;
    dependedObject->OnSpriteSet.Add(this, &RoomDependant::Follow);
    // The event reports only later changes, so the colour already shown is applied here.
    Follow(dependedObject->ColorIndex());
}

void RoomDependant::OnDisable() {
    if (dependedObject) dependedObject->OnSpriteSet.RemoveAll(this);
}

void RoomObject_DependentColor::Follow(int colorIndex) {
    image->SetColor(colors.at(colorIndex).WithAlpha(image->alpha()));
}

void RoomObject_DependentSprite::Follow(int colorIndex) {
    ShowRoomSprite(*image, room->spriteAtlas->Find(sprites.at(colorIndex)));
}

}  // namespace kio
