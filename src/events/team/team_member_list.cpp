/*
 * Builds the ranked member list, fills it, and slides its rows in and out. BuildTeamMemberList
 * lays out an empty scroll view with its row and heading prefabs; Init then turns ranked rows into
 * scroll records and pins a copy of the player's own row. SetList hands both to the sliding base,
 * whose slides move the rows the optimizer has active, so Init has to come before a slide that
 * should move rows. A counter shared by the slides lets the latest one settle the list's final
 * state.
 */
#include "events/team/team_member_list.h"

#include <algorithm>

#include "core/localization/strings.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "engine/assets/assets.h"
#include "engine/text/text.h"
#include "home/rewards/visuals/reward_looks.h"
#include "social/teams/team_emblem.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/scroll/scroll_companions.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/player_badges.h"

namespace kio {

void ShowEmblem(TeamEmblemRenderer& renderer, int emblem) {
    if (emblem < 0 || emblem >= renderer.emblemCount()) {
        renderer.Init();
    } else {
        renderer.Init(emblem);
    }
}

void SlidePanelIn(Ref<Object> panel, float offset) {
    // The panel must be at rest here, since its current x becomes the end of the tween: at x 100
    // with an offset of 500 it jumps to 600 and comes back to 100.
    TweenDataFloat data(panel->anchoredPosition().x, 0.4f, Ease::OutBack);
    data.valueStart = data.value + offset;
    panel->SetAnchoredX(data.valueStart);
    TweenUtils::DOAnchorPosX(panel, data);
}

void TeamFestivalPlayerVisual::Init(const TeamFestivalPlayerVisualData& data) {
    const TeamMemberRow& row = data.row;
    reward_ = row.reward;
    rankBadgeRenderer->Init(row.rank);
    playerIconRenderer->Init(row.icon, row.premiumType);
    nameField->SetText(Utils::ToPremiumText(row.nickname, row.premiumType));
    Strings::SetTextViaText(scoreField, Utils::ToStringWithSpaces(row.score));
    rewardParent->SetActive(row.reward.has_value());
    // Without a reward the sprite and amount keep whatever they had, as their parent is hidden
    // then.
    if (row.reward) {
        rewardImage->SetSprite(LoadSprite(RewardSprite(row.reward->reward)));
        rewardAmountField->SetText(std::to_string(row.reward->value));
    }
    background->SetSprite(LoadSprite(row.isMe ? "ui/row_blue" : "ui/row"));
}

void TeamFestivalPopup_PlayersScroll::Init(const std::vector<TeamMemberRow>& rows) {
    std::vector<std::shared_ptr<ScrollOptimizedDataBase>> records;
    std::shared_ptr<TeamFestivalPlayerVisualData> mine;
    for (const TeamMemberRow& row : rows) {
        if (row.header != TeamMemberRow::Header::None) {
            auto header = std::make_shared<ScrollOptimizedDataBase>();
            // These numbers are positions in the prefab list handed to the optimizer below, so the
            // two must keep the same order.
            header->prefabIndex = row.header == TeamMemberRow::Header::NoReward ? 1 : 2;
            header->height = kHeaderHeight;
            records.push_back(std::move(header));
        }
        auto record = std::make_shared<TeamFestivalPlayerVisualData>();
        record->row = row;
        record->height = kRowHeight;
        // The own row stays in the list as a hidden record, so the rows after it keep their
        // indices while the pinned copy is what shows. Only the first own row is treated so.
        record->isHidden = row.isMe && !mine;
        if (record->isHidden) {
            mine = record;
            // Taken before the push, so it is the index the record is about to get. Headings count
            // too: with three contributors and the player first under the next heading, the index
            // is 4 though the rank is 3.
            myIndex_ = static_cast<int>(records.size());
        }
        records.push_back(std::move(record));
    }
    optimizer_ = std::make_unique<ScrollOptimizerInverse<ScrollOptimizedDataBase>>();
    optimizer_->Init(records, scroll, {rowPrefab, noRewardHeaderPrefab, notTakingPartHeaderPrefab},
                     {.spacing = kSpacing, .contentPaddingBottom = kPadding, .contentPaddingTop = kPadding});
    if (mine) {
        myPlayerVisual_ = rowPrefab.Instantiate(*pinnedLayer)->object().Get<TeamFestivalPlayerVisual>();
        myPlayerVisual_->Init(*mine);
        // Needs the optimizer set up above, which gives the height at which the hidden row lies.
        myPlayerVisual_->object().SetAnchoredY(optimizer_->GetAnchoredPosY(*myIndex_, myPlayerVisual_->object()));
    }
    SetList(*optimizer_, myPlayerVisual_ ? Ref<Object>(myPlayerVisual_->object()) : Ref<Object>(), myIndex_);
}

void TeamSlidingList::SetList(ScrollOptimizerBase& optimizer, Ref<Object> pinned, std::optional<int> pinnedIndex) {
    // A plain pointer without ownership: the optimizer must live as long as slides may run. A
    // pinned row has to come with its index, as Slide reads the two together.
    optimizer_ = &optimizer;
    pinned_ = pinned;
    pinnedIndex_ = pinnedIndex;
}

void TeamSlidingList::CenterOnMe() {
    if (pinned_) scroll->CenterOnItem(*pinned_, kPadding, kPadding);
}

Task<> TeamSlidingList::SlideIn() { return Slide(true); }

Task<> TeamSlidingList::SlideOut() { return Slide(false); }

Task<> TeamSlidingList::Slide(bool in) {
    // The number marks this call as the latest; a later slide raises the counter, which this one
    // notices after its tweens.
    const int slide = ++slides_;
    state_ = in ? State::SlidingIn : State::SlidingOut;
    object().SetActive(true);
    scroll->SetInteractable(false);
    // Centering comes before the visibility update, so that the rows gathered below are those
    // around the player's own place.
    CenterOnMe();
    std::vector<Ref<ScrollRow>> rows;
    if (optimizer_) {
        optimizer_->SetVisibilityForced();
        for (const auto& active : optimizer_->active()) rows.insert(rows.end(), active.begin(), active.end());
    }
    // Delays follow from the indices, not from this order; the sort is there so that front() holds
    // the lowest index.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
    int first = pinnedIndex_.value_or(0);
    // The first row to move sets the zero of the delays, and taking in the pinned index keeps them
    // from going negative. With rows 4 to 9 active and the own row at 6, first is 4; sliding in at
    // the default delay, row 4 waits 0.05 s and the own row 0.15 s.
    if (!rows.empty()) first = std::min(rows.front()->index, pinnedIndex_.value_or(rows.front()->index));
    const float away = side * object().rect().width;

    std::vector<Task<>> slides;
    const auto move = [&](Ref<Object> target, int index) {
        TweenDataFloat data(in ? 0 : away, slideDuration, in ? Ease::OutBack : Ease::InQuad);
        // Sliding out starts from where the row stands, so a slide in that is cut short turns back
        // without a jump.
        data.valueStart = in ? away : target->anchoredPosition().x;
        data.hasDelay = true;
        data.delay = slideDelay * static_cast<float>(index - first + (in ? 1 : 0));
        target->SetAnchoredX(data.valueStart);
        slides.push_back(TweenUtils::DOAnchorPosX(target, data));
    };
    for (const auto& row : rows) move(Ref<Object>(row->object()), row->index);
    if (pinned_ && (in || pinned_->activeSelf())) move(pinned_, *pinnedIndex_);
    co_await WhenAll(std::move(slides));

    // An overtaken slide stops here, leaving state, interactivity and activation to the later one.
    if (slide != slides_) co_return;
    state_ = State::Idle;
    scroll->SetInteractable(true);
    if (!in) {
        object().SetActive(false);
        co_return;
    }
    // Added once, after the first slide in that runs to its end, and kept for later slides.
    if (pinned_ && !pinned_->Get<ScrollMemberAlwaysOnTop>()) {
        pinned_->Add<ScrollMemberAlwaysOnTop>()->Init(scroll->object(), {0, 0, kPadding, kPadding});
    }
}

namespace {

// The list and the pinned copy both build their rows from this prefab, so the own row looks the
// same as the one it stands for.
Prefab<ScrollRow> MemberRowPrefab() {
    return [](Object& parent) -> Ref<ScrollRow> {
        Object& root = kit::Row(parent, "Row", TopBand(TeamFestivalPopup_PlayersScroll::kRowHeight, 0, 16));
        const auto row = root.Add<TeamFestivalPlayerVisual>();
        row->background = root.Get<Image>();
        row->rankBadgeRenderer = kit::RankBadge(root, "Rank", AtLeft(80).Sized(110));
        row->playerIconRenderer = kit::Avatar(root, "Avatar", AtLeft(210).Sized(120));
        row->nameField = kit::PlayerName(root, "Name", AtLeft(455, 26).Sized(330, 60));
        row->scoreField = kit::Label(root, "Score", TextStyle::Heading, AtLeft(440, -32).Sized(300, 56));
        row->scoreField->SetAlignment(TextAlignment::Left);
        const auto reward = kit::RewardIcon(root, "Reward", "rewards/coin", AtRight(100).Sized(120));
        row->rewardParent = reward.root;
        row->rewardImage = reward.image;
        row->rewardAmountField = reward.label;
        return row;
    };
}

// The lambda holds a view of the key, not a copy, so the text must outlive the prefab, as a string
// literal does.
Prefab<ScrollRow> HeaderPrefab(std::string_view key) {
    return [key](Object& parent) -> Ref<ScrollRow> {
        Object& root = parent.AddChild("Header", TopBand(TeamFestivalPopup_PlayersScroll::kHeaderHeight, 0, 16));
        const auto row = root.Add<ScrollOptimizedContentDummy>();
        kit::Label(root, "Text", TextStyle::Small, Fill(Insets{20, 10, 20, 10}), key);
        return row;
    };
}

}  // namespace

Ref<TeamFestivalPopup_PlayersScroll> BuildTeamMemberList(Object& parent, std::string name, Placement placement,
                                                         std::string_view noPointsKey,
                                                         std::pair<Color, Color> surface) {
    const auto scroll = kit::ScrollView(parent, std::move(name), placement);
    const auto list = scroll->object().Add<TeamFestivalPopup_PlayersScroll>();
    list->scroll = scroll;
    list->pinnedLayer = kit::FadeEdges(scroll, surface.first, surface.second);
    // Init reads these prefabs, so they must be set before the list is filled.
    list->rowPrefab = MemberRowPrefab();
    list->noRewardHeaderPrefab = HeaderPrefab(noPointsKey);
    list->notTakingPartHeaderPrefab = HeaderPrefab("team_festival_not_participating_members");
    return list;
}

}  // namespace kio
