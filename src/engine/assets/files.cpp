#include "engine/assets/files.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace kio {

std::optional<std::string> ReadFileBytes(const std::string& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) return std::nullopt;

    // Read at the size the file has, so that a large one is held once and at its length, not grown by doubling; and
    // on for as long as something still writes to it.
    std::string bytes;
    struct stat status{};
    if (fstat(fileno(stream.get()), &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), stream.get()));
    }
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, stream.get())) bytes.append(chunk, count);
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

bool WriteFileBytes(const std::string& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fclose(stream) == 0 && written;
}

}  // namespace kio
