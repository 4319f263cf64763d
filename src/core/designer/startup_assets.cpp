/*
 * Gathers the remote-configuration defaults from a folder with one file per key, and reads the
 * general rules from a designer file.
 */
#include "core/designer/startup_assets.h"

#include "core/designer/asset_reader.h"

namespace kio {

const FirebaseDefaultSO& FirebaseDefaultSO::Get() {
    auto& asset = Immortal<FirebaseDefaultSO>();
    // Once filled, the lists are reused and the folder is not read again.
    if (!asset.keys.empty()) return asset;
    const std::string folder = "remote_defaults";
    for (const std::string& file : Assets::List(folder)) {
        const std::string text = Assets::ReadText(folder + "/" + file);
        // Only the last extension goes: "a.b.txt" gives "a.b", and a name without a dot stays
        // whole.
        asset.keys.push_back(file.substr(0, file.rfind('.')));
        // Drops the newlines at the end: "5\n\n" becomes "5". A text of newlines alone gives npos
        // + 1, which is 0, so an empty value.
        asset.values.push_back(text.substr(0, text.find_last_not_of('\n') + 1));
    }
    return asset;
}

std::map<std::string, std::string> FirebaseDefaultSO::GetDictionary() const {
    Check(values.size() >= keys.size(), "A remote default has no value");
    std::map<std::string, std::string> dictionary;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // emplace reports false when the key is already there.
        Check(dictionary.emplace(keys[i], values[i]).second, "A remote default is given twice: " + keys[i]);
    }
    return dictionary;
}

void GeneralRulesSO::Fields(JsonFields& f) {
    f("maxLevel", maxLevel);
    f("maxChallengeLevel", maxChallengeLevel);
    f("decoration_animation_speed", decoration_animation_speed);
    f("supportedRooms", supportedRooms);
    f("roomOrder", roomOrder);
    f("bonusLevelBgCount", bonusLevelBgCount);
    f("bgThemes", bgThemes);
    f("gameplayBgs", gameplayBgs);
}

template struct DesignerAsset<GeneralRulesSO>;

}  // namespace kio
