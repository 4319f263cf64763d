/*
 * Reads the catalogue and the files of bundles from a folder or over HTTP, as the `remote_assets`
 * settings say. `Describe` fetches the catalogue into shared state, looks up a key and lets an
 * entry out only when its names can stand in paths. `Fetch` then takes one file of that entry,
 * checks its digest and writes it. Settings and asset paths are looked up before work moves to a
 * worker thread, which gets its own copies of what it needs.
 */
#include "platform/remote/bundle_source.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/immortal.h"
#include "engine/task/worker.h"
#include "platform/codecs/codecs.h"
#include "platform/json/json_fields.h"
#include "platform/net/http.h"
#include "platform/remote/remote_assets.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace kio {

void BundleListing::File::Fields(JsonFields& f) {
    f("name", name);
    f("size", size);
    f("sha256", sha256);
}

void BundleListing::Fields(JsonFields& f) {
    f("hash", hash);
    f("size", size);
    f("files", files);
}

namespace BundleSource {
namespace {

using Catalogue = std::map<std::string, BundleListing>;

struct CatalogueState {
    Catalogue bundles;
    std::optional<Task<>> fetch;
};

CatalogueState& catalogue() { return Immortal<CatalogueState>(); }

bool IsOnTheWeb(const std::string& source) { return source.starts_with("http://") || source.starts_with("https://"); }

/// Of a file of a folder source, by its path there; empty when the assets have no such file.
std::string LocalFile(const std::string& source, const std::string& path) {
    // A source with a leading slash is a folder on the device; any other is looked up among the
    // assets.
    return source.starts_with('/') ? source + "/" + path : Assets::Find(source + "/" + path).value_or("");
}

HttpRequest Request(const std::string& source, const std::string& path) {
    return {.url = source + "/" + path, .timeoutSeconds = Settings::Get("remote_assets")["timeoutSec"].AsDouble()};
}

void CheckAnswer(const HttpResponse& response, const std::string& path) {
    // Any status but 200 fails, even another success such as 204, since the body is about to be
    // used as the file.
    if (response.status != 200) throw RemoteAssetError(path + ": " + response.error.value_or("unexpected answer"));
}

std::string ReadLocal(const std::string& file, const std::string& path) {
    auto bytes = Files::Read(file);
    if (!bytes) throw RemoteAssetError(path + " is missing");
    return std::move(*bytes);
}

/// A file of the source by its path there: fetched, or else read off the main thread.
Task<std::string> Read(std::string path) {
    const std::string source = Settings::Get("remote_assets")["source"].AsString();
    if (IsOnTheWeb(source)) {
        auto response = co_await Http::Send(Request(source, path));
        CheckAnswer(response, path);
        co_return std::move(response.body);
    }
    // The capture is evaluated here, so `LocalFile` runs before the switch and only the reading
    // happens on the worker.
    co_return co_await OnWorkerThread([file = LocalFile(source, path), path] { return ReadLocal(file, path); });
}

Task<> FetchCatalogue() {
    auto bundles = TryFromJsonText<Catalogue>(co_await Read("catalogue.json"));
    if (!bundles) throw RemoteAssetError("the catalogue is malformed");
    // Replaced only after the whole text has parsed, so a failed attempt leaves the earlier map as
    // it was.
    catalogue().bundles = std::move(*bundles);
}

// The hash becomes a folder name and the file names are joined to it, so neither may lead
// elsewhere. The size must be above zero because `RemoteAssets::DownloadSize` answers 0 for a
// bundle that is already there.
bool IsSound(const BundleListing& bundle) {
    const auto staysInside = [](const BundleListing::File& file) { return Assets::IsContained(file.name); };
    return IsPlainName(bundle.hash) && bundle.size > 0 && std::ranges::all_of(bundle.files, staysInside);
}

}  // namespace

// Dots are refused as well as slashes, which rules out `..` and also lets `RemoteAssets` tell its
// unfinished `download.part` folder from a complete version. The characters are taken as unsigned
// because `std::isalnum` is undefined for negative values.
bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

Task<BundleListing> Describe(std::string key) {
    auto& fetch = catalogue().fetch;
    // A pending or completed fetch is shared by all callers; one that failed or was abandoned is
    // started anew by the next call.
    if (!fetch || fetch->failed() || fetch->abandoned()) fetch = FetchCatalogue();
    // Awaits a copy, since another caller may put a new task in the shared slot meanwhile.
    co_await Task<>(*fetch);

    const auto found = catalogue().bundles.find(key);
    if (found == catalogue().bundles.end()) throw RemoteAssetError("the catalogue has no such key");
    if (!IsSound(found->second)) throw RemoteAssetError("its catalogue entry is malformed");
    co_return found->second;
}

// Uses `key` and `file.name` in paths as they are: `Locate` has checked the one and `Describe` the
// other.
Task<> Fetch(std::string key, BundleListing::File file, std::string destination) {
    // A page of megabytes is read, hashed and written off the main thread: awaiting it there would copy it, and a
    // frame would wait for that.
    const auto keep = [file, destination](const std::string& bytes) {
        // Compared as text, so the catalogue must write digests in the letter case of `HexEncode`.
        // Nothing is written unless they match.
        if (HexEncode(Sha256(bytes)) != file.sha256) throw RemoteAssetError(file.name + " arrived damaged");
        if (!Files::Write(destination, bytes)) throw RemoteAssetStorageError(destination + " cannot be written");
    };
    const std::string source = Settings::Get("remote_assets")["source"].AsString();
    const std::string path = key + "/" + file.name;
    if (!IsOnTheWeb(source)) {
        co_return co_await OnWorkerThread(
            [keep, local = LocalFile(source, path), path] { keep(ReadLocal(local, path)); });
    }
    auto response = co_await Http::Send(Request(source, path));
    CheckAnswer(response, path);
    co_await OnWorkerThread([keep, bytes = std::move(response.body)] { keep(bytes); });
}

}  // namespace BundleSource
}  // namespace kio
