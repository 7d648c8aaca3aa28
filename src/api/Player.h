#pragma once

#include "api/PlayerMetrics.h"
#include "api/PlayerResponse.h"
#include "engine/runtime/Event.h"

class Session;

namespace Marrowbright::API {

/// The signed-in player. The profile is fetched once a sign-in, and every question about it has a harmless answer while
/// there is none. A text that the player does not have is empty.
class Player {
public:
    using PlayerResponse = Marrowbright::API::PlayerResponse;
    using UsernameChanged = PlayerResponse::UsernameChanged;

    /// The sound switches, 1 for on. They are kept on this device, for each user name.
    struct Settings {
        int musicOn = 1;
        int sfxOn = 1;
        JSON_FIELDS(Settings, musicOn, sfxOn)
    };

    /// What a shop offers. Every reward has its `price`.
    struct PlayerShopRewards {
        std::vector<RewardPtr> standardRewards;
        std::vector<RewardPtr> bonusRewards;
        std::vector<RewardPtr> saleRewards;
    };
    using ShopCallback = std::function<void(const PlayerShopRewards&)>;

    /// What the game keeps of the player from the first profile of a sign-in to the sign-out.
    struct State {
        std::optional<PlayerResponse> playerResponse;
        std::string playerID;
        /// The code of a class joined since the profile was fetched.
        std::string classCode;
        bool loggedIn = false;
        /// True until the base scene has done what it does once a sign-in; it then clears the flag.
        bool firstGetMeOfSession = true;
        bool achievementsRetrieved = false;
        /// In seconds of game time since start.
        float loginTime = 0;
        PlayerMetrics::EducationData edData;
        Settings settings;
        std::optional<PlayerShopRewards> shopRewards;
        std::optional<PlayerShopRewards> heroShopRewards;
    };

    /// The signed-in player's state, or a new player's while nobody is signed in.
    static const State& Read();
    /// The signed-in player's state to change; empty while nobody is signed in.
    static State* Edit();
    /// The profile to change; empty while there is none.
    static PlayerResponse* EditProfile();
    /// Notes a class that the player has just joined.
    static void JoinedClass(const std::string& code);

    /// Loads the profile unless it is here. Calls back once.
    static void Init(std::function<void(bool success, int status)> callback);
    /// Forgets everything about the player, here and in every other model.
    static void Logout();

    static void UpdateClassNickname();
    static void SetReadingLevel();
    static void UpdateLearnerData();
    /// Asks for the grade when the player has none.
    static void CheckGradeLevel();
    static void SetGrade(const std::string& newGrade);
    static void SetTutorialStep(int step);
    static void AdjustShards(int change);
    static Settings GetPlayerSettings() { return Read().settings; }
    static void SetPlayerSettings(Settings newSettings);
    /// These call back at once with the offers last seen, if any, and again with fresh ones; on a failure, not again.
    static void GetShopRewards(ShopCallback callback = {});
    static void GetHeroShopRewards(ShopCallback callback = {});
    static std::optional<PlayerResponse::RewardQueueItem> UnlockRewardQueueItem();
    static int GetRewardQueueCount();

    static std::string GetUsername();
    static std::string GetClassCode();
    static std::string GetClassNickname();
    static bool HasClassCode();
    static bool IsInTutorial() { return GetTutorialStep() > 0; }
    static int GetTutorialStep();
    static int GetTutorialVersion();
    static bool IsFirstDailyLogin();
    static bool WatchedVideoToday();
    /// The day of the sign-in streak within a cycle of `mod` days, from 1; the whole streak for a `mod` below 1.
    static int GetLoginInARow(int mod);
    static int GetShards();
    static int GetEducationUserId();
    static std::string GetUserType() { return "Player"; }
    static std::string GetLoginMethod();
    static bool IsInternalAdmin();
    static bool HasRM();
    static float GetReadinglevel(bool starting);
    static std::string GetJoinedWithType();
    static std::string GetJoinedWithValue();
    static std::string GetGrade();
    static std::optional<PlayerResponse::SchoolInfo> GetSchoolInfo();
    static int GetExperimentGroup(int experimentId);
    static std::optional<PlayerResponse::ExperimentData> GetExperimentById(int experimentId);
    static bool IsExperimentLive(int experimentId);

    /// For features that hold something of the player's, to forget it. It is raised once the signed-in game has gone.
    static Event<>& OnLogout();
    /// Raised as a sign-in makes the signed-in game, before anything else reaches it.
    static Event<Session&>& OnSessionMade();

private:
    static bool AcceptProfile(int status, const std::string& text);
    static void SetExperimentGroups();
    static void UpdateSettings();
};

} // namespace Marrowbright::API

using Marrowbright::API::Player;
