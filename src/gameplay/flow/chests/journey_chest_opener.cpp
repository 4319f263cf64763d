/*
 * Presents a journey chest's reward: a background card and, for some chests, two tile faces. Open
 * stores the rewards, hides the items at their curves' starts, sets their pictures and hands over
 * to Begin. When the chest has opened, the base class calls PopCoin, which releases the items and
 * then allows the claim. A tap then runs ActivateNewBg, which downloads the background, saves it
 * as selected and closes, and that completes the task Open returned.
 */
#include "gameplay/flow/chests/journey_chest_opener.h"

#include "core/localization/strings.h"
#include "core/remote_assets/gameplay_bg_addressables_manager.h"
#include "core/services/services.h"
#include "core/tween/bezier_curve.h"
#include "data/rules/general_rules.h"
#include "data/user/user.h"
#include "gameplay/board/backgrounds/bg_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "home/rewards/visuals/reward_looks.h"
#include "ui/kit/kit.h"
#include "ui/loading/block_input.h"
#include "ui/popups/popup_manager.h"

namespace kio {

Task<bool> JourneyChestOpener::Open(const JourneyChestRewards& rewards, const Object& targetChest) {
    rewards_ = rewards;
    HideAtStart(*background, *curveLeft);
    HideAtStart(*tile0, *curveCenter);
    HideAtStart(*tile1, *curveRight);

    const std::vector<int>& ids = Rules::general.gameplayBgs();
    // The index is a place in the table, while the id names the picture. If the table held 0, 4,
    // 7, index 2 would give id 7, the text key "collection_bg_name7" and the download "bg7".
    if (rewards.bgIndex >= 0 && rewards.bgIndex < std::ssize(ids)) bgId_ = ids[rewards.bgIndex];
    ShowSpriteAt(*bgRenderer, *miniBgSprites, bgId_.value_or(-1));
    if (bgId_) Strings::SetTextViaKey(bgNameField, "collection_bg_name" + std::to_string(*bgId_));

    hasTiles_ = rewards.tile0Index >= 0;
    ShowSpriteAt(*tile0Renderer, *tiles, rewards.tile0Index);
    ShowSpriteAt(*tile1Renderer, *tiles, rewards.tile1Index);
    return Begin(targetChest);
}

Task<> JourneyChestOpener::PopCoin() {
    if (hasTiles_) {
        PopOut(background, curveLeft);
        PopOut(tile0, curveCenter, itemPopDelay, itemPopDelay);
        // Only the last item is awaited. The three motions last equally long and start 0, 0.15 and
        // 0.3 seconds in, so the others have landed by then.
        co_await PopOut(tile1, curveRight, 2 * itemPopDelay, 2 * itemPopDelay);
    } else {
        // Open parked the card on the left curve, but the curves built here share one starting
        // point, so switching to the centre one causes no jump.
        co_await PopOut(background, curveCenter);
    }
    AllowClaim();
}

Task<> JourneyChestOpener::ActivateNewBg() {
    if (!canClaim()) co_return;
    if (!bgId_) co_return Close();

    LoadingIcon loading(0.5f);
    const bool downloaded = co_await GameplayBgAddressablesManager::DownloadBg("bg" + std::to_string(*bgId_));
    loading.Dispose();
    // The opener may have been destroyed during the download, so its members must not be touched
    // before this check.
    if (!alive()) co_return;
    if (!downloaded) {
        // A retry runs the whole method again. It passes the canClaim check because only Finish
        // clears that flag.
        Services::popupManager->ShowNoInternetPopup(Bind(this, &JourneyChestOpener::ActivateNewBg),
                                                    Bind(this, &JourneyChestOpener::Close), true,
                                                    Strings::Get("background_no_internet_text"));
        co_return;
    }
    // The user's data takes the index in the table, not the id used for the download.
    User::cur().SetSelectedBg(rewards_.bgIndex);
    if (GameplayServices::bgManager) GameplayServices::bgManager->SetBg(User::cur().SelectedBg(), false);
    Close();
}

Ref<JourneyChestOpener> BuildJourneyChestOpener(Object& parent) {
    Object& root = kit::ScreenCanvas(parent, "JourneyChestOpener", {SortingLayer::Popup, 0});
    const auto opener = root.Add<JourneyChestOpener>();
    BuildWinChestOpener(*opener, "rewards/chest_journey", 320);
    opener->miniBgSprites = &SpriteArraySO::Get("small_backgrounds");
    opener->tiles = &SpriteArraySO::Get("tiles");

    Object& card = root.AddChild("Background");
    opener->background = card;
    kit::Slot(card, "Frame", At(0, -8).Sized(344, 480));
    opener->bgRenderer = kit::Picture(card, "Picture", "bg_thumbs/bg0");
    opener->bgNameField = kit::Ribbon(card, "Name", At(0, -212).Sized(390, 112), {}, ButtonLook::Green).label;

    opener->tile0 = root.AddChild("Tile0");
    opener->tile0Renderer = BuildTilePicture(*opener->tile0);
    opener->tile1 = root.AddChild("Tile1");
    opener->tile1Renderer = BuildTilePicture(*opener->tile1);
    return opener;
}

}  // namespace kio
