/*
 * Turns places in the unlock order into bundle keys, downloads them ahead of use, and builds a
 * background object from a bundle. The Instantiate functions try one index after another through
 * TryInstantiate, which answers a failed load with an empty reference instead of an exception.
 * Each created object is listed together with its bundle, and Destroy drops both.
 */
#include "core/remote_assets/gameplay_bg_addressables_manager.h"

#include <algorithm>
#include <vector>

#include "core/log/jvx_debug.h"
#include "core/remote_assets/addressables_manager.h"
#include "core/utils/collections.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "platform/remote/remote_assets.h"

namespace kio::GameplayBgAddressablesManager {
namespace {

constexpr int kBuiltInBgId = 0;
constexpr int kFirstPrefetchedIndex = 3;

struct LoadedAsset {
    Ref<Object> object;
    Bundle bundle;
};

// Keeps each bundle for as long as its object is in use; erasing an entry gives up this list's
// hold on the bundle.
std::vector<LoadedAsset>& loadedAssets() { return Immortal<std::vector<LoadedAsset>>(); }

// With five backgrounds, 7 becomes 4 and -2 becomes 0. The list must hold at least one, or the
// upper bound would be -1.
int NearestBgIndex(int bgIndex) {
    return std::clamp(bgIndex, 0, static_cast<int>(Rules::general.gameplayBgs().size()) - 1);
}

std::string BgKey(int bgIndex) { return "bg" + std::to_string(Rules::general.gameplayBgs()[NearestBgIndex(bgIndex)]); }

std::string BonusBgKey(int bgIndex) { return "bonus_bg" + std::to_string(bgIndex); }

int PlayedBonusLevels() { return User::cur().bonusLevelData.playedBonusLevelCount; }

// With a count of 10, a wanted index of 1 gives 3, 5 stays 5, and 12 gives 9.
int PrefetchIndex(int wanted, int count) {
    return wanted < kFirstPrefetchedIndex ? kFirstPrefetchedIndex : std::min(wanted, count - 1);
}

/// Empty when the bundle cannot be had, or the parent went away meanwhile.
Task<Ref<Object>> TryInstantiate(std::string key, Ref<Object> parent) {
    try {
        Bundle bundle = co_await RemoteAssets::Load(key);
        const Sprite picture = bundle.atlas->Find("picture");
        // Thrown to reach the handler below, so a bundle without the picture counts as a failed
        // load and the caller moves on to the next candidate.
        if (!picture) throw RemoteAssetError("it holds no picture");
        // The parent may have been destroyed during the wait, so it is checked again before it
        // gets a child.
        if (!parent) co_return {};

        const Ref<Object> object = parent->AddChild(key);
        const auto image = object->Add<Image>();
        image->SetSprite(picture);
        image->SetNativeSize();
        image->raycastTarget = false;
        // Objects can also go away without Destroy, for instance with their parent. Their entries
        // are swept out here, before the new one is added.
        std::erase_if(loadedAssets(), [](const LoadedAsset& loaded) { return !loaded.object; });
        loadedAssets().push_back({object, std::move(bundle)});
        co_return object;
    } catch (const RemoteAssetError& error) {
        JVXDebug::LogWarning("The background " + key + " cannot be loaded: " + error.what());
        co_return {};
    }
}

}  // namespace

Task<bool> DownloadBg(std::string bgName) { return AddressablesManager::DownloadAsset({std::move(bgName)}); }

void DownloadCurBgs() {
    DownloadBg(BgKey(User::cur().SelectedBg()));
    DownloadBg(UserBonusLevelData::GetBonusBgName(PlayedBonusLevels()));
}

void DownloadNextBgs() {
    // The guard keeps an exception in choosing or starting a download from reaching the caller.
    Guarded([] {
        DownloadNextBg();
        DownloadNextBonusBg();
    });
}

void DownloadNextBg() { DownloadBg(BgKey(NextBgIndex())); }

void DownloadNextBonusBg() { DownloadBg(BonusBgKey(NextBonusBgIndex())); }

int NextBgIndex() {
    return PrefetchIndex(NearestBgIndex(User::cur().lastUnlockedBg) + 1,
                         static_cast<int>(Rules::general.bgThemes().size()));
}

int NextBonusBgIndex() {
    return PrefetchIndex(UserBonusLevelData::GetBonusBgIndex(PlayedBonusLevels() + 1),
                         Rules::general.bonusLevelBgCount());
}

int LocalBgIndex() { return Utils::IndexOfItem(Rules::general.gameplayBgs(), kBuiltInBgId); }

Task<Ref<Object>> InstantiateGameplayBg(int bgIndex, Ref<Object> parent) {
    std::vector<int> candidates;
    for (int index = NearestBgIndex(bgIndex); index >= 0; --index) candidates.push_back(index);
    // The built-in one is added only if the countdown has not passed it. From index 3 with the
    // built-in one at 5 the order is 3, 2, 1, 0, 5; with it at 1, the order is 3, 2, 1, 0.
    if (LocalBgIndex() > candidates.front()) candidates.push_back(LocalBgIndex());

    for (const int index : candidates) {
        if (!parent) break;
        const Ref<Object> background = co_await TryInstantiate(BgKey(index), parent);
        if (!background) continue;
        // Stores the index that loaded, not the one asked for, so after a fallback the selection
        // matches what is on screen.
        if (User::cur().lastUnlockedBg >= index) User::cur().SetSelectedBg(index);
        co_return background;
    }
    co_return {};
}

// The index is not clamped: a negative one yields an empty reference without trying to load.
Task<Ref<Object>> InstantiateGameplayBonusBg(int bgIndex, Ref<Object> parent) {
    for (int index = bgIndex; index >= 0 && parent; --index) {
        if (const Ref<Object> background = co_await TryInstantiate(BonusBgKey(index), parent)) co_return background;
    }
    co_return {};
}

void Destroy(Ref<Object> asset) {
    // Entries whose object is already gone are dropped too, so even an empty `asset` tidies the
    // list.
    std::erase_if(loadedAssets(), [&](const LoadedAsset& loaded) { return !loaded.object || loaded.object == asset; });
    if (asset) asset->Destroy();
}

}  // namespace kio::GameplayBgAddressablesManager
