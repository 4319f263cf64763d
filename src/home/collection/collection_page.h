#pragma once

#include <string_view>
#include <vector>

#include "engine/object/object.h"

namespace kio {

class ITabSlider;
class Menu_RoomCollection;
class Tabs;

/// What the player has gathered: the album of finished rooms, the gameplay backgrounds and the tile faces, each on a
/// sub-page of its own.
struct CollectionPage {
    Ref<Tabs> sections;
    Ref<Menu_RoomCollection> album;
    /// The empty sub-pages asked for, in their order, for other features to fill.
    std::vector<Ref<Object>> more;
};

/// Fills the collection tab's `page`. Each of `moreSections` names the key of one more sub-page's tab, after the
/// built-in ones. The lists hand sideways drags on to `tabSlider`.
CollectionPage BuildCollectionPage(Object& page, Ref<ITabSlider> tabSlider,
                                   const std::vector<std::string_view>& moreSections = {});

}  // namespace kio
