// How designer assets are read. Only the files that define them include this.
#pragma once

#include <map>
#include <string>

#include "core/designer/designer_asset.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "platform/json/json_fields.h"

namespace kio {

/// A sprite or clip, which a file gives by its name.
template <class Handle, Handle (*Load)(std::string_view)>
struct NamedJsonTraits {
    // An empty handle becomes a default Json value instead of an empty name.
    static Json Write(const Handle& handle) { return handle ? Json(handle->name) : Json(); }
    static void Read(const Json& json, Handle& handle, JsonMode mode) {
        handle = Load(FromJson<std::string>(json, mode));
    }
};

template <>
struct JsonTraits<Sprite> : NamedJsonTraits<Sprite, LoadSprite> {};
template <>
struct JsonTraits<AudioClip> : NamedJsonTraits<AudioClip, LoadClip> {};

template <class Asset>
const Asset& DesignerAsset<Asset>::Get() {
    // Looks the name up once; later calls reuse the reference, which holds because map nodes do
    // not move.
    static const Asset& asset = Get(TypeName(typeid(Asset)));
    return asset;
}

template <class Asset>
const Asset& DesignerAsset<Asset>::Get(std::string_view name) {
    // Each asset type has its own map. The transparent comparison lets find take the view without
    // building a string, and references returned earlier survive later loads.
    auto& loaded = Immortal<std::map<std::string, Asset, std::less<>>>();
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const std::string path = "designer/" + std::string(name) + ".json";
    try {
        // The file is parsed before emplace runs, so a JsonError leaves no entry behind. The name
        // "tiles" reads designer/tiles.json.
        return loaded.emplace(name, FromJsonFile<Asset>(Assets::ReadText(path), path)).first->second;
    } catch (const JsonError& error) {
        Fail(error.what());
    }
}

}  // namespace kio
