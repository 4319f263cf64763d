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

/// A file of the source by its path there: fetched, or else read off the main thread.
Task<std::string> Read(std::string path) {
    const Json& settings = Settings::Get("remote_assets");
    const std::string source = settings["source"].AsString();
    if (source.starts_with("http://") || source.starts_with("https://")) {
        auto response =
            co_await Http::Send({.url = source + "/" + path, .timeoutSeconds = settings["timeoutSec"].AsDouble()});
        if (response.status != 200) throw RemoteAssetError(path + ": " + response.error.value_or("unexpected answer"));
        co_return std::move(response.body);
    }
    const std::string file =
        source.starts_with('/') ? source + "/" + path : Assets::Find(source + "/" + path).value_or("");
    auto bytes = co_await OnWorkerThread([file] { return Files::Read(file); });
    if (!bytes) throw RemoteAssetError(path + " is missing");
    co_return std::move(*bytes);
}

Task<> FetchCatalogue() {
    auto bundles = TryFromJsonText<Catalogue>(co_await Read("catalogue.json"));
    if (!bundles) throw RemoteAssetError("the catalogue is malformed");
    catalogue().bundles = std::move(*bundles);
}

bool IsSound(const BundleListing& bundle) {
    const auto staysInside = [](const BundleListing::File& file) { return Assets::IsContained(file.name); };
    return IsPlainName(bundle.hash) && bundle.size > 0 && std::ranges::all_of(bundle.files, staysInside);
}

}  // namespace

bool IsPlainName(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

Task<BundleListing> Describe(std::string key) {
    auto& fetch = catalogue().fetch;
    if (!fetch || fetch->failed() || fetch->abandoned()) fetch = FetchCatalogue();
    co_await Task<>(*fetch);

    const auto found = catalogue().bundles.find(key);
    if (found == catalogue().bundles.end()) throw RemoteAssetError("the catalogue has no such key");
    if (!IsSound(found->second)) throw RemoteAssetError("its catalogue entry is malformed");
    co_return found->second;
}

Task<> Fetch(std::string key, BundleListing::File file, std::string destination) {
    // A page of megabytes is hashed and written off the main thread, so that no frame waits for it.
    std::string bytes = co_await Read(key + "/" + file.name);
    co_await OnWorkerThread([bytes = std::move(bytes), file, destination] {
        if (HexEncode(Sha256(bytes)) != file.sha256) throw RemoteAssetError(file.name + " arrived damaged");
        if (!Files::Write(destination, bytes)) throw RemoteAssetStorageError(destination + " cannot be written");
    });
}

}  // namespace BundleSource
}  // namespace kio
