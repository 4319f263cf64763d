#pragma once

#include <string_view>

namespace kio {

class JsonFields;

/// A record that designers fill in `assets/designer/<name>.json`, where sprites and clips go by their names.
///
/// Object templates are code, so a `Prefab` member is not in the file: the builder of whatever holds the asset copies
/// it and sets them.
template <class Asset>
struct DesignerAsset {
    /// The one asset of its kind, read at first use from the file named after the class: `PopupSettings::Get()`.
    static const Asset& Get();
    /// One of several of its kind: `SpriteArraySO::Get("tiles")`.
    static const Asset& Get(std::string_view name);
};

}  // namespace kio
