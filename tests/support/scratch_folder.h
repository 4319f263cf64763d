/*
 * Makes a uniquely named folder when constructed and deletes it with its contents when destroyed,
 * which is why it cannot be copied: two owners would remove the same folder.
 */
#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace kio {

/// A new, empty folder for as long as it lives.
class ScratchFolder {
public:
    ScratchFolder() { Check(mkdtemp(path_.data()) != nullptr, "no temporary folder"); }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    std::string Path(const std::string& relative) const { return path_ + "/" + relative; }

    void Write(const std::string& relative, std::string_view bytes) const {
        std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
        Check(WriteFileBytes(Path(relative), bytes), "cannot write a scratch file");
    }

private:
    // mkdtemp replaces the closing X's in place, so they must stay last.
    std::string path_ = testing::TempDir() + "kio-duro-XXXXXX";
};

}  // namespace kio
