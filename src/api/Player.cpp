#include "api/Player.h"

#include "api/Attack.h"
#include "api/FriendsList.h"
#include "api/LoginChallenge.h"
#include "api/PlayerVUviro.h"
#include "api/RewardBox.h"
#include "api/Scene.h"
#include "api/ServerModels.h"
#include "api/World.h"
#include "api/endpoints/ClassAPI.h"
#include "api/endpoints/EducationAPI.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "api/endpoints/UserAPI.h"
#include "api/platform/UserAPI.h"
#include "core/PlayReports.h"
#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Preferences.h"
#include "net/APIUtils.h"
#include "net/Masking.h"

namespace Marrowbright::API {

namespace {

/// The group of preferences whose keys are user names.
constexpr auto SoundSettings = "sound";
constexpr int NoTutorialStep = -2;

/// The profile, or what stands in for it while there is none.
const PlayerResponse& Profile() {
    static const PlayerResponse nobody{.username = "Marrowbright", .tutorialStep = -1};
    const auto& profile = Player::Read().playerResponse;
    return profile ? *profile : nobody;
}

/// The offers of one list, priced from the list beside it where a reward has no price of its own. An offer without any
/// price is left out, or buying it would pay the player.
std::vector<RewardPtr> ReadOffers(const Json& answer, const std::string& kind) {
    const auto& prices = Field(answer, kind + "Prices");
    const auto& rewards = Field(answer, kind + "Rewards");
    std::vector<RewardPtr> offers;
    // One index runs over rewards and prices alike, so a skipped entry does not shift the prices
    // of those after it. A list that is not an array gives no offers.
    for (std::size_t i = 0; rewards.is_array() && i < rewards.size(); ++i) {
        if (!rewards[i].is_object()) continue;
        auto offer = MakeReward(FromJson<Reward>(rewards[i], JsonStyle::Flat));
        // A negative price means that the reward has none of its own. At index 2 with prices 100,
        // 200, 300 it gets 300; if there is no readable price at that index it stays negative and
        // the offer is dropped below. A price of 0 is kept.
        if (offer->price < 0 && prices.is_array() && i < prices.size())
            offer->price = static_cast<int>(AsInteger(prices[i]).value_or(-1));
        if (offer->price >= 0) offers.push_back(std::move(offer));
    }
    return offers;
}

// Serves both shops: gives the kept offers at once if there are any, then requests fresh ones in
// every case.
void FetchOffers(bool isHero, Player::ShopCallback callback) {
    // Finds the cache anew at each call, because the session that holds it may be gone or replaced
    // by the time the answer comes.
    const auto offers = [isHero]() -> std::optional<Player::PlayerShopRewards>* {
        auto* player = Player::Edit();
        if (!player) return nullptr;
        return isHero ? &player->heroShopRewards : &player->shopRewards;
    };
    if (const auto* cache = offers(); cache && *cache) Notify(callback, **cache);
    RewardBoxAPI::GetShopRewards(isHero, [offers, isHero, callback](int status, const std::string& text) {
        auto* kept = offers();
        std::optional<Player::PlayerShopRewards> fresh;
        // With nobody signed in, a local value takes the place of the cache, so the callback still
        // gets the offers although nothing is kept.
        auto& cache = kept ? *kept : fresh;
        const auto answer = ParseObject(text);
        if (!IsSuccess(status) || answer.empty()) {
            Log::Info("Couldn't Get {}Shop Rewards", isHero ? "Hero " : "");
            // A failure also discards the offers seen before, so the next call has nothing to show
            // until a fetch succeeds.
            return cache.reset();
        }
        cache = {ReadOffers(answer, "standard"), ReadOffers(answer, "member"), ReadOffers(answer, "sale")};
        // The bonus offers come from the "member" lists first; the "bonus" lists are read only
        // when no member offer with a price was found.
        if (cache->bonusRewards.empty()) cache->bonusRewards = ReadOffers(answer, "bonus");
        Notify(callback, *cache);
    });
}

// The pointer leads into the current profile and is valid only until that profile is replaced, so
// callers use it at once and hand out copies.
const PlayerResponse::ExperimentGroup* FindExperiment(int experimentId) {
    const auto& groups = Profile().experimentGroups;
    const auto found = std::ranges::find(groups, experimentId, &PlayerResponse::ExperimentGroup::experimentId);
    return found == groups.end() ? nullptr : &*found;
}

// Returns false so that a caller can report the reason and fail in one expression.
bool FailLogin(const std::string& reason) {
    PlayReports::Current().LoginFailed(reason);
    return false;
}

} // namespace

// Both events live in ServerModels and not in the session, so their handlers stay subscribed when
// Logout resets the session.
Event<>& Player::OnLogout() {
    return ServerModels::Current().OnLogout;
}

Event<Session&>& Player::OnSessionMade() {
    return ServerModels::Current().OnSessionMade;
}

const Player::State& Player::Read() {
    return Session::Read<State>();
}

Player::State* Player::Edit() {
    return Session::CurrentPart<State>();
}

PlayerResponse* Player::EditProfile() {
    auto* player = Edit();
    return player && player->playerResponse ? &*player->playerResponse : nullptr;
}

// The code is written in two places on purpose: the copy in the State outlasts a later profile
// fetch that replaces playerResponse, and both GetClassCode and UpdateClassNickname prefer it.
void Player::JoinedClass(const std::string& code) {
    auto* player = Edit();
    if (!player) return;
    player->classCode = code;
    if (player->playerResponse) player->playerResponse->classCode = code;
}

// The callback runs before Init returns when there is no token (false, status 0) or the player is
// already logged in (true, 200); otherwise it runs when the answer arrives. It is invoked
// directly, so it must hold a function.
void Player::Init(std::function<void(bool, int)> callback) {
    Log::Info("Getting Me");
    if (APIUtils::getCurrentAuthToken().empty()) {
        Log::Info("Not Getting Me");
        if (auto* player = Edit()) player->playerResponse.reset();
        return callback(FailLogin("Error getting player response"), 0);
    }
    if (Read().loggedIn) return callback(true, 200);
    if (auto* player = Edit()) player->achievementsRetrieved = false;
    UserAPI::GetMe([callback](int status, const std::string& text) { callback(AcceptProfile(status, text), status); });
}

// Returns whether the profile was accepted. The order matters: the session must exist before the
// state can be edited, and the profile must be stored before the getters below are used.
bool Player::AcceptProfile(int status, const std::string& text) {
    Log::Info("Got Code:{}", status);
    if (!IsSuccess(status)) {
        Log::Info("Bad Code");
        if (auto* player = Edit()) player->playerResponse.reset();
        return FailLogin("Bad Code: " + Http::StatusName(status));
    }
    auto profile = ReadFlat<PlayerResponse>(text);
    if (!profile || profile->_id.empty()) {
        Log::Info("Player Id is null");
        if (auto* player = Edit()) {
            player->playerResponse = std::move(profile);
            player->playerID.clear();
        }
        return FailLogin("PlayerID is null");
    }
    // The session is made only after the profile has proved to have an id, so a failed sign-in
    // leaves none behind. Handlers of OnSessionMade run before the profile is stored. A later
    // fetch keeps the session that is there.
    if (!Session::Current()) {
        auto& models = ServerModels::Current();
        models.OnSessionMade.Raise(models.session.emplace(Session::NextRules()));
    }
    // Edit() cannot be null here, since the step above made a session if there was none.
    State& player = *Edit();
    // The old id and shards must be taken before the new profile overwrites them. If the same
    // player goes from 120 to 150 shards, EarnShards is told the new total of 150, not the gain of
    // 30. On the first profile the previous id is empty and matches no accepted one, so the
    // starting shards do not count as earned.
    const std::string previousId = player.playerID;
    const int previousShards = player.playerResponse ? player.playerResponse->numOfShards : 0;
    player.playerResponse = std::move(profile);
    player.playerID = Profile()._id;
    // Shards won in a challenge arrive with the profile that is fetched on the way home.
    if (player.playerID == previousId && Profile().numOfShards > previousShards)
        QHEventManger::EarnShards(Profile().numOfShards);

    // The getters read the profile just stored, so this cannot move further up. A nickname that
    // arrives later is registered by UpdateClassNickname.
    for (const auto& secret : {GetUsername(), GetClassCode(), GetClassNickname()}) RememberSecret(secret);
    Preferences::SetString("username", GetUsername());
    // While the flag is set, each accepted profile renews the time; once it is cleared, later
    // fetches leave the login time alone.
    if (player.firstGetMeOfSession) player.loginTime = static_cast<float>(Time::Now());
    SetExperimentGroups();
    // While this stays set, Init answers at once without a request.
    player.loggedIn = true;
    UpdateSettings();
    PlayerVUviro::GetRArozData();
    UpdateClassNickname();
    SetReadingLevel();
    return true;
}

// The sign-out is reported while the session still exists. OnLogout comes last, so its handlers
// find no state to edit.
void Player::Logout() {
    PlayReports::Current().SignedOut(false);
    ServerModels::Current().session.reset();
    APIUtils::EndSignIn();
    ServerModels::Current().OnLogout.Raise();
}

void Player::UpdateClassNickname() {
    const auto& joined = Read().classCode;
    // A class joined since the fetch goes before the one in the profile; with neither, there is
    // nothing to ask.
    const auto code = joined.empty() ? Profile().classCode : joined;
    if (code.empty()) return;
    ClassAPI::GetClassNickname(code, [](int status, const std::string& text) {
        if (status != 200) return Log::Error("Error updating class nickname: {}", Http::StatusName(status));
        // Text that does not parse becomes a null value, which the array check below turns away
        // together with an empty list.
        const auto classes = TryParseJson(text).value_or(nullptr);
        auto* profile = EditProfile();
        if (!profile || !classes.is_array() || classes.empty()) return;
        // Only the first class counts, and an entry without a nickname leaves the present one in
        // place.
        profile->classNickname = StringField(classes[0], "nickname", profile->classNickname);
        RememberSecret(profile->classNickname);
    });
}

void Player::SetReadingLevel() {
    EducationAPI::GetReadingLevel(APIUtils::getCurrentEducationUserId(), [](int status, const Json& answer) {
        if (status != 200) return Log::Info("bad status: {}", Http::StatusName(status));
        // An answer without a numeric level leaves the profile's reading level unchanged.
        const auto level = AsNumber(Field(Field(answer, "userStats"), "readingLevel"));
        if (auto* profile = EditProfile(); profile && level)
            profile->educationData.currentReadingLevel = static_cast<float>(*level);
    });
}

void Player::UpdateLearnerData() {
    Brimwold::User::UserAPI::GetInstance()->GetLearnerStatsAsync(
        std::to_string(GetEducationUserId()),
        [](const Brimwold::User::LearnerStats& stats) {
            auto* player = Edit();
            if (!player) return;
            player->edData.numQuestions = stats.questionAttemptsCount;
            player->edData.numCorrect = stats.correctQuestionAttemptsCount;
        },
        [](const BrimwoldError& error) { PlayReports::Current().LearnerStatsFailed(MaskSecrets(error.ErrorMessage)); });
}

void Player::CheckGradeLevel() {
    Log::Info("Checking Grade Level");
    // A grade of "-1" counts as none, just like an empty one. Without a profile the window is not
    // shown, since SetGrade would have nowhere to store the choice.
    if (!Read().playerResponse || (!GetGrade().empty() && GetGrade() != "-1")) return;
    Log::Info("Needs Grade Level");
    UIManager::ShowSelectGradeWidnow();
}

void Player::SetGrade(const std::string& newGrade) {
    if (auto* profile = EditProfile()) profile->grade = newGrade;
}

void Player::SetTutorialStep(int step) {
    auto* profile = EditProfile();
    if (!profile) return;
    // The local step changes at once, without waiting for the server's answer, so GetTutorialStep
    // gives the new one right away.
    profile->tutorialStep = step;
    UserAPI::SetTutorialStep(step);
}

void Player::AdjustShards(int change) {
    auto* profile = EditProfile();
    if (!profile) return;
    PlayReports::Current().ShardsChanged(change);
    Log::Info("Player Adjust Shards: {}", change);
    // Shards never fall below 0: with 30 and a change of -50 the player ends at 0, though the
    // report above still carries -50. The new count is not sent from here.
    profile->numOfShards = std::max(profile->numOfShards + change, 0);
    if (change > 0) QHEventManger::EarnShards(profile->numOfShards);
}

void Player::SetExperimentGroups() {
    for (const auto& group : Profile().experimentGroups) group.IdentifyGroup();
}

void Player::UpdateSettings() {
    // Missing or unreadable settings become the defaults, with both switches on. The user name is
    // the key, so the profile must be stored before this runs.
    if (auto* player = Edit())
        player->settings =
            ReadFlat<Settings>(Preferences::GetString(GetUsername(), "", SoundSettings)).value_or(Settings{});
}

void Player::SetPlayerSettings(Settings newSettings) {
    if (auto* player = Edit()) player->settings = newSettings;
    // The key and the group must stay the same as in UpdateSettings, or the saved switches would
    // not be found at the next sign-in.
    Preferences::SetString(GetUsername(), WriteFlat(newSettings), SoundSettings);
}

void Player::GetShopRewards(ShopCallback callback) {
    FetchOffers(false, std::move(callback));
}

void Player::GetHeroShopRewards(ShopCallback callback) {
    FetchOffers(true, std::move(callback));
}

std::optional<PlayerResponse::RewardQueueItem> Player::UnlockRewardQueueItem() {
    if (GetRewardQueueCount() == 0) return std::nullopt;
    auto& queue = EditProfile()->rewardQueue;
    // Items are taken from the back of the queue. The item leaves the local queue before the
    // server is told, so a repeated call cannot hand it out twice.
    auto item = std::move(queue.back());
    queue.pop_back();
    UserAPI::UnlockRewardQueueItem();
    return item;
}

int Player::GetRewardQueueCount() {
    return static_cast<int>(Profile().rewardQueue.size());
}

std::string Player::GetUsername() {
    return Profile().username;
}

// Looks in order at the class joined since the fetch, the profile's class, and the code the player
// signed up with if that was a class code. Without a profile it is empty.
std::string Player::GetClassCode() {
    if (!Read().playerResponse) return {};
    if (!Read().classCode.empty()) return Read().classCode;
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
    // This getter can write: when the scene has reached step 1 or later but the profile holds
    // NoTutorialStep, it sets step 1 and sends it to the server.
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
    // Also keeps the remainder below from dividing by 0.
    if (mod < 1) return days;
    // Shifts the remainder to run from 1 to `mod`: in a cycle of 7, day 7 gives 7, day 8 gives 1
    // and day 10 gives 3.
    return days % mod == 0 ? mod : days % mod;
}

int Player::GetShards() {
    return Profile().numOfShards;
}

int Player::GetEducationUserId() {
    return Profile().educationUserId;
}

std::string Player::GetLoginMethod() {
    const std::string method = APIUtils::getSignInMethod();
    // A method named "Code", for instance, gives "LoggedInWithCode".
    return method.empty() ? "LoggedInNormally" : "LoggedInWith" + method;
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
    // Only the first school is given, as a copy, so it stays valid when the profile is replaced.
    return Profile().schoolInfo.empty() ? std::nullopt : std::optional(Profile().schoolInfo.front());
}

int Player::GetExperimentGroup(int experimentId) {
    const auto* group = FindExperiment(experimentId);
    // 0 stands for a player who is in no group of this experiment.
    return group ? group->groupId : 0;
}

std::optional<PlayerResponse::ExperimentData> Player::GetExperimentById(int experimentId) {
    const auto* group = FindExperiment(experimentId);
    return group ? std::optional(group->experiment) : std::nullopt;
}

bool Player::IsExperimentLive(int experimentId) {
    const auto experiment = GetExperimentById(experimentId);
    // An unknown experiment and an expiry date that cannot be read both leave this empty, which
    // counts as not live. The moment of expiry itself still counts as live.
    const auto expiry = experiment ? ParseDateTime(experiment->expiryDate) : std::nullopt;
    return expiry && DateTime(Time::Wall()) <= *expiry;
}

} // namespace Marrowbright::API
