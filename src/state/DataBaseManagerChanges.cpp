// Reading and changing the base. A change is always marked after it is made, because a save in between would clean it.

#include "api/BaseView.h"
#include "api/Scene.h"
#include "api/endpoints/HeroAPI.h"
#include "core/GameRun.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/util/Logging.h"
#include "engine/runtime/Application.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"
#include "state/saving/SavedBases.h"

using Type = Common::RewardType;

namespace {

// Turns waiting time into questions for GetQuestionsNeededForAttack(); it must not be 0, as it is
// the divisor there.
constexpr int MinutesPerQuestion = 60;

/// The base that the signed-in game plays with, as a part of its session.
struct BaseInPlay {
    /// The record that the last load gave, or one that is only played with.
    std::shared_ptr<SceneData> record;
    /// What the operations act on while no base is loaded. It is never saved.
    SceneData standIn;
};

/// What the operations act on while nobody is signed in: whatever is done to it is forgotten at once.
struct NobodysBase {
    SceneData record;
};

SceneData& Base() {
    if (auto* inPlay = Session::CurrentPart<BaseInPlay>()) return inPlay->record ? *inPlay->record : inPlay->standIn;
    auto* nobodys = GameRun::CurrentPart<NobodysBase>();
    if (!nobodys) throw std::logic_error("the base is changed before the game's run is made");
    return nobodys->record = {};
}

template <class... Keys>
void Mark(Keys... keys) {
    const auto record = DataBaseManager::GetSceneData();
    const auto saver = SavedBases::Current();
    if (record && saver && saver->Record() == record) (saver->Mark(keys), ...);
}

// AddRewards() asks this about consumables only. A type listed here skips the stored rewards and
// goes to Reward::UseReward() instead.
bool IsSpentAtOnce(const Reward& reward) {
    return reward.type == Type::NumVevada || reward.type == Type::PetXP || reward.type == Type::SeasonAmulets ||
           reward.type == Type::NumRAroz;
}

/// A pet that is already owned keeps its progress; winning it for good only ends its trial.
void AdoptPet(const Reward& reward) {
    if (auto* owned = Base().GetPetProgress(reward.id)) {
        // Only a pet on trial has a date that is set. A permanent win brings none and so ends the
        // trial, while another trial brings its own date. A pet owned for good is left alone, so a
        // later trial cannot put an end to it.
        if (owned->endDate && owned->endDate->IsSet()) owned->endDate = reward.endDate;
        return;
    }
    Base().petProgress.push_back({.id = reward.id, .endDate = reward.endDate});
    // HeroManager knows the pet by the id from GetPetId(), whereas the pet's progress is kept
    // under the reward's own id. The two must not be mixed.
    HeroManager::UnlockHero(HeroManager::GetPetId(reward.id), false);
    HeroManager::SetHeroLevel(HeroManager::GetPetId(reward.id), 1, true);
}

} // namespace

std::shared_ptr<SceneData> DataBaseManager::GetSceneData() {
    const auto* inPlay = Session::CurrentPart<BaseInPlay>();
    return inPlay ? inPlay->record : nullptr;
}

void DataBaseManager::SetSceneData(std::shared_ptr<SceneData> sceneData) {
    auto* inPlay = Session::CurrentPart<BaseInPlay>();
    if (!inPlay) return;
    // Once a base has come from the server, quitting saves for the last time.
    if (const auto saver = SavedBases::Current(); sceneData && saver && saver->Record() == sceneData) {
        // A static is initialised once, so the handler is added a single time however many bases
        // are loaded later.
        [[maybe_unused]] static const auto savesAtQuit = Application::OnQuitting().AddForever(OnApplicationQuit);
    }
    *inPlay = {.record = std::move(sceneData)};
}

// The amounts are new totals, not additions. Gold and elixir are each written to two fields in a
// row, so the order in this list must follow that of the record.
void DataBaseManager::UpdateResoures(int amountGold, int amountElixir, int amountVevada) {
    Base().resources = {amountGold, amountGold, amountElixir, amountElixir, amountVevada};
    Mark(SaveKey::resources);
}

// Adds to the stored value, unlike UpdateResoures(), which overwrites.
void DataBaseManager::UpdateXP(int xpGained) {
    Base().xp += xpGained;
    Mark(SaveKey::xp);
}

void DataBaseManager::UpdateGameClock(int gameClock) {
    Base().gameClock = gameClock;
    Mark(SaveKey::gameClock);
    // Raised after the clock is stored and marked, so a listener that reads or saves the base
    // meets the new time.
    if (auto* heard = GameRun::CurrentPart<Heard>()) heard->OnGameClockUpdated.Raise(Base().qStreak.current);
}

int DataBaseManager::GetQStreak() {
    Log::Debug("current streak: {}", Base().qStreak.current);
    return Base().qStreak.current;
}

int DataBaseManager::GetQStreakHigh() {
    return Base().qStreak.high;
}

void DataBaseManager::SetQStreak(int streak) {
    Base().qStreak.current = streak;
    // SetHigh() gets no argument, so the new streak has to be stored before it runs.
    Base().qStreak.SetHigh();
    Mark(SaveKey::qStreak);
}

void DataBaseManager::UpdateTimeBoostData(int questions, bool start) {
    auto& boost = Base().timeBoostData;
    boost.questionsLeft = questions;
    boost.usedToday = true;
    // The bool counts as 1 or 0: the call that starts a boost raises the number of uses, and later
    // calls only refresh the questions left.
    boost.memberTimesUsed += start;
    Mark(SaveKey::timeBoostData);
}

// Leaves memberTimesUsed as it is, so the count of uses outlives the reset.
void DataBaseManager::ResetTimeBoost() {
    Base().timeBoostData.questionsLeft = 0;
    Base().timeBoostData.usedToday = false;
    Mark(SaveKey::timeBoostData);
}

void DataBaseManager::UpdateItemData(ItemData building, int oldX, int oldZ) {
    // Both coordinates must be given for the position to change. With 3 and -1 the building keeps
    // the posX and posZ that it came with. It was passed by value, so the caller's copy is
    // untouched.
    if (oldX != -1 && oldZ != -1) {
        building.posX = oldX;
        building.posZ = oldZ;
    }
    Base().AddOrUpdateItem(building);
    Mark(SaveKey::buildings);
}

void DataBaseManager::UpdateItemSkin(int instanceId, int currentSkinId, const std::string& spineSkin) {
    const auto* item = Base().GetItem(instanceId);
    // The kind is looked up only for a known item and a skin other than "default". The test
    // decides about the log entry alone; the skin is stored below in either case.
    const auto* kind = item && spineSkin != "default" ? Items::GetItem(item->itemId) : nullptr;
    if (kind && (kind->buildingType == Common::BuildingType::Decorations ||
                 kind->keyBuildingType == Common::KeyBuildingType::Decoration))
        BrimwoldLogger::LogError("[26a4e164] - Trying to set up a skin other than default to a decoration building");
    Base().UpdateItemSkin(instanceId, currentSkinId, spineSkin);
    Mark(SaveKey::buildings);
}

void DataBaseManager::RemoveItem(int instanceId) {
    Base().RemoveItem(instanceId);
    Mark(SaveKey::buildings);
}

void DataBaseManager::SetBuildings(std::vector<ItemData> buildings) {
    // An empty list is ignored, so this cannot be used to clear the base.
    if (buildings.empty()) return;
    Base().buildings = std::move(buildings);
    Mark(SaveKey::buildings);
    SendUpdate();
}

int DataBaseManager::GetBackgroundId() {
    return Base().backgroundId;
}

void DataBaseManager::UpdateBackground(int bgId, bool sendNow) {
    Base().backgroundId = bgId;
    // The scene holds a background id of its own, which has to change along with the base or the
    // two would disagree.
    if (auto* kept = Scene::Edit()) kept->backgroundId = bgId;
    Mark(SaveKey::backgroundId);
    if (sendNow) SendUpdate();
}

const std::vector<TroopData>& DataBaseManager::GetTroops() {
    return Base().troops;
}

// Changes made through this reference are not marked. Call UpdateTroopQueue() after them, or they
// may miss the next save. GetRewards() and GetPetProgress() also hand out the record itself.
std::vector<TroopData>& DataBaseManager::GetTroopQueue() {
    return Base().troopQueue;
}

void DataBaseManager::UpdateTroopQueue() {
    Mark(SaveKey::troopQueue);
}

void DataBaseManager::AddNewTroops(const TroopCounts& troops) {
    for (const auto& [key, count] : troops) Base().AddOrUpdateTroop(key, count);
    Mark(SaveKey::troops);
}

void DataBaseManager::RemoveTroops(const TroopCounts& troops) {
    Base().RemoveTroops(troops);
    Mark(SaveKey::troops, SaveKey::troopQueue);
    SendUpdate();
}

void DataBaseManager::AddNumOfComplete(int housing) {
    // The troops that joined are handed to the view only after the base is changed and marked.
    // Without a view the base changes all the same.
    const auto joined = Base().AddNumOfComplete(housing);
    Mark(SaveKey::troops, SaveKey::troopQueue);
    if (auto* view = BaseView::Current()) {
        for (const auto& troop : joined) view->TrainTroop(troop.itemId, troop.spineSkin);
    }
}

const LabQueue& DataBaseManager::GetLabQueue() {
    return Base().labQueue;
}

void DataBaseManager::AddToLabQueue(int troopId, int bpr) {
    Base().AddToLabQueue(troopId, bpr);
    Mark(SaveKey::labQueue);
}

void DataBaseManager::UpdateLabQueue(int timePassed) {
    // False means that there is nothing to save, so nothing is marked.
    if (!Base().UpdateLabQueue(timePassed)) return;
    Mark(SaveKey::labQueue);
    // With no points left the levels are marked too, so that a level raised by the finished work
    // gets into the save.
    if (Base().labQueue.buildPointsRemaining == 0) Mark(SaveKey::troopLevels);
}

void DataBaseManager::UpgradeTroop(int troopId) {
    Base().UpgradeTroop(troopId);
    Mark(SaveKey::troopLevels);
}

std::string DataBaseManager::GetTroopSkin(int troopId) {
    return Base().GetTroopSkin(troopId);
}

void DataBaseManager::SaveTroopSkin(int troopId, const std::string& skin) {
    Base().SetTroopSkin(troopId, skin);
    Mark(SaveKey::troopSkins);
}

const SceneData::AttackData& DataBaseManager::GetAttackData() {
    return Base().attackData;
}

// An attack alone is not enough: there must also be a troop to send.
bool DataBaseManager::HasAttack() {
    return Base().attackData.numOfAttacks > 0 && !Base().troops.empty();
}

int DataBaseManager::GetQuestionsNeededForAttack() {
    // Whole-number division rounds down: 150 minutes give 2.
    return Base().attackData.minsTillAttack / MinutesPerQuestion;
}

// Turns passed time into attacks, carrying the rest over. Say the limit is 5, the full wait 240
// minutes, and the player has 1 attack with 60 minutes to go. After 350 minutes the first attack
// takes 60 and leaves 290, the second takes 240 and leaves 50, so there are 3 attacks and 190
// minutes to go.
void DataBaseManager::UpdateAttackData(int timePassed) {
    auto& attacks = Base().attackData;
    const Rules& rules = Session::CurrentRules();
    // At the limit no time is banked: the wait stays as it is until an attack has been used.
    if (attacks.numOfAttacks >= rules.maxAttacks) return;
    while (attacks.numOfAttacks < rules.maxAttacks && timePassed >= attacks.minsTillAttack) {
        ++attacks.numOfAttacks;
        // exchange() sets the full wait for the next attack and returns the old one, which is the
        // time that this attack has used up.
        timePassed -= std::exchange(attacks.minsTillAttack, rules.minsTillAttack);
    }
    // When the loop has reached the limit the time left over is dropped, and the next wait begins
    // in full.
    if (attacks.numOfAttacks < rules.maxAttacks) attacks.minsTillAttack -= timePassed;
    Mark(SaveKey::attackData);
}

void DataBaseManager::UseAttack() {
    if (Base().attackData.numOfAttacks <= 0) return;
    --Base().attackData.numOfAttacks;
    Mark(SaveKey::attackData);
    SendUpdate();
}

int DataBaseManager::GetEnemiesSeen() {
    return Base().attackData.enemiesSeen;
}

void DataBaseManager::IncEnemiesSeen() {
    ++Base().attackData.enemiesSeen;
    // The count lies inside attackData but is marked under a key of its own.
    Mark(SaveKey::enemiesSeen);
}

const AvatarData& DataBaseManager::GetAvatarData() {
    return Base().avatarData;
}

void DataBaseManager::UpdateAvatarData(const AvatarData& avatar) {
    auto& own = Base().avatarData;
    // Takes over the look but keeps the player's own messageText and lvl. The values go by
    // position, so the order must match the fields of AvatarData. The right side is built before
    // the assignment, so reading `own` there is fine.
    own = {avatar.head, avatar.body, avatar.message, own.messageText, avatar.dance, avatar.power, own.lvl};
    Mark(SaveKey::avatarData);
}

void DataBaseManager::SetNewHeroLeveling() {
    Base().SetNewHeroLeveling(Session::Read<SceneState>().townHallLvl);
}

RewardData& DataBaseManager::GetRewards() {
    return Base().rewards;
}

void DataBaseManager::GetFullRewards() {
    Base().rewards.GetFullRewards();
}

bool DataBaseManager::HasReward(const Reward& reward, bool withVUviro) {
    return Base().rewards.HasReward(reward, withVUviro);
}

bool DataBaseManager::HasAvatarReward(int id, bool isHead) {
    return Base().rewards.HasAvatarReward(id, isHead);
}

void DataBaseManager::AddRewards(const RewardData& rewards, bool sendNow) {
    // Spending waits until the list is complete and marked, because UseReward() can lead to
    // KeepUnspentReward(), which adds to the same rewards.
    std::vector<RewardPtr> toSpend;
    bool hasPet = false;
    for (const auto& reward : rewards.GetList()) {
        using enum Common::RewardCategory;
        if (reward->category == Consumable && IsSpentAtOnce(*reward)) {
            toSpend.push_back(reward);
            continue;
        }
        if (reward->category == Avatar && reward->isHeroReward && HeroManager::DoesRewardUnlockHero(*reward))
            HeroManager::UnlockHero(reward->id, true);
        // The pointer is stored, not a copy, so the base shares this reward with the list that was
        // passed in.
        Base().rewards.ListOf(reward->category)->push_back(reward);
        // Only an unlock makes a pet the player's own. Other rewards of the pet category are just
        // stored.
        if (reward->category == Pet && reward->type == Type::Unlock) {
            AdoptPet(*reward);
            hasPet = true;
        }
    }
    Mark(SaveKey::rewards);
    if (hasPet) Mark(SaveKey::petProgress);
    for (const auto& reward : toSpend) reward->UseReward(false);
    // A new pet is sent even if the caller did not ask for it.
    if (sendNow || hasPet) SendUpdate();
    if (auto* base = BaseView::Current(); hasPet && base) base->LoadPets();
}

void DataBaseManager::KeepUnspentReward(const Reward& reward) {
    // Goes straight into the list and not through AddRewards(), which would spend a reward such as
    // PetXP again at once.
    Base().rewards.consumable.push_back(MakeReward(reward));
    Mark(SaveKey::rewards);
    SendUpdate();
    QHEventManger::Raise<&GameEvents::OnUnspentRewardKept>();
}

void DataBaseManager::RemoveRewards(const RewardData& rewards, bool sendNow, bool allowUnsafe) {
    // Nothing is sent for an empty list, even with sendNow.
    if (rewards.GetList().empty()) return;
    Base().RemoveRewards(rewards);
    Mark(SaveKey::rewards);
    if (sendNow) SendUpdate({}, allowUnsafe);
}

void DataBaseManager::RemoveRewardAtIndex(Common::RewardCategory category, int index) {
    Base().RemoveRewardAtIndex(category, index);
    Mark(SaveKey::rewards);
}

std::vector<PetProgress>& DataBaseManager::GetPetProgress() {
    return Base().petProgress;
}

// The pointer leads into the record, so don't keep it while pets may be added or removed.
PetProgress* DataBaseManager::GetPetProgressById(int petId) {
    return Base().GetPetProgress(petId);
}

bool DataBaseManager::HasAPet() {
    return !Base().petProgress.empty() || HeroManager::HasAPet();
}

void DataBaseManager::UpdatePetProgress(int petId, bool battleWon, bool battleLost) {
    Base().UpdatePetProgress(petId, battleWon, battleLost);
    Mark(SaveKey::petProgress);
}

// Changes nothing itself. It is for changes already made, for instance through GetPetProgress().
void DataBaseManager::UpdatePetProgressNow() {
    Mark(SaveKey::petProgress);
    SendUpdate();
}

void DataBaseManager::ClaimPet(int petId) {
    Base().ClaimPet(petId);
    UpdatePetProgressNow();
}

void DataBaseManager::RemovePet(int petId) {
    HeroAPI::LockHero(HeroManager::GetPetId(petId), [petId](int status, const std::string&) {
        // The pet goes only once the server has locked it; with any other status it stays both
        // here and in HeroManager.
        if (status != 200) return;
        HeroManager::ForgetPet(HeroManager::GetPetId(petId));
        Base().RemovePet(petId);
        UpdatePetProgressNow();
    });
}

// Reading also writes: an unknown name is added with 0 and marked, though not sent.
int DataBaseManager::GetQueue(const std::string& name) {
    const auto [counter, added] = Base().queues.try_emplace(name, 0);
    if (added) Mark(SaveKey::queues);
    return counter->second;
}

void DataBaseManager::IncQueue(const std::string& name, int incAmount) {
    // A missing counter starts at 0, so the first increase by 1 gives 1.
    Base().queues[name] += incAmount;
    Mark(SaveKey::queues);
    SendUpdate();
}

void DataBaseManager::SetQueue(const std::string& name, int amount, bool sendNow) {
    auto& queues = Base().queues;
    // contains() comes first because [] would add the name. A missing counter that is set to 0 is
    // therefore still stored and marked.
    if (queues.contains(name) && queues[name] == amount) return;
    queues[name] = amount;
    Mark(SaveKey::queues);
    if (sendNow) SendUpdate();
}

// Unlike GetQueue(), this adds nothing for an unknown name.
std::optional<std::string> DataBaseManager::GetStringQueue(const std::string& name) {
    const auto found = Base().stringQueues.find(name);
    return found == Base().stringQueues.end() ? std::nullopt : std::optional(found->second);
}

void DataBaseManager::SetStringQueue(const std::string& name, const std::string& value, bool sendNow) {
    // A missing name equals no value, so the first value is stored whatever it is.
    if (GetStringQueue(name) == value) return;
    Base().stringQueues[name] = value;
    Mark(SaveKey::stringQueues);
    if (sendNow) SendUpdate();
}
