#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/game_test.h"

namespace kio {
namespace {

struct Plate {
    float top;
    float bottom;
    double size;
    std::string text;
};

/// The plates under the side buttons, timers, names and amounts, but not the marks that call for a tap.
std::vector<Plate> Plates(const Json& tree) {
    std::vector<Plate> plates;
    for (const Json& found : tree["objects"].items()) {
        if (found["text"].AsString() == "!") continue;
        const std::vector<Json>& rect = found["rect"].items();
        const float top = static_cast<float>(rect[1].AsDouble());
        plates.push_back({top, top + static_cast<float>(rect[3].AsDouble()), found["fontSize"].AsDouble(),
                          found["text"].AsString()});
    }
    return plates;
}

class SidePlates : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

// In Japanese, whose timers are the longest, the plates of a row share one size, and none shrinks below three quarters
// of its full size, where a label elsewhere could go on to half.
TEST_P(SidePlates, OfARowShowAtOneSizeThatReads) {
    std::tie(options.width, options.height) = GetParam();
    Files::Write(UserFolder::File("prefs.json"), R"({"lang": 14})");
    Start();
    Do("open HomeWithEverySideButton\nwait 1.5");
    std::vector<Plate> plates = Plates(Do("tree LeftColumn/Count"));
    for (Plate& plate : Plates(Do("tree RightColumn/Count"))) plates.push_back(std::move(plate));
    ASSERT_GE(plates.size(), 10u);
    for (const Plate& plate : plates) {
        EXPECT_GE(plate.size, 25) << plate.text;
        for (const Plate& beside : plates) {
            if (beside.top >= plate.bottom || plate.top >= beside.bottom) continue;
            EXPECT_EQ(beside.size, plate.size) << plate.text << " beside " << beside.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SidePlates,
                         testing::Values(std::pair{540, 960}, std::pair{450, 1050}, std::pair{720, 960}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace kio
