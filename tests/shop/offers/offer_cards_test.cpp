/*
 * Opens the shop's offer popups on three screen shapes and measures what is drawn: icons keep
 * their set scale, stay inside their card and the screen and clear of the buy button, and amounts
 * stay large enough to read. A table pairs each popup's entry with a function that finds its
 * cards, so one loop serves them all. Rects are compared in world units, while text and notch
 * sizes are first turned into canvas units. A separate test measures the bank's notch against its
 * bar.
 */
#include <algorithm>

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/text/text.h"
#include "home/rewards/visuals/chest_reward_visual.h"
#include "shop/bank/bank.h"
#include "shop/endless/endless_gift.h"
#include "shop/endless/endless_sale.h"
#include "shop/lose_offers/lose_offer_panel.h"
#include "support/game_test.h"
#include "ui/buttons/juicy_button.h"
#include "ui/images/sliced_filled_image.h"

namespace kio {
namespace {

/// Small text, the least that an amount may read at, in the canvas's units.
constexpr float kReadable = 36;

/// How many canvas units one world unit is, where `object` is drawn.
float CanvasUnitsPerWorldUnit(const Object& object) {
    // The canvas's world scale is world units per canvas unit, so the inverse converts back: a
    // scale of 0.01 gives 100.
    return 1 / object.GetInParents<Canvas>()->object().worldScale().y;
}

bool Within(const Rect& inner, const Rect& outer) {
    // In world units. It lets an icon touch its frame's edge without failing on rounding.
    constexpr float kSlack = 0.005f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMax() <= outer.yMax() + kSlack;
}

struct Card {
    const char* entry;
    /// The object of each card, found by its component.
    std::vector<Ref<Object>> (*find)();
    // The local x scale that each icon on the card must have.
    float iconScale;
};

// Each instance is a plain function, so the table can hold a pointer to it. Finding nothing gives
// an empty list, which the test refuses.
template <class View>
std::vector<Ref<Object>> CardsOf() {
    std::vector<Ref<Object>> cards;
    for (const auto& view : SceneRoot().GetAllInChildren<View>()) cards.emplace_back(view->object());
    return cards;
}

const Card kCards[] = {
    {"LosePanelStarterPack", CardsOf<LoseOfferPanel>, 0.5f},
    {"LosePanelKioFavor", CardsOf<LoseOfferPanel>, 0.8f},
    {"EndlessGiftPopup", CardsOf<EndlessGiftVisual>, 0.5f},
    {"EndlessSalePopup", CardsOf<Home_EndlessSaleRewardVisual>, 0.8f},
};

class OfferCardsTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OfferCardsTest, IconsKeepTheirScaleInsideTheirCardsWithAmountsThatRead) {
    // The shape goes into the options before Start(), so that the game comes up in it.
    std::tie(options.width, options.height) = GetParam();
    Start();
    for (const Card& card : kCards) {
        SCOPED_TRACE(card.entry);
        Do(std::string("open ") + card.entry + "\nwait 1.5");
        const std::vector<Ref<Object>> cards = card.find();
        ASSERT_FALSE(cards.empty());
        for (const Ref<Object>& shown : cards) {
            const Rect frame = shown->worldRect();
            const auto icons = shown->GetAllInChildren<ChestRewardVisual>();
            ASSERT_FALSE(icons.empty());
            const auto buy = shown->GetInChildren<JuicyButton>();
            for (const Ref<ChestRewardVisual>& icon : icons) {
                const std::string name = icon->object().path();
                EXPECT_FLOAT_EQ(icon->object().localScale().x, card.iconScale) << name;
                const Rect drawn = icon->object().worldRect();
                EXPECT_TRUE(Within(drawn, frame)) << name << " leaves its card";
                EXPECT_TRUE(Within(drawn, Camera::MainView())) << name << " leaves the screen";
                // The button may be absent from a card, and then there is nothing to overlap.
                if (buy) EXPECT_FALSE(buy->object().worldRect().Overlaps(drawn)) << name << " is under the button";
                if (!icon->amountTextField->object().activeInHierarchy()) continue;
                const Ref<Text> amount = icon->amountTextField;
                // A font size of 40 at world scale 0.01, on a canvas of that same scale, gives 40
                // * 0.01 * 100 = 40. Under a parent shrunk to 0.8 it would give 32 and fail.
                const float size =
                    amount->fontSize() * amount->object().worldScale().y * CanvasUnitsPerWorldUnit(*shown);
                EXPECT_GE(size, kReadable - 0.5f) << name << " reads " << amount->plainText();
            }
        }
    }
    // The loop ended on the sale popup, so the gift popup is opened again for its watch button.
    Do("open EndlessGiftPopup\nwait 1.5");
    const auto gift = SceneRoot().GetInChildren<Home_EndlessGiftPopup>();
    EXPECT_FLOAT_EQ(gift->watchButton->object().localScale().x, Home_EndlessGiftPopup::kWatchButtonScale);
}

TEST_F(GameTest, TheBankMarksTheAmountThatCanBeTakenWithANotchThroughItsBar) {
    Start();
    Do("open BankFilling\nwait 1.5");
    const auto bank = SceneRoot().GetInChildren<BankPopup>();
    const Object& bar = *bank->barFill->object().parent();
    const Object& mark = *bar.Find("Mid");
    const Rect trough = bar.worldRect();
    const Rect notch = mark.worldRect();
    // barMidPoint is a share of the bar's width: 0.5 on a trough 4 wide from x = 2 puts the
    // notch's centre at x = 4.
    EXPECT_NEAR(notch.center().x, trough.x + trough.width * bank->barMidPoint, 0.01f);
    EXPECT_GT(notch.height, trough.height) << "stands out of the bar";
    EXPECT_GE(notch.width * CanvasUnitsPerWorldUnit(mark), 20) << "wide enough to read as a mark";
}

// Shapes of 9:16, a narrower 3:7 and a wider 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, OfferCardsTest,
                         testing::Values(std::pair{540, 960}, std::pair{450, 1050}, std::pair{720, 960}));

}  // namespace
}  // namespace kio
