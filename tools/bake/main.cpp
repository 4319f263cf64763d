/*
 * Reads the command line and either bakes a folder of assets or draws chosen sprites on one sheet.
 * Run picks the form: WriteSheet gathers drawings through DrawingsOf and filters them by prefix,
 * while the other form fills in the settings for Bake. The exit status is 0 on success, 1 when an
 * exception reaches main and 2 for wrong usage.
 */
#include <algorithm>
#include <cstdlib>

#include "bake/art/atlas.h"
#include "bake/baker.h"
#include "bake/rooms/room.h"
#include "engine/assets/pictures.h"

namespace kio::bake {
namespace {

constexpr const char* kUsage =
    "Usage: kio-bake ASSETS OUTPUT\n"
    "       kio-bake --sheet PICTURE.png FOLDER... [--only PREFIX...]\n"
    "The first form bakes what changed; KIO_BAKE_CACHE may name a cache folder to share between builds.\n"
    "The second draws the sprites of source folders, such as assets/art/ui, on one labelled sheet.\n"
    "A room, such as assets/rooms/8.svg, may stand for a folder.\n";

using Arguments = std::vector<std::string>;

std::vector<Drawing> DrawingsOf(const fs::path& source) {
    // The path is worked out as text because a source may be a file: assets/rooms/8.svg gives
    // assets/parts, though the file system could not step up from within 8.svg.
    const Library library = ReadLibrary((source / "../../parts").lexically_normal());
    if (fs::is_directory(source)) return ReadAtlasSources(source, library);
    Room room = ReadRoom(Read(source), library);
    room.previews.insert(room.previews.end(), room.sprites.begin(), room.sprites.end());
    return room.previews;
}

void WriteSheet(const std::string& picture, const Arguments& folders, const Arguments& prefixes) {
    std::vector<Drawing> drawings;
    for (const std::string& folder : folders) {
        for (Drawing& drawing : DrawingsOf(folder)) {
            const auto matches = [&](const std::string& prefix) { return drawing.name.starts_with(prefix); };
            if (prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(), matches)) {
                drawings.push_back(std::move(drawing));
            }
        }
    }
    if (!WritePicture(picture, ContactSheet(drawings))) Reject("cannot write {}", picture);
}

int Run(const Arguments& arguments) {
    if (arguments.size() > 2 && arguments[0] == "--sheet") {
        const auto end = arguments.end(), only = std::find(arguments.begin() + 2, end, "--only");
        // With no --only, or nothing after it, the prefixes are empty and WriteSheet keeps each
        // sprite.
        WriteSheet(arguments[1], Arguments(arguments.begin() + 2, only), Arguments(only == end ? end : only + 1, end));
        return 0;
    }
    if (arguments.size() != 2 || arguments[0].starts_with('-')) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    // A trailing slash has to go, or "out/" would put the default cache at out/.cache, among the
    // files that RemoveStale deletes, and not at out.cache.
    const fs::path output = (fs::absolute(arguments[1]) / "").lexically_normal().parent_path();
    const char* cache = std::getenv("KIO_BAKE_CACHE");
    Bake({arguments[0], output, cache && *cache ? cache : output.string() + ".cache"});
    return 0;
}

}  // namespace
}  // namespace kio::bake

int main(int count, char** arguments) {
    try {
        return kio::bake::Run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "kio-bake: error: {}\n", error.what());
        return 1;
    }
}
