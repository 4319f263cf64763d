/*
 * Builds three catalogue entries: a gallery of widgets, a dialog with three tabs of lists, and an
 * information panel. The first two builders assemble their parts from the kit and hand those
 * needed later to a component on the dialog's root. WidgetGallery then switches its widgets at
 * each press of the play button, and Ranking fills its list before it opens the popup. A builder
 * adds the component first and sets its references afterwards, so the component must not use them
 * before the builder is done.
 */
#include "app/catalogue/tables.h"
#include "core/utils/texts.h"
#include "data/user/levels/level_kind_data.h"
#include "ui/effects/coin_flight.h"
#include "ui/effects/small_effects.h"
#include "ui/kit/effects.h"
#include "ui/kit/info_panel.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/scroll/cullers.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/scroll/scroll_optimizer.h"
#include "ui/sorters/grid_sorters.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/text_effects/text_bounce.h"
#include "ui/text_effects/text_colors.h"
#include "ui/widgets/event_info_panel.h"
#include "ui/widgets/player_badges.h"
#include "ui/widgets/state_icons.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/ui_bar.h"

namespace kio {
namespace {

/// Plays every animated widget at once, and takes it back the next time.
class WidgetGallery : public Component {
public:
    Ref<TextBounce> title;
    Ref<UIBar> bar;
    Ref<TickIcon> tick;
    Ref<LockIcon> lock;
    Ref<HeartIconBreakable> heart;
    Ref<ButtonWithFx> play;
    Ref<Object> counter;

    // Puts the title and the tick in the state that goes with `played_` being false, so that the
    // first press has something to change.
    void Start() override {
        play->button->onClick.Add(this, &WidgetGallery::Play);
        play->Show();
        title->Bounce("Well done!");
        tick->Show();
    }

private:
    // The flag flips first, so the first press gives the played state: bar at 9, tick hidden, lock
    // open, heart broken. The second press takes it all back, and the coins are started both
    // times.
    void Play() {
        played_ = !played_;
        title->Bounce(played_ ? "Fantastic!" : "Well done!");
        bar->ChangeValue(played_ ? 9 : 3);
        played_ ? tick->Hide() : tick->Show();
        played_ ? lock->Unlock() : lock->Lock();
        played_ ? heart->Break() : heart->ComeTogether();
        // This flag is static and outlives the gallery, which is why OnDestroy clears it.
        UserRewardMultiplierData::wasDoubleRewardsEnabled = played_;
        kit::CoinFlight(object(), heart->object().position())->CreateGoldFx(counter, 25);
    }

    // Without this, closing the dialog after an odd number of presses would leave the flag on for
    // the rest of the program.
    void OnDestroy() override { UserRewardMultiplierData::wasDoubleRewardsEnabled = false; }

    bool played_ = false;
};

void AddTextSamples(Object& body) {
    kit::Arched(kit::TextLabel(body, "Arched", TextStyle::Title, AtTop(215).Sized(620, 110), "Along a curve"));
    // Makes two columns, with `side` -1 for the left and 1 for the right. At 390 wide and 205 off
    // the middle, they end at -10 and begin at 10, a gap of 20.
    const auto half = [](float y, float side) { return AtTop(y, side * 205).Sized(390, 70); };
    const auto rainbow = kit::TextLabel(body, "Legendary", TextStyle::Number, half(305, -1), "Legendary");
    rainbow->object().Add<LegendaryColor>()->gradient = {
        {0, Theme::kCoral}, {0.5f, Theme::kLightGold}, {1, Theme::kGreen}};
    kit::GoldenSwitch(kit::Label(body, "Golden", TextStyle::Number, half(305, 1)))->SetText("Golden", true);
    kit::PlayerName(body, "Premium", half(385, -1).Moved(60, 0))->SetText(Utils::ToPremiumText("Pass holder", 1));
    kit::ShowPrice(kit::Label(body, "Price", TextStyle::Heading, half(385, 1)), "com.zedarivuzar.tilemorn.pack2");
}

Ref<Popup> BuildWidgetGallery(Object& parent) {
    const auto dialog = kit::Dialog(parent, "WidgetGallery", {.height = 1600});
    dialog.title->SetText("Widgets");
    Object& body = *dialog.body;
    const auto view = dialog.root->Add<WidgetGallery>();
    view->title = kit::BouncingTitle(body, "Title", AtTop(70).Sized(800, 150));
    AddTextSamples(body);

    view->bar = kit::Bar(body, "Bar", AtTop(490).Sized(760, 68));
    // The same 3 that Play goes back to, so the bar starts in the state of `played_` being false.
    view->bar->Init(3, 10);
    kit::Bar(body, "Full", AtTop(570, -210).Sized(340, 48), ButtonLook::Gold)->Init(20, 20);
    kit::Bar(body, "Begun", AtTop(570, 210).Sized(340, 48), ButtonLook::Blue)->Init(1, 12);
    // Avatars 0, 4 and 8 get premium types 0, 1 and 2, the same range that RacerRow uses.
    for (int i = 0; i < 3; ++i) kit::Avatar(body, "Avatar", AtTop(700, -310 + 160.f * i))->Init(i * 4, i);
    const auto coins = kit::Pill(body, "Counter", AtTop(700, 270).Sized(250, 76), "ui/coin");
    coins.label->SetText("1 250");
    // Depends on the pill having a child named "Icon"; the coin flight is given this object and
    // not the whole pill.
    view->counter = coins.root->Find("Icon");
    // Ranks count from zero, so 0 to 2 are the first three places. The other two try longer
    // numbers: 12344 is place 12345.
    const int ranks[] = {0, 1, 2, 57, 12344};
    for (int i = 0; i < 5; ++i) kit::RankBadge(body, "Rank", AtTop(855, -320 + 160.f * i))->Init(ranks[i]);

    view->tick = kit::Tick(body, "Tick", AtTop(1070, -280));
    view->heart = kit::BreakableHeart(body, "Heart", AtTop(1070).Sized(260));
    view->lock = kit::Padlock(body, "Lock", AtTop(1070, 280));
    view->play = kit::PoppingIn(kit::Button(body, "Play", ButtonLook::Green, AtBottom(95), "ok"));
    return dialog.popup;
}

struct Racer : ScrollOptimizedDataBase {
    // Counts from zero; the player's name in the row shows one more.
    int rank = 0;
};

class RacerRow : public ScrollOptimizedContent<Racer> {
public:
    // Serves both as the height a row is built with and as the height in its record. The list
    // would show gaps or overlaps if the two differed.
    static constexpr float kHeight = 150;

    Ref<RankBadgeRenderer> rank;
    Ref<PlayerIconRenderer> avatar;
    Ref<TextAnimator> name;

    // Sets every part of the row from `racer` alone, so the same row can be given another racer
    // later without keeping anything of the old one.
    void Init(const Racer& racer) override {
        // Ranks 0, 1, 2, 3 give types 0, 1, 2, 0, so half the racers are of type 0. Rank 24 has
        // type 0, avatar 24 % 18 = 6 and the name "Player 25".
        const int premiumType = racer.rank % 4 % 3;
        rank->Init(racer.rank);
        avatar->Init(racer.rank % 18, premiumType);
        name->SetText(Utils::ToPremiumText("Player " + std::to_string(racer.rank + 1), premiumType));
    }
};

// The sprite is a parameter so that the list's rows and the pinned one share a layout and differ
// only in their background.
Ref<RacerRow> BuildRacerRow(Object& parent, const char* sprite) {
    Object& root = kit::Row(parent, "Racer", TopBand(RacerRow::kHeight), sprite);
    const auto row = root.Add<RacerRow>();
    row->rank = kit::RankBadge(root, "Rank", AtLeft(80, 6).Sized(110));
    row->avatar = kit::Avatar(root, "Avatar", AtLeft(205, 6).Sized(120));
    row->name = kit::PlayerName(root, "Name", AtLeft(485, 6));
    return row;
}

/// A long ranking with the player's own row pinned in view.
class Ranking : public Component {
public:
    Ref<ScrollRectSimple> scroll;

    // `popup` is taken by value, so the coroutine has its own reference to use after the caller
    // has moved on.
    Task<> Show(Ref<Popup> popup) {
        ScrollOptimizer<Racer>::Records racers(kRacerCount);
        for (int rank = 0; rank < kRacerCount; ++rank) {
            racers[rank] = std::make_shared<Racer>();
            racers[rank]->rank = rank;
            racers[rank]->height = RacerRow::kHeight;
        }
        // The record stays in the list, since its position is asked for below, but is hidden
        // because the green row stands in for it.
        racers[kOwnRank]->isHidden = true;
        list_.Init(racers, scroll, [](Object& content) { return BuildRacerRow(content, "ui/row"); }, {.spacing = 0});

        // Built inside the list's content, so that it shares the coordinates of the other rows and
        // scrolls along with them.
        const auto own = Instantiate(BuildRacerRow, list_.content(), "ui/row_green");
        own->Init(*racers[kOwnRank]);
        own->object().SetAnchoredY(list_.GetAnchoredPosY(kOwnRank, own->object()));
        popup->Open();
        // The frame is measured once, so the dialog must have stopped scaling.
        co_await Wait(this, 0.5f);
        own->object().Add<ScrollMemberAlwaysOnTop>()->Init(*scroll->rt);
    }

private:
    static constexpr int kRacerCount = 1000;
    // Counts from zero, so this is player 25. It must stay below `kRacerCount`, as it indexes the
    // records.
    static constexpr int kOwnRank = 24;

    // A member and not a local of Show, because the list has to go on working after that coroutine
    // has ended.
    ScrollOptimizerInverse<Racer> list_;
};

void AddCulledColumn(Object& page) {
    const auto scroll = kit::ScrollView(page, "Column", Fill());
    const auto culler = scroll->object().Add<DisableWhenInvisible>();
    culler->IDraggingObject = scroll;
    for (int i = 0; i < 20; ++i) {
        // Heights of 110, 150 and 190 take turns, so the sorter and the culler have to deal with
        // uneven rows.
        Object& row = kit::Row(*scroll->content, "Row", TopBand(110 + 40.f * (i % 3)), "ui/row_blue");
        kit::TextLabel(row, "Number", TextStyle::Heading, At(0, 6), std::to_string(i + 1));
        // The culler is told of each row here; being a child of the content is not what enters it
        // in this list.
        culler->content.emplace_back(row);
    }
    const auto sorter = scroll->content->Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->spacing = 10;
    // Sorted once, when all the rows are there. Their heights add up to 2960, and the 19 gaps of
    // 10 add 190.
    sorter->Sort(false);
}

void AddGrid(Object& page) {
    Object& grid = page.AddChild("Grid");
    // All the avatars start at the same spot in the middle, and the sorter spreads them out. Their
    // size of 170 matches its cells.
    for (int i = 0; i < 14; ++i) kit::Avatar(grid, "Avatar", Centered().Sized(170))->Init(i, 0);
    const auto sorter = grid.Add<GridSorter>();
    sorter->constraint = GridSorter::Constraint::Smart;
    sorter->cellSize = {170, 170};
    sorter->spacing = {16, 16};
    sorter->Sort(false);
}

Ref<Ranking> BuildListGallery(Object& parent) {
    const auto dialog = kit::Dialog(parent, "ListGallery", {.height = 1500});
    dialog.title->SetText("Lists");
    // Three empty pages are declared, and their captions are filled in below. `names` and the
    // pages must stay equal in number and order.
    const auto& tabs = kit::TabbedPages(*dialog.body, "Tabs", Fill(), {{}, {}, {}})->tabs;
    const char* const names[] = {"Ranking", "Column", "Grid"};
    for (int i = 0; i < 3; ++i) tabs[i].button->object().GetInChildren<Text>(true)->SetText(names[i]);

    const auto ranking = dialog.root->Add<Ranking>();
    ranking->scroll = kit::ScrollView(*tabs[0].content, "Ranking", Fill());
    kit::JumpButtons(ranking->scroll);
    AddCulledColumn(*tabs[1].content);
    AddGrid(*tabs[2].content);
    // Returns the ranking and not the popup, because the dialog is to be opened through Show.
    return ranking;
}

void OpenListGallery() {
    const auto ranking = Instantiate(BuildListGallery, SceneRoot());
    // Works because the ranking sits on the same object as the popup. Show opens it once the rows
    // are ready.
    ranking->Show(ranking->object().Get<Popup>());
}

Ref<EventInfoPanel> BuildSampleInfoPanel(Object& parent) {
    return kit::InfoPanel(parent, "EventInfoPanel", "booster_discard_title",
                          {{"rewards/discard", "booster_discard_info"},
                           {"rewards/shuffle", "booster_shuffle_info"},
                           {"rewards/undo", "booster_undo_info"}});
}

}  // namespace

std::vector<CatalogueEntry> WidgetEntries() {
    return {
        {"WidgetGallery", [] { Instantiate(BuildWidgetGallery, SceneRoot())->Open(); }},
        {"ListGallery", OpenListGallery},
        {"EventInfoPanel", [] { Instantiate(BuildSampleInfoPanel, SceneRoot())->Open(); }},
    };
}

}  // namespace kio
