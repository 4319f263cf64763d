#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/object/component.h"

namespace kio {

/// Places the children of its object when asked to, and never by itself. Children tagged "IgnoreLayout" keep their
/// place. Lengths are size deltas, so neither the sorter nor its items should stretch along a sorted axis.
class Sorter : public Component {
public:
    using Items = std::vector<Ref<Object>>;

    /// Inactive children are left out, unless `ignoreActiveState`.
    virtual void Sort(bool ignoreActiveState) = 0;

protected:
    Items Children(bool ignoreActiveState = false) const;
};

}  // namespace kio
