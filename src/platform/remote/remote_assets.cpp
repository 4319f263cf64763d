#include "platform/remote/remote_assets.h"

#include <algorithm>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/immortal.h"
#include "engine/task/worker.h"
#include "platform/codecs/codecs.h"
#include "platform/remote/bundle_source.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

// The cache is remote_assets/<key>/<hash>/ in the user folder. A download fills a folder of another name and renames
// it, so a folder that has a hash for its name was complete.

namespace kio::RemoteAssets {
namespace {

struct KeyState {
    /// Where the bundle is, once it was found. It stays for the run, since pages are read only when first drawn.
    std::string folder;
    Task<> download;
    std::optional<Step> failingStep;
};

using KeyStates = std::map<std::string, KeyState>;

KeyState& StateOf(const std::string& key) { return Immortal<KeyStates>()[key]; }

std::string CacheOf(const std::string& key) { return UserFolder::File("remote_assets/" + key); }

void FailIfAsked(const std::string& key, Step step) {
    const bool failsForAll = step == Step::Download && Settings::Get("remote_assets")["failDownloads"].AsBool();
    if (failsForAll || StateOf(key).failingStep == step) throw RemoteAssetError("a failure was injected");
}

bool IsBuiltIn(const std::string& key) {
    return std::ranges::count(Settings::Get("remote_assets")["builtIn"].items(), Json(key)) > 0;
}

/// By size, then by digest: a picture of the right size can still be damaged, and would never be drawn.
Task<bool> IsIntact(std::string folder, BundleListing bundle) {
    const auto sized = [&](const auto& file) { return Files::Size(folder + "/" + file.name) == file.size; };
    if (!std::ranges::all_of(bundle.files, sized)) co_return false;
    co_return co_await OnWorkerThread([folder, bundle] {
        return std::ranges::all_of(bundle.files, [&](const BundleListing::File& file) {
            const auto bytes = Files::Read(folder + "/" + file.name);
            return bytes && HexEncode(Sha256(*bytes)) == file.sha256;
        });
    });
}

/// Looks for the bundle on the device. Answers what is to be downloaded when it is not there.
Task<std::optional<BundleListing>> Locate(std::string key) {
    if (!BundleSource::IsPlainName(key)) throw RemoteAssetError("the key is malformed");
    std::string& folder = StateOf(key).folder;
    if (IsBuiltIn(key)) folder = Assets::ShippedRoot() + "/remote/" + key;
    if (!folder.empty()) co_return std::nullopt;

    try {
        BundleListing bundle = co_await BundleSource::Describe(key);
        const std::string current = CacheOf(key) + "/" + bundle.hash;
        if (!co_await IsIntact(current, bundle)) co_return bundle;
        folder = current;
    } catch (const RemoteAssetError&) {
        // Without a catalogue, whichever version an earlier run left will do.
        const auto versions = Files::List(CacheOf(key));
        const auto complete = std::ranges::find_if(versions, BundleSource::IsPlainName);
        if (complete == versions.end()) throw;
        folder = CacheOf(key) + "/" + *complete;
    }
    co_return std::nullopt;
}

Task<> DownloadMissing(std::string key) {
    const auto bundle = co_await Locate(key);
    if (!bundle) co_return;
    FailIfAsked(key, Step::Download);

    const std::string cache = CacheOf(key);
    const std::string partial = cache + "/download.part";
    Files::Remove(partial);
    for (const auto& file : bundle->files) co_await BundleSource::Fetch(key, file, partial + "/" + file.name);

    // The old version goes only once the new one is in place: ended in between, a run still finds one of them.
    const std::string folder = cache + "/" + bundle->hash;
    Files::Remove(folder);
    if (!Files::Rename(partial, folder)) throw RemoteAssetStorageError(folder + " cannot be written");
    for (const std::string& version : Files::List(cache)) {
        if (version != bundle->hash && BundleSource::IsPlainName(version)) Files::Remove(cache + "/" + version);
    }
    StateOf(key).folder = folder;
}

}  // namespace

Task<std::int64_t> DownloadSize(std::string key) {
    FailIfAsked(key, Step::Size);
    const auto missing = co_await Locate(key);
    co_return missing ? missing->size : 0;
}

Task<> Download(std::string key) {
    Task<>& download = StateOf(key).download;
    if (!download.pending()) download = DownloadMissing(key);
    return download;
}

Task<Bundle> Load(std::string key) {
    FailIfAsked(key, Step::Load);
    co_await Download(key);
    std::string& folder = StateOf(key).folder;
    if (AtlasPtr atlas = Atlas::Load(folder)) co_return Bundle{folder, std::move(atlas)};

    // Dropping a damaged copy lets the next attempt fetch a sound one.
    folder.clear();
    Files::Remove(CacheOf(key));
    throw RemoteAssetError("the bundle is damaged");
}

bool ClearCache() {
    for (auto& [key, state] : Immortal<KeyStates>()) state.folder.clear();
    return Files::Remove(UserFolder::File("remote_assets"));
}

void FailAt(const std::string& key, std::optional<Step> step) { StateOf(key).failingStep = step; }

}  // namespace kio::RemoteAssets
