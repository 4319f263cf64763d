/*
 * Lists the months in which daily levels were won, each as a card with its flower and stage marks.
 * Init reads the user's completed days by month key, drops keys it cannot parse and months without
 * a flower stage, and makes one card for each that remains. The cards are then sorted into the
 * grid, the scroll position is reset and the empty notice is shown or hidden, in that order.
 * BuildDailyCollection only puts the view together; the list itself is filled when the component
 * starts.
 */
#include "home/calendar/daily_collection.h"

#include <memory>
#include <optional>

#include "core/designer/sprite_tables.h"
#include "core/localization/strings.h"
#include "data/levels/level_data.h"
#include "data/user/user.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "platform/text/strings.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/sorters/grid_sorters.h"

namespace kio {
namespace {

constexpr int kStages = 3;
constexpr Vec2 kItemSize = {250, 330};

struct Month {
    int year = 0;
    int month = 0;
};

/// "2024_03", and only as the game writes it, so that reading the month back finds the same entry.
std::optional<Month> ParseMonthKey(const std::string& key) {
    const std::vector<std::string> parts = Split(key, '_');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> year = ParseInt(parts[0]);
    const std::optional<int> month = ParseInt(parts[1]);
    // The range check comes before the key is rebuilt, so only a real month number reaches that
    // call.
    if (!year || !month || *year < 1 || *year > 9999 || *month < 1 || *month > 12) return std::nullopt;
    // Parsing alone would accept "2024_3" as March 2024, but the rebuilt key is "2024_03", so the
    // entry is refused.
    if (LevelDailyData::GetMonthKeyFromDate(*year, *month) != key) return std::nullopt;
    return Month{*year, *month};
}

Ref<DailyCollectionItem> BuildItem(Object& parent) {
    Object& root = kit::Slot(parent, "Month", Centered().Sized(kItemSize));
    const auto item = root.Add<DailyCollectionItem>();
    item->titleField = kit::Resized(kit::Label(root, "Title", TextStyle::Heading, AtTop(46).Sized(226, 60)), 40);
    kit::Glow(root, At(0, 8).Sized(220), Theme::kLightGold);
    item->flowerRenderer = kit::Picture(root, "Flower", "events/flowers_0_1", At(0, 6).Sized(176));
    for (int stage = 0; stage < kStages; ++stage) {
        // Centres the three marks on the card: stages 0, 1 and 2 land at -56, 0 and 56.
        const float x = (static_cast<float>(stage) - 1) * 56;
        // The unlit mark is always there, and the lit one lies over it at the same spot. Only the
        // lit one is kept in the list, so hiding it uncovers the unlit mark.
        kit::Picture(root, "Mark" + std::to_string(stage), "events/stage_mark_off", AtBottom(50, x).Sized(48));
        item->stageRenderers.push_back(
            kit::Picture(root, "Stage" + std::to_string(stage), "events/stage_mark", AtBottom(50, x).Sized(48))
                ->object());
    }
    return item;
}

}  // namespace

Ref<DailyCollectionItem> DailyCollectionItem::Init(Sprite flowerSprite, std::string title, int stage) {
    Strings::SetTextViaText(titleField, std::move(title));
    flowerRenderer->SetSprite(std::move(flowerSprite));
    // Lights the marks below the stage: stage 2 lights marks 0 and 1 and leaves mark 2 unlit.
    for (int i = 0; i < std::ssize(stageRenderers); ++i) stageRenderers[i]->SetActive(i < stage);
    return this;
}

void Menu_DailyCollection::Init() {
    for (const Ref<Object>& item : items_) {
        // Old cards have to be gone before the new ones are sorted, or they would still take up
        // cells. A reference may already be empty if its card went away by other means.
        if (item) item->DestroyNow();
    }
    items_.clear();

    // The months' names share one size, so that a long one does not leave the grid in several.
    const auto titles = std::make_shared<TextSizeGroup>();
    const User& user = User::cur();
    for (const auto& [key, days] : user.completedDailyLevelsOfMonths) {
        const std::optional<Month> month = ParseMonthKey(key);
        if (!month) continue;
        const int stage = user.GetFlowerStatusOfMonth(month->year, month->month);
        // Days were won in this month, but not enough for a first flower, so it gets no card.
        if (stage == 0) continue;
        const DailyFlowerDataSO::Flowers& flowers = flowerDataSO->GetFlowersOfMonth(month->year, month->month);
        // The first flower has a single picture, while the later two come in two forms; the list
        // takes the enabled one, as the stage has been reached.
        const Sprite sprite = stage == 1   ? flowers.flower1
                              : stage == 2 ? flowers.flower2.enabled
                                           : flowers.flower3.enabled;
        const auto item = dailyCollectionItemPrefab.Instantiate(sorter->object());
        // The month is part of the text's key and the year fills its gap: March 2024 uses
        // "month_and_year_3" with 2024.
        item->Init(sprite, Strings::Format(Format("month_and_year_{0}", month->month), month->year), stage);
        item->titleField->ShrinkWith(titles);
        items_.push_back(item->object());
    }
    sorter->Sort(false);
    scrollRect->SetPosNormalized(0);
    // Goes by the cards made and not by the user's data, so the notice also appears when every
    // month was skipped.
    emptyText->SetActive(items_.empty());
}

Ref<Menu_DailyCollection> BuildDailyCollection(Object& parent, Ref<ITabSlider> tabSlider) {
    Object& root = parent.AddChild("DailyCollection", Fill());
    const auto view = root.Add<Menu_DailyCollection>();
    view->flowerDataSO = &DailyFlowerDataSO::Get();
    view->dailyCollectionItemPrefab = BuildItem;
    view->scrollRect = kit::ScrollView(root, "Scroll", Fill());
    view->scrollRect->tabSlider = tabSlider;
    view->sorter = view->scrollRect->content->Add<GridSorter>();
    view->sorter->constraint = GridSorter::Constraint::FixedColumnCount;
    // Three cells of 250 with two gaps of 16 take a width of 782, before padding.
    view->sorter->constraintCount = 3;
    view->sorter->cellSize = kItemSize;
    view->sorter->spacing = {16, 20};
    view->sorter->padding = {10, 20, 10, 20};
    const kit::EmptyCard empty = kit::EmptyState(root, "Empty", Centered(), "daily_collection_empty", "ui/inset");
    kit::Picture(*empty.stage, "Flower", "events/flowers_0_3_on", Centered().Sized(230));
    view->emptyText = empty.root;
    return view;
}

}  // namespace kio
