#pragma once

#include "engine/runtime/Event.h"
#include "gamedata/SceneData.h"
#include "state/saving/SaveKey.h"

struct AttackRecord;
struct FriendRequest;

/// Owns the player's base. Everything that changes the base goes through here, and what has changed is saved by the
/// next tick of a repeating save, or at once where that is said. docs/saving.md tells how nothing gets lost.
///
/// The base is a part of the signed-in game. References into it hold until the next load of it or the logout. While
/// nobody's base is loaded the operations act on an empty stand-in that is never saved, and while nobody is signed in
/// on one that forgets each change at once. Every callback may be empty.
class DataBaseManager {
public:
    using Done = std::function<void(bool success)>;

    /// The base scene calls this whenever the profile has loaded. It starts analytics, the class client, the realtime
    /// channel and the repeating save.
    static void HandleOnPlayerInitEvent();
    /// The repeating save belongs to the signed-in game and ends with it at the latest.
    static void StartInvokeSaveDataBase();
    static void StopInvokeRepeatingMethods();
    /// One tick of the repeating save.
    static void SaveDataBase();
    /// Saves now or, when a save is on its way, straight after that one.
    static void SendUpdate(Done callback = {}, bool allowUnsafe = false);
    static bool ShouldUpdate(SaveKey key);
    /// Saves for the last time. The program waits for the answer.
    static void OnApplicationQuit();
    static void TrackClassAndGradeSelection();

    /// Null while no base is loaded.
    static std::shared_ptr<SceneData> GetSceneData();
    /// Any record but the one that Scene::GetScene loaded can be played with, and is not saved. Ignored while nobody is
    /// signed in.
    static void SetSceneData(std::shared_ptr<SceneData> sceneData);

    static void UpdateResoures(int amountGold, int amountElixir, int amountVevada);
    static void UpdateXP(int xpGained);
    static void UpdateGameClock(int gameClock);
    static int GetQStreak();
    static int GetQStreakHigh();
    static void SetQStreak(int streak);
    static void UpdateTimeBoostData(int questions, bool start);
    static void ResetTimeBoost();

    /// Stores a building's cell, level, build points and uncollected resources. It is stored at (oldX, oldZ) instead of
    /// its own cell unless one of the two is -1.
    static void UpdateItemData(ItemData building, int oldX = -1, int oldZ = -1);
    static void UpdateItemSkin(int instanceId, int currentSkinId, const std::string& spineSkin);
    static void RemoveItem(int instanceId);
    /// Saves at once. An empty list changes nothing.
    static void SetBuildings(std::vector<ItemData> buildings);
    static int GetBackgroundId();
    static void UpdateBackground(int bgId, bool sendNow);

    static const std::vector<TroopData>& GetTroops();
    /// The live training queue. Change it in place, then call UpdateTroopQueue.
    static std::vector<TroopData>& GetTroopQueue();
    static void UpdateTroopQueue();
    static void AddNewTroops(const TroopCounts& troops);
    /// Saves at once.
    static void RemoveTroops(const TroopCounts& troops);
    /// Lets trained troops that waited for room join the army, as far as `housing` goes.
    static void AddNumOfComplete(int housing);
    static const LabQueue& GetLabQueue();
    static void AddToLabQueue(int troopId, int bpr);
    static void UpdateLabQueue(int timePassed);
    static void UpgradeTroop(int troopId);
    static std::string GetTroopSkin(int troopId);
    static void SaveTroopSkin(int troopId, const std::string& skin);

    static const SceneData::AttackData& GetAttackData();
    static bool HasAttack();
    static int GetQuestionsNeededForAttack();
    /// Earns the attacks that so many game minutes bring.
    static void UpdateAttackData(int timePassed);
    /// Saves at once.
    static void UseAttack();
    static int GetEnemiesSeen();
    static void IncEnemiesSeen();
    /// Posts a finished attack, and keeps trying, in order, until the server has it.
    static void SendorQueueAttack(const AttackRecord& attackData);

    static const AvatarData& GetAvatarData();
    /// Takes the head, body, message, dance and power.
    static void UpdateAvatarData(const AvatarData& avatar);
    static void SetNewHeroLeveling();

    /// The inventory. Its lists may be sorted in place.
    static RewardData& GetRewards();
    static void GetFullRewards();
    static bool HasReward(const Reward& reward, bool withVUviro);
    static bool HasAvatarReward(int id, bool isHead);
    /// Also unlocks the heroes and pets that the rewards bring, and uses up currencies instead of storing them.
    static void AddRewards(const RewardData& rewards, bool sendNow);
    /// Puts a currency that the server would not credit among the consumables, to be used later.
    static void KeepUnspentReward(const Reward& reward);
    static void RemoveRewards(const RewardData& rewards, bool sendNow, bool allowUnsafe = false);
    static void RemoveRewardAtIndex(Common::RewardCategory category, int index);

    static std::vector<PetProgress>& GetPetProgress();
    /// Null for a pet that the player does not own.
    static PetProgress* GetPetProgressById(int petId);
    static bool HasAPet();
    static void UpdatePetProgress(int petId, bool battleWon, bool battleLost);
    /// These three save at once.
    static void UpdatePetProgressNow();
    static void ClaimPet(int petId);
    static void RemovePet(int petId);

    /// Reading a counter creates it, at 0.
    static int GetQueue(const std::string& name);
    /// Saves at once.
    static void IncQueue(const std::string& name, int incAmount);
    static void SetQueue(const std::string& name, int amount, bool sendNow);
    static std::optional<std::string> GetStringQueue(const std::string& name);
    static void SetStringQueue(const std::string& name, const std::string& value, bool sendNow);

    static void SendorQueueRequest(const FriendRequest& reqData);
    static void SendFriendRequest(const FriendRequest& reqData, Done callback = {});
    static void AcceptFriend(const FriendRequest& reqData, Done callback = {});
    static void DeleteFriend(const FriendRequest& reqData, Done callback = {});

    /// What the features above hear of the base for the whole run.
    struct Heard {
        /// At every load of the own base outside the tutorial: time to set up the mailbox.
        Event<> OnMailboxWanted;
        /// The clock has moved; carries the answer streak, which the season's challenges count.
        Event<int> OnGameClockUpdated;
    };
    /// Those of the present run (see GameRun). Throws before the game has started.
    static Heard& Events();
};
