/*
 * Sets up a sample pass in the shared user and opens the pass's screens on it: the panel, its
 * popups, and the home button with badges flying in. `SamplePass` always comes before a panel is
 * built, either inside the opening function or in the entry's `prepare`.
 */
#include "app/catalogue/samples.h"
#include "app/catalogue/tables.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "data/user/user.h"
#include "engine/engine.h"
#include "platform/time/clock.h"
#include "shop/pass/kio_pass_button.h"
#include "shop/pass/kio_pass_panel.h"
#include "shop/pass/kio_pass_popup.h"
#include "shop/pass/kio_pass_rows.h"
#include "ui/widgets/event_info_panel.h"

namespace kio {
namespace {

constexpr int kSampleLevel = 40;

}  // namespace

// Also called by the home entries, so it stands outside the unnamed namespace. It returns the
// user's own pass, so changes made through the result are kept.
UserKioPassProgressV2& SamplePass(int premiumType, int index, int progress) {
    User::cur().SetLevel(kSampleLevel);
    Services::timer->SetFetchedDate(Clock::Now());
    UserKioPassProgressV2& pass = User::cur().kioPassProgressV2;
    // The reset comes first, so that the values below are laid over it.
    pass.ResetDataOnNextMonth();
    pass.guided = true;
    if (premiumType > 0) pass.SetPremiumType(premiumType);
    pass.index = index;
    pass.progress = progress;
    pass.rewardsCollectedFree = {0, 1, 2};
    // Without premium the list is empty; with it, the first two stages count as collected.
    pass.rewardsCollectedPremium = premiumType > 0 ? std::vector{0, 1} : std::vector<int>{};
    return pass;
}

namespace {

// The parameter is unused but makes callers set up the pass first, since an argument is evaluated
// before the body builds the panel.
Ref<Home_KioPassPanel> OpenPanel(const UserKioPassProgressV2&) {
    const auto panel = Instantiate(BuildKioPassPanel, SceneRoot());
    panel->Open();
    return panel;
}

/// Home as it comes up, nothing tapped.
void AsBuilt() {}

/// Over a panel that has come to the front, as when its button is tapped.
Task<> ShowPopup() {
    const auto panel = OpenPanel(SamplePass(0, 3, 0));
    co_await WaitFrames(panel, 2);
    Instantiate(BuildKioPassPopup, SceneRoot())->Open(panel);
}

Task<> ShowInfo() {
    const auto panel = OpenPanel(SamplePass(0, 3, 0));
    co_await WaitFrames(panel, 2);
    panel->infoPanelPrefab.Instantiate()->Open();
}

/// What the chest of a stage ahead may hold.
Task<> ShowChestContent() {
    const auto panel = OpenPanel(SamplePass(0, 5, 0));
    co_await WaitFrames(panel, 2);
    for (const auto& row : panel->rows) {
        // Passes over free rewards that are no chest and stages before the current one. The first
        // match is tapped, and without a match nothing opens.
        if (row->rewardBoxFree->content().reward != RewardType::levelChest || row->index < panel->curIndex) continue;
        row->rewardBoxFree->OnClick();
        break;
    }
}

/// The badges of the last levels flying into the button.
Task<> ShowBadgesArriving() {
    User::cur().kioPassProgressV2.SetProgressToAdd(2);
    const auto button = SceneRoot().GetInChildren<Home_KioPassButton>();
    co_await WaitFrames(button, 2);
    button->object().Get<HomeButtonRewardCalculator_KioPass>()->Play();
}

Task<> ShowStageReached() {
    // The three points to add must be in place before the panel that plays them is built.
    SamplePass(0, 4, 1).SetProgressToAdd(3);
    const auto panel = Instantiate(BuildKioPassPanel, SceneRoot());
    co_await panel->IncreaseBarAndWaitForClose();
}

}  // namespace

std::vector<CatalogueEntry> PassEntries() {
    return {
        {.name = "HomeWithKioPass", .open = AsBuilt, .prepare = [] { SamplePass(0, 5, 1); }},
        {.name = "KioPassBadgesArriving", .open = ShowBadgesArriving, .prepare = [] { SamplePass(0, 5, 1); }},
        {"KioPassPanel", [] { OpenPanel(SamplePass(0, 6, 2)); }},
        {"KioPassPanelPremium", [] { OpenPanel(SamplePass(2, 1, 0)); }},
        {"KioPassPanelComplete", [] { OpenPanel(SamplePass(1, 40, 0)); }},
        {"KioPassStageReached", ShowStageReached},
        {"KioPassPopup", ShowPopup},
        {"KioPassInfo", ShowInfo},
        {"KioPassChestContent", ShowChestContent},
    };
}

}  // namespace kio
