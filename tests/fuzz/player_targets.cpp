// The save and the remote values. Whatever is accepted must stand the questions that the game then asks.
#include "core/save/serialization_helper.h"
#include "data/remote_config/remote_config_manager.h"
#include "data/rules/economy_rules.h"
#include "data/rules/general_rules.h"
#include "data/rules/level_rules.h"
#include "data/rules/offer_rules.h"
#include "data/rules/rules.h"
#include "data/user/user.h"
#include "engine/base/log.h"
#include "engine/runtime/frame.h"
#include "fuzz/targets.h"
#include "platform/codecs/codecs.h"
#include "platform/remote/remote_config.h"

namespace kio::fuzz {
namespace {

using namespace Orvel::OrvelLibs::Utils;

// The answers are mostly dropped, but the changes stay in `user`, so RunRecord later saves a
// record that has been played with and not just the one it read.
void AskAboutStocks(User& user) {
    user.GetLifeData();
    user.AddLifes(-1);
    user.AddGold(10);
    user.infiniteLifeData.AddInfiniteLifeDuration(60);
    user.Lifes();
    // The first enumerator stands in for the whole enum, here and in the calls below.
    user.AddBoosterAmount(EnumValues<Booster>().front(), 1);
    user.infiniteBoosterData.HasAnyInfiniteBoosters();
    user.infiniteBoosterData.AddInfiniteBoosterDuration(EnumValues<Booster>().front(), 60);
    user.preboosterData.AddPreBoosterAmount(EnumValues<Prebooster>().front(), 1);
    user.rewardMultiplierData.value.AddDuration(60);
    user.challengesData.AddTickets(1);
    // Comes after the calls that add durations of 60, so that there is time to take away.
    User::DecreaseDurations();
    Rules::gameEconomy->PlayOnCost(2);
}

// Some calls here are static and are not handed `user`. PlayAs passes User::cur(), so there is no
// second user for them to disagree with.
void AskAboutProgress(User& user) {
    Rules::GetLevelId(user.level());
    User::GetLevelType();
    user.theme();
    user.GetFlowerStatusOfMonth(2026, 3);
    user.chestProgress.levelChestProgressMax();
    user.chestProgress.journeyChestProgressMax();
    user.chestProgress.GenerateLevelChestContent(false);
    user.challengeLevelData.IsChallengeLevel();
    UserBonusLevelData::GetBonusBgName(user.bonusLevelData.playedBonusLevelCount);
    user.decorationDataV2.IsRoomDone();
    user.decorationDataV2.GetPlaceableObjects();
    user.decorationDataV2.nextRoomId();
    Rules::general.ShowRateUs(user.level());
    Rules::firstAttemptRules->IsEnabled();
}

void AskAboutFeatures(User& user) {
    user.kioPassProgressV2.GetFinalIndexAndProgress();
    user.kioPassProgressV2.AddProgress(3);
    // Follows AddProgress, so that there are 3 points waiting to be applied.
    user.kioPassProgressV2.ApplyProgressToAdd();
    user.kioPassProgressV2.TimeLeft();
    // These three rewards are asked for only while their rules let the feature show; the calls
    // further down have no such condition.
    if (Rules::pathOfSuccessRules->canShow()) user.pathOfSuccessProgress.GetGoldReward();
    if (Rules::starEventRules->CanShow()) user.starEventData.GetNextReward();
    if (Rules::goldReserveRules->canShow()) user.goldReserveProgress.isGoldReserveFull();
    user.pearlTileProgress.HasRewardsToGive();
    user.goldenTileV2Progress.HasRewardsToGive();
    user.dailyRewardData.CanShow();
    user.watersPathData.GetNextStage();
    user.challengesData.RefreshChallenges();
    // The list holds pointers so that the calls reach the user's own events and not copies of
    // them.
    for (TimedEventData* sale :
         {&user.shopData.shopSale, &user.shopData.removeAdsSale, &user.shopData.starterPackSale,
          &user.shopData.kioOfferSale, &user.endlessGiftProgress.eventData, &user.endlessSaleProgress.eventData}) {
        sale->SaleDurationLeft();
        sale->GetNextStartTime();
    }
    Rules::shopRemoveAdsPopupRules->IsDueAt(4);
}

/// False when the record is refused.
bool PlayAs(const Json& record) {
    // Rebuilt in place, since a record that was ever current is never freed.
    User& user = User::cur();
    // Nothing of the previous record may remain, or a result would depend on the inputs before it.
    // The new user has the same address, so User::cur() stays valid.
    std::destroy_at(&user);
    std::construct_at(&user);
    try {
        // Only reading is inside the try block: a JsonError from the questions below is not taken
        // for a refusal. A refused record may leave the user half filled until the next call
        // rebuilds it.
        Populate(record, user);
    } catch (const JsonError&) {
        return false;
    }
    AskAboutStocks(user);
    AskAboutProgress(user);
    AskAboutFeatures(user);
    return true;
}

// Parsed at the first call and kept, as RunRemote needs it for every input it builds rules from.
// The seed file must have at least one entry, or at(0) throws.
const Json& Veteran() {
    static const Json record = Json::Parse(SeedFile("record").at(0));
    return record;
}

std::vector<std::string> RecordSeeds() {
    // A local user, so making the seeds leaves User::cur() alone.
    User veteran;
    Populate(Veteran(), veteran);
    const Json whole = ToJson(veteran);
    std::vector<std::string> seeds{whole.Dump()};
    // Each feature's record also by itself, where every mutation falls on it.
    for (const JsonMember& member : whole.members()) {
        // The level goes along, so that the feature is read for a player as far on as the veteran
        // and not for a beginner. Plain values get no seed of their own.
        if (member.value.isObject()) seeds.push_back(Json::Object({{"level", veteran.level()}, member}).Dump());
    }
    return seeds;
}

void RunRecord(const std::string& input) {
    const auto record = Json::TryParse(input);
    if (!record || !PlayAs(*record)) return;
    // Runs after the questions, so it also covers whatever they wrote into the record.
    Check(TryFromJsonText<std::unique_ptr<User>>(ToJsonText(User::cur())).has_value(), "the next save is unreadable");
}

std::vector<std::string> EnvelopeSeeds() {
    const std::string text = R"({"level":7,"gold":250})";
    return {SealEnvelope(text), GZip::CompressData(text), GzipCompress(text)};
}

void RunEnvelope(const std::string& input) {
    // As each of the layers in turn: no mutation would get through the cipher to the inner ones.
    for (const std::string& envelope : {input, Crypto::Encrypt(input), Crypto::Encrypt(Base64Encode(input))}) {
        // Inside the loop, so that a refusal at one layer does not skip the next.
        try {
            OpenEnvelope(envelope);
        } catch (const CodecError&) {
        }
    }
    // Must hold for every input, empty or binary, and stands outside the try block, so a
    // CodecError here is not excused.
    Check(OpenEnvelope(SealEnvelope(input)) == input, "the envelope changed its text");
}

/// The default of each key, as the server would send it, and the values that once found a fault.
std::vector<std::string> RemoteSeeds() {
    std::vector<std::string> seeds = SeedFile("remote");
    for (const auto& [key, value] : FirebaseDefaultSO::Get().GetDictionary()) {
        // A default that parses is served as its own type and any other as a string: the text 5
        // becomes a number, while abc stays text. Each seed has one key because RunRemote reads
        // only the first.
        const Json served = Json::Object({{key, Json::TryParse(value).value_or(value)}});
        seeds.push_back(served.Dump());
    }
    return seeds;
}

void BuildRules(const std::map<std::string, std::string>& values) {
    RemoteConfig::SetDefaults(values);
    // Listeners left from an earlier build must not hear about this one. Both this and the new
    // defaults have to be in place before Rules::Init starts.
    RemoteConfigManager::OnReFetched.Clear();
    const Task<> building = Rules::Init(GeneralRulesSO::Get(), FirebaseDefaultSO::Get());
    while (building.pending()) StepFrame();
    building.result();
}

void RunRemote(const std::string& input) {
    const auto served = Json::TryParse(input);
    if (!served || served->members().empty()) return;
    const auto& [key, value] = served->members().front();

    // An empty value leaves its record as it is, which is far quicker than reading every default again.
    static const auto defaults = FirebaseDefaultSO::Get().GetDictionary();
    // The key changed by the last accepted input. Its default is sent in full once more, which
    // undoes that change. After an input for A, one for B sends A's default, B's new value, and
    // blanks for the other defaults that start with a brace.
    static std::string previousKey;
    // Has to come before the assignment to `values`, which would add an unknown key. Leaving here
    // also keeps previousKey, so the pending reset is not lost.
    if (!defaults.contains(key)) return;
    auto values = defaults;
    for (auto& [name, text] : values) {
        if (name != previousKey && text.starts_with('{')) text.clear();
    }
    // A string is passed on without its quotes and anything else as JSON text, the reverse of what
    // RemoteSeeds does.
    values[previousKey = key] = value.isString() ? value.AsString() : value.Dump();
    BuildRules(values);
    // The same good record each time, so that a failure points to the rules.
    PlayAs(Veteran());
}

}  // namespace

std::vector<Target> PlayerTargets() {
    return {{"envelope", EnvelopeSeeds, RunEnvelope},
            {"record", RecordSeeds, RunRecord},
            {"remote", RemoteSeeds, RunRemote}};
}

}  // namespace kio::fuzz
