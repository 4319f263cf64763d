/*
 * Gives the sorters one shared way to collect the children they place.
 */
#include "ui/sorters/sorter.h"

#include "core/utils/rects.h"
#include "engine/object/object.h"

namespace kio {

Sorter::Items Sorter::Children(bool ignoreActiveState) const {
    return Utils::GetChildren(object(), true, ignoreActiveState);
}

}  // namespace kio
