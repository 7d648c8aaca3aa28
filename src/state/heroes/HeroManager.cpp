/*
 * Keeps the roster, the hero levels, the pets and the hero account, and carries changes to them to
 * the server. Reads go through Held and RosterHeroes, which give empty data when there is no
 * session or run; writes go through Edit, which gives null, so replies look it up again on
 * arrival. Loading runs in a chain: levels first, then the roster, then the pets, which are picked
 * from the levels. One shared record per id links this file with HeroLevel, whose isComplete calls
 * back into SendHeroLvl.
 */
#include "state/heroes/HeroManager.h"

#include "api/Player.h"
#include "api/endpoints/HeroAPI.h"
#include "core/Constants.h"
#include "core/GameRun.h"
#include "core/PlayReports.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "engine/text/Numbers.h"
#include "records/HeroTroop.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/catalogue/Items.h"

BOOST_DESCRIBE_STRUCT(HeroManager::HeroResponse, (), (stats, progress))

namespace {

constexpr int TriesToLoad = 4;
// Fills the slot argument of UpdatePlayerHeroLvl when the action concerns experience and no slot.
constexpr int NoChoice = -1;
// The values are passed to HeroAPI as they are: 1, 2 and 3. A new action inserted before the end
// would renumber those after it.
enum AccountAction { AddXp = 1, SubtractXp, EquipSlot };

/// The heroes that the game has, the same for every player, as a part of the run.
struct Roster {
    std::vector<HeroStats> heroes;
};

// Returns a reference, so the static empty list stands in while there is no run.
const std::vector<HeroStats>& RosterHeroes() {
    static const std::vector<HeroStats> none;
    const auto* roster = GameRun::CurrentPart<Roster>();
    return roster ? roster->heroes : none;
}

/// All that belongs to the player, as a part of the signed-in game.
struct Owned {
    // Shared pointers keep a record in its place when the list grows, so a holder's pointer stays
    // good.
    std::vector<HeroLevelPtr> levels;
    bool levelsLoaded = false;
    // Holds the same records as `levels`, not copies: a level raised in one is raised in the
    // other.
    std::vector<HeroLevelPtr> pets;
    std::optional<PlayerHeroData> account;
    /// Battle records at the levels that the server gave just before the attack, by hero id.
    std::map<int, TroopCollection::ItemData> heroTroopData;
};

/// What the player owns; nothing while nobody is signed in.
const Owned& Held() {
    return Session::Read<Owned>();
}

/// Null while nobody is signed in, when nothing is kept.
Owned* Edit() {
    return Session::CurrentPart<Owned>();
}

/// Asks for {key: [...]} until it comes or has failed four times. `done` gets nothing in the second case.
template <class Record>
void FetchList(void (*request)(TextCallback), const char* key, const char* failure,
               std::function<void(std::optional<std::vector<Record>>)> done, int triesLeft = TriesToLoad) {
    request([=](int status, const std::string& text) {
        const auto answer = ParseObject(text);
        // A reply with status 200 but no list under the key counts as a failure. An empty list is
        // a valid answer and ends the tries.
        if (status == 200 && Field(answer, key).is_array())
            return done(FromJson<std::vector<Record>>(answer[key], JsonStyle::Flat));
        Log::Info("{}", failure);
        // The next try starts straight from the failed reply, without a pause. Counting down from
        // 4, the calls run with 4, 3, 2 and 1 left, and the failure at 1 reports nothing found.
        triesLeft > 1 ? FetchList(request, key, failure, done, triesLeft - 1) : done(std::nullopt);
    });
}

/// Records are updated in place, so that whoever holds one sees what the server says.
void FetchLevels(std::function<void()> callback) {
    FetchList<HeroLevel>(HeroAPI::GetAllHeroLvls, "lvls", "No All Hero Lvl response", [callback](const auto& levels) {
        // The player may have signed out while the request was under way, so the session is looked
        // up here and not captured.
        if (auto* owned = Edit(); levels && owned) {
            // FindHeroLevel adds a record where there is none, so the pointer can be dereferenced.
            // The whole record is overwritten, isUnlocked and hasSeen included; records that the
            // answer does not name stay.
            for (const auto& level : *levels) *HeroManager::FindHeroLevel(level.heroId) = level;
            owned->levelsLoaded = true;
            Log::Info("Length of All Lvls: {}", levels->size());
        }
        // Runs after a failure too, with levelsLoaded still false. A callback that depends on the
        // levels has to check that itself.
        Notify(callback);
    });
}

void AddPet(const HeroLevelPtr& pet) {
    auto* owned = Edit();
    // Compares pointers, which is enough because FindHeroLevel hands out one record per id.
    if (owned && std::ranges::find(owned->pets, pet) == owned->pets.end()) owned->pets.push_back(pet);
}

// Drops the emptied slots: slots of 10000, -1, 12 and -1 give 10000 and 12.
std::vector<int> SelectedHeroes() {
    std::vector<int> selected;
    if (const auto& account = Held().account)
        std::ranges::copy_if(account->Slots(), std::back_inserter(selected), [](int id) { return id >= 0; });
    return selected;
}

} // namespace

void HeroManager::GetPlayerHeroData(std::function<void(const PlayerHeroData&)> callback, bool forceGetHeroData) {
    // A kept account is answered at once, before this call returns; otherwise the callback runs
    // from the reply.
    if (const auto& account = Held().account; account && !forceGetHeroData) return Notify(callback, *account);
    HeroAPI::GetPlayerHeroData([callback](int status, const std::string& text) {
        const auto account = status == 200 ? ReadFlat<PlayerHeroData>(text) : std::nullopt;
        if (!account) return Log::Info("No Player Hero Data");
        if (auto* owned = Edit()) owned->account = account;
        PlayReports::Current().HeroAccountLoaded({.xpSpent = account->xpSpent,
                                                  .xpLvls = account->xpLvls,
                                                  .xpEarned = account->xpEarned,
                                                  .rarozLvls = account->rarozLvls,
                                                  .rarozSpent = account->rArozSpent,
                                                  .currentXp = account->currentXp});
        Notify(callback, *account);
    });
}

void HeroManager::GetAllHeroes(std::function<void(const std::vector<HeroStats>&)> callback) {
    // The levels come first because CheckNotifs below counts from them, and isComplete keeps its
    // verdict only once they are loaded.
    EnsureHeroLvls([callback] {
        if (!RosterHeroes().empty()) return Notify(callback, RosterHeroes());
        FetchList<HeroStats>(HeroAPI::GetAllHeroes, "heroes", "No All Hero response", [callback](auto heroes) {
            if (auto* roster = GameRun::CurrentPart<Roster>(); heroes && roster) {
                // Stored before CheckNotifs, which can report unlocked heroes by the names it
                // finds in the roster.
                roster->heroes = std::move(*heroes);
                CheckNotifs();
            }
            Notify(callback, RosterHeroes());
        });
    });
}

void HeroManager::EnsureHeroLvls(std::function<void()> callback) {
    // A failed load leaves levelsLoaded false, so the next caller asks the server again.
    Held().levelsLoaded ? Notify(callback) : FetchLevels(std::move(callback));
}

void HeroManager::GetHeroProgressAndStats(int id, std::function<void(const HeroResponse&)> callback) {
    GetAllHeroes([id, callback](const auto&) { Notify(callback, HeroResponse{FindHeroStat(id), FindHeroLevel(id)}); });
}

void HeroManager::GetHeroStatsAndLvl(int id, std::function<void(const std::optional<HeroResponse>&, int)> callback) {
    HeroAPI::GetHero(id, [id, callback](int status, const std::string& text) {
        auto response = status == 200 ? ReadFlat<HeroResponse>(text) : std::nullopt;
        // Gives the caller a record at level 1 to work with. It is not added to the player's
        // levels, so changes to it stay with the caller.
        if (response && !response->progress) response->progress = std::make_shared<HeroLevel>(HeroLevel{.heroId = id});
        // A reply with status 200 that cannot be read is passed on as status 0, so a status of 200
        // means that there is a response.
        Notify(callback, response, status == 200 && !response ? 0 : status);
    });
}

void HeroManager::GetHeroLvl(int id, std::function<void(const std::optional<HeroLevel>&)> callback) {
    HeroAPI::GetHeroLvl(id, [callback](int status, const std::string& text) {
        Notify(callback, status == 200 ? ReadFlat<HeroLevel>(text) : std::nullopt);
    });
}

void HeroManager::GetPets(std::function<void(const std::vector<HeroLevelPtr>&)> callback) {
    // The first loop calls FindHeroLevel only to create a missing record: a pet with troop id 7
    // gets one under 10007. The second loop can then find it.
    GetAllHeroes([callback](const auto&) {
        // A pet that was won while the server could not be told is only in the saved base.
        for (const auto& pet : DataBaseManager::GetPetProgress()) FindHeroLevel(GetPetId(pet.id));
        // Walks a copy of the list, because isComplete does more than read and the kept list may
        // grow meanwhile. The records themselves are shared, so its changes are kept.
        for (const auto levels = Held().levels; const auto& level : levels) {
            if (isPetId(level->heroId) && level->isComplete()) AddPet(level);
        }
        Notify(callback, Held().pets);
    });
}

bool HeroManager::AreHeroLvlsLoaded() {
    return Held().levelsLoaded;
}

const std::vector<HeroStats>& HeroManager::AllHeroes() {
    return RosterHeroes();
}

// The reference looks into the live list, which FindHeroLevel can extend. Copy it before a loop
// that may add a record.
const std::vector<HeroLevelPtr>& HeroManager::AllHeroLvls() {
    return Held().levels;
}

const std::vector<HeroLevelPtr>& HeroManager::Pets() {
    return Held().pets;
}

// Points into the kept account, so it must not be held beyond ResetData or the session.
const PlayerHeroData* HeroManager::GetCurrentHeroData() {
    const auto& account = Held().account;
    return account ? &*account : nullptr;
}

HeroLevelPtr HeroManager::FindHeroLevel(int id) {
    auto level = std::make_shared<HeroLevel>(HeroLevel{.heroId = id});
    auto* owned = Edit();
    // While nobody is signed in the new record is returned but not kept, and changes to it are
    // lost.
    if (!owned) return level;
    const auto found = std::ranges::find(owned->levels, id, &HeroLevel::heroId);
    if (found != owned->levels.end()) return *found;
    return owned->levels.emplace_back(std::move(level));
}

HeroStats HeroManager::FindHeroStat(int id) {
    const auto& roster = RosterHeroes();
    const auto found = std::ranges::find(roster, id, &HeroStats::id);
    if (found != roster.end()) return *found;
    Log::Info("NO HERO:{}", id);
    return {};
}

HeroStats HeroManager::FindHeroStat(std::string_view id) {
    // Text that is not a number is looked up as -1.
    return FindHeroStat(ParseInt(id).value_or(-1));
}

int HeroManager::GetEquippedNum(int heroId) {
    const auto& account = Held().account;
    if (!account) return -1;
    const auto slots = account->Slots();
    const auto found = std::ranges::find(slots, heroId);
    // Slots count from 1, so a hero found at index 0 gives 1. An emptied slot holds -1, so asking
    // for -1 can find that slot.
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin()) + 1;
}

bool HeroManager::HasEnoughXp(int cost) {
    const auto& account = Held().account;
    // Without an account the answer is false, even for a cost of 0.
    return account && account->currentXp >= cost;
}

bool HeroManager::HasPet(int troopPetId) {
    const auto& pets = Held().pets;
    return std::ranges::find(pets, GetPetId(troopPetId), &HeroLevel::heroId) != pets.end();
}

std::string HeroManager::GetCurrentEvolution(int petHeroId, int lvl) {
    return FindHeroStat(petHeroId).GetEvolution(lvl);
}

bool HeroManager::DoesRewardUnlockHero(const Reward& reward) {
    const bool head = DataBaseManager::HasAvatarReward(reward.id, true);
    const bool body = DataBaseManager::HasAvatarReward(reward.id, false);
    // When exactly one piece is owned, the other is the missing one: a costume for an owned head,
    // a head for an owned body. With both or neither, no single reward completes the hero.
    return head != body && reward.type == (head ? Common::RewardType::Costume : Common::RewardType::Head);
}

void HeroManager::SelectHero(int heroNum, int heroId, Done callback) {
    Log::Info("Selecting hero Num:{}", heroNum);
    auto* owned = Edit();
    const int* slot = owned && owned->account ? owned->account->Slot(heroNum) : nullptr;
    // Copied out now, since the reply overwrites the slot and the pointer may not last until then.
    const int replaced = slot ? *slot : -1;
    Log::Info("Selecting hero id:{}", heroId);
    HeroAPI::UpdatePlayerHeroLvl(EquipSlot, heroId, heroNum, [=](int status, const std::string&) {
        // The kept account changes only after the server has accepted, so a refusal needs no
        // undoing.
        if (status == 200) {
            SendHeroEquipEvent(heroId, replaced);
            UpdateCurrentHeroDataLocal(heroNum, heroId);
        }
        Notify(callback, status == 200);
    });
}

void HeroManager::UnequipHero(int heroId, Done callback) {
    if (const int slot = GetEquippedNum(heroId); slot > 0) SelectHero(slot, -1, std::move(callback));
}

void HeroManager::UpdateCurrentHeroDataLocal(int heroNum, int heroId) {
    auto* owned = Edit();
    if (!owned || !owned->account) return;
    // A number that names no slot changes nothing, but the event is still raised.
    if (int* slot = owned->account->Slot(heroNum)) *slot = heroId;
    QHEventManger::Raise<&GameEvents::OnHeroSelected>();
}

void HeroManager::AdjustXP(int amount, Done callback) {
    HeroAPI::UpdatePlayerHeroLvl(amount >= 0 ? AddXp : SubtractXp, amount, NoChoice,
                                 [callback](int status, const std::string&) {
                                     // The kept account is not touched here. A listener that needs
                                     // the new balance has to call GetPlayerHeroData with
                                     // forceGetHeroData.
                                     if (status == 200) QHEventManger::Raise<&GameEvents::OnXpAdjusted>();
                                     Notify(callback, status == 200);
                                 });
}

void HeroManager::IncHeroLvl(int id, int raroz, int xp, Done callback) {
    HeroAPI::IncHeroLvl(id, raroz, xp, [=](int status, const std::string&) {
        status == 200 ? IncHeroLocalLvl(id, raroz, xp) : Log::Info("Failed to Inc Level");
        Notify(callback, status == 200);
    });
}

void HeroManager::IncHeroLocalLvl(int id, int raroz, int xp) {
    // The increment returns the old value: a hero going from 4 to 5 is reported with 4, while the
    // record holds 5.
    SendUpgradeHeroEvent(id, FindHeroLevel(id)->lvl++, raroz, xp);
}

void HeroManager::SetHeroLevel(int id, int lvl, bool isPet) {
    // The local record is changed without waiting for the reply. Setting isUnlocked also keeps
    // isComplete from sending the same hero again.
    SendHeroLvl(id, lvl, false);
    const auto level = FindHeroLevel(id);
    level->lvl = lvl;
    level->isUnlocked = true;
    if (isPet) AddPet(level);
}

void HeroManager::ForgetPet(int petHeroId) {
    auto* owned = Edit();
    if (!owned) return;
    std::erase_if(owned->pets, [petHeroId](const HeroLevelPtr& pet) { return pet->heroId == petHeroId; });
    // The records stay, as others may hold them, but lose the flag. With it still set, isComplete
    // would return true at once and GetPets would add the pet again.
    for (const auto& level : owned->levels)
        if (level->heroId == petHeroId) level->isUnlocked = false;
}

void HeroManager::UnlockHero(int heroId, bool showAlert) {
    if (showAlert) UIManager::ShowHeroUnlocked();
    EnsureHeroLvls([heroId] {
        // A hero can have levels before it has both pieces, and keeps them.
        if (!Held().levelsLoaded) return;
        // The levels are fetched again whatever the reply says, and the notifications are counted
        // after that. In the tutorial nothing is sent, so neither step happens.
        SendHeroLvl(heroId, FindHeroLevel(heroId)->lvl, false,
                    [](int, const std::string&) { FetchLevels(CheckNotifs); });
    });
}

void HeroManager::CompleteHero(const HeroLevel& heroLvl, const HeroStats& heroStats, int price) {
    // The piece is chosen by `head` alone: an owned head leads to the costume, anything else to
    // the head. The record therefore has to be up to date, which isComplete sees to for a locked
    // hero.
    const auto piece = MakeReward({.type = heroLvl.head ? Common::RewardType::Costume : Common::RewardType::Head,
                                   .id = heroLvl.heroId,
                                   .tier = heroStats.tier,
                                   .pricePurchased = price,
                                   .boughtWithVUviro = true,
                                   .isHeroReward = true});
    DataBaseManager::AddRewards(piece->GetSceneRewardData(), true);
}

void HeroManager::CheckNotifs() {
    // A copy, because the count below calls isComplete on the records, which can mark heroes
    // unlocked and send their levels.
    const auto levels = Held().levels;
    const auto count = static_cast<int>(std::ranges::count_if(levels, &HeroLevel::ShouldShowNotif));
    Log::Info("Should show {} Notifs", count);
    if (auto* heard = GameRun::CurrentPart<Heard>()) heard->OnHeroNotifs.Raise(count);
}

void HeroManager::SelectHeroesToStart() {
    if (QueuesController::HasSelectedHeroes()) return;
    // The account has to come first: without it GetEquippedNum gives -1, and every hero would look
    // unequipped.
    GetPlayerHeroData([](const PlayerHeroData&) {
        GetPets([](const std::vector<HeroLevelPtr>& pets) {
            if (!pets.empty() && !isHeroEquipped(pets.front()->heroId)) SelectHero(2, pets.front()->heroId);
            // The pet's slot is not waited for. Only an avatar that already has a slot, or whose
            // selection has succeeded, leads to SelectedHeroes.
            if (isHeroEquipped(GetAvatarId())) return QueuesController::SelectedHeroes();
            SelectHero(1, GetAvatarId(), [](bool selected) {
                if (selected) QueuesController::SelectedHeroes();
            });
        });
    });
}

HeroManager::Heard& HeroManager::Events() {
    auto* heard = GameRun::CurrentPart<Heard>();
    if (!heard) throw std::logic_error("the heroes are heard only once the game has started");
    return *heard;
}

void HeroManager::ResetData() {
    // Clears levelsLoaded as well, so the next EnsureHeroLvls fetches anew. Whoever still holds a
    // record keeps a detached one.
    if (auto* owned = Edit()) *owned = {};
}

int HeroManager::GetXpCost(int currentLvl) {
    // The product is cut to a whole number: level 1 costs 35, and level 3 gives 136.5, so 136.
    return currentLvl < 2 ? 35 : static_cast<int>(currentLvl * 1.3 * 35);
}

int HeroManager::GetRArozCost(int currentLvl) {
    // Also rounds down: level 1 costs 4, and level 10 gives 41.2, so 41.
    return currentLvl < 2 ? 4 : static_cast<int>(currentLvl * 1.03 * 4);
}

std::vector<TroopData> HeroManager::GetSelectedHeroesTroopData() {
    // Starts requests whose results GetFullTroopData can use later. The list below is built at
    // once from the kept records.
    PopulateTroopData();
    std::vector<TroopData> troops;
    for (const int heroId : SelectedHeroes()) troops.push_back(GetHeroTroopData(heroId));
    return troops;
}

TroopData HeroManager::GetHeroTroopData(int heroId) {
    if (!isPetId(heroId)) return TroopData::ForHero(Constants::baseHeroId, heroId);
    const int lvl = FindHeroLevel(heroId)->lvl;
    // A pet fights as its own troop, so 10007 gives item 7; the others share the base hero's
    // troop.
    return {
        .itemId = DecodePetId(heroId), .spineSkin = GetCurrentEvolution(heroId, lvl), .level = lvl, .heroId = heroId};
}

void HeroManager::PopulateTroopData() {
    for (const int heroId : SelectedHeroes()) GetTroopDataByHeroId(heroId);
}

void HeroManager::GetTroopDataByHeroId(int heroId) {
    GetHeroLvl(heroId, [heroId](const std::optional<HeroLevel>& level) {
        if (!level) return;
        GetHeroProgressAndStats(heroId, [heroId, lvl = level->lvl](const HeroResponse& hero) {
            // Uses the level just fetched, not the one in the kept record. After a failed request
            // an earlier entry stays.
            if (auto* owned = Edit()) owned->heroTroopData[heroId] = GetTrooDataForHero(heroId, lvl, hero.stats);
        });
    });
}

TroopCollection::ItemData HeroManager::GetFullTroopData(std::string_view heroId, int lvl) {
    // An id that is not a number stands for the avatar.
    const int id = ParseInt(heroId).value_or(GetAvatarId());
    if (lvl > 0) return GetTrooDataForHero(id, lvl);
    const auto& fetched = Held().heroTroopData;
    const auto found = fetched.find(id);
    // A record prepared by GetTroopDataByHeroId wins over one built from the kept level.
    return found != fetched.end() ? found->second : GetTrooDataForHero(id, FindHeroLevel(id)->lvl);
}

TroopCollection::ItemData HeroManager::GetTrooDataForHero(int heroId, int lvl, std::optional<HeroStats> heroStats) {
    if (!heroStats) heroStats = FindHeroStat(heroId);
    return HeroTroop(heroId, lvl, *heroStats,
                     Items::GetTroop(isPetId(heroId) ? DecodePetId(heroId) : Constants::baseHeroId));
}

TroopCollection::Configuration HeroManager::GetTroopConfig(const HeroStats& heroStats, int lvl) {
    return HeroTroopLevel(heroStats, lvl);
}

void HeroManager::SendUpgradeHeroEvent(int heroId, int lvl, int raroz, int xp) {
    PlayReports::Current().HeroUpgraded(lvl, FindHeroStat(heroId).name, raroz, xp);
}

void HeroManager::SendUnlockHeroEvent(int heroId) {
    const auto hero = FindHeroStat(heroId);
    PlayReports::Current().HeroUnlocked(EnumName(hero.heroType), heroId, hero.name, EnumName(hero.spellType), hero.tier,
                                        static_cast<int>(Held().levels.size()) + 1);
}

void HeroManager::SendSeeHeroEvent(int heroId) {
    const auto hero = FindHeroStat(heroId);
    PlayReports::Current().HeroSeen(EnumName(hero.heroType), heroId, hero.name, EnumName(hero.spellType), hero.tier);
}

void HeroManager::SendHeroLvl(int id, int lvl, bool seen, std::function<void(int, const std::string&)> callback) {
    // The callback is dropped too, so no caller may rely on it during the tutorial.
    if (Player::IsInTutorial()) return;
    seen ? SendSeeHeroEvent(id) : SendUnlockHeroEvent(id);
    HeroAPI::SetHeroLvl(id, lvl, seen, std::move(callback));
}

void HeroManager::SendHeroEquipEvent(int heroId, int replacedHeroId) {
    // Waits for the roster, because the report needs the hero's name. A negative id, which empties
    // a slot, is reported without one.
    GetAllHeroes([=](const auto&) {
        PlayReports::Current().HeroEquipped(heroId < 0 ? std::nullopt : std::optional(FindHeroStat(heroId).name),
                                            replacedHeroId);
    });
}
