#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/strings.h"
#include "platform/text/enum_names.h"
#include "support/game_test.h"

namespace kio {
namespace {

using Language = Strings::Language;

/// Labels of one row or set, in a language whose words make one of them shrink.
struct LabelRow {
    const char* entry;
    Language language;
    /// Each names its first label in view; a single name stands for all that it names.
    std::vector<std::string> labels;
};

const LabelRow kRows[] = {
    {"NotificationPermission", Language::DE, {"NoButton/Label", "YesButton/Label"}},
    {"NotificationPermission", Language::RU, {"NoButton/Label", "YesButton/Label"}},
    {"Teams_TeamMemberActionBox", Language::FR, {"KickButton/Label", "PromoteButton/Label"}},
    {"KioPassPopup", Language::DE, {"KioPass/Label", "PremiumPass/Label"}},
    {"LanguagesPopup", Language::DE, {"Language_EN/Label", "Language_IN/Label", "Language_MS/Label"}},
    {"DailyCollection", Language::DE, {"Month/Title"}},
    // The shop's buttons are of several sizes; its word beside their prices is not much smaller than they are.
    {"Shop", Language::DE, {"RewardedCoin/Label", "GoldPack1/Label", "RemoveAds/Label"}},
};

TEST_F(GameTest, LabelsOfARowAreDrawnAtOneSize) {
    Start();
    for (const LabelRow& row : kRows) {
        SCOPED_TRACE(std::string(row.entry) + " in " + EnumName(row.language));
        Strings::SetCurLang(row.language);
        Do(std::string("open ") + row.entry + "\nwait 1");
        std::vector<double> sizes;
        for (const std::string& name : row.labels) {
            const Json tree = Do("tree " + name);
            const std::vector<Json>& found = tree["objects"].items();
            ASSERT_FALSE(found.empty()) << name;
            const std::size_t count = row.labels.size() == 1 ? found.size() : 1;
            for (std::size_t i = 0; i < count; ++i) sizes.push_back(found[i]["fontSize"].AsDouble());
        }
        ASSERT_GE(sizes.size(), 2u);
        const auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
        EXPECT_GT(*smallest, 0);
        EXPECT_LE(*largest, *smallest * 1.05) << testing::PrintToString(sizes);
    }
    Strings::SetCurLang(Language::EN);
}

}  // namespace
}  // namespace kio
