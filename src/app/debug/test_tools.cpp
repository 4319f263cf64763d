/*
 * Small on-screen aids for trying a build out. The watermark labels are built first and shown or
 * hidden in OnCreate, from the server type in the cloud config. A test button holds one command:
 * Start wires the click and the caption, and a click runs the command and logs its result. The
 * block generator fills its own object with one prefab instance for each face.
 */
#include "app/debug/test_tools.h"

#include "cloud/config/cloud_config.h"
#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "engine/canvas/renderers.h"
#include "platform/remote/remote_assets.h"
#include "ui/kit/kit.h"

namespace kio {

void TestBuildWaterMarks::OnCreate() {
    // Hidden whichever server is in use; just the server label depends on the config.
    testBuildText->SetActive(false);
    testServerText->SetActive(PellucorCloudConfig::Instance().serverType() == PellucorCloudConfig::ServerType::Test);
}

Ref<TestBuildWaterMarks> BuildTestBuildWaterMarks(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "TestBuildWaterMarks", {SortingLayer::System, 0});
    // OnCreate reads both label fields, so they have to be filled before it runs.
    const auto marks = root.Add<TestBuildWaterMarks>();
    marks->testBuildText = kit::TextLabel(root, "TestBuild", TextStyle::Light, AtTop(110), "TEST BUILD")->object();
    marks->testServerText = kit::TextLabel(root, "TestServer", TextStyle::Light, AtTop(50), "TEST SERVER")->object();
    return marks;
}

void TestButton::Start() {
    btn->onClick.Add(this, &TestButton::OnClick);
    Strings::SetText(txt, EnumName(cmd));
}

void TestButton::OnClick() {
    if (cmd == Cmd::ClearCache) {
        ClearCache();
    } else {
        // The task is not awaited, so the line logged below does not wait for the size.
        DownloadAsset();
    }
    JVXDebug::Log(EnumName(cmd) + " is called!");
}

void TestButton::ClearCache() { JVXDebug::Log(Format("succ:{0}", RemoteAssets::ClearCache())); }

Task<> TestButton::DownloadAsset() {
    const std::string key = "RoomAtlas13";
    RemoteAssets::Load(key);
    const std::int64_t size = co_await RemoteAssets::DownloadSize(key);
    JVXDebug::Log("downloadsize: " + SizeSuffix(size, 1));
}

// Picks the unit by the rounded number, so that 1000 is never shown in a smaller one. With one
// decimal, 999 stays "999.0 bytes", while 1000 is divided once to 0.977 and reads "1.0 KB".
std::string TestButton::SizeSuffix(std::int64_t value, int decimalPlaces) {
    static constexpr const char* kSizeSuffixes[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    const double precision = std::pow(10, decimalPlaces);
    // Turned into a double before the sign is dropped, as the lowest 64-bit value has no positive
    // twin.
    double amount = std::abs(static_cast<double>(value));
    int step = 0;
    // The largest 64-bit value stops at about 8 EB, step 6, so the index stays inside the table.
    for (; std::round(amount * precision) >= 1000 * precision; ++step) amount /= 1024;
    return Format("{0}{1} {2}", value < 0 ? "-" : "", FormatValue(amount, Format("n{0}", decimalPlaces)),
                  kSizeSuffixes[step]);
}

Ref<TestButton> BuildTestButton(Object& parent, TestButton::Cmd cmd, Placement placement) {
    const auto button = kit::Button(parent, EnumName(cmd), ButtonLook::Purple, placement);
    const auto view = button->object().Add<TestButton>();
    // Start and OnClick use these three fields, so they must be set before Start runs.
    view->btn = button;
    view->txt = button->textField;
    view->cmd = cmd;
    return view;
}

void Test_BlockGenerator::Place() {
    for (const Sprite& face : tiles) {
        // Calling Place again adds a second set, since the earlier tiles are not removed.
        prefab.Instantiate(object())->child(0).child(0).Get<SpriteRenderer>()->SetSprite(face);
    }
}

}  // namespace kio
