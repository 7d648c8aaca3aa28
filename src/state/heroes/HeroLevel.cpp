/*
 * Decides from the saved base whether a hero, the avatar or a pet is unlocked, and sends its level
 * through HeroManager. Asking is not a plain read: isComplete can refresh the pieces, raise a
 * pet's level and start a request. Once isUnlocked is set, later calls return at once.
 */
#include "state/heroes/HeroLevel.h"

#include "api/endpoints/HeroAPI.h"
#include "state/DataBaseManager.h"
#include "state/heroes/HeroManager.h"

namespace {

void SendPetLevel(int heroId, const PetProgress& pet) {
    // The pet is captured by value, because the reply comes after the caller's pointer may have
    // gone.
    HeroManager::SendHeroLvl(heroId, pet.currentLevel, false, [heroId, pet](int, const std::string&) {
        HeroAPI::SendBattleStats(heroId, pet.damageDone, pet.battlesWon, pet.battlesLost);
    });
}

} // namespace

bool HeroLevel::isComplete() {
    if (isUnlocked) return true;

    const bool isAvatar = HeroManager::isAvatarId(heroId);
    const PetProgress* pet = nullptr;
    if (HeroManager::isPetId(heroId)) {
        pet = DataBaseManager::GetPetProgressById(HeroManager::DecodePetId(heroId));
        if (!pet) return false;
    } else if (!isAvatar) {
        head = DataBaseManager::HasAvatarReward(heroId, true);
        body = DataBaseManager::HasAvatarReward(heroId, false);
        if (!(head && body) && lvl <= 1) return false;
    }
    // The answer is given but not stored, so the sending below happens on a later call, when lvl
    // is the server's.
    if (!HeroManager::AreHeroLvlsLoaded()) return true;

    isUnlocked = true;
    if (!pet) {
        HeroManager::SendHeroLvl(heroId, isAvatar ? std::max(lvl, DataBaseManager::GetAvatarData().lvl) : lvl, false);
    } else if (pet->currentLevel > lvl) {
        lvl = pet->currentLevel;
        SendPetLevel(heroId, *pet);
    }
    return true;
}

void HeroLevel::Seen() {
    hasSeen = true;
    if (HeroManager::AreHeroLvlsLoaded()) HeroManager::SendHeroLvl(heroId, lvl, true);
    HeroManager::CheckNotifs();
}

void HeroLevel::UpdatePetProgress() {
    if (const auto* pet = DataBaseManager::GetPetProgressById(HeroManager::DecodePetId(heroId))) {
        battlesWon = pet->battlesWon;
        battlesLost = pet->battlesLost;
        damageDone = pet->damageDone;
    }
}
