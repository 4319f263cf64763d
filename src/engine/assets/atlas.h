#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace kio {

class Atlas;
/// Dropping the last handle releases the atlas; a page stays for as long as one of its sprites is held.
using AtlasPtr = std::shared_ptr<const Atlas>;

/// A baked folder of sprites: an index and the pages that it names.
class Atlas {
public:
    static constexpr std::string_view kIndexFile = "atlas.json";

    /// Loads from any folder on the disk, such as a downloaded bundle. Null, with a warning, when it is damaged.
    static AtlasPtr Load(const std::string& folder);

    /// The sprite by its name within the atlas; null when there is none. Its page starts decoding.
    Sprite Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    /// Whether one of its sprites is held elsewhere.
    bool InUse() const;

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace kio
