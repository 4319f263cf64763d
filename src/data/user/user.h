#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rewards/reward.h"
#include "data/user/boosters/infinite_booster_data.h"
#include "data/user/boosters/prebooster_data.h"
#include "data/user/challenges/arcade_data.h"
#include "data/user/daily/daily_reward_data.h"
#include "data/user/decoration/decoration_data.h"
#include "data/user/events/race_data.h"
#include "data/user/events/tile_collection_progress.h"
#include "data/user/kio_pass/kio_pass_progress.h"
#include "data/user/levels/chest_progress.h"
#include "data/user/levels/level_kind_data.h"
#include "data/user/lives/infinite_life_data.h"
#include "data/user/shop/endless_progress.h"
#include "data/user/shop/shop_data.h"
#include "data/user/streaks/streak_progress.h"
#include "engine/task/task.h"

namespace kio {

/// The player's saved record. Everything changes `User::cur()` in place and asks for a save at its own moments.
///
/// A `Set…` raises the matching `On…Changed`, also for an equal value unless it says otherwise; an `Add…` is a `Set…`
/// whose sum cannot overflow. Events belong to one record: their listeners do not follow to its replacement.
/// A weekly contest's prize, with the contest it is for.
struct WeeklyContestClaimData {
    std::string contestID;
    std::vector<Reward> rewards;

    void Fields(JsonFields& f);
};

/// What a team payout is for: a team mate's gift from the chat, a life given to a team mate, a received life used.
enum class TeamPayoutKind { mateGift, lifeGiven, lifeUsed };

/// A team payout whose request has gone out, with the chat message, life request or received life it is for.
struct TeamPayoutData {
    TeamPayoutKind kind = TeamPayoutKind::mateGift;
    std::string id;

    bool operator==(const TeamPayoutData&) const = default;
    void Fields(JsonFields& f);
};

/// A timed event's prize, with the group it is for.
struct EventClaimData {
    std::string roomID;
    std::vector<Reward> rewards;
    /// The event's own step that the claim completes, such as the stage of a race won; -1 for none.
    int step = -1;

    void Fields(JsonFields& f);
};

class User {
public:
    using LevelType = kio::LevelType;

    struct LifeData {
        int lifes = 0;
        /// On the device's clock.
        DateTime nextLifeTime;
    };

    enum class SaveDate { Now, Unchanged };

    /// A new player.
    User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;
    ~User();

    // The current record and its saves.

    static constexpr const char* userPlayerPrefsKey = "encryptedUser";

    /// Loads the local save when there is no current record. A record that was ever current lives as long as the
    /// process, so a reference to it, or into it, may be held across any wait.
    static User& cur();
    /// Null drops the current record, so that the next `cur` loads the local save again.
    static void SetUser(std::shared_ptr<User> newUser);
    /// Starts the countdowns of whichever record is current. Once a run.
    static void Init();
    static bool isInitialized();
    static void DecreaseDurations();

    /// Stamps the current record, if there is one, and starts writing it. The task ends with the upload.
    static Task<> SaveUser(bool localOnly, SaveDate date = SaveDate::Now);
    static void SaveUserLocal(const User& user);
    /// A new record when there is no save, or when it is unreadable: its text is then kept under another key.
    static std::shared_ptr<User> LoadUserLocal();
    /// True when the back-end stored it.
    static Task<bool> SaveUserCloud();
    /// Deletes the cloud copy and, only if that succeeds, the current record and every preference.
    static Task<bool> DeleteUser();

    // Currencies and level.

    Event<> OnGoldChanged;
    int Gold() const { return gold_; }
    void SetGold(int gold);
    void AddGold(int amount);

    Event<> OnLotusChanged;
    int Lotus() const { return lotus_; }
    void SetLotus(int lotus);
    void AddLotus(int amount);

    Event<> OnLevelChanged;
    /// The next level of the path.
    int level() const { return level_; }
    void SetLevel(int level);
    /// Of the player's level by default.
    static LevelType GetLevelType(std::optional<int> levelNo = {});
    /// The label for analytics, by the chosen game mode: "0007", "Daily_2024_03_05", or empty in any other mode.
    static std::string GetLevelString(int levelNo);
    std::string levelString() const { return GetLevelString(level_); }
    std::string levelStringPrev() const { return GetLevelString(level_ - 1); }
    /// The levels repeat without end.
    bool isGameCompleted() const { return false; }

    // Lives.

    Event<> OnLifesChanged;
    /// Slots above the economy's maximum.
    int bonusLifes = 0;
    /// The start of the interval toward the next life, on the device's clock.
    DateTime lastLifeCalculateTime;
    /// Full during unlimited life.
    int Lifes();
    /// Kept between 0 and the maximum.
    void SetLifes(int lifes);
    void AddLifes(int amount);
    int maxLives() const;
    bool canPlay() { return Lifes() > 0; }
    /// Lives regenerate only here, and without an event. Answers the stored lives, whatever unlimited life says.
    LifeData GetLifeData();

    // Boosters. Nothing stops a stock at 0: look before spending.

    Event<> OnBoostersChanged;
    std::map<Booster, int> boostersOwned;
    int GetBoosterAmount(Booster booster) const;
    /// Raises nothing.
    void SetBoosterAmount(Booster booster, int value);
    /// Raises `OnBoostersChanged`.
    void AddBoosterAmount(Booster booster, int value);

    // Backgrounds and tile faces.

    Event<> OnSelectedBgChanged;
    Event<> OnThemeChanged;
    int lastUnlockedBg = 0;
    /// The number of faces in play, and the level up to which the newest are featured.
    int lastUnlockedTile = 14;
    int lastUnlockedTileShowUntil = 0;
    int SelectedBg() const { return selectedBg_; }
    /// Nothing happens for the one already chosen.
    void SetSelectedBg(int bgIndex);
    /// An index outside the table counts as the nearest inside.
    static int GetTheme(int bgIndex);
    int theme() const { return GetTheme(selectedBg_); }

    // Ads.

    /// Unlike the other events it outlasts a replacement of the record.
    static inline Event<> OnRemovedAdsChanged;
    bool RemovedAds() const { return removedAds_; }
    void SetRemovedAds(bool removed);

    // The calendar of daily levels.

    /// "2024_03" to the days completed in that month.
    std::map<std::string, std::vector<int>> completedDailyLevelsOfMonths;
    void AddCompletedDailyLevelToMonth(int year, int month, int day);
    std::vector<int> GetCompletedDailyLevelMonth(int year, int month) const;
    /// The month's days that were won, each once, leaving out any that a damaged save holds beyond the month.
    int CountCompletedDailyLevelsOfMonth(int year, int month) const;
    /// 0 for no day, 1 for a few, 2 from the mid-point on, 3 for every day.
    int GetFlowerStatusOfMonth(int year, int month) const;

    // The features' own records.

    UserChestProgress chestProgress;
    UserDecorationDataV2 decorationDataV2;
    UserPathOfSuccessProgress pathOfSuccessProgress;
    UserGoldReserveProgress goldReserveProgress;
    UserTournamentData tournamentData;
    UserBunnyRaceData bunnyRaceData;
    UserShopData shopData;
    UserStarEventData starEventData;
    UserInfiniteBoosterData infiniteBoosterData;
    UserInfiniteLifeData infiniteLifeData;
    UserBonusLevelData bonusLevelData;
    UserEndlessGiftProgress endlessGiftProgress;
    UserEndlessSaleProgress endlessSaleProgress;
    UserKioPassProgressV2 kioPassProgressV2;
    UserPreboosterData preboosterData;
    UserArcadeData challengesData;
    UserWatersPathData watersPathData;
    UserDailyRewardData dailyRewardData;
    UserPearlTileProgress pearlTileProgress;
    UserGoldenTileV2Progress goldenTileV2Progress;
    UserRewardMultiplierData rewardMultiplierData;
    UserChallengeLevelData challengeLevelData;

    // Dates, counters and things done once.

    /// UTC; the minimum date until the first save.
    DateTime saveDate;
    /// On the device's clock.
    DateTime firstOpenDate;
    std::optional<DateTime> lastOpenDateServerTime;
    /// The digits of the version text, read as one number.
    std::optional<int> lastAppVer;
    int lastGameOverPopupShowLevel = 0;
    int lastPlayedLevel = -1;
    /// Seconds, summed over won normal levels.
    int totalGameplayPlayDuration = 0;
    int sessionCount = 0;
    bool gameRated = false;
    bool decorationTutShowed = false;
    bool challengeLevelTutShowed = false;
    bool didShowTeamsTutorial = false;
    bool didShowWeeklyContestTutorial = false;
    bool madeIAP = false;
    /// The prize of a weekly contest whose claim went out, until it has been paid and saved.
    std::optional<WeeklyContestClaimData> weeklyContestClaim;
    /// Likewise for the other timed events, by the name of the event.
    std::map<std::string, EventClaimData> eventClaims;
    /// Likewise for the team's payouts, until paid and saved or shown not taken by the server.
    std::vector<TeamPayoutData> teamPayouts;

    void Fields(JsonFields& f);

private:
    /// The most lives that can be stored, and what regeneration and unlimited life fill up to.
    int LivesLimit() const;
    int FullLives() const;
    void SetCounting(bool counting);

    int gold_ = 100;
    int lotus_ = 0;
    int lifes_ = 5;
    int level_ = 1;
    int selectedBg_ = 0;
    bool removedAds_ = false;
};

}  // namespace kio
