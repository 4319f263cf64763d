#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/task/task.h"

namespace kio {

class JsonFields;

/// A bundle as the catalogue describes it. Its hash and the names of its files are safe to use in paths.
struct BundleListing {
    struct File {
        std::string name;
        std::int64_t size = 0;
        std::string sha256;

        void Fields(JsonFields& f);
    };

    std::string hash;
    std::int64_t size = 0;
    std::vector<File> files;

    void Fields(JsonFields& f);
};

/// Where bundles come from: a folder or an HTTP address. Its tasks fail with a `RemoteAssetError`.
namespace BundleSource {

/// Whether `name` can stand in a path and an address as it is.
bool IsPlainName(const std::string& name);

/// The catalogue is fetched once a run.
Task<BundleListing> Describe(std::string key);
/// Saves the file at `destination`, once its bytes have been checked against its digest.
Task<> Fetch(std::string key, BundleListing::File file, std::string destination);

}  // namespace BundleSource
}  // namespace kio
