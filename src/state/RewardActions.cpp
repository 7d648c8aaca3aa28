// The operations of Reward and RewardData that reach beyond the record: completing, using and equipping.

#include "api/PlayerVUviro.h"
#include "api/RewardBox.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "core/GameRun.h"
#include "core/PlayReports.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "state/DataBaseManager.h"
#include "state/RewardTarget.h"
#include "state/RewardUses.h"
#include "state/assets/AssetController.h"
#include "state/heroes/HeroManager.h"

using Category = Common::RewardCategory;
using Type = Common::RewardType;

namespace {

constexpr int RetiredCostume = 6;
constexpr int ReplacementCostume = 4;

// Turns success into "no message", which is how UseReward() reports that nothing stood in the way.
std::optional<std::string> Unless(bool done, const char* refusal) {
    return done ? std::nullopt : std::optional<std::string>(refusal);
}

bool TrainTroops(const Reward& reward, RewardTarget* base) {
    // The base must take the troops before they are added to the saved ones, so a refusal changes
    // nothing there. Having no base counts as a refusal.
    if (!base || !base->TrainRewardTroops(reward.id, reward.replaceId, reward.spineSkin, reward.quantity)) return false;
    DataBaseManager::AddNewTroops({{TroopData::GetTroopKey(reward.id, reward.spineSkin), reward.quantity}});
    return true;
}

std::function<void(bool)> KeepUnlessCredited(const Reward& reward) {
    // Holds a copy of the reward, since the answer may come after the original is gone. If the
    // credit fails, the copy goes into the stored rewards and can be used again.
    return [reward](bool credited) {
        Log::Info("Success Adding {}:{}", reward.name, credited);
        if (credited) return;
        DataBaseManager::KeepUnspentReward(reward);
        UIManager::ShowAlert("That could not be added just now. It is safe in your backpack!", 4);
    };
}

bool OpenBox(int boxId) {
    const auto* box = RewardBox::GetRewardBoxById(boxId);
    auto* uses = GameRun::CurrentPart<RewardUses>();
    // Without a listener nobody would open the box, so that is reported as a failure and not as a
    // use.
    if (!box || !uses || !uses->OnLootBoxUsed.HasListeners()) return false;
    uses->OnLootBoxUsed.Raise(*box);
    return true;
}

} // namespace

RewardUses& RewardUses::Events() {
    auto* uses = GameRun::CurrentPart<RewardUses>();
    if (!uses) throw std::logic_error("the rewards are heard only once the game has started");
    return *uses;
}

bool Reward::isInPlayersRewards() const {
    return DataBaseManager::HasReward(*this, false);
}

bool Reward::isInPlayersRewardsAndBoughtWithVUviro() const {
    return DataBaseManager::HasReward(*this, true);
}

// Fills in the reward from the first source that has it: itself, the cache or the server. The
// callback runs in every case, even after a failed request, so it must not assume that the data is
// full. It may run before this returns or much later.
void Reward::GetFullRewardData(std::function<void()> callback) {
    // Must come before the id is used below, so that the cache key and the request are both for
    // costume 4.
    if (type == Type::Costume && id == RetiredCostume) id = ReplacementCostume;
    if (assetConfig && assetConfig->IsFull()) return Notify(callback);

    // A taunt keeps its text in `spineSkin`, and would fall silent if the request failed.
    if (type != Type::Message) spineSkin = GetSkinId();
    // Taken after the id and skin are settled, and kept for the answer, so that the entry is
    // stored under the same key that was looked up.
    const auto uniqueId = GetUniqueRewardId();
    if (const auto cached = AssetController::GetCachedReward(uniqueId)) {
        UpdateInfoFromFullReward(*cached);
        return Notify(callback);
    }

    // The captured shared pointer keeps the reward alive until the answer comes. The reward must
    // therefore be owned by a shared pointer already, or shared_from_this() throws.
    RewardBoxAPI::GetFullReward(*this,
                                [self = shared_from_this(), uniqueId, callback](int status, const std::string& text) {
                                    if (const auto full = IsSuccess(status) ? ReadFlat<Reward>(text) : std::nullopt) {
                                        AssetController::SetCachedReward(uniqueId, MakeReward(*full));
                                        self->UpdateInfoFromFullReward(*full);
                                    } else {
                                        Log::Info("Didn't Get Full Reward: {} {}", self->name, status);
                                    }
                                    Notify(callback);
                                });
}

void RewardData::GetFullRewards() const {
    for (const auto& reward : GetList()) {
        if (reward->category != Category::Consumable) reward->GetFullRewardData();
    }
}

// Returns a message for the player, or nothing. A message is not always a refusal, as the amulets
// answer with one too. The reward is not taken out of the player's list here; that is left to the
// caller.
std::optional<std::string> Reward::UseReward(bool force) const {
    if (category != Category::Consumable) return "Not a consumable.";
    // `force` only leaves out the report; the limits below still apply.
    if (!force) PlayReports::Current().RewardUsed(*this);

    auto* base = RewardTarget::Current();
    switch (type) {
    // With no base to act on, the uses that need one are refused like those for which there is no
    // room.
    case Type::NumAttack: return Unless(base && base->AddAttacks(quantity), "You have the maximum number of attacks!");
    case Type::NumTroops:
        return Unless(TrainTroops(*this, base), "You don't have the room to train this many figments!");
    case Type::ResourcePercent:
        return Unless(base && base->AddRewardResourcePercent(quantity), "Your resources are full!");
    case Type::LootBox: return Unless(OpenBox(id), "Couldn't open this box!");
    case Type::DecorationConsumable: return Unless(base && base->PlaceDecoration(id), "Couldn't add decoration!");
    // Returning nothing means only that the credit was asked for. Its outcome reaches
    // KeepUnlessCredited(), as it does for NumRAroz below.
    case Type::PetXP: HeroManager::AdjustXP(quantity, KeepUnlessCredited(*this)); return std::nullopt;
    case Type::SeasonAmulets:
        if (auto* uses = GameRun::CurrentPart<RewardUses>()) uses->OnSeasonAmuletsUsed.Raise(quantity);
        return fmt::format("Added {} Season Amulets!", quantity);
    case Type::NumRAroz:
        PlayerVUviro::AddFreeVUviro(quantity, KeepUnlessCredited(*this), PlayerVUviro::Source::Reward,
                                    PlayerVUviro::Item::Reward);
        return std::nullopt;
    default: return std::nullopt;
    }
}

void Reward::Equip() const {
    const auto assetId = assetConfig ? assetConfig->assetId : "";
    auto* base = RewardTarget::Current();
    switch (category) {
    case Category::Avatar:
        if (base) base->EquipAvatarItem(*this);
        break;
    case Category::Troop:
        // Listeners hear of the skin before it is stored, so they must take it from the event and
        // not from GetTroopSkin().
        if (auto* uses = GameRun::CurrentPart<RewardUses>()) uses->OnTroopSkinEquipped.Raise(GetSkinId());
        Log::Info("Equipping Troop Reward: {} - {}", id, GetSkinId());
        DataBaseManager::SaveTroopSkin(id, GetSkinId());
        PlayReports::Current().ItemEquipped(assetId, "Troop", false);
        break;
    case Category::Building:
        // Without a base the skin is neither applied nor reported, whereas troop skins and worlds
        // are stored regardless.
        if (base)
            PlayReports::Current().ItemEquipped(assetId, "Building", base->ApplyBuildingSkin(id, GetSkinId()) > 1);
        break;
    case Category::World:
        // Only marked here and not sent, so the choice goes out with a later save.
        DataBaseManager::UpdateBackground(id, false);
        if (base) base->ChangeWorld(id, false);
        PlayReports::Current().ItemEquipped(assetId, "World", false);
        break;
    default: break;
    }
}
