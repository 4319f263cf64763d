#pragma once

#include <gmock/gmock.h>
#include <stdlib.h>

#include <string>

#include "engine/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"

namespace kio {

/// A new, empty user folder (so also new preferences and a new device identifier) for as long as it lives.
/// A test that saves anything needs one, or it would write over the developer's own game.
class TempUserFolder {
public:
    TempUserFolder() {
        Check(mkdtemp(path_.data()) != nullptr, "no temporary folder");
        Use();
    }
    TempUserFolder(const TempUserFolder&) = delete;
    ~TempUserFolder() {
        Prefs::WaitForWrites();
        Files::Remove(path_);
    }

    const std::string& path() const { return path_; }
    /// Makes it the user folder again, for a test that plays on two devices.
    void Use() const { UserFolder::SetPath(path_); }

private:
    std::string path_ = testing::TempDir() + "kio-duro-XXXXXX";
};

}  // namespace kio
