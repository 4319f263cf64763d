#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cloud/leaderboards/leaderboards_manager.h"
#include "engine/object/prefab.h"
#include "platform/time/date_time.h"
#include "ui/scroll/scroll_optimizer.h"

namespace kio {

class Image;
class JuicyButton;
class PlayerIconRenderer;
class RankBadgeRenderer;
class ScrollRectSimple;
class Text;
class TeamEmblemRenderer;
class TextAnimator;

/// A player's place in a ranking.
struct LeaderboardPlayerVisualData : ScrollOptimizedDataBase {
    int rank = 0;
    int icon = 0;
    std::string nickname;
    int level = 0;
    PremiumData premiumData;
    std::string teamID;
    std::string teamName;
    std::optional<int> teamEmblem;
    bool isMe = false;
};

/// A team's place in a ranking.
struct LeaderboardTeamVisualData : ScrollOptimizedDataBase {
    int rank = 0;
    int emblem = 0;
    std::string teamName;
    int memberCount = 0;
    int score = 0;
    std::string teamID;
    bool isMe = false;
};

class LeaderboardPlayerVisual : public ScrollOptimizedContent<LeaderboardPlayerVisualData> {
public:
    static constexpr float kHeight = 150;

    Ref<Image> background;
    Ref<RankBadgeRenderer> rankRenderer;
    Ref<PlayerIconRenderer> iconRenderer;
    Ref<TextAnimator> nameField;
    Ref<Text> levelField;
    Ref<Object> teamEmblemSlot;
    Ref<TeamEmblemRenderer> teamEmblemRenderer;
    Ref<Text> teamNameField;

    void Init(const LeaderboardPlayerVisualData& data) override { SetVisual(data); }
    void SetVisual(const LeaderboardPlayerVisualData& data);
};

class LeaderboardTeamVisual : public ScrollOptimizedContent<LeaderboardTeamVisualData> {
public:
    static constexpr float kHeight = 150;

    Ref<Image> background;
    Ref<RankBadgeRenderer> rankRenderer;
    Ref<Object> emblemSlot;
    Ref<TeamEmblemRenderer> emblemRenderer;
    Ref<Text> teamNameText;
    Ref<Text> memberCountText;
    Ref<Text> scoreText;
    Ref<JuicyButton> button;
    /// The box that tells of a team, under the row. Without one the row takes no taps.
    Prefab<Component> actionBoxPrefab;
    /// Opens the box for that team.
    std::function<void(Component& box, const std::string& teamID)> openActionBox;
    Ref<Component> instantiatedActionBox;
    std::string teamID;

    void Start() override;
    void Init(const LeaderboardTeamVisualData& data) override;
    void OnClick();

private:
    void CloseActionBox();
};

/// Where a ranking comes from, and how a row is found to be the player's.
struct LeaderboardSource {
    using PlayerRows = std::optional<std::vector<LeaderboardPlayerData>>;
    using TeamRows = std::optional<std::vector<LeaderboardTeamData>>;

    bool needsCountry = false;
    std::function<Task<PlayerRows>(std::string country)> fetchPlayers;
    std::function<Task<TeamRows>(std::string country)> fetchTeams;
};

/// One ranking. It fetches when it becomes active, at most once in 30 seconds, and tries again while it stays active
/// and no ranking came. Only the rows in view exist; the player's own row is pinned inside the view.
class LeaderboardList : public Component {
public:
    static constexpr double kRefetchAfterSeconds = 30;
    /// Between two tries of a fetch that had no answer.
    static constexpr float kRetryDelay = 3;

    LeaderboardSource source;
    Ref<Object> loadingIcon;
    Ref<Object> rowsParent;
    Ref<ScrollRectSimple> scroll;
    /// Where the pinned own row goes: over the list's faded edges, scrolling with its rows.
    Ref<Object> pinnedLayer;
    Prefab<ScrollRow> rowPrefab;
    /// The pinned copy of the player's own row is made from it.
    Prefab<ScrollRow> ownRowPrefab;
    bool cancel = false;
    DateTime lastFetchTime = DateTime::Min();

    int recordCount() const { return optimizer_.count(); }
    /// The pinned copy of the player's row, while the ranking holds one.
    Ref<ScrollRow> ownRow() const { return ownRow_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override { cancel = true; }

    /// Fire and forget; several may overlap, and each fills the list when it ends.
    Task<> Fetch();

    /// Shows these rows, as a fetch does with its answer.
    void Show(std::vector<std::shared_ptr<ScrollOptimizedDataBase>> records);

private:
    Task<std::optional<std::vector<std::shared_ptr<ScrollOptimizedDataBase>>>> FetchRecords(std::string country);
    void EndLoading();
    Task<> RetryLater();
    void Pin(int ownIndex, const ScrollOptimizedDataBase& record);

    ScrollOptimizerInverse<ScrollOptimizedDataBase> optimizer_;
    Ref<ScrollRow> ownRow_;
    /// Frames until the own row is kept in view, counted only while the list is shown; none when it is already.
    std::optional<int> framesToKeepInView_;
};

/// The rows of one ranking, best first, as the lists show them.
std::vector<std::shared_ptr<ScrollOptimizedDataBase>> PlayerRecords(const std::vector<LeaderboardPlayerData>& rows);
std::vector<std::shared_ptr<ScrollOptimizedDataBase>> TeamRecords(const std::vector<LeaderboardTeamData>& rows);

LeaderboardSource PlayersGlobal();
LeaderboardSource PlayersLocal();
LeaderboardSource TeamsGlobal();
LeaderboardSource TeamsLocal();

/// A ranking that fills `parent`.
Ref<LeaderboardList> BuildLeaderboardList(Object& parent, std::string name, LeaderboardSource source);

}  // namespace kio
