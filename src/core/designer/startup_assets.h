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
    std::vector<int> supportedRooms;
    std::vector<int> roomOrder;
    int bonusLevelBgCount = 10;
    /// The theme and the picture number of each gameplay background, in unlock order.
    std::vector<int> bgThemes;
    std::vector<int> gameplayBgs;

    void Fields(JsonFields& f);
};

}  // namespace kio
