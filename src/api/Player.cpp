#include "api/Player.h"

#include "api/Attack.h"
#include "api/FriendsList.h"
#include "api/LoginChallenge.h"
#include "api/PlayerVUviro.h"
#include "api/RewardBox.h"
#include "api/Scene.h"
#include "api/World.h"
#include "api/endpoints/ClassAPI.h"
#include "api/endpoints/EducationAPI.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "api/endpoints/UserAPI.h"
#include "api/platform/UserAPI.h"
#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "net/APIUtils.h"
#include "net/Masking.h"
#include "state/heroes/HeroManager.h"

namespace Marrowbright::API {

namespace {

/// The group of preferences whose keys are user names.
constexpr auto SoundSettings = "sound";
constexpr int NoTutorialStep = -2;

using ShopOffers = std::optional<Player::PlayerShopRewards>;
ShopOffers shopRewards;
ShopOffers heroShopRewards;

/// The profile, or what stands in for it while there is none.
const PlayerResponse& Profile() {
    static const PlayerResponse nobody{.username = "Marrowbright", .tutorialStep = -1};
    return Player::playerResponse ? *Player::playerResponse : nobody;
}

/// The offers of one list, priced from the list beside it where a reward has no price of its own. An offer without any
/// price is left out, or buying it would pay the player.
std::vector<RewardPtr> ReadOffers(const Json& answer, const std::string& kind) {
    const auto& prices = Field(answer, kind + "Prices");
    const auto& rewards = Field(answer, kind + "Rewards");
    std::vector<RewardPtr> offers;
    for (std::size_t i = 0; rewards.is_array() && i < rewards.size(); ++i) {
        if (!rewards[i].is_object()) continue;
        auto offer = MakeReward(FromJson<Reward>(rewards[i], JsonStyle::Flat));
        if (offer->price < 0 && prices.is_array() && i < prices.size())
            offer->price = static_cast<int>(AsInteger(prices[i]).value_or(-1));
        if (offer->price >= 0) offers.push_back(std::move(offer));
    }
    return offers;
}

void FetchOffers(bool isHero, Player::ShopCallback callback) {
    auto& cache = isHero ? heroShopRewards : shopRewards;
    if (cache) Notify(callback, *cache);
    RewardBoxAPI::GetShopRewards(isHero, [&cache, isHero, callback](int status, const std::string& text) {
        const auto answer = ParseObject(text);
        if (!IsSuccess(status) || answer.empty()) {
            Log::Info("Couldn't Get {}Shop Rewards", isHero ? "Hero " : "");
            return cache.reset();
        }
        cache = {ReadOffers(answer, "standard"), ReadOffers(answer, "member"), ReadOffers(answer, "sale")};
        if (cache->bonusRewards.empty()) cache->bonusRewards = ReadOffers(answer, "bonus");
        Notify(callback, *cache);
    });
}

const PlayerResponse::ExperimentGroup* FindExperiment(int experimentId) {
    const auto& groups = Profile().experimentGroups;
    const auto found = std::ranges::find(groups, experimentId, &PlayerResponse::ExperimentGroup::experimentId);
    return found == groups.end() ? nullptr : &*found;
}

bool FailLogin(const std::string& reason) {
    AnalyticsController::AttemptLogin(false, reason);
    return false;
}

} // namespace

Player::Settings Player::settings;

namespace {

/// The signed-in game, from the first profile of a sign-in to the sign-out.
std::optional<Session> session;

} // namespace

void Player::Init(std::function<void(bool, int)> callback) {
    Log::Info("Getting Me");
    if (APIUtils::getCurrentAuthToken().empty()) {
        Log::Info("Not Getting Me");
        playerResponse.reset();
        return callback(FailLogin("Error getting player response"), 0);
    }
    if (loggedIn) return callback(true, 200);
    achievementsRetrieved = false;
    UserAPI::GetMe([callback](int status, const std::string& text) { callback(AcceptProfile(status, text), status); });
}

bool Player::AcceptProfile(int status, const std::string& text) {
    Log::Info("Got Code:{}", status);
    if (!IsSuccess(status)) {
        Log::Info("Bad Code");
        playerResponse.reset();
        return FailLogin("Bad Code: " + Http::StatusName(status));
    }
    const std::string previousId = playerID;
    const int previousShards = playerResponse ? playerResponse->numOfShards : 0;
    playerResponse = ReadFlat<PlayerResponse>(text);
    playerID = Profile()._id;
    if (playerID.empty()) {
        Log::Info("Player Id is null");
        return FailLogin("PlayerID is null");
    }
    // Shards won in a challenge arrive with the profile that is fetched on the way home.
    if (playerID == previousId && Profile().numOfShards > previousShards)
        QHEventManger::EarnShards(Profile().numOfShards);

    for (const auto& secret : {GetUsername(), GetClassCode(), GetClassNickname()}) RememberSecret(secret);
    Preferences::SetString("username", GetUsername());
    if (firstGetMeOfSession) loginTime = static_cast<float>(Time::Now());
    SetExperimentGroups();
    if (!session) session.emplace(Session::NextRules());
    loggedIn = true;
    UpdateSettings();
    PlayerVUviro::GetRArozData();
    UpdateClassNickname();
    SetReadingLevel();
    return true;
}

void Player::Logout() {
    AnalyticsController::Logout(false);
    session.reset();
    Scene::Reset();
    RewardBox::Reset();
    PlayerVUviro::Reset();
    FriendsList::Reset();
    HeroManager::ResetData();
    Attack::ClearLogs();
    World::Reset();
    LoginChallenge::loginRewardEarned = false;

    playerResponse.reset();
    classCode.clear();
    playerID.clear();
    loggedIn = loggedInWithGoogle = loggedInWithClever = loggedInWithApple = false;
    firstGetMeOfSession = true;
    settings = {};
    edData = {};
    shopRewards = heroShopRewards = std::nullopt;
    APIUtils::EndSignIn();
    OnLogout.Raise();
}

void Player::UpdateClassNickname() {
    const auto code = classCode.empty() ? Profile().classCode : classCode;
    if (code.empty()) return;
    ClassAPI::GetClassNickname(code, [](int status, const std::string& text) {
        if (status != 200) return Log::Error("Error updating class nickname: {}", Http::StatusName(status));
        const auto classes = TryParseJson(text).value_or(nullptr);
        if (!playerResponse || !classes.is_array() || classes.empty()) return;
        playerResponse->classNickname = StringField(classes[0], "nickname", playerResponse->classNickname);
        RememberSecret(playerResponse->classNickname);
    });
}

void Player::SetReadingLevel() {
    EducationAPI::GetReadingLevel(APIUtils::getCurrentEducationUserId(), [](int status, const Json& answer) {
        if (status != 200) return Log::Info("bad status: {}", Http::StatusName(status));
        const auto level = AsNumber(Field(Field(answer, "userStats"), "readingLevel"));
        if (playerResponse && level) playerResponse->educationData.currentReadingLevel = static_cast<float>(*level);
    });
}

void Player::UpdateLearnerData() {
    Brimwold::User::UserAPI::GetInstance()->GetLearnerStatsAsync(
        std::to_string(GetEducationUserId()),
        [](const Brimwold::User::LearnerStats& stats) {
            edData.numQuestions = stats.questionAttemptsCount;
            edData.numCorrect = stats.correctQuestionAttemptsCount;
        },
        [](const BrimwoldError& error) {
            AnalyticsDispatcher::SendErrorEvent("Update_Learner_Stats", Brimwold::Analytics::SeverityLevel::Error,
                                                MaskSecrets(error.ErrorMessage));
        });
}

void Player::CheckGradeLevel() {
    Log::Info("Checking Grade Level");
    if (!playerResponse || (!GetGrade().empty() && GetGrade() != "-1")) return;
    Log::Info("Needs Grade Level");
    UIManager::ShowSelectGradeWidnow();
}

void Player::SetGrade(const std::string& newGrade) {
    if (playerResponse) playerResponse->grade = newGrade;
}

void Player::SetTutorialStep(int step) {
    if (!playerResponse) return;
    playerResponse->tutorialStep = step;
    UserAPI::SetTutorialStep(step);
}

void Player::AdjustShards(int change) {
    if (!playerResponse) return;
    AnalyticsController::ShardsUpdated(change);
    Log::Info("Player Adjust Shards: {}", change);
    playerResponse->numOfShards = std::max(playerResponse->numOfShards + change, 0);
    if (change > 0) QHEventManger::EarnShards(playerResponse->numOfShards);
}

void Player::SetExperimentGroups() {
    for (const auto& group : Profile().experimentGroups) group.IdentifyGroup();
}

void Player::UpdateSettings() {
    settings = ReadFlat<Settings>(Preferences::GetString(GetUsername(), "", SoundSettings)).value_or(Settings{});
}

void Player::SetPlayerSettings(Settings newSettings) {
    settings = newSettings;
    Preferences::SetString(GetUsername(), WriteFlat(settings), SoundSettings);
}

void Player::GetShopRewards(ShopCallback callback) {
    FetchOffers(false, std::move(callback));
}

void Player::GetHeroShopRewards(ShopCallback callback) {
    FetchOffers(true, std::move(callback));
}

std::optional<PlayerResponse::RewardQueueItem> Player::UnlockRewardQueueItem() {
    if (GetRewardQueueCount() == 0) return std::nullopt;
    auto item = std::move(playerResponse->rewardQueue.back());
    playerResponse->rewardQueue.pop_back();
    UserAPI::UnlockRewardQueueItem();
    return item;
}

int Player::GetRewardQueueCount() {
    return static_cast<int>(Profile().rewardQueue.size());
}

std::string Player::GetUsername() {
    return Profile().username;
}

std::string Player::GetClassCode() {
    if (!playerResponse) return {};
    if (!classCode.empty()) return classCode;
    if (HasClassCode()) return Profile().classCode;
    return GetJoinedWithType() == "Class code" ? GetJoinedWithValue() : "";
}

std::string Player::GetClassNickname() {
    return Profile().classNickname;
}

bool Player::HasClassCode() {
    return !Profile().classCode.empty();
}

int Player::GetTutorialStep() {
    if (Scene::GetTutorialStep() >= 1 && Profile().tutorialStep == NoTutorialStep) SetTutorialStep(1);
    return Profile().tutorialStep;
}

int Player::GetTutorialVersion() {
    return Profile().tutorialVersion;
}

bool Player::IsFirstDailyLogin() {
    return Profile().firstDailyLogin;
}

bool Player::WatchedVideoToday() {
    return Profile().didWatchVideoToday;
}

int Player::GetLoginInARow(int mod) {
    const int days = Profile().daysInARow;
    if (mod < 1) return days;
    return days % mod == 0 ? mod : days % mod;
}

int Player::GetShards() {
    return Profile().numOfShards;
}

int Player::GetEducationUserId() {
    return Profile().educationUserId;
}

std::string Player::GetLoginMethod() {
    if (loggedInWithApple) return "LoggedInWithApple";
    if (loggedInWithClever) return "LoggedInWithClever";
    return loggedInWithGoogle ? "LoggedInWithGoogle" : "LoggedInNormally";
}

bool Player::IsInternalAdmin() {
    return Profile().joinedWith.admin;
}

bool Player::HasRM() {
    return Profile().joinedWith.rm;
}

float Player::GetReadinglevel(bool starting) {
    const auto& levels = Profile().educationData;
    return starting ? levels.startingReadingLevel : levels.currentReadingLevel;
}

std::string Player::GetJoinedWithType() {
    return Profile().joinedWith.type;
}

std::string Player::GetJoinedWithValue() {
    return Profile().joinedWith.value;
}

std::string Player::GetGrade() {
    return Profile().grade;
}

std::optional<PlayerResponse::SchoolInfo> Player::GetSchoolInfo() {
    return Profile().schoolInfo.empty() ? std::nullopt : std::optional(Profile().schoolInfo.front());
}

int Player::GetExperimentGroup(int experimentId) {
    const auto* group = FindExperiment(experimentId);
    return group ? group->groupId : 0;
}

std::optional<PlayerResponse::ExperimentData> Player::GetExperimentById(int experimentId) {
    const auto* group = FindExperiment(experimentId);
    return group ? std::optional(group->experiment) : std::nullopt;
}

bool Player::IsExperimentLive(int experimentId) {
    const auto experiment = GetExperimentById(experimentId);
    const auto expiry = experiment ? ParseDateTime(experiment->expiryDate) : std::nullopt;
    return expiry && DateTime(Time::Wall()) <= *expiry;
}

} // namespace Marrowbright::API
