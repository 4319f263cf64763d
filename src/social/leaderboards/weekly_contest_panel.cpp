/*
 * Shows the weekly contest: the first three places on a podium, the rest as rows in a scrolling
 * list, and a button that claims the prize once the contest is over. Init ranks the users,
 * rebuilds what is shown and starts a wait that calls it again at the end date. Continue notes the
 * prize in the user's save, sends the claim, credits the rewards, lets them fly off and slides the
 * next contest in. MyRank, counted from 0, picks the rewards and where they fly from;
 * endWaitGeneration_ makes older waits lapse.
 */
#include "social/leaderboards/weekly_contest_panel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/localization/strings.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/tween/tween_utils.h"
#include "core/utils/texts.h"
#include "data/user/user.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/runtime/time.h"
#include "engine/task/wait.h"
#include "engine/text/markup.h"
#include "home/openers/weekly_contest_manager.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/visuals/reward_looks.h"
#include "social/teams/team_emblem.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/kit/lists.h"
#include "ui/kit/players.h"
#include "ui/loading/block_input.h"
#include "ui/message_boxes/message_boxes.h"
#include "ui/popups/popup_manager.h"
#include "ui/scroll/cullers.h"
#include "ui/scroll/scroll_rect_simple.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/text_effects/text_animator.h"
#include "ui/widgets/event_info_panel.h"
#include "ui/widgets/player_badges.h"

namespace kio {
namespace {

// Shared by PlaceName and BuildWeeklyContestRow, so that a freshly built row and a filled one put
// the name at the same height.
constexpr float kNameAboveTeam = 24;

/// The emblem and the name of the player's team, or neither for a player without one. A team whose emblem did not
/// come shows the first.
void ShowTeam(TeamEmblemRenderer& emblem, const Ref<Text>& name, const WeeklyContestUser& user) {
    const bool hasTeam = !user.teamName.empty();
    name->object().SetActive(hasTeam);
    if (!hasTeam) {
        emblem.Init();
        return;
    }
    emblem.Init(user.teamEmblem.value_or(0));
    // Escaped, so that a team name holding something like a tag is shown as written and does not
    // restyle the text.
    Strings::SetText(name, EscapeMarkup(user.teamName));
}

/// The name stands above the team, or in the middle of the row without one.
void PlaceName(TextAnimator& name, const Text& team) {
    // Reads the active state that ShowTeam sets on the team name, so it has to run after ShowTeam
    // for the same row.
    name.object().SetAnchoredY(team.object().activeSelf() ? kNameAboveTeam : 0);
}

}  // namespace

void WeeklyContestTopPlayerVisual::Init(const WeeklyContestUser& user) {
    isMeFrame->SetActive(user.isMe());
    const int premiumType = user.premiumData.GetPremiumType();
    iconRenderer->Init(user.icon, premiumType);
    nameField->SetText(Utils::ToPremiumText(user.name, premiumType));
    Strings::SetTextViaKeyFormat(scoreField, "weekly_contest_score_value", user.Score());
    ShowTeam(*teamEmblemRenderer, teamNameField, user);
}

void WeeklyContestTopPlayerVisual::ShowRewards(const std::vector<Reward>& rewards) {
    for (const Ref<Object>& shown : rewardsParent->children()) shown->DestroyNow();
    rewardVisuals.clear();
    if (rewards.empty()) return;
    // Side by side and centred, smaller when there are many.
    const Vec2 room = rewardsParent->size();
    const auto count = static_cast<float>(rewards.size());
    // Icons are square and limited by the height or by an equal share of the width. In a room of
    // 290 by 84, two rewards get 84 each and stand at -42 and 42; five get 290 / 5 = 58 and run
    // from -116 to 116.
    const float side = std::min(room.y, room.x / count);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const Reward& reward = rewards[i];
        const float x = side * (static_cast<float>(i) - (count - 1) / 2);
        // Kept in the order of the rewards, because GiveRewards looks up the icon of delivery i at
        // index i.
        rewardVisuals.push_back(kit::RewardIcon(*rewardsParent, "Reward", RewardSprite(reward.reward),
                                                At(x, 0).Sized(side),
                                                RewardAmountText(reward.value, CountsMinutes(reward.reward)))
                                    .root);
    }
}

void WeeklyContestPlayerVisual::Init(int rank, const WeeklyContestUser& user) {
    background->SetSprite(LoadSprite(user.isMe() ? "ui/row_green" : "ui/row"));
    rankRenderer->Init(rank);
    const int premiumType = user.premiumData.GetPremiumType();
    iconRenderer->Init(user.icon, premiumType);
    nameField->SetText(Utils::ToPremiumText(user.name, premiumType));
    scoreField->SetText(std::to_string(user.Score()));
    ShowTeam(*teamEmblemRenderer, teamNameField, user);
    PlaceName(*nameField, *teamNameField);
}

// Listens while enabled and draws once right away, so that the text is not left stale until the
// next tick.
void WeeklyContestTimer::OnEnable() {
    TimerManager::OneSecondStatic.Add(this, &WeeklyContestTimer::Show);
    Show();
}

void WeeklyContestTimer::OnDisable() { TimerManager::OneSecondStatic.RemoveAll(this); }

void WeeklyContestTimer::Show() {
    const auto contest = WeeklyContests::curWeeklyContest();
    const auto now = Services::timer->Now();
    // Without a contest or a known time there is nothing to count down to, so the text is emptied.
    if (!contest || !now) {
        timeTextField->SetText({});
    } else if (contest->isOver()) {
        Strings::SetTextViaKey(timeTextField, "time_finished");
    } else {
        Strings::SetText(timeTextField, Utils::ToStringGame(contest->endDate - *now, 2, true));
    }
}

// Sorts by the lesser key first: by date, then by score. The second sort is stable, so equal
// scores keep the earlier date in front: 50 set late, 70, 50 set early comes out as 70, 50 early,
// 50 late. The pointers refer into contest.users, which stays unchanged until the copies are made.
std::vector<WeeklyContestUser> WeeklyContestPanel::Rank(const WeeklyContestData& contest) {
    // Each score once: the player's own adds what is not yet sent, which asks who the player is.
    std::vector<std::pair<int, const WeeklyContestUser*>> scored;
    scored.reserve(contest.users.size());
    for (const WeeklyContestUser& user : contest.users) scored.emplace_back(user.Score(), &user);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.second->set_date < b.second->set_date; });
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<WeeklyContestUser> ranked;
    ranked.reserve(scored.size());
    for (const auto& [score, user] : scored) ranked.push_back(*user);
    return ranked;
}

std::vector<Reward> WeeklyContestPanel::RewardsOf(int rank) {
    const auto& table = WeeklyContests::rewards();
    // A rank of -1, for a player who is not in the contest, and ranks beyond the table give no
    // rewards, so callers can pass MyRank unchecked.
    if (rank < 0 || rank >= static_cast<int>(table.size())) return {};
    return table[static_cast<std::size_t>(rank)];
}

// Fills the panel first, then connects the buttons. The prizes under the second and third places
// are made here once; Init refills the names and scores of the podium but leaves the prizes alone.
void WeeklyContestPanel::Start() {
    Init();
    continueButton->button->onClick.Add(this, [this] { Continue(); });
    firstPlayerChestButton->onClick.Add(this, &WeeklyContestPanel::ShowFirstPlaceRewards);
    infoButton->onClick.Add(this, [this] { infoPanelPrefab.Instantiate()->Open(); });
    // The prizes of the second and third places stand under them; the first place's is in its chest.
    for (int place = 1; place < 3; ++place) topPlayerVisuals[place]->ShowRewards(RewardsOf(place));
}

void WeeklyContestPanel::ShowFirstPlaceRewards() {
    const std::vector<Reward> rewards = RewardsOf(0);
    if (rewards.empty()) return;
    const auto box = Instantiate(BuildRewardMessageBox, *rewardMessageBoxParent);
    // The box opens at the chest that was tapped, although its parent is the whole panel.
    box->object().SetPosition(firstPlayerChestButton->object().position());
    box->Open(rewards, object());
}

// The wait for the end lapses while the panel is out of sight: a contest that ended meanwhile is built again.
void WeeklyContestPanel::OnEnable() {
    const auto contest = WeeklyContests::curWeeklyContest();
    // shownOver_ is empty until Init has built a contest, so before that there is no state to
    // compare and the panel just scrolls.
    if (shownOver_ && contest && Services::timer->Now()) {
        if (contest->isOver() != *shownOver_) {
            Init();
            return;
        }
        // Raising the number first makes a wait left from before the panel was hidden stale, so
        // that two waits do not both rebuild the list.
        if (!*shownOver_) WaitForTheEnd(contest->endDate, ++endWaitGeneration_);
    }
    ScrollToOwnRow();
}

// A wait still pending holds an older number and so will not call Init.
void WeeklyContestPanel::OnDestroy() { ++endWaitGeneration_; }

// Rebuilds the panel from the current contest. It is called at the start, when the contest ends,
// when the panel reappears after the end, and in the middle of the change to the next contest, so
// it first clears the rows and the own-row reference of the previous run.
void WeeklyContestPanel::Init() {
    const auto contest = WeeklyContests::curWeeklyContest();
    const auto now = Services::timer->Now();
    if (!contest) {
        // A claim may answer no next contest: nothing is left to claim.
        ShowBottomPanel(false);
        return;
    }
    // Whether the contest is over depends on the time, so without one the panel is left as it is.
    if (!now) return;

    const bool isOver = contest->isOver();
    shownOver_ = isOver;
    const std::vector<WeeklyContestUser> ranked = Rank(*contest);
    for (const auto& row : instantiatedPlayerVisuals) {
        if (row) row->object().Destroy();
    }
    instantiatedPlayerVisuals.clear();
    meVisual = {};
    const auto me = std::find_if(ranked.begin(), ranked.end(), [](const auto& user) { return user.isMe(); });
    // Counted from 0: the winner gets 0, the fourth place 3, and a player missing from the contest
    // -1.
    MyRank = me == ranked.end() ? -1 : static_cast<int>(me - ranked.begin());

    // Comes before the scrolling below, because it changes the height of the list in which the own
    // row is centred.
    ShowBottomPanel(isOver);
    if (isOver) {
        Strings::SetTextViaKey(continueButton->textField,
                               MyRank >= 0 && MyRank <= 2 ? "tournament_claim" : "tournament_continue");
    }
    playerVisualParent->paddingBottom = isOver ? kPaddingWhenOver : kPaddingWhileRunning;

    for (int slot = 0; slot < 3; ++slot) {
        const bool filled = slot < static_cast<int>(ranked.size());
        // With fewer than three users the slots left over are switched off and not filled: two
        // users leave slot 2 out.
        topPlayerVisuals[slot]->SetEnabled(filled);
        if (!filled) continue;
        topPlayerVisuals[slot]->Init(ranked[slot]);
    }
    std::vector<Ref<Object>> culled;
    // Rows begin with the fourth place, so place 3 is row 0. Their order in
    // instantiatedPlayerVisuals is also the order in which SlideContent sets them moving.
    for (int place = 3; place < static_cast<int>(ranked.size()); ++place) {
        const auto row = Instantiate(BuildWeeklyContestRow, playerVisualParent->object());
        row->Init(place, ranked[place]);
        instantiatedPlayerVisuals.push_back(row);
        culled.emplace_back(row->object());
        // Set for an own place of 3 or lower down the list. A player on the podium has no row, and
        // ScrollToOwnRow then goes to the top.
        if (place == MyRank) meVisual = row;
    }
    // The rows are laid out before the list scrolls, since centring the own row needs its final
    // position.
    playerVisualParent->Sort(false);
    culler->ProvideContent(std::move(culled));
    ScrollToOwnRow();

    // Raised for a finished contest too, so that a wait begun for an earlier state cannot rebuild
    // the panel later.
    const int generation = ++endWaitGeneration_;
    if (!isOver) WaitForTheEnd(contest->endDate, generation);
}

void WeeklyContestPanel::ShowBottomPanel(bool shown) {
    bottomPanel->SetActive(shown);
    // The list ends above the claim button, so that no row lies under it.
    if (scroll) scroll->object().SetOffsetMin({0, shown ? bottomPanel->size().y : 0});
}

// Both paddings are passed along, so they must be set before this runs; Init sets the bottom one,
// which differs between a running and a finished contest.
void WeeklyContestPanel::ScrollToOwnRow() {
    if (!scroll) return;
    if (!meVisual) {
        scroll->SetPos(0);
    } else {
        scroll->CenterOnItem(meVisual->object(), playerVisualParent->paddingTop, playerVisualParent->paddingBottom);
    }
}

Task<> WeeklyContestPanel::WaitForTheEnd(DateTime endDate, int generation) {
    const auto now = Services::timer->Now();
    if (!now) co_return;
    // An end date already past gives a wait of 0, not a negative one.
    co_await WaitRealTime(this, static_cast<float>(std::max(0.0, (endDate - *now).totalSeconds())));
    // A number that has moved on means that Init ran again, a newer wait took over or the panel
    // went away. If the contest is still not over when Init looks, Init starts another wait for
    // the time that remains.
    if (generation == endWaitGeneration_) Init();
}

// The delivery and the starting point are taken by value, because the flight outlives the loop
// step in GiveRewards that starts it.
Task<> WeeklyContestPanel::FlyAfter(RewardDelivery delivery, float delay, std::optional<Vec2> from) {
    co_await Wait(this, delay);
    co_await Services::rewardManager->ShowQuick(delivery, from);
}

// Starts the flights together, each with its own delay, and then waits for them all. Delivery 0
// leaves at once and delivery 2 after two delays, so the whole takes as long as the last to land,
// not the sum of the flights.
Task<> WeeklyContestPanel::GiveRewards(RewardDeliveries deliveries) {
    const auto at = [](const Object& shown) {
        const Vec3 position = shown.position();
        return std::optional<Vec2>(Vec2{position.x, position.y});
    };
    std::vector<Task<>> flights;
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        // The first place's rewards come out of its chest; the others' leave their icons.
        std::optional<Vec2> from;
        if (MyRank == 0) {
            from = at(firstPlayerChestButton->object());
        } else if (MyRank > 0 && MyRank < 3) {
            const auto& icons = topPlayerVisuals[static_cast<std::size_t>(MyRank)]->rewardVisuals;
            // A delivery without a matching icon keeps an empty starting point, as do all of them
            // when the player is not among the first three.
            if (i < icons.size() && icons[i]) from = at(*icons[i]);
        }
        flights.push_back(FlyAfter(deliveries[i], kDelayBetweenRewards * static_cast<float>(i), from));
    }
    for (const Task<>& flight : flights) co_await flight;
}

Task<> WeeklyContestPanel::ScrollToTheTop() {
    // At a steady speed, so a long way back takes longer.
    const float length = scroll->GetMaxPos();
    // Each frame moves by a share of the full length, so the way from the very bottom takes 1 /
    // kContentScrollSpeed seconds however many rows there are, and half the way takes half of
    // that. A length of 0 is skipped, as its steps would be 0 and the loop would not end.
    while (length > 0 && scroll->GetTop() > 0) {
        co_await WaitFrames(this);
        scroll->SetPos(std::max(0.0f, scroll->GetTop() - kContentScrollSpeed * length * Time::delta()));
    }
    scroll->SetPos(0);
}

// Moves the podium first and the rows after it in a cascade: row 0 starts one kMoveContentDelay
// later, row 1 two. All moves are started before the first is awaited, so they overlap.
Task<> WeeklyContestPanel::SlideContent(TweenDataFloat slide) {
    std::vector<Task<>> moves{TweenUtils::DOAnchorPosX(topPanel, slide).task()};
    for (std::size_t i = 0; i < instantiatedPlayerVisuals.size(); ++i) {
        const float delay = kMoveContentDelay * static_cast<float>(i + 1);
        moves.push_back(TweenUtils::DOAnchorPosX(instantiatedPlayerVisuals[i]->object(), slide.Delayed(delay)).task());
    }
    for (const Task<>& move : moves) co_await move;
}

Task<> WeeklyContestPanel::MoveContentFx() {
    co_await ScrollToTheTop();
    const float width = object().rect().width;
    co_await SlideContent(moveContentToLeftTD.EndingAt(-width));
    // Called while everything is off to the left, so the swap is not seen. It makes new rows at
    // their normal place, which is why they and the podium are put at +width after it, ready to
    // slide in from the right.
    Init();
    topPanel->SetAnchoredX(width);
    for (const auto& row : instantiatedPlayerVisuals) row->object().SetAnchoredX(width);
    co_await SlideContent(moveContentToCenterTD);
}

// The whole claim, from the tap to the next contest on screen. A tap during the request is dropped
// by the loading check. The contest and the rewards are copied to locals first, because a
// successful claim may replace the current contest.
Task<> WeeklyContestPanel::Continue() {
    if (continueButton->IsLoading()) co_return;
    const auto contest = WeeklyContests::curWeeklyContest();
    const std::vector<Reward> rewards = RewardsOf(MyRank);
    bool claimed = false;
    {
        auto loading = continueButton->SetLoading();
        // Also if this flow is abandoned on the way.
        struct Claiming {
            Claiming() { WeeklyContestManager::isClaiming = true; }
            ~Claiming() { WeeklyContestManager::isClaiming = false; }
        } claiming;
        // Saved before the claim goes out, so that a run ended before the prize is saved still gets it, once.
        if (contest && !contest->_id.empty() && !rewards.empty()) {
            // Noted with the contest's id, by which it can be matched later. A player without a
            // prize has nothing to recover, so neither the note nor this save is made.
            User::cur().weeklyContestClaim = WeeklyContestClaimData{contest->_id, rewards};
            co_await User::SaveUser(false);
        }
        claimed = co_await WeeklyContests::Claim();
    }
    // The block above has closed, which ends the loading state. A retry from the popup calls
    // Continue again and would otherwise stop at its first check.
    if (!claimed) {
        // The claim stays noted: an answer that was lost may have been a yes, which the next contest from the server
        // will tell, and the same contest again will drop.
        Services::popupManager->ShowNoInternetPopup([this] { Continue(); }, {}, true);
        co_return;
    }
    // Held until the function ends, so taps are kept out through the saving, the flights and the
    // slide.
    BlockInput block;
    // Credited with the claim, saved before anything is shown.
    User::cur().weeklyContestClaim.reset();
    // No wait stands between dropping the note and crediting, so the save below holds both. Saving
    // between them could lose the prize or, the other way round, give it twice.
    RewardDeliveries deliveries = Services::rewardManager->Credit(rewards);
    co_await User::SaveUser(false);
    // The rewards fly off a little apart, and the next contest comes in once they have landed.
    co_await GiveRewards(deliveries);
    // Init runs inside this step and sets MyRank for the next contest, so GiveRewards, which picks
    // its starting points by MyRank, has to finish first.
    co_await MoveContentFx();
}

namespace {

// The other heights follow from it: the top panel is 520 + 80 = 600 high, the list starts 10 below
// that at 610, and a podium slot is 480 high.
constexpr float kPodiumHeight = 520;

// Builds an empty slot; Init of the visual fills in the user. The medal is set here once, since a
// slot keeps its place whoever stands on it.
Ref<WeeklyContestTopPlayerVisual> BuildPodiumSlot(Object& parent, float x, float lift, int place) {
    Object& root = parent.AddChild("Place", AtBottom(kPodiumHeight / 2 + lift, x).Sized(300, kPodiumHeight - 40));
    const auto slot = root.Add<WeeklyContestTopPlayerVisual>();
    slot->isMeFrame = kit::Glow(root, AtTop(110).Sized(260))->object();
    slot->iconRenderer = kit::Avatar(root, "Avatar", AtTop(110).Sized(170));
    kit::RankBadge(root, "Medal", AtTop(180, 80).Sized(80))->Init(place);
    // Names are cut off rather than wrapped: they are what players wrote.
    const auto name = kit::Label(root, "Name", TextStyle::Name, AtTop(232).Sized(290, 56));
    name->SetAlignment(TextAlignment::Center);
    slot->nameField = kit::Gilded(name);
    // The team's emblem before its name.
    Object& team = root.AddChild("Team", AtTop(282).Sized(290, 40));
    slot->teamEmblemRenderer = BuildTeamEmblem(team, "TeamEmblem", AtLeft(20).Sized(40));
    slot->teamNameField = kit::Resized(
        kit::Label(team, "TeamName", TextStyle::Name, AtLeft(48, 0).Sized(242, 40).Pivoted(Edge::kLeft)), 30);
    slot->teamNameField->SetAlignment(TextAlignment::Left);
    slot->scoreField = kit::Pill(root, "Score", AtTop(335).Sized(270, 64), "ui/star").label;
    slot->rewardsParent = root.AddChild("Rewards", AtTop(430).Sized(290, 84));
    return slot;
}

}  // namespace

// Builds the row without a user; WeeklyContestPanel::Init makes one for each place from the fourth
// on and fills it right after.
Ref<WeeklyContestPlayerVisual> BuildWeeklyContestRow(Object& parent) {
    Object& root = kit::Row(parent, "Row", TopBand(WeeklyContestPlayerVisual::kHeight, 0, 12));
    const auto row = root.Add<WeeklyContestPlayerVisual>();
    row->background = root.Get<Image>();
    row->rankRenderer = kit::RankBadge(root, "Rank", AtLeft(70, 6).Sized(100));
    row->iconRenderer = kit::Avatar(root, "Avatar", AtLeft(185, 6).Sized(110));
    row->nameField = kit::PlayerName(root, "Name", AtLeft(260, kNameAboveTeam).Sized(380, 54).Pivoted(Edge::kLeft));
    Object& emblem = root.AddChild("TeamEmblem", AtLeft(280, -30).Sized(40));
    row->teamEmblemRenderer = BuildTeamEmblem(emblem, "Emblem", Fill());
    row->teamNameField = kit::OneLine(
        kit::Label(root, "TeamName", TextStyle::Small, AtLeft(306, -30).Sized(334, 42).Pivoted(Edge::kLeft)));
    row->teamNameField->SetAlignment(TextAlignment::Left);
    kit::Picture(root, "ScoreIcon", "ui/star", AtRight(180, 6).Sized(60));
    row->scoreField = kit::Label(root, "Score", TextStyle::Number, AtRight(75, 6).Sized(120, 60));
    return row;
}

Ref<WeeklyContestPanel> BuildWeeklyContestPanel(Object& parent) {
    Object& root = parent.AddChild("WeeklyContestPanel", Fill());
    const auto panel = root.Add<WeeklyContestPanel>();

    Object& top = root.AddChild("TopPanel", TopBand(kPodiumHeight + 80));
    panel->topPanel = top;
    // The podium's names and scores sit on a sheet of their own, whatever lies behind the page.
    kit::Panel(top, "Sheet", Fill()).Get<Image>()->raycastTarget = false;
    // Sits on the top panel, so the countdown stops and resumes as that panel is hidden and shown.
    const auto timer = top.Add<WeeklyContestTimer>();
    timer->timeTextField = kit::Pill(top, "TimeLeft", AtTop(40).Sized(300, 64)).label;
    // In order of rank, not from left to right: the winner in the middle and 30 higher, the second
    // at -310, the third at 310. Init and GiveRewards index this list by place.
    panel->topPlayerVisuals = {BuildPodiumSlot(top, 0, 30, 0), BuildPodiumSlot(top, -310, 0, 1),
                               BuildPodiumSlot(top, 310, 0, 2)};

    panel->scroll = kit::ScrollView(root, "Places", Fill(Insets{.top = kPodiumHeight + 90}));
    // It gets its rows from Init, which hands over a new list at each rebuild, since the old rows
    // are destroyed there.
    panel->culler = panel->scroll->object().Add<DisableWhenInvisible>();
    panel->culler->IDraggingObject = panel->scroll;
    panel->playerVisualParent = panel->scroll->content->Add<VerticalSorter>();
    panel->playerVisualParent->autoSizeRectTransform = true;
    panel->playerVisualParent->spacing = 8;
    panel->playerVisualParent->paddingTop = 10;

    // The first place's prize waits in a chest that shows it when tapped.
    const auto chest =
        kit::Picture(*panel->topPlayerVisuals[0]->rewardsParent, "Chest", "rewards/chest_gold", Centered().Sized(84));
    // The chest lives in the winner's rewardsParent, whose children ShowRewards destroys. Start
    // therefore calls ShowRewards for places 1 and 2 and leaves place 0 out.
    panel->firstPlayerChestButton = kit::MakeTapArea(chest->object());
    panel->rewardMessageBoxParent = root;
    panel->infoButton =
        kit::RoundButton(top, "InfoButton", ButtonLook::Blue, "ui/icon_info", AtTopRight(70, 45).Sized(90));
    panel->infoPanelPrefab = BuildWeeklyContestInfoPanel;

    panel->bottomPanel = root.AddChild("BottomPanel", BottomBand(200));
    panel->continueButton =
        kit::LoadingButton(*panel->bottomPanel, "ContinueButton", ButtonLook::Green, Centered(), "tournament_claim");
    // Hidden until Init finds that the contest is over.
    panel->bottomPanel->SetActive(false);
    return panel;
}

}  // namespace kio
