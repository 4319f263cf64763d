/*
 * Resolves relative asset paths against an ordered list of root folders and caches the atlases
 * loaded from them. The roots and the cache sit in one `Library` shared by these functions. A file
 * lookup first refuses paths that could leave a root, then takes the first root that holds a
 * regular file. A sprite lookup splits its path at the first slash, loads the atlas through that
 * same file lookup if it is not cached, and asks it for the rest.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/atlas.h"
#include "engine/assets/files.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace kio {
namespace {

namespace fs = std::filesystem;

// The link names the running executable, and the two parent steps drop its name and its folder:
// `/opt/game/bin/run` gives `/opt/game/share/kio-duro`. If the link cannot be read, the result is
// the relative `share/kio-duro`.
std::string FindShippedRoot() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/kio-duro";
}

struct Library {
    std::string shippedRoot = FindShippedRoot();
    // Members are initialised in the order they are declared, so `shippedRoot` has to stay above
    // this one.
    std::vector<std::string> roots{shippedRoot};
    std::map<std::string, AtlasPtr, std::less<>> atlases;
};

const Atlas* ShippedAtlas(std::string_view name) {
    auto& atlases = Immortal<Library>().atlases;
    if (const auto loaded = atlases.find(name); loaded != atlases.end()) return loaded->second.get();

    const auto index = Assets::Find(fmt::format("atlases/{}/{}", name, Atlas::kIndexFile));
    if (!index) return nullptr;
    // A failed load is cached as null, so a damaged atlas is not parsed again on every lookup. A
    // name without an index is not cached and is searched for each time.
    return atlases.emplace(name, Atlas::Load(fs::path(*index).parent_path())).first->second.get();
}

Sprite FindSprite(std::string_view path) {
    const std::size_t slash = path.find('/');
    // "ui/icons/close" asks the atlas "ui" for "icons/close"; a path without a slash names no
    // sprite.
    if (slash == std::string_view::npos) return nullptr;
    const Atlas* atlas = ShippedAtlas(path.substr(0, slash));
    return atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
}

}  // namespace

const std::string& Assets::ShippedRoot() { return Immortal<Library>().shippedRoot; }

bool Assets::ShippedRootExists() {
    std::error_code error;
    return fs::is_directory(ShippedRoot(), error);
}

void Assets::AddRoot(std::string folder) {
    auto& library = Immortal<Library>();
    library.roots.insert(library.roots.begin(), std::move(folder));
    // The new root may supply a different atlas under a name already loaded. Sprites that are held
    // live on through their own handles.
    library.atlases.clear();
}

bool Assets::IsContained(std::string_view path) {
    // The system's file calls stop at a NUL, so the file opened would not be the path checked
    // here.
    if (path.find('\0') != std::string_view::npos) return false;
    const fs::path parts(path);
    // Whole components are compared: "a..b" passes, while "a/../b" is refused even though it would
    // end up inside.
    return parts.is_relative() && std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::optional<std::string> Assets::Find(std::string_view path) {
    if (!IsContained(path)) return std::nullopt;
    for (const std::string& root : Immortal<Library>().roots) {
        std::string file = fmt::format("{}/{}", root, path);
        if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

bool Assets::Exists(std::string_view path) { return Find(path).has_value(); }

std::vector<std::string> Assets::List(std::string_view folder) {
    if (!IsContained(folder)) return {};
    std::set<std::string> names;
    for (const std::string& root : Immortal<Library>().roots) {
        std::error_code error;
        // A folder missing from this root gives an empty iteration, and the set merges names that
        // several roots share.
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, error)) {
            names.insert(entry.path().filename());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> Assets::TryReadText(std::string_view path) {
    const auto file = Find(path);
    return file ? ReadFileBytes(*file) : std::nullopt;
}

std::string Assets::ReadText(std::string_view path) {
    auto text = TryReadText(path);
    if (!text) Fail(fmt::format("Missing asset \"{}\"", path));
    return std::move(*text);
}

void Assets::UnloadUnused() {
    // Null entries go too, which gives an atlas that failed to load another try.
    std::erase_if(Immortal<Library>().atlases,
                  [](const auto& entry) { return !entry.second || !entry.second->InUse(); });
}

Sprite LoadSprite(std::string_view path) {
    Sprite sprite = FindSprite(path);
    if (!sprite) Log::Error(fmt::format("Missing sprite \"{}\"", path));
    return sprite;
}

bool HasSprite(std::string_view path) { return FindSprite(path) != nullptr; }

}  // namespace kio
