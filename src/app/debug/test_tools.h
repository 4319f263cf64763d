#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class JuicyButton;
class Text;

/// Says so on the screen when the build talks to the test server.
class TestBuildWaterMarks : public Component {
public:
    Ref<Object> testBuildText;
    Ref<Object> testServerText;

    void OnCreate() override;
};

Ref<TestBuildWaterMarks> BuildTestBuildWaterMarks(Object& parent);

/// Tries out the download cache.
class TestButton : public Component {
public:
    enum class Cmd { ClearCache, DownloadAsset };

    Ref<JuicyButton> btn;
    Ref<Text> txt;
    Cmd cmd = Cmd::ClearCache;

    void ClearCache();
    Task<> DownloadAsset();
    /// "999.0 bytes", "1.9 MB".
    static std::string SizeSuffix(std::int64_t value, int decimalPlaces);

    void Start() override;

private:
    void OnClick();
};

Ref<TestButton> BuildTestButton(Object& parent, TestButton::Cmd cmd, Placement placement);

/// Makes one tile for each face, to look them over.
class Test_BlockGenerator : public Component {
public:
    std::vector<Sprite> tiles;
    /// Its first child's first child shows the face.
    Prefab<> prefab;

    void Place();
};

}  // namespace kio
