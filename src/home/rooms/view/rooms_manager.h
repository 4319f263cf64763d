#pragma once

#include "core/tween/tween_data.h"
#include "engine/base/callback.h"
#include "engine/object/component.h"
#include "engine/task/task.h"
#include "home/rooms/view/room.h"

namespace kio {

class Menu_DecorationPanel;

/// Shows the player's current room behind the home screen.
class Menu_RoomsManager : public Component {
public:
    /// Of a room that is being replaced.
    TweenDataFloat fadeTD;
    Ref<Menu_DecorationPanel> decorationPanel;
    /// Empty until the first room is shown.
    Ref<Menu_Room> curRoom;

    /// Shows the current room, for which a scene switch waits, and starts to fetch the next. `OnRoomLoaded` runs before
    /// the objects are set up. False, with the screen as it was, when the room's atlas cannot be loaded.
    Task<bool> ChangeRoom(Action OnRoomLoaded = {});
    /// False after a load has failed.
    bool IsShowingCurrentRoom() const;
    void OfferRetry();

    Task<> PlaceItem(int index, int colorIndex) { return curRoom->PlaceWithAnim(index, colorIndex); }
    /// For a caller that does not wait for the animation.
    Task<> Place(int itemIndex, int colorIndex) { return PlaceItem(itemIndex, colorIndex); }
    void QuickShow(int itemIndex, int colorIndex, bool isFirstShow) {
        curRoom->QuickShow(itemIndex, colorIndex, isFirstShow);
    }
    void QuickHide(int itemIndex) { curRoom->QuickHide(itemIndex); }
    /// Lifts the room, as far as its picture reaches below the screen, so that the object stands clear above a height
    /// in the world, such as the top of a panel over the room's foot.
    void FrameAbove(int itemIndex, float worldY);
    /// Lets the room down again.
    void Unframe() { Lift(0); }
    float lift() const { return lift_; }
    Sprite GetItemIcon(int itemIndex, int colorIndex) const { return curRoom->GetItemIcon(itemIndex, colorIndex); }
    Rect GetItemRect(int itemIndex) const { return curRoom->GetItemRect(itemIndex); }

    void OnCreate() override { ShowRoom(); }

private:
    void Lift(float by);
    Task<> ShowRoom();
    Task<> Retry();

    float lift_ = 0;
};

Ref<Menu_RoomsManager> BuildRoomsManager(Object& parent);

}  // namespace kio
