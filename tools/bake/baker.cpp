/*
 * Turns a folder of sources into the output folder, reusing earlier work where inputs are
 * unchanged. Bake compares a fingerprint with the stamp and, if they differ, hands over to Baker,
 * whose Run lists jobs for folders and files and gives them to RunAll. Jobs write through Emit,
 * which also notes the names, and atlases and sounds pass through Cached first. The catalogue, the
 * room tables and the removal of stale files come last, since they need what the jobs recorded.
 */
#include "bake/baker.h"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/art/atlas.h"
#include "bake/rooms/room.h"
#include "bake/sound/recipe.h"
#include "engine/assets/atlas.h"
#include "engine/assets/files.h"

namespace kio::bake {
namespace {

using nlohmann::json;

/// Holds the fingerprint of the last complete bake, and marks the folder as the baker's to tidy.
constexpr const char* kStampFile = ".baked";

/// Changes whenever a source or the baker does, without reading any of them.
std::string Fingerprint(const fs::path& sources, const std::vector<std::string>& files) {
    // Path, size and modification time stand in for the content, so touching a file is enough to
    // cause a new bake.
    const auto describe = [](const fs::path& file) {
        return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                           fs::last_write_time(file).time_since_epoch().count());
    };
    std::string text = describe("/proc/self/exe");
    for (const std::string& file : files) text += describe(sources / file);
    return Sha256(text);
}

// This text is the cache key of an atlas. Whatever in a drawing affects the result must appear
// here, or a change to it would bring back the old atlas.
std::string Describe(const std::vector<Drawing>& drawings) {
    std::string text;
    for (const Drawing& d : drawings) {
        text += fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}\n{}\n", d.name, d.size.x, d.size.y, d.pivot.x,
                            d.pivot.y, d.border.left, d.border.top, d.border.right, d.border.bottom, d.scale, d.fit,
                            d.trims, d.repeats, d.svg);
    }
    return text;
}

class Baker {
public:
    explicit Baker(const Settings& settings) : settings_(settings), library_(ReadLibrary(settings.sources / "parts")) {}

    int Run(const std::vector<std::string>& files) {
        std::vector<std::function<void()>> jobs;
        std::set<std::string> folders;
        const auto add = [&](const std::string& source, void (Baker::*bake)(const fs::path&)) {
            // The job runs after the loop below has moved on, so it holds copies of source and
            // bake rather than references.
            jobs.push_back([=, this] { Within(source, [&] { (this->*bake)(source); }); });
        };
        for (const std::string& file : files) {
            const auto path = Split(file, '/');
            // art/ui/button.svg has three parts and belongs to the folder art/ui, which gets one
            // job however many files it holds. A file lying directly in art has two parts and
            // falls through to Copy.
            if (path.size() > 2 && (path[0] == "art" || path[0] == "remote")) {
                const std::string folder = path[0] + '/' + path[1];
                if (folders.insert(folder).second)
                    add(folder, path[0] == "art" ? &Baker::MakeAtlas : &Baker::MakeBundle);
            } else if (path[0] == "sounds" && file.ends_with(".json")) {
                add(file, &Baker::MakeSounds);
            } else if (path[0] == "rooms") {
                add(file, &Baker::MakeRoom);
            } else if (path[0] != "parts") {
                add(file, &Baker::Copy);
            }
        }
        // If this throws, the steps below are skipped: nothing stale is removed and Bake does not
        // store the new fingerprint.
        RunAll(jobs);
        Emit("remote", {{"catalogue.json", catalogue_.dump(1)}});
        if (!rooms_.empty()) Emit("", RoomTables(rooms_));
        RemoveStale();
        return made_;
    }

private:
    void Copy(const fs::path& file) { Emit("", {{file, Read(settings_.sources / file)}}); }

    void MakeAtlas(const fs::path& folder) { Emit("atlases" / folder.filename(), AtlasFiles(folder)); }

    void MakeSounds(const fs::path& file) {
        const std::string source = Read(settings_.sources / file);
        Emit(fs::path(file).replace_extension(), Cached(source, [&] { return BakeSounds(source); }));
    }

    void MakeBundle(const fs::path& folder) {
        Files files = AtlasFiles(folder);
        for (const std::string& file : FilesBelow(settings_.sources / folder)) {
            if (!file.ends_with(".svg") && file != Atlas::kIndexFile)
                files[file] = Read(settings_.sources / folder / file);
        }
        Publish(folder.filename(), files);
    }

    void MakeRoom(const fs::path& file) {
        const std::string id = file.stem();
        if (id.find_first_not_of("0123456789") != std::string::npos) Reject("a room is named by its number");
        Room room = ReadRoom(Read(settings_.sources / file), library_);
        Publish("RoomAtlasV2_" + id, AtlasOf(room.sprites));
        Publish("RoomMiniAtlas" + id, AtlasOf(room.miniSprites));
        Emit("rooms", {{id + ".json", room.layout}});
        // Publish and Emit lock the same mutex, which is not recursive, so it can be taken only
        // after they return.
        const std::lock_guard lock(mutex_);
        rooms_[std::stoi(id)] = std::move(room);
    }

    void Publish(const std::string& key, const Files& files) {
        Emit(fs::path("remote") / key, files);

        json listed = json::array();
        std::size_t size = 0;
        for (const auto& [name, bytes] : files) {
            listed.push_back({{"name", name}, {"size", bytes.size()}, {"sha256", Sha256(bytes)}});
            size += bytes.size();
        }
        const std::lock_guard lock(mutex_);
        // The hash covers the listing, so it changes when a file is renamed, added, removed or
        // altered.
        catalogue_[key] = {{"hash", Sha256(listed.dump())}, {"size", size}, {"files", listed}};
    }

    Files AtlasFiles(const fs::path& folder) { return AtlasOf(ReadAtlasSources(settings_.sources / folder, library_)); }

    Files AtlasOf(const std::vector<Drawing>& drawings) {
        return Cached(Describe(drawings), [&] { return BakeAtlas(drawings); });
    }

    Files Cached(const std::string& inputs, const std::function<Files()>& make) {
        // With the baker's own hash in the key, a changed baker does not pick up entries made by
        // an earlier one.
        const fs::path entry = settings_.cache / Sha256(ownHash_ + inputs);
        Files files;
        for (const std::string& file : FilesBelow(entry)) files[file] = Read(entry / file);
        if (!files.empty()) return files;

        files = make();
        ++made_;
        // An entry appears whole or not at all. When another bake got there first, its copy is as good.
        const fs::path draft = fmt::format("{}.{}", entry.string(), gettid());
        for (const auto& [name, bytes] : files) Write(draft / name, bytes);
        // Renaming fails when the entry already exists with files in it. The error code keeps that
        // from throwing, and the files in hand are returned either way.
        std::error_code beaten;
        fs::rename(draft, entry, beaten);
        fs::remove_all(draft);
        return files;
    }

    void Emit(const fs::path& folder, const Files& files) {
        for (const auto& [name, bytes] : files) {
            Write(settings_.output / folder / name, bytes);
            const std::lock_guard lock(mutex_);
            emitted_.insert(folder / name);
        }
    }

    void RemoveStale() const {
        for (const std::string& file : FilesBelow(settings_.output)) {
            if (emitted_.contains(file)) continue;
            fs::path stale = settings_.output / file;
            // Folders left empty go too, from the innermost outwards. The stamp, written before
            // Run, keeps the output folder from being empty and so ends the climb.
            fs::remove(stale);
            while (fs::is_empty(stale = stale.parent_path())) fs::remove(stale);
        }
    }

    const Settings& settings_;
    const Library library_;
    const std::string ownHash_ = Sha256(Read("/proc/self/exe"));
    std::atomic<int> made_ = 0;
    // Guards emitted_, rooms_ and catalogue_ while jobs run.
    std::mutex mutex_;
    std::set<std::string> emitted_{kStampFile};
    std::map<int, Room> rooms_;
    json catalogue_ = json::object();
};

}  // namespace

int Bake(const Settings& settings) {
    if (!fs::is_directory(settings.sources)) Reject("{} is not a folder", settings.sources.string());
    const fs::path stamp = settings.output / kStampFile;
    // Without a stamp, files found here came from elsewhere, and RemoveStale would delete them.
    if (!fs::exists(stamp) && !FilesBelow(settings.output).empty()) {
        Reject("{} holds files that were not baked", settings.output.string());
    }
    const auto files = FilesBelow(settings.sources);
    const std::string fingerprint = Fingerprint(settings.sources, files);
    if (ReadFileBytes(stamp) == fingerprint) return 0;

    // Laying down the stamp first marks the folder as the baker's even if Run throws. It also
    // replaces the old fingerprint, so the next bake does not take a half-finished output for a
    // complete one.
    Write(stamp, "");
    const int made = Baker(settings).Run(files);
    Write(stamp, fingerprint);
    return made;
}

}  // namespace kio::bake
