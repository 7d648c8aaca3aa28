#pragma once

#include "core/PlayReports.h"
#include "records/Common.h"
#include "telemetry/AnalyticsDispatcher.h"

#include <optional>
#include <string>

struct AttackRecord;
struct PlayerHeroData;
struct Reward;

/// One function for each thing that happens in the game and that analytics knows by name. Each builds the event from
/// its arguments and the signed-in player's state; all are safe to call at any time. Other players' names and class
/// codes are handed in as they are and leave only as pseudonyms.
class AnalyticsController {
public:
    using Properties = Brimwold::Analytics::Properties;
    using Text = const std::string&;

    enum class CurrencyType { RAroz, Gold, Elixir, Vevada };
    BOOST_DESCRIBE_NESTED_ENUM(CurrencyType, RAroz, Gold, Elixir, Vevada)

    using ResourceSourceTypes = PlayReports::ResourceSourceTypes;
    using ResourceItemID = PlayReports::ResourceItemID;

    /// What is reported of an answered question.
    struct QuestionFacts {
        int questionId = 0;
        std::optional<int> passageId;
        std::optional<std::string> assignmentId;
        std::string questionType;
        bool usedTTS = false;
    };

    // Sign-in, session and errors.
    static void AttemptLogin(bool wasSuccessful, Text errorMessage = {});
    /// Reports the sign-out. Unless the game is closing, telemetry then forgets the player's ids and experiments.
    static void Logout(bool closeApp);
    static void UserRegister(Text playerId, bool hasClassCode, Text classCode);
    static void SaveError();
    static void EndpointFail(Text endpointName, Text requestMethod, int errorCode);
    static void TrackError(Text errorMessage);
    static void PlayerRequestError(int status);
    static void SceneRequestError(int status);
    static void FailParentGate();
    static void PassParentGate();

    // Screens, media and notices.
    static void ReportScreenVisit(Text screenName, Text fromScreen = {});
    static void InfoScreenViewed(Text screenName);
    static void VideoStarted();
    static void CloseSinglePlayerVideo(bool forced);
    static void ClickGiveFeedback();
    static void ClickNotifAlert(Text type, Text name);

    // Store, rewards and inventory.
    static void OpenStore();
    static void StoreChosen(Text storeType);
    static void ReportShopTabVisit(Common::ShopCategory category);
    static void ClickStoreItem(Text itemId, Text itemType, bool wasBought, int cost, Text currency, Text storeType);
    static void ClickStoreReward(const Reward& reward, int price, bool canAfford);
    static void AcquireBuilding(Text name, Text itemId, Text itemType);
    static void InventoryOpened();
    static void UseReward(const Reward& reward);
    static void EquipItem(Text itemId, Text type, bool appliedToAll);
    static void TradeReward(const Reward& reward);
    static void AcquireReward(const Reward& reward, bool isSinglePlayer, bool purchased);
    /// `rewardEarned` is null while the box is still shut.
    static void ClickRewardBox(const Reward* rewardEarned, bool success, Text eventType);
    static void ConvertedVUviro(int vevadaCoins, int vUviro, int newvUviro);
    static void ReportPetPurchaseSucceedEvent(int id, Text name, int price, Text resource);
    static void ReportPetPurchaseFailedEvent(int id, Text name, int price, Text resource, Text failReason);
    static void TurkeyPopupOpen(Text popupType);
    static void TurkeyPopupInteraction(Text popupType, Text interactionType);
    static void EarnVUviro(int amount, ResourceSourceTypes sourceType, ResourceItemID itemID);
    static void SpendVUviro(int amount, ResourceSourceTypes sourceType, ResourceItemID itemID);

    // The base.
    static void UpgradeBuilding(Text currency, Text upgradeCost, int lvl, Text type);
    static void ViewTimeBoost();
    static void UseTimeBoost(bool isStandard);
    static void ShardsUpdated(int numShards);

    // Battles and heroes.
    /// Remembers, for the battle and question events that follow, whether a campaign level is on.
    static void StartLevel(Text levelId, bool singlePlayer);
    static void ChallengeStarted(const AttackRecord& attackData, bool isFriend);
    static void ChallengeEnd(bool won, const AttackRecord& attackData, bool isFriend);
    static void SPChapterChallengeComplete(Text chapter);
    static void EnterReplay(Text attackId, const AttackRecord& attackData);
    static void TakeRevenge();
    static void NextAttackScene();
    /// Counts one more troop of a kind; SendTroopQueue() reports each kind once and starts afresh.
    static void AddToTroopQueue(Text analytics_id, Text name);
    static void SendTroopQueue();
    static void UpgradeHero(int lvl, Text heroName, int rarozSpentOnLvl, int xpSpentOnLvl);
    static void EquipHero(const std::optional<std::string>& heroName, int replacedHeroId);
    static void UnlockHero(Text heroType, int heroId, Text heroName, Text spellType, int tier, int totalHeroesUnlocked);
    static void SeeHero(Text heroType, int heroId, Text heroName, Text spellType, int tier);
    static void ClickSelectedHeroSlot(int slotNum, bool heroAlreadyEquipped, bool locked);
    static void ClickHero(Text heroType, int lvl, int heroId, Text heroName, Text spellType, bool hasPiece,
                          bool isUnlocked, int tier);

    // Seasons and achievements.
    static void ViewSeasonTiers(float seasonId, bool isSeasonActive);
    static void SeasonStarted(float seasonId);
    static void SeasonEnded(float seasonId);
    static void ClaimSeasonRewards(float seasonId, bool bonusRewardsWaiting, bool standardRewardsWaiting);
    static void AchieveSeasonTier(float seasonId, int currentTierId);
    static void CompleteAchievement(int id);
    static void SelectAchievement(int id, Text name, bool isTutorial, int action, bool isMenu, bool isInfo);

    // Friends, clans and classes.
    static void SendFriendRequest(Text friendName);
    static void AcceptFriendRequest(Text friendName);
    static void CreateClan(Text name, Text clanId);
    static void JoinClan(Text joinMethod, Text clanId);
    static void RequestJoinClan(Text clanId);
    static void SendClanInvite(Text clanId, Text invitee);
    static void LeaveClan(Text name);
    static void JoinedClass(Text classCode, bool success, bool fromSettings);

    // Reading.
    static void SendQuestionAttempt(const QuestionFacts& question, bool isCorrect, int clicks);
    static void SPChapterRead(Text chapter, float readingLevel);
    static void ReviewAnswer();
    static void ExitQW();
    static void FinishPassage(int passageId, Text passageStatus);

    // The tutorial.
    static void TutorialResume(int step);
    static void TutorialStep(int step);
    static void TutorialStepEnd(int step);

    // The player's profile at the user-profile service.
    static void SetProfileProperty(Text key, const Properties& value);
    static void SetFriendData(int requestsReceived, int requestsSent, int friendCount);
    static void IncrementStreak(int streak);
    static void SyncHeroSuperProperties(const PlayerHeroData& heroData);
    static void RegisterExperimentSuperProperty(int experimentId, int groupId, Text name);

    // Reports to the team's chat. `msg` names the player by an opaque id at most.
    static void SendSlackNotification(Text channel, Text botName, Text token, Text msg);
    static void ReportQuestionNotLoaded(Text educationUserId, Text errorMsg);

    /// Sends a named event through the dispatcher.
    static void EventTrack(Text name, const Properties& properties);
    /// Posts an event with the general properties straight to the collect endpoint.
    static void EventTrack(Text name);
    static void TrackEngineEvent(std::function<void(int status, const Properties& answer)> callback, Text eventName,
                                 Properties customProps = {});
    static void TrackProgressionEvent(Brimwold::Analytics::ProgressionEventType type, Text name,
                                      const Properties& properties);

    /// "School" on weekdays from 08:00 to 14:59 local time, else "Home".
    static std::string GetHomeOrSchoolString();
    /// From 06:00 to 15:59 local time.
    static bool GetDayTime();
};
