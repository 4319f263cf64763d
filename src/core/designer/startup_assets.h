#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/designer/designer_asset.h"

namespace kio {

/// The default of each remote-configuration key, paired by index.
struct FirebaseDefaultSO {
    std::vector<std::string> keys;
    std::vector<std::string> values;

    /// The files of `assets/remote_defaults`, each named after its key.
    static const FirebaseDefaultSO& Get();
    /// A repeated key, or one without a value, is a checked error.
    std::map<std::string, std::string> GetDictionary() const;
};

struct GeneralRulesSO : DesignerAsset<GeneralRulesSO> {
    int maxLevel = 0;
    /// The challenge level files are numbered from 1 to one more than this.
    int maxChallengeLevel = 55;
    float decoration_animation_speed = 1.1f;
    std::vector<int> supportedRooms = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    std::vector<int> roomOrder = {8,  6,  3,  5,  4,  1,  7,  2,  9,  10, 11, 12, 13, 14, 15, 16,
                                  17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    int bonusLevelBgCount = 10;
    /// The theme and the picture number of each gameplay background, in unlock order.
    std::vector<int> bgThemes = {1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 2, 2, 2, 2, 0, 0, 0, 0};
    std::vector<int> gameplayBgs = {4,  5,  6,  7,  0,  1,  2,  3,  8,  9,  10, 11, 12, 13,
                                    14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

    void Fields(JsonFields& f);
};

}  // namespace kio
