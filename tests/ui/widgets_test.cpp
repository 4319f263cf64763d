/*
 * Builds widgets through the kit and checks what a player would see: texts, sprites, sizes and
 * which objects are active. Animated calls return tasks; a test holds the task, steps time to look
 * at the middle of the animation, and then finishes it to look at the end. Several tests also cut
 * an animation short, by destroying a panel or a counter or by stopping it, and check that the
 * awaiting side is still released. Info panels are built under the scene root, the other widgets
 * under the fixture's root.
 */
#include <numeric>

#include "data/user/levels/level_kind_data.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "support/widget_test.h"
#include "ui/effects/coin_flight.h"
#include "ui/effects/floating_amount.h"
#include "ui/effects/small_effects.h"
#include "ui/images/sliced_filled_image.h"
#include "ui/kit/effects.h"
#include "ui/kit/info_panel.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/widgets/event_info_panel.h"
#include "ui/widgets/player_badges.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

using WidgetsTest = WidgetTest;

TEST_F(WidgetsTest, ABarCountsUpWithItsGlowOnTheFront) {
    const auto bar = kit::Bar(root, "Bar", Centered().Sized(520, 68));
    // The fill is squeezed into 0.1 to 0.9, so 7 of 10 reaches 0.1 + 0.8 * 0.7 = 0.66. The glow
    // rests at that front: 330 is 0.66 of 500, slightly less than the bar's 520.
    bar->bar->SetFillMinMax({0.1f, 0.9f});
    bar->Init(3, 10);
    const Task<> change = bar->ChangeValue(7);
    StepFor(0.3);
    // The number runs with the fill: on the way from 3 to 7 it passes 5.
    EXPECT_EQ(bar->textField->text(), "5/10");
    EXPECT_TRUE(bar->barGlowPS->emitting());
    Finish(change);
    Settle();
    EXPECT_EQ(bar->textField->text(), "7/10");
    EXPECT_NEAR(bar->barGlow->object().anchoredPosition().x, 330, 0.01f);
    EXPECT_EQ(bar->barGlow->alpha(), 0);
    EXPECT_FALSE(bar->barGlowPS->emitting());

    // A maximum of zero leads to 0 / 0. The bar has to read as empty, since NaN would fail this
    // comparison, and the change has to end.
    bar->Init(0, 0);
    Finish(bar->ChangeValue(0));
    EXPECT_EQ(bar->bar->fillAmount(), 0);
}

TEST_F(WidgetsTest, TabsShowOnePageAndDressItsButton) {
    const auto tabs = kit::TabbedPages(root, "Tabs", Fill(), {"ok", "ok"});
    // Starts on the second page, so that the tap on the first has something to switch.
    tabs->SetTab(1);
    StepFrame();
    EXPECT_EQ(tabs->currentTab(), 1);
    Tap(tabs->tabs[0].button);
    EXPECT_TRUE(tabs->tabs[0].content->activeSelf());
    EXPECT_FALSE(tabs->tabs[1].content->activeSelf());
    EXPECT_EQ(tabs->tabs[0].button->image()->sprite(), LoadSprite("ui/tab_on"));
    EXPECT_EQ(tabs->tabs[1].button->image()->sprite(), LoadSprite("ui/tab_off"));
}

TEST_F(WidgetsTest, TabsShareTheirStripSoThatALongNameShrinksNoMoreThanAShortOne) {
    // Button widths as laid out, in tab order.
    const auto Widths = [](const Tabs& tabs) {
        std::vector<float> widths;
        for (const auto& tab : tabs.tabs) widths.push_back(tab.button->object().size().x);
        return widths;
    };
    // Font sizes after fitting, which drop below the full size where a name lacks room.
    const auto FontSizes = [](const Tabs& tabs) {
        std::vector<float> sizes;
        for (const auto& tab : tabs.tabs)
            sizes.push_back(tab.button->object().Find("Label")->Get<Text>()->layout().fontSize);
        return sizes;
    };
    const auto even = kit::TabbedPages(root, "Even", Fill(), {"ok", "ok", "ok"});
    const std::vector<float> evenWidths = Widths(*even);
    // Equal names leave nothing to weigh, so the strip falls into equal thirds.
    EXPECT_FLOAT_EQ(evenWidths[0], evenWidths[2]);
    EXPECT_NEAR(evenWidths[0] * 3, even->object().Find("Strip")->size().x, 0.1f);

    // Each has the room its name needs and a part of what is left, and all four keep the full size.
    const auto tabs = kit::TabbedPages(root, "Collection", Fill(),
                                       {"collection_rooms", "collection_backgrounds", "collection_tiles", "ok"});
    const std::vector<float> widths = Widths(*tabs);
    EXPECT_GT(widths[1], widths[0] + 100);
    // The widths must add up to the strip, with no gap left over and no tab pushed past its end.
    EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.f), tabs->object().Find("Strip")->size().x, 0.1f);
    EXPECT_THAT(FontSizes(*tabs), testing::Each(44));

    // Where the names need more than there is, they shrink alike.
    const auto narrow = kit::TabbedPages(root, "Narrow", Centered().Sized(560, 600),
                                         {"collection_rooms", "collection_backgrounds", "collection_tiles"});
    const std::vector<float> sizes = FontSizes(*narrow);
    // Proves first that the names were squeezed at all; otherwise the two checks for equal sizes
    // would pass at full size too.
    EXPECT_LT(sizes[1], 44);
    EXPECT_NEAR(sizes[0], sizes[1], 1);
    EXPECT_NEAR(sizes[2], sizes[1], 1);
}

TEST_F(WidgetsTest, ARibbonKeepsItsTitleToOneLine) {
    const Ref<Text> title = kit::Ribbon(root, "Ribbon", Centered()).label;
    // A title too long for the ribbon at full size. It has to shrink instead of wrapping, and
    // ending above the minimum size shows that it truly fits and did not just hit the floor.
    title->SetText("Условия и конфиденциальность");
    EXPECT_EQ(title->layout().lines.size(), 1u);
    EXPECT_FALSE(title->layout().overflows);
    EXPECT_GT(title->layout().fontSize, title->format().minFontSize);
}

TEST_F(WidgetsTest, BadgesFallBackToTheirFirstEntry) {
    const auto avatar = kit::Avatar(root, "Avatar", Centered());
    // Icon and premium type fall back separately: 999 becomes icon 0 but stays gold, while -1 with
    // type 7 falls back on both counts to normal_0.
    const std::tuple<int, int, const char*> avatars[] = {
        {4, 1, "avatars/normal_4"}, {4, 2, "avatars/gold_4"}, {999, 2, "avatars/gold_0"}, {-1, 7, "avatars/normal_0"}};
    for (const auto& [icon, premiumType, sprite] : avatars) {
        EXPECT_EQ(avatar->Init(icon, premiumType).iconRenderer->sprite(), LoadSprite(sprite));
    }

    const auto badge = kit::RankBadge(root, "Rank", Centered());
    // Ranks count from zero, so rank 2 shows the picture for third place. A negative rank takes
    // the first picture, and one beyond the special pictures takes the common one with its number
    // written on it.
    for (const auto& [rank, sprite] : {std::pair{-1, "ui/rank_1"}, {2, "ui/rank_3"}, {57, "ui/rank_other"}}) {
        badge->Init(rank);
        EXPECT_EQ(badge->object().Get<Image>()->sprite(), LoadSprite(sprite));
    }
    // The badge still holds the last rank of the loop, 57, which reads as 58.
    EXPECT_EQ(badge->rankText->text(), "58");
}

TEST_F(WidgetsTest, AnInfoPanelShowsItsItemsInTurnAndLeavesTheBackKeyHoweverItEnds) {
    const auto build = [](Object& parent) { return kit::InfoPanel(parent, "Info", "ok", {{"ui/coin", "ok"}}); };
    const auto lower = Instantiate(build, SceneRoot());
    const auto upper = Instantiate(build, SceneRoot());
    const Task<bool> lowerOpen = lower->Open();
    const Task<bool> upperOpen = upper->Open();
    // The panel opened later has to lie on top, even though both come from the same builder.
    EXPECT_GT(upper->canvas->sortingOrder, lower->canvas->sortingOrder);
    StepFor(0.35);
    // Items grow one after another: at 0.35 the first is on its way and the second still has scale
    // 0.
    EXPECT_GT(upper->items[0]->localScale().x, 0);
    EXPECT_EQ(upper->items[1]->localScale().x, 0);

    // Destroying an open panel has to complete its task and give up the back key. If it kept the
    // key, Back would not reach the lower panel.
    upper->DestroyObject();
    StepFrame();
    EXPECT_TRUE(upperOpen.done() && lowerOpen.pending());
    Back();
    EXPECT_TRUE(lowerOpen.done());
}

TEST_F(WidgetsTest, AnInfoPanelReadsOnASheetAndATapAnywhereOnItCloses) {
    const auto build = [](Object& parent) {
        return kit::InfoPanel(parent, "Info", "ok", {{"ui/coin", "ok"}, {"ui/coin", "ok"}, {"ui/coin", "ok"}});
    };
    const auto panel = Instantiate(build, SceneRoot());
    const Task<bool> open = panel->Open();
    // Long enough for the steps to grow to full size, since a half-grown text would fit the sheet
    // too easily.
    StepFor(2);
    const Object& sheet = *panel->object().Find("Sheet");
    const Rect onSheet = sheet.worldRect();
    int steps = 0;
    for (const Ref<Object>& step : sheet.children()) {
        if (step->name != "Step") continue;
        // Counted because the loop would pass without checking anything if no child were named
        // "Step".
        ++steps;
        const Rect text = step->Find("Text")->worldRect();
        // The far corner is drawn in by 0.01, so a text that ends exactly on the sheet's edge
        // still counts as inside.
        EXPECT_TRUE(onSheet.Contains(text.min()) && onSheet.Contains(text.max() - Vec2(0.01f, 0.01f)));
    }
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(panel->object().Find("Hint")->Get<Image>()) << "the hint sits on a plate";
    Tap(PointOf(sheet));
    EXPECT_TRUE(open.done());
}

TEST_F(WidgetsTest, CoinsShareTheAmountAndLeaveNothingBehind) {
    // 23 over 5 coins is 4 each with 3 left, and the last coin carries the rest: 4 * 4 + 7 = 23.
    // With no coins the whole amount arrives as one share, so nothing is lost.
    const std::pair<int, std::vector<int>> cases[] = {{5, {4, 4, 4, 4, 7}}, {0, {23}}};
    for (const auto& [coins, expected] : cases) {
        const auto flight = kit::CoinFlight(root, {});
        flight->goldQuantity = coins;
        std::vector<int> shares;
        Finish(flight->CreateGoldFxCustom({2, 5}, 23, [&](int share) { shares.push_back(share); }));
        EXPECT_EQ(shares, expected);
    }
    // Gives trailing effects time to fade and remove themselves before the root is checked for
    // leftovers.
    StepFor(7);
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(WidgetsTest, FlightsToACounterDoNotStackAndOutliveIt) {
    Object& counter = root.AddChild("Counter", AtTop(100));
    // Both flights make the same counter pulse at once. If one took the swollen scale of the other
    // as its resting size, the counter would not settle at 1.
    Finish(WhenAll(
        {kit::CoinFlight(root, {})->CreateGoldFx(counter, 10), kit::CoinFlight(root, {})->CreateGoldFx(counter, 10)}));
    EXPECT_THAT(root.Find("Glow")->position(), IsAt(0, 8.6f));
    Settle();
    EXPECT_FLOAT_EQ(counter.localScale().x, 1);

    const Task<> orphaned = kit::CoinFlight(root, {})->CreateGoldFx(counter, 10);
    // The counter goes while the coins are still in the air. The flight has to finish without its
    // target.
    counter.Destroy(0.5f);
    Finish(orphaned);
}

TEST_F(WidgetsTest, ADoubledAmountShowsHalfUntilTheIconArrives) {
    UserRewardMultiplierData::wasDoubleRewardsEnabled = true;
    kit::CoinFlight(root, {})->CreateGoldText(25, true);
    const Ref<Text> amount = root.GetInChildren<UIFxGoldText>()->textField;
    // Half of 25 is 12.5, shown rounded up as 13. The full amount replaces it when the icon lands.
    EXPECT_EQ(amount->text(), "+13");
    StepFor(1);
    EXPECT_EQ(amount->text(), "+25");
}

TEST_F(WidgetsTest, SmallEffectsRunToTheirEnds) {
    const auto button = kit::PoppingIn(kit::Button(root, "Button", ButtonLook::Green, Centered()));
    button->Show();
    // Stopping right after the start has to jump to full size; a button left at its opening scale
    // could not be seen.
    button->StopAnim();
    EXPECT_FLOAT_EQ(button->object().localScale().x, 1);
    EXPECT_TRUE(button->object().GetInChildren<ParticleSystem>());

    const auto lock = kit::Padlock(root, "Lock", Centered());
    // Runs without being awaited. The two heart animations below supply the time it needs, which
    // is why the lock is checked last.
    lock->Unlock();
    const auto heart = kit::BreakableHeart(root, "Heart", Centered());
    Finish(heart->Break());
    EXPECT_FALSE(heart->object().Find("Heart/Whole")->activeSelf());
    // Needs the broken state from the call above, and has to bring back the whole heart that
    // breaking switched off.
    Finish(heart->ComeTogether());
    EXPECT_TRUE(heart->object().Find("Heart/Whole")->activeSelf());
    EXPECT_FALSE(lock->object().GetInChildren<Image>());
}

}  // namespace
}  // namespace kio
